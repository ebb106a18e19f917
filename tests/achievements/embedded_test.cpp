// The data built into the library: the two bitmaps decode to their sizes and colours, and
// the font block is the font file plus two zero bytes and opens.
#include "support.h"

#include "achievements/internal/embedded.h"

namespace {

// Checks the embedded arrays by decoding them with the libraries that read such data, SDL for the
// bitmaps and SDL_ttf for the font. Picture turns a bitmap into a surface of one known format and
// hands out its pixels as Rgb values, which the tests compare with the named colours below.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const
    {
        return r == o.r && g == o.g && b == o.b;
    }
};
const Rgb Magenta{255, 0, 255};
const Rgb BoxColour{101, 143, 101};
const Rgb EdgeDark{81, 113, 81};
const Rgb BadgeFace{111, 153, 111};
const Rgb BadgeLight{127, 165, 127};
const Rgb Yellow{255, 255, 0};

// An embedded BMP decoded by SDL into a 32-bit picture, its pixels read as RGB.
class Picture {
public:
    // If decoding fails, surface stays null, so a test must assert on it before calling at(). The
    // final 1 makes SDL close the memory stream itself.
    Picture(const unsigned char* data, size_t size)
    {
        SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
        if (loaded == nullptr)
            return;
        // The fixed 32-bit masks let at() read pixels the same way whatever the bitmap's own
        // depth.
        surface = SDL_CreateRGBSurface(0, loaded->w, loaded->h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        SDL_BlitSurface(loaded, nullptr, surface, nullptr);
        SDL_FreeSurface(loaded);
    }
    ~Picture()
    {
        SDL_FreeSurface(surface);
    }
    // The destructor frees the surface, so a copy would free it twice.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    Rgb at(int x, int y) const
    {
        // The pitch is in bytes, so it is divided by 4 to count pixels. A value of 0x658F65 comes
        // out as 101, 143, 101. Coordinates are not checked.
        const Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        return Rgb{static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p & 0xFF)};
    }

    SDL_Surface* surface = nullptr;
};

TEST(EmbeddedData, CapIsTheBoxEndPixelForPixel)
{
    EXPECT_EQ(expCapBmpSize, 246u);
    Picture cap(expCapBmp, expCapBmpSize);
    ASSERT_NE(cap.surface, nullptr);
    ASSERT_EQ(cap.surface->w, 2);
    ASSERT_EQ(cap.surface->h, 24);
    for (int y = 0; y < 24; ++y) {
        // The second column starts one row later and ends one row earlier than the first, which
        // rounds the box end.
        EXPECT_EQ(cap.at(0, y), (y >= 1 && y <= 22) ? BoxColour : Magenta) << "row " << y;
        EXPECT_EQ(cap.at(1, y), (y >= 2 && y <= 21) ? EdgeDark : Magenta) << "row " << y;
    }
}

TEST(EmbeddedData, BadgeIsAKeyedGreenSquareWithYellowInk)
{
    EXPECT_EQ(expBadgeBmpSize, 1782u);
    Picture badge(expBadgeBmp, expBadgeBmpSize);
    ASSERT_NE(badge.surface, nullptr);
    ASSERT_EQ(badge.surface->w, 24);
    ASSERT_EQ(badge.surface->h, 24);
    int magenta = 0, yellow = 0, face = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            // The sum of the distances to the nearest side and the nearest top or bottom edge. It
            // is at most 1 for three pixels in each corner, such as (0,0), (1,0) and (0,1), hence
            // the 12 magenta pixels below.
            const int cornerDistance = std::min(x, 23 - x) + std::min(y, 23 - y);
            EXPECT_EQ(badge.at(x, y) == Magenta, cornerDistance <= 1) << x << "," << y;
            magenta += badge.at(x, y) == Magenta;
            yellow += badge.at(x, y) == Yellow;
            face += badge.at(x, y) == BadgeFace;
        }
    }
    EXPECT_EQ(magenta, 12);
    EXPECT_GT(yellow, 40);
    EXPECT_GT(face, 200);
    EXPECT_EQ(badge.at(10, 0), BadgeLight);
    EXPECT_EQ(badge.at(0, 10), BadgeLight);
    EXPECT_EQ(badge.at(10, 23), EdgeDark);
    EXPECT_EQ(badge.at(23, 10), EdgeDark);
}

TEST(EmbeddedData, FontBlockIsTheFontFileWithTwoZeroBytesAndOpens)
{
    // Keeps the two index subtractions below inside the array.
    ASSERT_GT(expFontDataSize, 2u);
    EXPECT_EQ(expFontData[expFontDataSize - 1], 0);
    EXPECT_EQ(expFontData[expFontDataSize - 2], 0);
    const Bytes file = readBytes(MORLAVIA_FONT_FILE);
    // Must hold before std::equal, which reads as many bytes from the array as the file has.
    ASSERT_EQ(file.size() + 2, expFontDataSize);
    EXPECT_TRUE(std::equal(file.begin(), file.end(), expFontData));

    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(expFontData, static_cast<int>(expFontDataSize)), 1, 8);
    ASSERT_NE(font, nullptr);
    int width = 0, height = 0;
    EXPECT_EQ(TTF_SizeText(font, "Exp", &width, &height), 0);
    EXPECT_GT(width, 0);
    // The font has to be closed before TTF_Quit; closing it also releases the memory stream.
    TTF_CloseFont(font);
    TTF_Quit();
}

}  // namespace
