// Fuzzes the game's check of a picture's BMP header: any bytes give a refusal or a size
// between 1 and the largest side, the one the header's fields declare.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "draw/bmpheader.h"

namespace {

int64_t field(const uint8_t* at, int bytes, bool isSigned)
{
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | at[i];
    if (isSigned && bytes == 4)
        return static_cast<int32_t>(static_cast<uint32_t>(value));
    return static_cast<int64_t>(value);
}

void check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    BmpSize s = bmpHeaderSize(data, size);
    if (!s.valid)
        return 0;
    check(size >= BmpHeaderBytes && data[0] == 'B' && data[1] == 'M', "only a BMP header is read");
    check(s.width >= 1 && s.width <= LargestBmpSide && s.height >= 1 && s.height <= LargestBmpSide,
          "the size is sensible");
    bool core = field(data + 14, 4, false) == 12;
    int64_t width = core ? field(data + 18, 2, false) : field(data + 18, 4, true);
    int64_t height = core ? field(data + 20, 2, false) : field(data + 22, 4, true);
    check(width == s.width, "the width is the header's");
    check(height == s.height || -height == s.height, "the height is the header's, either way up");
    return 0;
}
