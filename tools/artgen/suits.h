// The four Spanish suits: their colours, the small pips of the number cards and the large
// symbols of the aces.
#pragma once

#include "tools/artgen/canvas.h"

constexpr int SuitCount = 4;
constexpr int Coins = 0, Cups = 1, Swords = 2, Clubs = 3;

struct SuitColours {
    Rgb main;  // the body of a symbol, or the clothes of a figure
    Rgb light;  // highlights
    Rgb dark;  // outlines, and the corner numbers
};

// The suit's colours: costumes of its figures and its corner numbers (the dark one).
SuitColours suitColours(int suit);
// The colours of the suit's symbol.
SuitColours symbolColours(int suit);

// Pips: coins and cups are round (9 wide), swords and clubs tall (5 wide, 12 high).
bool isTallSuit(int suit);
// A pip alone on a layer, to be scaled or placed freely.
Canvas pipLayer(int suit);
// Draws a pip with its centre at (cx, cy), rounded toward the top-left for even sizes.
void drawPip(Canvas& c, int cx, int cy, int suit);
// The ace's symbol, filling most of the card, centred at (cx, cy).
void drawAceSymbol(Canvas& c, int cx, int cy, int suit);
