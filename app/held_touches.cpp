// Dropping the touches released during a held screen: the player touched a table that was
// still changing, so the touch must not act on the one that follows.
#include "app/held_touches.h"

#include <SDL.h>

void discardHeldTouches()
{
    SDL_PumpEvents();
    SDL_Event dropped[16];
    const Uint32 buttons = SDL_MOUSEBUTTONDOWNMASK | SDL_MOUSEBUTTONUPMASK;
    while (SDL_PeepEvents(dropped, 16, SDL_GETEVENT, buttons) > 0) {
    }
}
