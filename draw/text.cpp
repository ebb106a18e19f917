// Text with a black shadow, and the cut-corner boxes of the table felt and the panels.
// A text line is rendered once and its surface kept while it is drawn again and again.
#include "draw/text.h"

#include <string>
#include <vector>

#include "draw/canvas.h"

namespace {

// One rendered line: the font, text and colour it was rendered with, and when it was
// last drawn. A frame shows a few dozen lines; the least recently drawn one makes room.
struct RenderedLine {
    TTF_Font* font;
    std::string text;
    Uint32 colour;
    SDL_Surface* surface;
    unsigned lastUse;
};

constexpr size_t RenderedLineCapacity = 96;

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

Uint32 packed(SDL_Color c) { return Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b; }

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

// The surface of text in colour: rendered now, or kept from an earlier frame; nullptr
// when it cannot be rendered.
SDL_Surface* renderedText(const char* text, SDL_Color colour)
{
    for (RenderedLine& line : renderedLines)
        if (line.font == canvas.font && line.colour == packed(colour) && line.text == text) {
            line.lastUse = ++useCount;
            return line.surface;
        }
    SDL_Surface* surface = TTF_RenderText_Blended(canvas.font, text, colour);
    if (!surface)
        return nullptr;
    makeRoomForOneLine();
    renderedLines.push_back(RenderedLine{canvas.font, text, packed(colour), surface, ++useCount});
    return surface;
}

// Blits text in one colour at (x, y); draws nothing when it cannot be rendered.
void blitRenderedText(SDL_Surface* target, const char* text, int x, int y, SDL_Color colour)
{
    if (!canvas.font || !text || !target)
        return;
    SDL_Surface* rendered = renderedText(text, colour);
    if (!rendered)
        return;
    SDL_Rect place = makeRect(x, y, 0, 0);
    SDL_BlitSurface(rendered, nullptr, target, &place);
}

} // namespace

void forgetRenderedText()
{
    for (RenderedLine& line : renderedLines)
        SDL_FreeSurface(line.surface);
    renderedLines.clear();
}

void drawText(SDL_Surface* target, const char* text, int x, int y, int red, int green, int blue)
{
    SDL_Color black = {0, 0, 0, 0};
    SDL_Color colour = {static_cast<Uint8>(red), static_cast<Uint8>(green), static_cast<Uint8>(blue), 0};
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
    fill(x + 2, y, w - 4, 1, pixel);          // top edge
    fill(x + 2, y + h - 1, w - 4, 1, pixel);  // bottom edge
    fill(x, y + 2, 1, h - 4, pixel);          // left edge
    fill(x + w - 1, y + 2, 1, h - 4, pixel);  // right edge
}

void fillSmallRoundedRect(SDL_Rect rect, Uint32 pixel)
{
    int x = rect.x, y = rect.y, w = rect.w, h = rect.h;
    if (w <= 3 || h <= 3)
        return;
    fill(x + 1, y, w - 2, h, pixel);          // centre column
    fill(x, y + 1, 1, h - 2, pixel);          // left edge
    fill(x + w - 1, y + 1, 1, h - 2, pixel);  // right edge
}

void blitPicture(SDL_Surface* picture, int x, int y)
{
    SDL_Rect place = makeRect(x, y, 0, 0);
    SDL_BlitSurface(picture, nullptr, canvas.screen, &place);
}
