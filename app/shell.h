// The main loop's parts: start-up, one pass with its event dispatch, and the exit.
#pragma once

#include <SDL.h>

#include "app/session.h"

// Brings up SDL, the screen, the font, the achievements and the pictures. Returns -1 when
// all went well, otherwise the exit status the program must end with.
int startUp();
// Handles one input event according to the screen that is showing.
void dispatchEvent(const SDL_Event& event);
// One pass of the main loop: sample the pointer, drain events, drive the match, draw.
void runPass();
// Leaves the game: frees the pictures and replaces the process with the console menu.
int shutDown();
