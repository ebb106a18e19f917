// Dropping what the pointer did while the screen was held. A touch released then was made
// against a table that was still changing: it must not act on the one that follows. The
// pointer's motions serve nothing (the game samples the pointer itself), and left in the
// queue through a long hold they would fill it, so that SDL would drop what comes next:
// a close request, a key.
#include "app/held_input.h"

#include <SDL.h>

void discardHeldInput()
{
    SDL_PumpEvents();
    SDL_Event dropped[32];
    const Uint32 pointer = SDL_MOUSEMOTIONMASK | SDL_MOUSEBUTTONDOWNMASK | SDL_MOUSEBUTTONUPMASK;
    while (SDL_PeepEvents(dropped, 32, SDL_GETEVENT, pointer) > 0) {
    }
}
