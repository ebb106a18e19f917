// The shell's state (screen, font, pointer sample, screen mode) and the main loop's parts.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

enum ScreenMode : int { Title = 0, Playing = 1 };

struct ShellState {
    SDL_Surface* screen;  // the 320x240 16-bit video surface; every drawing goes here
    TTF_Font* font;       // "data/pixelberry.ttf" at 8 points, for every game text
    int pointerX;         // pointer position sampled at the start of each pass, and
    int pointerY;         //   replaced by a touch release's own position when it is handled
    int quitRequested;    // the loop ends after the pass in which this becomes 1
    int screenMode;       // ScreenMode: title screen or a match
    int showTallyDetail;  // 1: the match screen also shows every side's counters
};

// The shell of the run.
extern ShellState shell;

// Brings up SDL, the screen, the font, the achievements and the pictures. Returns -1 when
// all went well, otherwise the exit status the program must end with.
int startUp();
// Handles one input event according to the screen that is showing.
void dispatchEvent(const SDL_Event& event);
// One pass of the main loop: sample the pointer, drain events, drive the match, draw.
void runPass();
// Leaves the game: frees the pictures and replaces the process with the console menu.
int shutDown();
