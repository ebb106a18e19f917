// Backdrop surfaces: made in the screen's pixel format so that copying one onto the
// screen is a plain copy of rows, pixel for pixel what drawing it would give; and rows of
// the screen kept aside and put back.
#include "draw/backdrop.h"

#include <cstring>

#include "draw/canvas.h"

namespace {

SDL_Surface* drawingTarget = nullptr;  // the screen while the drawing goes into a backdrop

}  // namespace

Backdrop& screenBackdrop()
{
    static Backdrop backdrop;
    return backdrop;
}

Backdrop& turnBackdrop()
{
    static Backdrop backdrop;
    return backdrop;
}

Backdrop& stillBackdrop()
{
    static Backdrop backdrop;
    return backdrop;
}

void addToWhat(std::string& what, long long figure)
{
    what.append(reinterpret_cast<const char*>(&figure), sizeof figure);
}

void addToWhat(std::string& what, const char* text)
{
    what.append(text ? text : "");
    what.push_back('\0');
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
void copyBackdropArea(const Backdrop& backdrop, SDL_Rect area)
{
    SDL_Surface* from = backdrop.surface;
    SDL_Surface* to = canvas.screen;
    if (area.x < 0 || area.y < 0 || area.x + area.w > from->w || area.y + area.h > from->h || from->w != to->w ||
        from->h != to->h)
        return;
    if (SDL_MUSTLOCK(to) && SDL_LockSurface(to) < 0)
        return;
    size_t bytes = from->format->BytesPerPixel, rowBytes = area.w * bytes;
    const Uint8* in = static_cast<const Uint8*>(from->pixels) + area.y * from->pitch + area.x * bytes;
    Uint8* out = static_cast<Uint8*>(to->pixels) + area.y * to->pitch + area.x * bytes;
    for (int y = 0; y < area.h; ++y)
        std::memcpy(out + size_t(y) * to->pitch, in + size_t(y) * from->pitch, rowBytes);
    if (SDL_MUSTLOCK(to))
        SDL_UnlockSurface(to);
}

void copyBackdrop(const Backdrop& backdrop)
{
    copyBackdropArea(backdrop, SDL_Rect{0, 0, Uint16(backdrop.surface->w), Uint16(backdrop.surface->h)});
}

// Row by row with memset, a tenth of the work of SDL's fill (pixel value 0 is black in
// every format).
void clearScreen()
{
    SDL_Surface* screen = canvas.screen;
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) < 0)
        return;
    size_t rowBytes = size_t(screen->w) * screen->format->BytesPerPixel;
    for (int y = 0; y < screen->h; ++y)
        std::memset(static_cast<Uint8*>(screen->pixels) + size_t(y) * screen->pitch, 0, rowBytes);
    if (SDL_MUSTLOCK(screen))
        SDL_UnlockSurface(screen);
}

void forgetBackdrop(Backdrop& backdrop)
{
    SDL_FreeSurface(backdrop.surface);
    backdrop = Backdrop{};
}

namespace {

size_t keptRowBytes(const SDL_Surface* screen)
{
    return size_t(screen->w) * screen->format->BytesPerPixel;
}

Uint8* screenRow(SDL_Surface* screen, int y)
{
    return static_cast<Uint8*>(screen->pixels) + size_t(y) * screen->pitch;
}

bool keptFromThisScreen(const KeptRows& rows)
{
    SDL_Surface* screen = canvas.screen;
    return screen && rows.screen == screen && rows.bottom > rows.top &&
           rows.pixels.size() == keptRowBytes(screen) * size_t(rows.bottom - rows.top);
}

}  // namespace

void keepRows(KeptRows& rows, int top, int bottom)
{
    SDL_Surface* screen = canvas.screen;
    rows.screen = nullptr;  // none kept, unless all goes well (the room is kept for next time)
    if (!screen)
        return;
    top = top < 0 ? 0 : top;
    bottom = bottom > screen->h ? screen->h : bottom;
    if (top >= bottom || (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) < 0))
        return;
    size_t rowBytes = keptRowBytes(screen);
    rows.pixels.resize(rowBytes * size_t(bottom - top));
    for (int y = top; y < bottom; ++y)
        std::memcpy(rows.pixels.data() + size_t(y - top) * rowBytes, screenRow(screen, y), rowBytes);
    rows.screen = screen;
    rows.top = top;
    rows.bottom = bottom;
    if (SDL_MUSTLOCK(screen))
        SDL_UnlockSurface(screen);
}

bool restoreRows(const KeptRows& rows)
{
    SDL_Surface* screen = canvas.screen;
    if (!keptFromThisScreen(rows) || (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) < 0))
        return false;
    size_t rowBytes = keptRowBytes(screen);
    for (int y = rows.top; y < rows.bottom; ++y)
        std::memcpy(screenRow(screen, y), rows.pixels.data() + size_t(y - rows.top) * rowBytes, rowBytes);
    if (SDL_MUSTLOCK(screen))
        SDL_UnlockSurface(screen);
    return true;
}

bool sameAsKeptRows(const KeptRows& rows)
{
    SDL_Surface* screen = canvas.screen;
    if (!keptFromThisScreen(rows) || (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) < 0))
        return false;
    size_t rowBytes = keptRowBytes(screen);
    bool same = true;
    for (int y = rows.top; y < rows.bottom && same; ++y)
        same = std::memcmp(screenRow(screen, y), rows.pixels.data() + size_t(y - rows.top) * rowBytes, rowBytes) == 0;
    if (SDL_MUSTLOCK(screen))
        SDL_UnlockSurface(screen);
    return same;
}
