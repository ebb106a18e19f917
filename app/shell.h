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
// One pass of the main loop: sample the pointer, drain events, drive the match, and
// draw the frame unless it is the one already showing.
void runPass();
// The main loop runs at most this many passes a second; a pass that finishes early sleeps
// until the next one is due (input waiting meanwhile stays queued).
constexpr int PassesPerSecond = 60;
void waitForNextPass();
// Leaves the game: frees the pictures and replaces the process with the console menu.
int shutDown();
