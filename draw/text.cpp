// Text with a black shadow, and the cut-corner boxes of the table felt and the panels.
#include "draw/text.h"

#include "draw/canvas.h"

// Renders text in one colour and blits it at (x, y); draws nothing when rendering fails.
static void blitRenderedText(SDL_Surface* target, const char* text, int x, int y, SDL_Color colour)
{
    if (!canvas.font || !text || !target)
        return;
    SDL_Surface* rendered = TTF_RenderText_Blended(canvas.font, text, colour);
    if (!rendered)
        return;
    SDL_Rect place = makeRect(x, y, 0, 0);
    SDL_BlitSurface(rendered, nullptr, target, &place);
    SDL_FreeSurface(rendered);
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
