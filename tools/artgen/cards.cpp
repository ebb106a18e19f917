// Card faces (pips, aces, figures, corner values), the card back and the selection shade.
#include "tools/artgen/cards.h"

#include <string>

#include "tools/artgen/figures.h"
#include "tools/artgen/pictures.h"
#include "tools/artgen/suits.h"
#include "tools/artgen/text.h"

const Rgb ShadeSeeThrough = {0, 0, 255};

static const Rgb Cream = {252, 246, 226}, Edge = {44, 36, 32};

// A blank card: dark edge, cream field, corners rounded by one pixel.
static Canvas blankCard(Rgb field)
{
    Canvas c = makeCanvas(CardWidth, CardHeight, Edge);
    fillRect(c, 1, 1, CardWidth - 2, CardHeight - 2, field);
    const int corners[][2] = {{1, 1}, {CardWidth - 2, 1}, {1, CardHeight - 2}, {CardWidth - 2, CardHeight - 2}};
    for (const auto& p : corners)
        plot(c, p[0], p[1], Edge);
    return c;
}

// The capture value (rank + 1), top-left and bottom-right, in the suit's dark colour.
static void drawCornerValues(Canvas& c, TTF_Font* font, int suit, int rank)
{
    Mask digits = textMask(font, std::to_string(rank + 1));
    Rgb ink = suitColours(suit).dark;
    stampMask(c, 3, 2, digits, ink);
    stampMask(c, CardWidth - 3 - digits.w, CardHeight - 2 - digits.h, digits, ink);
}

struct PipPlace {
    int x, y;
};

// Pip centres for 2 to 7 of coins and cups: two columns and a middle line, like a die.
static std::vector<PipPlace> roundPipPlaces(int count)
{
    switch (count) {
    case 2:
        return {{16, 17}, {16, 33}};
    case 3:
        return {{16, 14}, {16, 25}, {16, 36}};
    case 4:
        return {{9, 17}, {23, 17}, {9, 33}, {23, 33}};
    case 5:
        return {{9, 14}, {23, 14}, {16, 25}, {9, 36}, {23, 36}};
    case 6:
        return {{9, 14}, {23, 14}, {9, 25}, {23, 25}, {9, 36}, {23, 36}};
    default:
        return {{7, 14}, {16, 14}, {25, 14}, {9, 25}, {23, 25}, {9, 36}, {23, 36}};
    }
}

// Pip centres for 2 to 7 of swords and clubs: upright symbols side by side in one or two rows.
static std::vector<PipPlace> tallPipPlaces(int count)
{
    const int top = 18, bottom = 33, middle = 25;
    switch (count) {
    case 2:
        return {{12, middle}, {20, middle}};
    case 3:
        return {{9, middle}, {16, middle}, {23, middle}};
    case 4:
        return {{12, top}, {20, top}, {12, bottom}, {20, bottom}};
    case 5:
        return {{9, top}, {16, top}, {23, top}, {12, bottom}, {20, bottom}};
    case 6:
        return {{9, top}, {16, top}, {23, top}, {9, bottom}, {16, bottom}, {23, bottom}};
    default:
        return {{7, top}, {13, top}, {19, top}, {25, top}, {10, bottom}, {16, bottom}, {22, bottom}};
    }
}

static void drawPips(Canvas& c, int suit, int count)
{
    std::vector<PipPlace> places = isTallSuit(suit) ? tallPipPlaces(count) : roundPipPlaces(count);
    for (const PipPlace& p : places)
        drawPip(c, p.x, p.y, suit);
}

Canvas drawCardFace(TTF_Font* font, int suit, int rank)
{
    Canvas c = blankCard(Cream);
    if (rank == 0)
        drawAceSymbol(c, 16, 26, suit);
    else if (rank < Sota)
        drawPips(c, suit, rank + 1);
    else
        drawFigure(c, suit, rank);
    drawCornerValues(c, font, suit, rank);
    return c;
}

Canvas drawCardBack()
{
    const Rgb red = {168, 30, 36}, darkRed = {110, 16, 24}, gold = {236, 190, 70};
    Canvas c = blankCard(Cream);
    fillRect(c, 3, 3, CardWidth - 6, CardHeight - 6, red);
    for (int y = 3; y < CardHeight - 3; ++y)  // a diamond lattice
        for (int x = 3; x < CardWidth - 3; ++x)
            if ((x + y) % 6 == 0 || (x - y + 60) % 6 == 0)
                plot(c, x, y, darkRed);
    frameRect(c, 4, 4, CardWidth - 8, CardHeight - 8, gold);
    Canvas medallion = makeLayer(14, 14);
    fillEllipse(medallion, 0, 0, 14, 14, gold);
    fillEllipse(medallion, 2, 2, 10, 10, red);
    fillEllipse(medallion, 4, 4, 6, 6, gold);
    outlineLayer(medallion, darkRed);
    pasteLayer(c, medallion, CardWidth / 2 - 8, CardHeight / 2 - 8);
    return c;
}

// A bright frame two pixels wide with a dotted line inside it; the face itself stays uncovered.
Canvas drawSelectionShade()
{
    const Rgb frame = {255, 224, 0}, glow = {255, 250, 170};
    Canvas c = makeCanvas(CardWidth, CardHeight, ShadeSeeThrough);
    frameRect(c, 0, 0, CardWidth, CardHeight, frame);
    frameRect(c, 1, 1, CardWidth - 2, CardHeight - 2, frame);
    for (int y = 2; y < CardHeight - 2; ++y)
        for (int x = 2; x < CardWidth - 2; ++x) {
            bool onRing = x == 2 || y == 2 || x == CardWidth - 3 || y == CardHeight - 3;
            if (onRing && (x + y) % 2 == 0)
                plot(c, x, y, glow);
        }
    return c;
}

std::string cardFileName(int suit, int rank)
{
    std::string name = "00.bmp";
    name[0] = char('1' + suit);
    name[1] = char('0' + rank);
    return name;
}

std::vector<Picture> drawCardPictures(TTF_Font* font)
{
    std::vector<Picture> cards;
    for (int suit = 0; suit < SuitCount; ++suit)
        for (int rank = 0; rank < RankCount; ++rank)
            cards.push_back({cardFileName(suit, rank), drawCardFace(font, suit, rank)});
    cards.push_back({"dorso.bmp", drawCardBack()});
    cards.push_back({"sombra.bmp", drawSelectionShade()});
    return cards;
}
