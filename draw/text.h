// Shadowed text in the game's font, filled boxes with cut corners, and pictures.
#pragma once

#include <SDL.h>

// Draws a Latin-1 text with its top-left corner at (x, y), over a one-pixel black shadow.
// Each line is rendered once (text, colour and font) and drawn from then on from a small
// cache of the lines drawn last.
void drawText(SDL_Surface* target, const char* text, int x, int y, int red, int green, int blue);
// Frees every kept line (before the font closes, and for tests that draw without them).
void forgetRenderedText();
// Fills rect on the screen, leaving three pixels out at each corner.
void fillRoundedRect(SDL_Rect rect, Uint32 pixel);
// Fills rect on the screen, leaving out its four corner pixels.
void fillSmallRoundedRect(SDL_Rect rect, Uint32 pixel);
// Copies a picture onto the screen with its top-left corner at (x, y).
void blitPicture(SDL_Surface* picture, int x, int y);
// An SDL rectangle from plain ints.
SDL_Rect makeRect(int x, int y, int w, int h);
