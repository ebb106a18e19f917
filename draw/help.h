// The help: a few pages that teach the game, each a title, paragraphs of text, cards of
// the deck where they show what the text says, and boxes (the seats of a four-player
// table); turned with the controls at the bottom corners. A page says what it holds, in
// order; its text, in the language shown, is laid out from the top: each paragraph broken
// into lines that fit the help's column, the pictures where the text leaves them.
#pragma once

#include <string>
#include <vector>

#include "draw/layout.h"
#include "draw/texts.h"
#include "game/state.h"

constexpr int HelpPageCount = 8;
constexpr int HelpBlocksPerPage = 8;
constexpr int HelpCardsPerFigure = 6;
constexpr int HelpBoxesPerFigure = 4;

// A card of the deck in a picture, marked (selected) or not, with a caption under it or
// none. Its top is counted from the picture's.
struct HelpCard {
    int suit, rank;
    int x, top;
    bool marked;
    bool captioned;
    Text caption;
};
// A box with a word in it (a seat of the table), its top counted from the picture's.
struct HelpBox {
    Area area;
    Text word;
};
// A picture between paragraphs: the rows it takes (none: it stands beside the text that
// follows it), and its cards and boxes.
struct HelpFigure {
    int height;
    HelpCard cards[HelpCardsPerFigure];
    int cardCount;
    HelpBox boxes[HelpBoxesPerFigure];
    int boxCount;
};
// What follows on a page: a paragraph (after the gap that parts paragraphs, or the
// smaller one that parts a list from the line that brings it in), or a picture.
struct HelpBlock {
    enum Kind { Paragraph, List, Picture } kind;
    Text paragraph;  // Paragraph, List
    int figure;  // Picture: its index among the page's figures
};
struct HelpPage {
    Text title;
    HelpBlock blocks[HelpBlocksPerPage];
    int blockCount;
    HelpFigure figures[2];
};

// The page (0 to HelpPageCount - 1; any other is the nearest).
const HelpPage& helpPage(int page);

// A page laid out in the language shown: every line of text, card, caption and box at
// its place on the screen.
struct HelpLine {
    std::string text;
    int x, y;
};
struct PlacedHelpCard {
    int suit, rank;
    int x, y;
    bool marked;
};
struct PlacedHelpBox {
    Area area;
    const char* word;
};
struct HelpLayout {
    const char* title;
    std::vector<HelpLine> lines;  // the paragraphs' lines, then the captions
    size_t paragraphLines;  // how many of lines are the paragraphs'
    std::vector<PlacedHelpCard> cards;
    std::vector<PlacedHelpBox> boxes;
};
HelpLayout layOutHelpPage(int page);

// Draws the page over the whole screen with its number and the controls.
void drawHelpScreen(int page);
