// Reading a BMP header's declared size: "BM", then at 14 the information header's length
// (12 for the old core header with 16-bit sizes, 40 or more for the 32-bit ones), then
// width and height. A negative height means rows from the top down.
#include "draw/bmpheader.h"

#include <cstdint>

namespace {

uint32_t littleEndian(const unsigned char* at, int bytes)
{
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | at[i];
    return value;
}

bool sensible(int64_t side)
{
    return side >= 1 && side <= LargestBmpSide;
}

}  // namespace

BmpSize bmpHeaderSize(const unsigned char* bytes, std::size_t count)
{
    BmpSize none{false, 0, 0};
    if (!bytes || count < BmpHeaderBytes || bytes[0] != 'B' || bytes[1] != 'M')
        return none;
    uint32_t infoLength = littleEndian(bytes + 14, 4);
    int64_t width, height;
    if (infoLength == 12) {
        width = littleEndian(bytes + 18, 2);
        height = littleEndian(bytes + 20, 2);
    } else if (infoLength >= 40) {
        width = static_cast<int32_t>(littleEndian(bytes + 18, 4));
        height = static_cast<int32_t>(littleEndian(bytes + 22, 4));
        if (height < 0)
            height = -height;  // in 64 bits: even the most negative 32-bit height turns positive
    } else {
        return none;
    }
    if (!sensible(width) || !sensible(height))
        return none;
    return BmpSize{true, static_cast<int>(width), static_cast<int>(height)};
}
