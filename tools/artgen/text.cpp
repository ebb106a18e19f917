// Renders the pixel font's glyphs into masks.
#include "tools/artgen/text.h"

static bool inkAt(const SDL_Surface* s, int x, int y)
{
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    return row[x] != 0;  // solid rendering gives an 8-bit surface with the background at index 0
}

// A font pixel is inked when most of its block is.
static bool blockInked(const SDL_Surface* s, int bx, int by)
{
    int inked = 0;
    for (int y = by * FontRenderScale; y < (by + 1) * FontRenderScale; ++y)
        for (int x = bx * FontRenderScale; x < (bx + 1) * FontRenderScale; ++x)
            inked += inkAt(s, x, y) ? 1 : 0;
    return 2 * inked >= FontRenderScale * FontRenderScale;
}

Mask textMask(TTF_Font* font, const std::string& text)
{
    SDL_Color white = {255, 255, 255, 0};
    SDL_Surface* s = TTF_RenderText_Solid(font, text.c_str(), white);
    if (!s)
        return makeMask(0, 0);
    Mask m = makeMask(s->w / FontRenderScale, s->h / FontRenderScale);
    SDL_LockSurface(s);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (blockInked(s, x, y))
                setMask(m, x, y);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return trimMask(m);
}
