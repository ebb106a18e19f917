// The help: a few pages that teach the game, each a title, lines of text, cards of the
// deck where they show what the text says, and boxes (the seats of a four-player
// table); turned with the controls at the bottom corners.
#pragma once

#include "draw/layout.h"
#include "game/state.h"

constexpr int HelpPageCount = 8;
constexpr int HelpLinesPerPage = 14;
constexpr int HelpCardsPerPage = 6;
constexpr int HelpBoxesPerPage = 4;

struct HelpLine {
    int y;
    const char* text;  // Latin-1
};
// A card of the deck on the page, marked (selected) or not, with a caption under it.
struct HelpCard {
    int suit, rank;
    int x, y;
    bool marked;
    const char* caption;
};
struct HelpBox {
    Area area;
    const char* text;
};
struct HelpPage {
    const char* title;
    HelpLine lines[HelpLinesPerPage];
    int lineCount;
    HelpCard cards[HelpCardsPerPage];
    int cardCount;
    HelpBox boxes[HelpBoxesPerPage];
    int boxCount;
};

// The page (0 to HelpPageCount - 1; any other is the nearest).
const HelpPage& helpPage(int page);
// Draws the page over the whole screen with its number and the controls.
void drawHelpScreen(int page);
