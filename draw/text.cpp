// Text with a black shadow, and the cut-corner boxes of the table felt and the panels.
// A text line is rendered once and kept while it is drawn again and again, with its
// shadow and itself blended over the backgrounds it stood on lately: drawn again over one
// of them, it is a copy of rows. Pictures are copied row by row; a dimmed picture is
// kept blended like a line.
#include "draw/text.h"

#include <cstring>
#include <string>
#include <vector>

#include "draw/blend.h"
#include "draw/canvas.h"

namespace {

// A line rarely stands on more than three backgrounds (a panel red or green, beside
// another panel red or green).
constexpr size_t BackgroundsPerLine = 3;

// One rendered line: the font, text and colour it was rendered with, the backgrounds it
// was blended over, and when it was last drawn. A frame shows a few dozen lines; the
// least recently drawn one makes room.
struct RenderedLine {
    TTF_Font* font;
    std::string text;
    uint32_t hash;  // of text, to pass over other lines quickly
    Uint32 colour;
    SDL_Surface* surface;
    unsigned lastUse;
    std::vector<KeptBlend> blends;  // the line and its shadow over a background
};

constexpr size_t RenderedLineCapacity = 128;

// The kept lines; their surfaces are freed with them when the program ends.
struct RenderedLines : std::vector<RenderedLine> {
    ~RenderedLines()
    {
        for (RenderedLine& line : *this)
            SDL_FreeSurface(line.surface);
    }
};
RenderedLines renderedLines;
unsigned useCount = 0;

Uint32 packed(SDL_Color c)
{
    return Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b;
}

uint32_t hashOf(const char* text)
{
    uint32_t h = 2166136261u;
    for (const char* c = text; *c; ++c)
        h = (h ^ static_cast<unsigned char>(*c)) * 16777619u;
    return h;
}

void makeRoomForOneLine()
{
    if (renderedLines.size() < RenderedLineCapacity)
        return;
    auto oldest = renderedLines.begin();
    for (auto line = renderedLines.begin(); line != renderedLines.end(); ++line)
        if (line->lastUse < oldest->lastUse)
            oldest = line;
    SDL_FreeSurface(oldest->surface);
    renderedLines.erase(oldest);
}

// The kept line of text in colour: rendered now, or kept from an earlier frame; nullptr
// when it cannot be rendered.
RenderedLine* renderedLine(const char* text, SDL_Color colour)
{
    uint32_t hash = hashOf(text);
    Uint32 key = packed(colour);
    for (RenderedLine& line : renderedLines)
        if (line.hash == hash && line.colour == key && line.font == canvas.font && line.text == text) {
            line.lastUse = ++useCount;
            return &line;
        }
    SDL_Surface* surface = TTF_RenderText_Blended(canvas.font, text, colour);
    if (!surface)
        return nullptr;
    makeRoomForOneLine();
    renderedLines.push_back(RenderedLine{canvas.font, text, hash, key, surface, ++useCount, {}});
    return &renderedLines.back();
}

// Blits text in one colour at (x, y); draws nothing when it cannot be rendered.
void blitRenderedText(SDL_Surface* target, const char* text, int x, int y, SDL_Color colour)
{
    RenderedLine* line = renderedLine(text, colour);
    if (!line)
        return;
    SDL_Rect place = makeRect(x, y, 0, 0);
    SDL_BlitSurface(line->surface, nullptr, target, &place);
}

// The line's shadow: its own glyphs' coverage in black (a line rendered in black has the
// same alpha at every pixel, whatever colour the other one was rendered in).
SDL_Surface* shadowOf(SDL_Surface* line)
{
    const SDL_PixelFormat* f = line->format;
    SDL_Surface* shadow =
        SDL_CreateRGBSurface(SDL_SWSURFACE, line->w, line->h, 32, f->Rmask, f->Gmask, f->Bmask, f->Amask);
    if (!shadow)
        return nullptr;
    for (int y = 0; y < shadow->h; ++y) {
        const Uint32* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(line->pixels) + y * line->pitch);
        Uint32* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shadow->pixels) + y * shadow->pitch);
        for (int x = 0; x < shadow->w; ++x)
            to[x] = from[x] & f->Amask;
    }
    return shadow;
}

// Blends kept for a screen of another format are forgotten.
void forgetBlendsOfAnotherFormat(const SDL_Surface* target);

