// Draws the achievement banner's two bitmaps, the 24x24 badge and the 2x24 end cap, and
// writes them as uncompressed 24-bit BMP files: badgeart OUTDIR -> OUTDIR/badge.bmp, cap.bmp.
// The files in achievements/data/ were made with it and are embedded into the library.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Rgb {
    uint8_t r, g, b;
};

const Rgb Magenta{255, 0, 255};  // the transparent colour key
const Rgb BadgeFace{111, 153, 111};
const Rgb BadgeLight{127, 165, 127};  // top and left edge
const Rgb EdgeDark{81, 113, 81};  // right and bottom edge of the badge, cap border
const Rgb BoxColour{101, 143, 101};  // the banner's box, continued by the cap
const Rgb Yellow{255, 255, 0};
const Rgb Shadow{40, 56, 40};

struct Picture {
    int width, height;
    std::vector<Rgb> pixels;  // row 0 at the top
};

Picture blankPicture(int width, int height, Rgb fill)
{
    return Picture{width, height, std::vector<Rgb>(static_cast<size_t>(width * height), fill)};
}

Rgb& pixelAt(Picture& picture, int x, int y)
{
    return picture.pixels[static_cast<size_t>(y * picture.width + x)];
}

void put16(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// A BMP file: 14-byte file header, 40-byte information header, then the rows from the
// bottom up, three bytes (blue, green, red) a pixel, each row padded to four bytes.
std::vector<uint8_t> encodeBmp(const Picture& picture)
{
    const uint32_t rowBytes = static_cast<uint32_t>((picture.width * 3 + 3) / 4 * 4);
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(picture.height);
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, 54 + imageBytes);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, static_cast<uint32_t>(picture.width));
    put32(out, static_cast<uint32_t>(picture.height));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, imageBytes);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const Rgb p = picture.pixels[static_cast<size_t>(y * picture.width + x)];
            out.push_back(p.b);
            out.push_back(p.g);
            out.push_back(p.r);
        }
        for (uint32_t pad = static_cast<uint32_t>(picture.width * 3); pad < rowBytes; ++pad)
            out.push_back(0);
    }
    return out;
}

// The three pixels of each corner that round the badge off.
bool isBadgeCorner(int x, int y)
{
    const int cx = x < 12 ? x : 23 - x;
    const int cy = y < 12 ? y : 23 - y;
    return cx + cy <= 1;
}

Rgb badgeBackground(int x, int y)
{
    if (isBadgeCorner(x, y))
        return Magenta;
    if (x == 23 || y == 23 || (x == 22 && y == 22))
        return EdgeDark;
    if (x == 0 || y == 0 || (x == 1 && y == 1))
        return BadgeLight;
    return BadgeFace;
}

// Marks a yellow pixel; shadows are added once all marks are made.
void mark(std::vector<bool>& ink, int x, int y)
{
    ink[static_cast<size_t>(y * 24 + x)] = true;
}

void markGlyph(std::vector<bool>& ink, int left, int top, const char* const rows[], int rowCount)
{
    for (int row = 0; row < rowCount; ++row)
        for (int col = 0; rows[row][col] != '\0'; ++col)
            if (rows[row][col] == '#')
                mark(ink, left + col, top + row);
}

// The word Exp in the upper left and a rising arrow from the lower left to the upper right.
std::vector<bool> badgeInk()
{
    std::vector<bool> ink(24 * 24, false);
    static const char* const letterE[] = {"###", "#..", "##.", "#..", "###"};
    static const char* const letterX[] = {"#.#", ".#.", "#.#"};
    static const char* const letterP[] = {"##.", "#.#", "##.", "#..", "#.."};
    markGlyph(ink, 4, 4, letterE, 5);
    markGlyph(ink, 8, 6, letterX, 3);
    markGlyph(ink, 12, 6, letterP, 5);
    for (int i = 0; i <= 12; ++i) {
        mark(ink, 7 + i, 20 - i);
        mark(ink, 8 + i, 20 - i);
    }
    for (int i = 0; i < 4; ++i) {
        mark(ink, 16 + i, 8);
        mark(ink, 20, 9 + i);
    }
    return ink;
}

Picture drawBadge()
{
    Picture badge = blankPicture(24, 24, BadgeFace);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            pixelAt(badge, x, y) = badgeBackground(x, y);
    const std::vector<bool> ink = badgeInk();
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x)
            if (ink[static_cast<size_t>(y * 24 + x)] && !ink[static_cast<size_t>((y + 1) * 24 + x + 1)])
                pixelAt(badge, x + 1, y + 1) = Shadow;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            if (ink[static_cast<size_t>(y * 24 + x)])
                pixelAt(badge, x, y) = Yellow;
    return badge;
}

// Column 0: the box colour in rows 1 to 22; column 1: the dark edge in rows 2 to 21;
// everything else magenta.
Picture drawCap()
{
    Picture cap = blankPicture(2, 24, Magenta);
    for (int y = 1; y <= 22; ++y)
        pixelAt(cap, 0, y) = BoxColour;
    for (int y = 2; y <= 21; ++y)
        pixelAt(cap, 1, y) = EdgeDark;
    return cap;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && whole;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: badgeart OUTDIR\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    if (!writeFile(dir + "badge.bmp", encodeBmp(drawBadge())) || !writeFile(dir + "cap.bmp", encodeBmp(drawCap()))) {
        std::fprintf(stderr, "badgeart: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
