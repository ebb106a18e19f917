// Buttons, large words and the hint's frame, drawn from the game's font pixel by pixel
// and plain fills. They stand on the backdrops or on screens drawn once, so the words
// are rendered as they are needed rather than kept.
#include "draw/controls.h"

#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "draw/canvas.h"
#include "draw/text.h"
#include "storage/files.h"

namespace {

// The game's font drawn at four times its size. It is a pixel font made for 8 points,
// but drawn at 8 points its hinting moves and drops pixels; at four times the size every
// font pixel is a clean 4x4 block, so words are drawn there and reduced back to one
// pixel per font pixel (as the title's pictures are made). Read once, as the program
// reads its font: a regular file of the working directory, bounded.
constexpr int GlyphScale = 4;
constexpr int GlyphPoints = 8 * GlyphScale;
constexpr size_t FontFileCap = 8 << 20;

TTF_Font* glyphFont()
{
    static std::string bytes;
    static TTF_Font* font = nullptr;
    static bool tried = false;
    if (tried || !canvas.font)
        return font;
    tried = true;
    FileRead read = readRegularFile(workingDirectory(), "data/pixelberry.ttf", FontFileCap, Links::Followed);
    if (read.status != ReadStatus::Read || read.cut)
        return nullptr;
    bytes.swap(read.bytes);
    font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, GlyphPoints);
    return font;
}

// The pixels of a word in the game's font: inked or not, row by row (the font's nine),
// the empty columns at its left and right left out.
struct Glyphs {
    int w = 0, h = 0;
    std::vector<bool> ink;
    bool at(int x, int y) const { return ink[size_t(y) * size_t(w) + size_t(x)]; }
};

Glyphs glyphsOf(const char* text)
{
    Glyphs g;
    SDL_Color white = {255, 255, 255, 0};
    TTF_Font* font = glyphFont();
    SDL_Surface* s = font && text && *text ? TTF_RenderText_Solid(font, text, white) : nullptr;
    if (!s)
        return g;
    if (SDL_MUSTLOCK(s))
        SDL_LockSurface(s);
    // A font pixel is inked when most of its block is.
    auto inked = [s](int x, int y) {
        int count = 0;
        for (int row = y * GlyphScale; row < (y + 1) * GlyphScale; ++row)
            for (int column = x * GlyphScale; column < (x + 1) * GlyphScale; ++column)
                count += static_cast<const Uint8*>(s->pixels)[row * s->pitch + column] != 0 ? 1 : 0;
        return 2 * count >= GlyphScale * GlyphScale;
    };
    int w = s->w / GlyphScale, h = s->h / GlyphScale;
    int first = w, last = -1;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (inked(x, y)) {
                first = x < first ? x : first;
                last = x;
            }
    if (last >= first) {
        g.w = last - first + 1;
        g.h = h;
        g.ink.resize(size_t(g.w) * size_t(g.h));
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x)
                g.ink[size_t(y) * size_t(g.w) + size_t(x)] = inked(first + x, y);
    }
    if (SDL_MUSTLOCK(s))
        SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return g;
}

Uint32 pixelOf(Rgb c) { return SDL_MapRGB(canvas.screen->format, c.r, c.g, c.b); }

void fill(int x, int y, int w, int h, Uint32 pixel)
{
    SDL_Rect rect = makeRect(x, y, w, h);
    SDL_FillRect(canvas.screen, &rect, pixel);
}

// One channel of a mixed into b by amount (0 to 256), as the title's pictures are shaded.
Uint8 mix(int a, int b, int amount) { return Uint8(a + (b - a) * amount / 256); }
Rgb blend(Rgb a, Rgb b, int amount) { return Rgb{mix(a.r, b.r, amount), mix(a.g, b.g, amount), mix(a.b, b.b, amount)}; }

// The glyphs at (x, y), each font pixel a scale x scale square.
void stamp(const Glyphs& g, int x, int y, int scale, Uint32 pixel)
{
    for (int row = 0; row < g.h; ++row)
        for (int column = 0; column < g.w; ++column)
            if (g.at(column, row))
                fill(x + column * scale, y + row * scale, scale, scale, pixel);
}

// The font's capitals start on its second row.
constexpr int CapitalTop = 1;

} // namespace

void drawButton(const char* word, const Area& area, const ButtonColours& colours)
{
    int w = area.width, h = area.height;
    if (w < 8 || h < 4)
        return;
    for (int row = 0; row < h; ++row) {
        Uint32 pixel = pixelOf(blend(colours.top, colours.bottom, row * 256 / (h - 1)));
        bool edge = row == 0 || row == h - 1;  // the corner pixels are left out
        fill(area.left + (edge ? 1 : 0), area.top + row, w - (edge ? 2 : 0), 1, pixel);
    }
    Rgb rimDark = blend(colours.bottom, Rgb{0, 0, 0}, 110);
    fill(area.left + 3, area.top, w - 6, 1, pixelOf(blend(colours.top, Rgb{255, 255, 255}, 110)));
    fill(area.left + 3, area.top + h - 1, w - 6, 1, pixelOf(rimDark));
    Glyphs g = glyphsOf(word);
    int x = area.left + (w - g.w) / 2;
    int y = area.top + (h - 7) / 2 - CapitalTop;  // capitals are seven pixels high
    stamp(g, x + 1, y + 1, 1, pixelOf(rimDark));
    stamp(g, x, y, 1, pixelOf(Rgb{255, 255, 255}));
}

void drawLargeText(const char* text, int x, int y, Rgb ink, Rgb shadow)
{
    Glyphs g = glyphsOf(text);
    int top = y + 3 - 2 * CapitalTop;
    stamp(g, x + 1, top + 1, 2, pixelOf(shadow));
    stamp(g, x, top, 2, pixelOf(ink));
}

int largeTextWidth(const char* text)
{
    return 2 * glyphsOf(text).w + 1;
}

void drawHintFrame(int x, int y)
{
    Uint32 gold = pixelOf(Rgb{246, 200, 56});
    int outside = HintFrameWidth;
    fill(x - outside, y - outside, CardWidth + 2 * outside, outside, gold);
    fill(x - outside, y, outside, CardHeight, gold);
    fill(x + CardWidth, y, outside, CardHeight, gold);
}