// Draws the line in colour at (x, y) with its shadow, from the kept blend over the
// background there. False when it cannot (the caller then blends it where it stands).
bool drawKeptLine(SDL_Surface* target, const char* text, SDL_Color colour, int x, int y)
{
    RenderedLine* line = renderedLine(text, colour);
    if (!line || line->surface->format->BytesPerPixel != 4 || line->surface->format->Amask == 0)
        return false;
    forgetBlendsOfAnotherFormat(target);
    SDL_Surface* surface = line->surface;
    SDL_Rect place = makeRect(x, y, surface->w + 1, surface->h + 1);  // and one more for the shadow
    return drawKeptBlend(target, place, line->blends, BackgroundsPerLine, [surface](SDL_Surface* scratch) {
        SDL_Surface* shadow = shadowOf(surface);
        SDL_Rect shadowAt = makeRect(1, 1, 0, 0), lineAt = makeRect(0, 0, 0, 0);
        if (shadow)
            SDL_BlitSurface(shadow, nullptr, scratch, &shadowAt);
        SDL_FreeSurface(shadow);
        SDL_BlitSurface(surface, nullptr, scratch, &lineAt);
    });
}

// A picture drawn dimmed: its pixels (to tell it from any other picture), the alpha and
// the backgrounds it was blended over.
struct DimmedPicture {
    int w, h, alpha;
    std::vector<Uint8> pixels;
    std::vector<KeptBlend> blends;
};
std::vector<DimmedPicture> dimmedPictures;
constexpr size_t DimmedPictureCapacity = 16;

bool pictureIs(const DimmedPicture& kept, SDL_Surface* picture, int alpha)
{
    size_t rowBytes = size_t(picture->w) * picture->format->BytesPerPixel;
    if (kept.w != picture->w || kept.h != picture->h || kept.alpha != alpha ||
        kept.pixels.size() != rowBytes * picture->h)
        return false;
    for (int y = 0; y < picture->h; ++y)
        if (std::memcmp(kept.pixels.data() + y * rowBytes,
                        static_cast<const Uint8*>(picture->pixels) + y * picture->pitch, rowBytes) != 0)
            return false;
    return true;
}

DimmedPicture& keptDimmed(SDL_Surface* picture, int alpha)
{
    for (size_t i = 0; i < dimmedPictures.size(); ++i)
        if (pictureIs(dimmedPictures[i], picture, alpha))
            return dimmedPictures[i];
    if (dimmedPictures.size() >= DimmedPictureCapacity)
        dimmedPictures.erase(dimmedPictures.begin());
    DimmedPicture kept{picture->w, picture->h, alpha, {}, {}};
    size_t rowBytes = size_t(picture->w) * picture->format->BytesPerPixel;
    kept.pixels.resize(rowBytes * picture->h);
    for (int y = 0; y < picture->h; ++y)
        std::memcpy(kept.pixels.data() + y * rowBytes, static_cast<const Uint8*>(picture->pixels) + y * picture->pitch,
                    rowBytes);
    dimmedPictures.push_back(std::move(kept));
    return dimmedPictures.back();
}

// Whether a picture is copied as it is: no colour key, no alpha, the screen's own format.
bool plainCopy(const SDL_Surface* picture, const SDL_Surface* screen)
{
    const SDL_PixelFormat *a = picture->format, *b = screen->format;
    return (picture->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA)) == 0 && a->BytesPerPixel == b->BytesPerPixel &&
           a->Rmask == b->Rmask && a->Gmask == b->Gmask && a->Bmask == b->Bmask;
}

void forgetBlendsOfAnotherFormat(const SDL_Surface* target)
{
    if (sameBlendFormat(target))
        return;
    for (RenderedLine& line : renderedLines)
        line.blends.clear();
    dimmedPictures.clear();
}

std::vector<DrawnItem>* recorded = nullptr;

// Where a text drawn at (x, y) puts ink, its shadow's included: for the record of a frame.
SDL_Rect inkOf(const char* text, int x, int y)
{
    SDL_Color white = {255, 255, 255, 0};
    SDL_Surface* s = TTF_RenderText_Blended(canvas.font, text, white);
    if (!s)
        return makeRect(x, y, 0, 0);
    int left = s->w, top = s->h, right = -1, bottom = -1;
    if (SDL_MUSTLOCK(s))
        SDL_LockSurface(s);
    for (int row = 0; row < s->h; ++row)
        for (int column = 0; column < s->w; ++column) {
            Uint32 pixel = static_cast<const Uint32*>(s->pixels)[row * s->pitch / 4 + column];
            if ((pixel & s->format->Amask) == 0)
                continue;
            left = column < left ? column : left;
            right = column > right ? column : right;
            top = row < top ? row : top;
            bottom = row > bottom ? row : bottom;
        }
    if (SDL_MUSTLOCK(s))
        SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    if (right < 0)
        return makeRect(x, y, 0, 0);
    return makeRect(x + left, y + top, right - left + 2, bottom - top + 2);
}

}  // namespace

void recordDrawings(std::vector<DrawnItem>* into)
{
    recorded = into;
}

bool recordingDrawings()
{
    return recorded != nullptr;
}

void noteDrawn(DrawnItem::Kind kind, const char* words, SDL_Rect rect)
{
    if (recorded)
        recorded->push_back(DrawnItem{kind, words ? words : "", rect});
}

