// Shadowed text in the game's font, filled boxes with cut corners, and pictures.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

// Draws a Latin-1 text with its top-left corner at (x, y), over a one-pixel black shadow.
// Each line is rendered once (text, colour and font) and kept in a small cache of the
// lines drawn last, together with its shadow and itself blended over the last few
// backgrounds it stood on: drawn again over one of them, it costs a copy of its rows.
void drawText(SDL_Surface* target, const char* text, int x, int y, int red, int green, int blue);
// Frees every kept line (before the font closes, and for tests that draw without them).
void forgetRenderedText();
// Fills rect on the screen, leaving three pixels out at each corner.
void fillRoundedRect(SDL_Rect rect, Uint32 pixel);
// Fills rect on the screen, leaving out its four corner pixels.
void fillSmallRoundedRect(SDL_Rect rect, Uint32 pixel);
// Copies a picture onto the screen with its top-left corner at (x, y).
void blitPicture(SDL_Surface* picture, int x, int y);
// The same, the picture blended at alpha (0 transparent to 255 opaque) over the screen;
// kept blended over the background it was last drawn on.
void blitDimmedPicture(SDL_Surface* picture, int alpha, int x, int y);
// An SDL rectangle from plain ints.
SDL_Rect makeRect(int x, int y, int w, int h);

// A thing a frame drew, as told to the tests that check where every text stands: a text
// (its glyphs and shadow), a picture, a button (its area, with its word) or a dark box.
struct DrawnItem {
    enum Kind { Words, Picture, Button, Box } kind;
    std::string words;  // Words, Button
    SDL_Rect rect;
};
// From now on every text, picture, button and dark box drawn is added to `into`, in the
// order drawn (null: nothing is, as in play). Drawings kept from earlier frames are drawn
// again only when forgotten first.
void recordDrawings(std::vector<DrawnItem>* into);
// Whether drawings are recorded, and adding an item while they are.
bool recordingDrawings();
void noteDrawn(DrawnItem::Kind kind, const char* words, SDL_Rect rect);
