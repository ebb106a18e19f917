// Fuzzes the BMP header parsing behind the icon size test: width and height come from
// offsets 18 and 22 when the bytes hold them, and are left alone otherwise.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int width = -7;
    int height = -7;
    parseBmpSize(bytesOf(data, size).substr(0, BmpHeaderBytes), width, height);
    FUZZ_CHECK(width == (size >= 22 ? getInt32(data + 18) : -7));
    FUZZ_CHECK(height == (size >= 26 ? getInt32(data + 22) : -7));
    return 0;
}