void forgetRenderedText()
{
    for (RenderedLine& line : renderedLines)
        SDL_FreeSurface(line.surface);
    renderedLines.clear();
    dimmedPictures.clear();
}

void drawText(SDL_Surface* target, const char* text, int x, int y, int red, int green, int blue)
{
    if (!canvas.font || !text || !target)
        return;
    if (recorded && *text)
        noteDrawn(DrawnItem::Words, text, inkOf(text, x, y));
    SDL_Color black = {0, 0, 0, 0};
    SDL_Color colour = {static_cast<Uint8>(red), static_cast<Uint8>(green), static_cast<Uint8>(blue), 0};
    if (drawKeptLine(target, text, colour, x, y))
        return;
    // Partly off the screen, or on a screen of odd pixels: blended where it stands.
    blitRenderedText(target, text, x + 1, y + 1, black);
    blitRenderedText(target, text, x, y, colour);
}

SDL_Rect makeRect(int x, int y, int w, int h)
{
    SDL_Rect rect;
    rect.x = static_cast<Sint16>(x);
    rect.y = static_cast<Sint16>(y);
    rect.w = static_cast<Uint16>(w);
    rect.h = static_cast<Uint16>(h);
    return rect;
}

static void fill(int x, int y, int w, int h, Uint32 pixel)
{
    SDL_Rect rect = makeRect(x, y, w, h);
    SDL_FillRect(canvas.screen, &rect, pixel);
}

void fillRoundedRect(SDL_Rect rect, Uint32 pixel)
{
    int x = rect.x, y = rect.y, w = rect.w, h = rect.h;
    if (w <= 5 || h <= 5)
        return;
    fill(x + 1, y + 1, w - 2, h - 2, pixel);  // body
    fill(x + 2, y, w - 4, 1, pixel);  // top edge
    fill(x + 2, y + h - 1, w - 4, 1, pixel);  // bottom edge
    fill(x, y + 2, 1, h - 4, pixel);  // left edge
    fill(x + w - 1, y + 2, 1, h - 4, pixel);  // right edge
}

void fillSmallRoundedRect(SDL_Rect rect, Uint32 pixel)
{
    int x = rect.x, y = rect.y, w = rect.w, h = rect.h;
    if (w <= 3 || h <= 3)
        return;
    fill(x + 1, y, w - 2, h, pixel);  // centre column
    fill(x, y + 1, 1, h - 2, pixel);  // left edge
    fill(x + w - 1, y + 1, 1, h - 2, pixel);  // right edge
}

void blitPicture(SDL_Surface* picture, int x, int y)
{
    SDL_Surface* screen = canvas.screen;
    if (recorded)
        noteDrawn(DrawnItem::Picture, nullptr, makeRect(x, y, picture->w, picture->h));
    SDL_Rect place = makeRect(x, y, picture->w, picture->h);
    // A card and most pictures are plain copies of rows, cheaper with memcpy than SDL's
    // own blit; anything else, or a picture partly off the screen, goes through SDL.
    if (!plainCopy(picture, screen) || !insideClip(screen, place) ||
        (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) < 0)) {
        SDL_BlitSurface(picture, nullptr, screen, &place);
        return;
    }
    size_t bytes = screen->format->BytesPerPixel, rowBytes = size_t(picture->w) * bytes;
    const Uint8* in = static_cast<const Uint8*>(picture->pixels);
    Uint8* out = static_cast<Uint8*>(screen->pixels) + place.y * screen->pitch + place.x * bytes;
    for (int row = 0; row < picture->h; ++row, in += picture->pitch, out += screen->pitch)
        std::memcpy(out, in, rowBytes);
    if (SDL_MUSTLOCK(screen))
        SDL_UnlockSurface(screen);
}

void blitDimmedPicture(SDL_Surface* picture, int alpha, int x, int y)
{
    SDL_Surface* screen = canvas.screen;
    if (recorded)
        noteDrawn(DrawnItem::Picture, nullptr, makeRect(x, y, picture->w, picture->h));
    auto blendDimmed = [picture, alpha](SDL_Surface* target, int atX, int atY) {
        SDL_Rect place = makeRect(atX, atY, 0, 0);
        SDL_SetAlpha(picture, SDL_SRCALPHA, static_cast<Uint8>(alpha));
        SDL_BlitSurface(picture, nullptr, target, &place);
        SDL_SetAlpha(picture, 0, SDL_ALPHA_OPAQUE);
    };
    bool kept = false;
    if (plainCopy(picture, screen) && !SDL_MUSTLOCK(picture)) {
        forgetBlendsOfAnotherFormat(screen);
        DimmedPicture& dimmed = keptDimmed(picture, alpha);
        kept = drawKeptBlend(screen, makeRect(x, y, picture->w, picture->h), dimmed.blends, 1,
                             [&](SDL_Surface* scratch) { blendDimmed(scratch, 0, 0); });
    }
    if (!kept)
        blendDimmed(screen, x, y);
}
