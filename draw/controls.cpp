// Buttons, large words and the hint's frame, drawn from the game's font pixel by pixel
// and plain fills. A word's pixels are worked out once and kept; a button is kept drawn
// over the pixels it last stood on, so that drawing it again there, frame after frame,
// is a copy of its rows.
#include "draw/controls.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw/blend.h"
#include "draw/canvas.h"
#include "draw/fontfile.h"
#include "draw/text.h"

namespace {

// The game's font drawn at four times its size. It is a pixel font made for 8 points,
// but drawn at 8 points its hinting moves and drops pixels; at four times the size every
// font pixel is a clean 4x4 block, so words are drawn there and reduced back to one
// pixel per font pixel (as the title's pictures are made). Opened once, from the font's
// bytes as the program read them at start-up.
constexpr int GlyphScale = 4;
constexpr int GlyphPoints = 8 * GlyphScale;

TTF_Font* glyphFont()
{
    static TTF_Font* font = nullptr;
    static bool tried = false;
    if (tried || !canvas.font)
        return font;
    tried = true;
    std::string problem;
    font = openGameFont(GlyphPoints, problem);
    return font;
}

// The pixels of a word in the game's font: inked or not, row by row (the font's nine),
// the empty columns at its left and right left out.
struct Glyphs {
    int w = 0, h = 0;
    std::vector<bool> ink;
    bool at(int x, int y) const
    {
        return ink[size_t(y) * size_t(w) + size_t(x)];
    }
};

Glyphs renderGlyphs(const char* text)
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

// The words worked out so far: a screen shows a dozen, the game has a few dozen.
struct KeptGlyphs {
    std::string text;
    TTF_Font* font;
    Glyphs glyphs;
};
constexpr size_t KeptGlyphsCapacity = 64;
std::vector<KeptGlyphs> keptGlyphs;

const Glyphs& glyphsOf(const char* text)
{
    static const Glyphs none;
    TTF_Font* font = glyphFont();
    if (!font || !text || !*text)
        return none;
    for (const KeptGlyphs& kept : keptGlyphs)
        if (kept.font == font && kept.text == text)
            return kept.glyphs;
    if (keptGlyphs.size() >= KeptGlyphsCapacity)
        keptGlyphs.erase(keptGlyphs.begin());
    keptGlyphs.push_back(KeptGlyphs{text, font, renderGlyphs(text)});
    return keptGlyphs.back().glyphs;
}

Uint32 pixelOf(Rgb c)
{
    return SDL_MapRGB(canvas.screen->format, c.r, c.g, c.b);
}

void fill(int x, int y, int w, int h, Uint32 pixel)
{
    SDL_Rect rect = makeRect(x, y, w, h);
    SDL_FillRect(canvas.screen, &rect, pixel);
}

// One channel of a mixed into b by amount (0 to 256), as the title's pictures are shaded.
Uint8 mix(int a, int b, int amount)
{
    return Uint8(a + (b - a) * amount / 256);
}
Rgb blend(Rgb a, Rgb b, int amount)
{
    return Rgb{mix(a.r, b.r, amount), mix(a.g, b.g, amount), mix(a.b, b.b, amount)};
}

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

// Where the glyphs' ink is when drawn at (x, y) at scale, with its shadow: for the record
// of what a frame drew.
SDL_Rect inkRect(const Glyphs& g, int x, int y, int scale)
{
    int first = g.h, last = -1;
    for (int row = 0; row < g.h; ++row)
        for (int column = 0; column < g.w; ++column)
            if (g.at(column, row)) {
                first = row < first ? row : first;
                last = row;
            }
    if (last < first)
        return makeRect(x, y, 0, 0);
    return makeRect(x, y + first * scale, g.w * scale + 1, (last - first + 1) * scale + 1);
}

}  // namespace

