// The main loop's parts: start-up, one pass with its event dispatch, and the exit.
#pragma once

#include <SDL.h>

#include "app/session.h"

// Finds the pictures and font, brings up SDL's video (never its audio), the screen or
// window, the font, the achievements and the pictures. Returns -1 when all went well,
// otherwise the exit status the program must end with (after one line on stderr).
int startUp();
// Handles one input event according to the screen that is showing.
void dispatchEvent(const SDL_Event& event);
// One pass of the main loop: sample the pointer, drain events, drive the match, draw.
void runPass();
// Leaves the game: frees the pictures and replaces the process with the console menu.
int shutDown();
