// Small buttons drawn at run time in the look of the title's pictured ones: a bar with
// rounded corners shading from a light top to a dark bottom, a lit top rim, a dark bottom
// rim, and a white word centred on it.
#pragma once

#include "draw/layout.h"

struct ButtonColours {
    int top[3];     // red, green, blue of the top row
    int bottom[3];  // and of the bottom row
};

constexpr ButtonColours BlueButton = {{70, 140, 220}, {18, 52, 120}};
constexpr ButtonColours GreenButton = {{72, 184, 64}, {20, 100, 24}};
constexpr ButtonColours RedButton = {{214, 64, 48}, {120, 20, 16}};
constexpr ButtonColours GoldButton = {{224, 176, 48}, {130, 84, 12}};

// Draws a button filling `area` with `text` (Latin-1) centred on it.
void drawButton(const char* text, const Area& area, const ButtonColours& colours);