namespace {

// Where a button's word goes in its area: centred, capitals seven pixels high.
Point wordPlace(const Glyphs& g, const Area& area)
{
    return Point{area.left + (area.width - g.w) / 2, area.top + (area.height - 7) / 2 - CapitalTop};
}

// The button drawn with plain fills on the screen.
void paintButton(const Glyphs& g, const Area& area, const ButtonColours& colours)
{
    int w = area.width, h = area.height;
    for (int row = 0; row < h; ++row) {
        Uint32 pixel = pixelOf(blend(colours.top, colours.bottom, row * 256 / (h - 1)));
        bool edge = row == 0 || row == h - 1;  // the corner pixels are left out
        fill(area.left + (edge ? 1 : 0), area.top + row, w - (edge ? 2 : 0), 1, pixel);
    }
    Rgb rimDark = blend(colours.bottom, Rgb{0, 0, 0}, 110);
    fill(area.left + 3, area.top, w - 6, 1, pixelOf(blend(colours.top, Rgb{255, 255, 255}, 110)));
    fill(area.left + 3, area.top + h - 1, w - 6, 1, pixelOf(rimDark));
    Point at = wordPlace(g, area);
    stamp(g, at.x + 1, at.y + 1, 1, pixelOf(rimDark));
    stamp(g, at.x, at.y, 1, pixelOf(Rgb{255, 255, 255}));
}

// The pixels a button covers: its area, and its word and the word's shadow where they
// reach past it.
SDL_Rect buttonBounds(const Glyphs& g, const Area& area)
{
    Point at = wordPlace(g, area);
    int left = std::min(area.left, at.x), top = std::min(area.top, at.y);
    int right = std::max(area.left + area.width, at.x + g.w + 1);
    int bottom = std::max(area.top + area.height, at.y + g.h + 1);
    return makeRect(left, top, right - left, bottom - top);
}

// A button drawn lately, with the pixels it stood on (its corners show them) and itself
// drawn over them.
struct KeptButton {
    std::string word;
    Area area;
    ButtonColours colours;
    std::vector<KeptBlend> blends;
};
constexpr size_t KeptButtonsCapacity = 16;
constexpr size_t BackgroundsPerButton = 2;
std::vector<KeptButton> keptButtons;
struct KeptFor {
    void* font;
    Uint8 bytes;
    Uint32 r, g, b, a;
};
KeptFor keptButtonsFor = {nullptr, 0, 0, 0, 0, 0};

bool sameColours(const ButtonColours& a, const ButtonColours& b)
{
    return a.top.r == b.top.r && a.top.g == b.top.g && a.top.b == b.top.b && a.bottom.r == b.bottom.r &&
           a.bottom.g == b.bottom.g && a.bottom.b == b.bottom.b;
}

KeptButton& keptButton(const char* word, const Area& area, const ButtonColours& colours)
{
    for (size_t i = 0; i < keptButtons.size(); ++i) {
        KeptButton& kept = keptButtons[i];
        if (kept.word == word && kept.area.left == area.left && kept.area.top == area.top &&
            kept.area.width == area.width && kept.area.height == area.height && sameColours(kept.colours, colours))
            return kept;
    }
    if (keptButtons.size() >= KeptButtonsCapacity)
        keptButtons.erase(keptButtons.begin());
    keptButtons.push_back(KeptButton{word, area, colours, {}});
    return keptButtons.back();
}

// Kept buttons belong to one font and one pixel format: another forgets them.
void forgetButtonsOfAnotherFormat()
{
    const SDL_PixelFormat* f = canvas.screen->format;
    KeptFor now = {canvas.font, f->BytesPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask};
    if (now.font != keptButtonsFor.font || now.bytes != keptButtonsFor.bytes || now.r != keptButtonsFor.r ||
        now.g != keptButtonsFor.g || now.b != keptButtonsFor.b || now.a != keptButtonsFor.a)
        keptButtons.clear();
    keptButtonsFor = now;
}

}  // namespace

void drawButton(const char* word, const Area& area, const ButtonColours& colours)
{
    if (area.width < 8 || area.height < 4 || !canvas.screen)
        return;
    const Glyphs& g = glyphsOf(word);
    if (recordingDrawings()) {
        Point at = wordPlace(g, area);
        noteDrawn(DrawnItem::Button, word, makeRect(area.left, area.top, area.width, area.height));
        noteDrawn(DrawnItem::Words, word, inkRect(g, at.x, at.y, 1));
    }
    SDL_Rect bounds = buttonBounds(g, area);
    forgetButtonsOfAnotherFormat();
    KeptButton& kept = keptButton(word ? word : "", area, colours);
    // The button drawn on a copy of the pixels under it: the same fills, moved to its corner.
    auto paint = [&](SDL_Surface* scratch) {
        SDL_Surface* screen = canvas.screen;
        canvas.screen = scratch;
        Area moved = {area.left - bounds.x, area.top - bounds.y, area.width, area.height};
        paintButton(g, moved, colours);
        canvas.screen = screen;
    };
    if (!drawKeptBlend(canvas.screen, bounds, kept.blends, BackgroundsPerButton, paint))
        paintButton(g, area, colours);
}

void forgetKeptButtons()
{
    keptButtons.clear();
}

void drawLargeText(const char* text, int x, int y, Rgb ink, Rgb shadow)
{
    Glyphs g = glyphsOf(text);
    int top = y + 3 - 2 * CapitalTop;
    if (g.w > 0 && recordingDrawings())
        noteDrawn(DrawnItem::Words, text, inkRect(g, x, top, 2));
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
