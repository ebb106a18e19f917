// The shell's drawn controls: buttons in the look of the title screen's pictures (a bar
// shaded from top to bottom, a lit top edge and a dark bottom one, the word in white on
// its own shadow), words drawn twice as large as the font like the title's rows, and
// the gold frame the hint puts around a card.
#pragma once

#include <SDL.h>

#include "draw/layout.h"

struct Rgb {
    Uint8 r, g, b;
};

// A button's colours: its top row and its bottom row, shaded in between.
struct ButtonColours {
    Rgb top, bottom;
};
constexpr ButtonColours RedButton = {{214, 64, 48}, {120, 20, 16}};
constexpr ButtonColours GreenButton = {{72, 184, 64}, {20, 100, 24}};
constexpr ButtonColours BlueButton = {{72, 128, 220}, {24, 52, 130}};
constexpr ButtonColours TealButton = {{48, 168, 164}, {14, 86, 90}};

// Draws a button over area, its word centred on it; kept drawn over the pixels it last
// stood on (a few of them), to be copied when it is drawn there again.
void drawButton(const char* word, const Area& area, const ButtonColours& colours);
// Forgets the kept buttons (they are drawn afresh the next time).
void forgetKeptButtons();
// Draws a word at twice the font's size, with a one-pixel shadow down and right, its
// capitals' tops three pixels under y (as the title's option rows stand in their rows).
void drawLargeText(const char* text, int x, int y, Rgb ink, Rgb shadow);
// The width of a word drawn large.
int largeTextWidth(const char* text);
// The colours of the title's option rows: their labels, and their values.
constexpr Rgb OptionLabelInk = {236, 228, 208}, OptionLabelShadow = {90, 80, 70};
constexpr Rgb OptionValueInk = {255, 212, 56}, OptionValueShadow = {150, 70, 10};
// The hint's gold frame around a card at (x, y), on its sides and top (the hand's cards
// reach the screen's bottom edge).
void drawHintFrame(int x, int y);
