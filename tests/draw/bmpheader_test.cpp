// The size a BMP header declares: read from the bytes before SDL decodes the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/bmpheader.h"

namespace {

// A header: "BM", the information header's length at 14, width and height after it.
std::vector<unsigned char> header(unsigned infoLength, long long width, long long height)
{
    std::vector<unsigned char> bytes(BmpHeaderBytes, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    // Writes the low byte first, as BMP files store numbers. A negative height arrives here as its
    // two's complement: -50 in 4 bytes is CE FF FF FF.
    auto put = [&](size_t at, unsigned long long value, int count) {
        for (int i = 0; i < count; ++i)
            bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
    };
    put(14, infoLength, 4);
    // The 12-byte header holds its sides in 2 bytes each, so the height begins at 20 and not at
    // 22.
    if (infoLength == 12) {
        put(18, static_cast<unsigned long long>(width), 2);
        put(20, static_cast<unsigned long long>(height), 2);
    } else {
        put(18, static_cast<unsigned long long>(width), 4);
        put(22, static_cast<unsigned long long>(height), 4);
    }
    return bytes;
}

std::string sizeOf(const std::vector<unsigned char>& bytes)
{
    BmpSize s = bmpHeaderSize(bytes.data(), bytes.size());
    return s.valid ? std::to_string(s.width) + "x" + std::to_string(s.height) : "refused";
}

}  // namespace

TEST(BmpHeader, DeclaredSizesAndNonsense)
{
    // A negative height only means that the rows run from the top, so -50 counts as 50. The lowest
    // 32-bit value is refused: its positive, 2147483648, does not fit in a signed 32-bit integer.
    // A side may be 4096 but not 4097.
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* size;
    } cases[] = {
        {"a card", header(40, 32, 50), "32x50"},
        {"top-down rows", header(40, 32, -50), "32x50"},
        {"a newer header", header(124, 76, 11), "76x11"},
        {"the old core header", header(12, 66, 11), "66x11"},
        {"the most negative height", header(40, 32, -2147483648LL), "refused"},
        {"a negative width", header(40, -32, 50), "refused"},
        {"no rows", header(40, 32, 0), "refused"},
        {"far too wide", header(40, 100000, 50), "refused"},
        {"an unknown header length", header(20, 32, 50), "refused"},
        {"the largest side allowed", header(40, LargestBmpSide, 1), "4096x1"},
        {"one more", header(40, LargestBmpSide + 1, 1), "refused"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sizeOf(c.bytes), c.size) << c.name;

    // This check and the next start from a header accepted above as 32x50, so only the one change,
    // the wrong first letter or the missing last byte, can cause the refusal.
    std::vector<unsigned char> notBmp = header(40, 32, 50);
    notBmp[0] = 'P';
    EXPECT_EQ(sizeOf(notBmp), "refused");
    std::vector<unsigned char> cut = header(40, 32, 50);
    cut.resize(BmpHeaderBytes - 1);
    EXPECT_EQ(sizeOf(cut), "refused");
    EXPECT_FALSE(bmpHeaderSize(nullptr, 100).valid);
}
