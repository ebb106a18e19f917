// Fuzzes the BMP header reader behind the icon size test: width and height come from
// offsets 18 and 22 when the file holds them, and an accepted icon is copied unchanged.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzReset();
    writeInput("icon.bmp", data, size);
    const std::string path = fuzzDir() + "icon.bmp";
    int width = 0;
    int height = 0;
    readBmpSize(path.c_str(), width, height);
    FUZZ_CHECK(width == (size >= 22 ? getInt32(data + 18) : 0));
    FUZZ_CHECK(height == (size >= 26 ? getInt32(data + 22) : 0));
    const int accepted = width == 24 || height == 24;
    std::remove((fuzzDir() + "001").c_str());
    FUZZ_CHECK(expSetIcon(1, path.c_str()) == accepted);
    FUZZ_CHECK(readWhole("001") == (accepted ? readWhole("icon.bmp") : std::string()));
    return 0;
}
