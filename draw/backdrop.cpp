// Backdrop surfaces: made in the screen's pixel format so that copying one onto the
// screen is a plain copy of rows, pixel for pixel what drawing it would give.
#include "draw/backdrop.h"

#include <cstring>

#include "draw/canvas.h"

namespace {

SDL_Surface* drawingTarget = nullptr;  // the screen while the drawing goes into a backdrop

} // namespace

Backdrop& screenBackdrop()
{
    static Backdrop backdrop;
    return backdrop;
}

bool prepareBackdrop(Backdrop& backdrop)
{
    if (!canvas.screen)
        return false;
    if (backdrop.surface && backdrop.screen == canvas.screen && backdrop.font == canvas.font)
        return true;
    forgetBackdrop(backdrop);
    backdrop.surface = SDL_ConvertSurface(canvas.screen, canvas.screen->format, SDL_SWSURFACE);
    backdrop.screen = canvas.screen;
    backdrop.font = canvas.font;
    return backdrop.surface != nullptr;
}

void drawIntoBackdrop(Backdrop& backdrop, bool into)
{
    if (into) {
        drawingTarget = canvas.screen;
        canvas.screen = backdrop.surface;
        clearScreen();
    } else {
        canvas.screen = drawingTarget;
    }
}

// Row by row with memcpy: SDL's own copy goes pixel by pixel, ten times the work.
void copyBackdrop(const Backdrop& backdrop)
{
    SDL_Surface* from = backdrop.surface;
    SDL_Surface* to = canvas.screen;
    if (SDL_MUSTLOCK(to) && SDL_LockSurface(to) < 0)
        return;
    size_t rowBytes = size_t(from->w) * from->format->BytesPerPixel;
    for (int y = 0; y < from->h; ++y)
        std::memcpy(static_cast<Uint8*>(to->pixels) + size_t(y) * to->pitch,
                    static_cast<const Uint8*>(from->pixels) + size_t(y) * from->pitch, rowBytes);
    if (SDL_MUSTLOCK(to))
        SDL_UnlockSurface(to);
}

void clearScreen()
{
    SDL_FillRect(canvas.screen, nullptr, 0);
}

void forgetBackdrop(Backdrop& backdrop)
{
    SDL_FreeSurface(backdrop.surface);
    backdrop = Backdrop{};
}
