// Dark boxes that keep text legible over cards of any colour: the held messages, the
// hand summary and the selection's sum stand on them.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

// Colours of the box: a dark green body inside a lighter green edge, as the banner's.
constexpr SDL_Color DarkBoxBody = {16, 36, 16, 0};
constexpr SDL_Color DarkBoxEdge = {101, 143, 101, 0};
// Pixels of box around the text on each side, and above and below it.
constexpr int TextBoxPadX = 4;
constexpr int TextBoxPadY = 2;

// A box with cut corners: the edge colour, and the body one pixel inside it.
void drawDarkBox(SDL_Rect rect);
// The width in pixels of a text in the game's font (0 when it cannot be measured).
int textWidth(const char* text);
// A text with its top-left corner at (x, y) in white, on a dark box just around it.
void drawBoxedText(const char* text, int x, int y);
// A text broken into lines no wider than width: at the spaces between words, and at each
// "\n" (an empty line where two stand together). A word wider than width stands alone on
// its line.
std::vector<std::string> wrappedLines(const char* text, int width);
