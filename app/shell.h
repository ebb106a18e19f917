// The shell's state (pointer sample, screen mode, options of the display), the one game
// of the run, and the main loop's parts.
#pragma once

#include <SDL.h>

#include "game/state.h"

enum ScreenMode : int { Title = 0, Playing = 1 };

struct ShellState {
    int pointerX;         // pointer position sampled at the start of each pass, and
    int pointerY;         //   replaced by a touch release's own position when it is handled
    int quitRequested;    // the loop ends after the pass in which this becomes 1
    int screenMode;       // ScreenMode: title screen or a match
    int showTallyDetail;  // 1: the match screen also shows every side's counters
};

// The shell of the run.
extern ShellState shell;
// The one game of the run.
extern GameState game;

// Brings up SDL, the screen, the font, the achievements and the pictures. Returns -1 when
// all went well, otherwise the exit status the program must end with.
int startUp();
// Handles one input event according to the screen that is showing.
void dispatchEvent(const SDL_Event& event);
// One pass of the main loop: sample the pointer, drain events, drive the match, draw.
void runPass();
// Leaves the game: frees the pictures and replaces the process with the console menu.
int shutDown();
