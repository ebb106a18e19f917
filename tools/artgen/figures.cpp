// Court figures built from filled shapes on a layer, outlined as a whole, then laid on the card.
#include "tools/artgen/figures.h"

#include "tools/artgen/cards.h"
#include "tools/artgen/suits.h"

static const Rgb Skin = {246, 204, 160}, SkinShade = {214, 160, 118}, Eye = {30, 24, 24};
static const Rgb Hair = {112, 64, 28}, Beard = {226, 226, 220}, White = {255, 255, 255};
static const Rgb Gold = {240, 194, 50}, GoldDark = {170, 118, 20}, Hose = {60, 56, 96};
static const Rgb Horse = {166, 106, 52}, HorseDark = {104, 60, 26}, Hoof = {54, 40, 30};
static const Rgb Outline = {44, 34, 34};

static void drawHead(Canvas& l, int x, int y, Rgb hair)
{
    fillEllipse(l, x, y, 8, 8, Skin);
    fillRect(l, x + 1, y, 6, 2, hair);
    plot(l, x, y + 2, hair);
    plot(l, x + 7, y + 2, hair);
    plot(l, x + 2, y + 4, Eye);
    plot(l, x + 5, y + 4, Eye);
    plot(l, x + 3, y + 6, SkinShade);
    plot(l, x + 4, y + 6, SkinShade);
}

static void drawSota(Canvas& l, int suit)
{
    SuitColours s = suitColours(suit);
    fillRect(l, 12, 33, 3, 9, Hose);  // legs and shoes
    fillRect(l, 17, 33, 3, 9, Hose);
    fillRect(l, 10, 42, 5, 2, Outline);
    fillRect(l, 17, 42, 5, 2, Outline);
    fillRect(l, 10, 18, 12, 12, s.main);  // tunic
    fillRect(l, 9, 29, 14, 5, s.main);
    fillRect(l, 9, 33, 14, 1, s.dark);
    fillRect(l, 10, 27, 12, 1, Gold);  // belt
    for (int y = 20; y < 27; y += 2)
        plot(l, 16, y, Gold);
    fillRect(l, 8, 19, 2, 10, s.dark);  // arm hanging down
    fillRect(l, 8, 29, 2, 2, Skin);
    fillRect(l, 22, 19, 2, 5, s.dark);  // arm holding the symbol
    fillRect(l, 22, 24, 3, 2, Skin);
    fillRect(l, 12, 17, 8, 1, White);  // collar
    fillRect(l, 15, 16, 2, 1, Skin);
    drawHead(l, 12, 9, Hair);
    fillEllipse(l, 11, 5, 10, 5, s.dark);  // cap with a feather
    fillRect(l, 11, 8, 10, 1, s.dark);
    drawLine(l, 20, 7, 23, 4, White);
    drawLine(l, 21, 7, 24, 5, White);
}

static void drawHorse(Canvas& l, Rgb cloth, Rgb clothDark)
{
    const int legs[] = {7, 11, 19, 22};
    for (int x : legs) {
        fillRect(l, x, 30, 2, 9, x < 15 ? HorseDark : Horse);
        fillRect(l, x, 39, 2, 1, Hoof);
    }
    fillEllipse(l, 5, 23, 20, 10, Horse);  // body
    for (int y = 17; y <= 27; ++y) {  // neck rising to the head
        int left = 19 + (27 - y) / 2;
        fillRect(l, left, y, 5, 1, Horse);
        plot(l, left, y, HorseDark);  // mane
    }
    fillEllipse(l, 22, 15, 9, 6, Horse);  // head, nose to the right
    fillRect(l, 28, 18, 2, 2, HorseDark);
    plot(l, 24, 14, Horse);  // ear
    plot(l, 25, 16, Eye);
    drawLine(l, 5, 25, 2, 33, HorseDark);  // tail
    drawLine(l, 6, 25, 3, 33, HorseDark);
    fillRect(l, 10, 23, 9, 7, cloth);  // saddle cloth
    fillRect(l, 10, 29, 9, 1, clothDark);
    fillRect(l, 10, 23, 9, 1, Gold);
}

static void drawCaballo(Canvas& l, int suit)
{
    SuitColours s = suitColours(suit);
    drawHorse(l, s.main, s.dark);
    fillRect(l, 11, 14, 7, 9, s.main);  // rider's body
    fillRect(l, 11, 21, 7, 1, Gold);
    fillRect(l, 13, 22, 3, 6, Hose);  // leg down the horse's side
    fillRect(l, 13, 28, 4, 2, Outline);
    fillRect(l, 18, 14, 2, 2, s.dark);  // arm raised to the symbol
    fillRect(l, 20, 12, 2, 2, Skin);
    drawHead(l, 11, 7, Hair);
    fillRect(l, 9, 6, 12, 1, s.dark);  // broad hat
    fillRect(l, 11, 3, 8, 3, s.dark);
}

static void drawRey(Canvas& l, int suit)
{
    SuitColours s = suitColours(suit);
    fillRect(l, 12, 37, 3, 2, Outline);  // shoes under the robe
    fillRect(l, 17, 37, 3, 2, Outline);
    for (int y = 18; y <= 36; ++y) {  // robe widening toward the floor
        int half = 6 + (y - 18) / 8;
        fillRect(l, 16 - half, y, 2 * half, 1, s.main);
    }
    fillRect(l, 15, 18, 2, 19, White);  // ermine down the front and along the hem
    fillRect(l, 8, 35, 16, 2, White);
    for (int y = 21; y < 34; y += 4)
        plot(l, 15 + (y / 4) % 2, y, Outline);
    for (int x = 9; x < 23; x += 3)
        plot(l, x, 36, Outline);
    fillRect(l, 10, 18, 12, 2, s.dark);  // shoulders of the cape
    fillRect(l, 7, 20, 3, 8, s.dark);  // arm with sceptre
    fillRect(l, 7, 28, 3, 2, Skin);
    fillRect(l, 8, 14, 1, 20, Gold);
    fillEllipse(l, 6, 11, 5, 4, Gold);
    fillRect(l, 22, 20, 2, 4, s.dark);  // arm holding the symbol
    fillRect(l, 22, 24, 3, 2, Skin);
    drawHead(l, 12, 9, Beard);
    fillEllipse(l, 12, 13, 8, 6, Beard);  // beard
    fillRect(l, 14, 15, 4, 1, SkinShade);
    fillRect(l, 12, 7, 8, 3, Gold);  // crown
    for (int x = 12; x < 20; x += 3)
        fillRect(l, x, 4, 2, 3, Gold);
    fillRect(l, 12, 8, 8, 1, GoldDark);
    plot(l, 15, 8, suitColours(Cups).main);
    plot(l, 16, 8, suitColours(Cups).main);
}

void drawFigure(Canvas& c, int suit, int rank)
{
    Canvas l = makeLayer(CardWidth, CardHeight);
    if (rank == Sota)
        drawSota(l, suit);
    if (rank == Caballo)
        drawCaballo(l, suit);
    if (rank == Rey)
        drawRey(l, suit);
    outlineLayer(l, Outline);
    pasteLayer(c, l, 0, 0);
    if (rank == Caballo)
        drawPip(c, 23, isTallSuit(suit) ? 9 : 8, suit);
    else
        drawPip(c, 25, 23, suit);
}
