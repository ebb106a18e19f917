// Where every drawing goes: the screen surface and the game's font.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

struct Canvas {
    SDL_Surface* screen;  // the 320x240 16-bit surface; every drawing goes here
    TTF_Font* font;  // "data/pixelberry.ttf" at 8 points, for every game text
};

// SDL 1.2 has one video surface per process; the program opens it once at start-up.
extern Canvas canvas;
