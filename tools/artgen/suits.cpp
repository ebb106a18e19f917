// Suit colours, pip sprites and the aces' large symbols.
#include "tools/artgen/suits.h"

// Turns a suit number into colours and artwork: flat colour triples, small pips stamped from
// character sprites, and large ace symbols built from rectangles and ellipses. Each symbol is
// painted on a fresh layer of its own size, then pasted so that its middle lands on the requested
// point. Later shapes cover earlier ones, so the order of the fill calls is part of each drawing.
// The switches and conditional chains that pick colours, pips and ace symbols end in the clubs'
// case, which therefore also catches values outside the four suits.
SuitColours suitColours(int suit)
{
    switch (suit) {
    case Coins:
        return {{222, 138, 36}, {248, 190, 110}, {140, 84, 0}};
    case Cups:
        return {{206, 42, 38}, {250, 140, 120}, {120, 16, 16}};
    case Swords:
        return {{70, 110, 210}, {170, 200, 250}, {20, 36, 120}};
    default:
        return {{72, 146, 48}, {150, 204, 96}, {24, 84, 20}};
    }
}

static const Rgb Gold = {240, 192, 48}, GoldDark = {160, 104, 16}, Wood = {140, 88, 40};

// The coins are brighter gold than the clothes of their figures, and the clubs are bare wood.
SuitColours symbolColours(int suit)
{
    if (suit == Coins)
        return {{238, 184, 36}, {255, 236, 140}, {140, 84, 0}};
    if (suit == Clubs)
        return {{164, 108, 52}, {216, 168, 104}, {80, 46, 18}};
    // Cups and swords have no separate symbol colours and share those of their figures.
    return suitColours(suit);
}

// o outline, m main, l light, y gold, d dark gold, n wood, g leaf
static Palette pipPalette(int suit)
{
    SuitColours s = symbolColours(suit);
    // The leaf green has to come from suitColours, because symbolColours gives wood tones for
    // clubs.
    Rgb leaf = suitColours(Clubs).main;
    return {{'o', s.dark}, {'m', s.main}, {'l', s.light}, {'y', Gold}, {'d', GoldDark}, {'n', Wood}, {'g', leaf}};
}

// The d pixels form a 3x3 ring around one m pixel at the exact centre of the 9x9 sprite.
static const Sprite CoinPip = {
    "..ooooo..", ".ollmmmo.", "olmmmmmmo", "olmdddmmo", "ommdmdmmo", "ommdddmmo", "ommmmmmmo", ".ommmmmo.", "..ooooo..",
};

static const Sprite CupPip = {
    "ooooooooo", "oyyyyyyyo", "olmmmmmmo", "olmmmmmmo", ".olmmmmo.",
    "..ommmo..", "...omo...", "...oyo...", "..oyyyo..", ".ooooooo.",
};

static const Sprite SwordPip = {
    "..o..", ".olo.", ".olo.", ".olo.", ".olo.", ".olo.", ".olo.", ".olo.", "ddddd", "..n..", "..n..", ".ddd.",
};

static const Sprite ClubPip = {
    ".ooog", "olmmo", "olmmo", "olmoo", "olmmo", ".olmo", ".olmo", ".olmo", ".olmo", ".olmo", ".olmo", "..oo.",
};

static const Sprite& pipSprite(int suit)
{
    switch (suit) {
    case Coins:
        return CoinPip;
    case Cups:
        return CupPip;
    case Swords:
        return SwordPip;
    default:
        return ClubPip;
    }
}

bool isTallSuit(int suit)
{
    return suit == Swords || suit == Clubs;
}

Canvas pipLayer(int suit)
{
    const Sprite& s = pipSprite(suit);
    // The layer takes its size from the sprite, so a reshaped pip needs no change here.
    Canvas l = makeLayer(spriteWidth(s), spriteHeight(s));
    stampSprite(l, 0, 0, s, pipPalette(suit));
    return l;
}

void drawPip(Canvas& c, int cx, int cy, int suit)
{
    Canvas l = pipLayer(suit);
    // Integer halves put the spare row of an even size above the centre: a 12-high sword has 6
    // rows above cy and 5 below it.
    pasteLayer(c, l, cx - l.w / 2, cy - l.h / 2);
}

static Canvas bigCoin()
{
    SuitColours s = symbolColours(Coins);
    Canvas l = makeLayer(22, 22);
    fillEllipse(l, 0, 0, 22, 22, s.main);
    // The dark disc shows only as a thin ring, since the next, smaller disc covers its inside. All
    // these discs share the centre of the 22x22 layer.
    fillEllipse(l, 3, 3, 16, 16, s.dark);
    fillEllipse(l, 4, 4, 14, 14, s.main);
    fillEllipse(l, 7, 7, 8, 8, s.light);
    fillEllipse(l, 9, 9, 4, 4, s.main);
    for (int i = 0; i < 4; ++i) {  // highlight along the upper-left rim
        // The two plots mirror each other across the diagonal: i = 2 marks (6, 2) and (2, 6).
        plot(l, 4 + i, 3 - i / 2, s.light);
        plot(l, 3 - i / 2, 4 + i, s.light);
    }
    const int dots[][2] = {{10, 1}, {11, 1}, {10, 20}, {11, 20}, {1, 10}, {1, 11}, {20, 10}, {20, 11}};
    for (const auto& d : dots)
        plot(l, d[0], d[1], s.dark);
    outlineLayer(l, s.dark);
    return l;
}

static Canvas bigCup()
{
    SuitColours s = symbolColours(Cups);
    Canvas l = makeLayer(20, 28);
    fillEllipse(l, 1, 0, 18, 22, s.main);  // the bowl is the lower half of this ellipse
    // Squares off the top of the ellipse, giving the cup straight sides down to row 10.
    fillRect(l, 1, 1, 18, 10, s.main);
    fillRect(l, 1, 1, 18, 3, Gold);  // gold lip
    fillRect(l, 1, 4, 18, 1, GoldDark);
    fillRect(l, 4, 6, 2, 8, s.light);  // shine on the bowl
    fillRect(l, 8, 21, 4, 2, Gold);  // knot of the stem
    fillRect(l, 9, 20, 2, 5, Gold);
    fillEllipse(l, 4, 24, 12, 4, Gold);  // foot
    fillRect(l, 5, 26, 10, 1, GoldDark);
    outlineLayer(l, s.dark);
    return l;
}

static Canvas bigSword()
{
    SuitColours s = symbolColours(Swords);
    Canvas l = makeLayer(13, 38);
    for (int y = 0; y < 4; ++y)
        fillRect(l, 6 - y / 2, y, 1 + 2 * (y / 2), 1, s.light);  // point
    fillRect(l, 4, 4, 5, 22, s.main);
    fillRect(l, 5, 4, 1, 22, s.light);
    fillRect(l, 7, 4, 1, 22, s.dark);  // the fuller, down the blade
    fillRect(l, 0, 26, 13, 2, Gold);  // cross-guard with turned-down ends
    fillRect(l, 0, 28, 2, 2, Gold);
    fillRect(l, 11, 28, 2, 2, Gold);
    // Shades the guard's second row but stops one pixel short at both sides, so columns 0 and 12
    // stay gold down into the turned ends.
    fillRect(l, 1, 27, 11, 1, GoldDark);
    fillRect(l, 5, 28, 3, 6, Wood);  // grip
    for (int y = 29; y < 34; y += 2)
        fillRect(l, 5, y, 3, 1, GoldDark);
    fillEllipse(l, 4, 33, 5, 5, Gold);  // pommel
    outlineLayer(l, s.dark);
    return l;
}

static Canvas bigClub()
{
    SuitColours s = symbolColours(Clubs);
    SuitColours leaf = suitColours(Clubs);
    Canvas l = makeLayer(18, 38);
    fillEllipse(l, 3, 0, 12, 13, s.main);  // the head of the club
    for (int y = 6; y < 37; ++y) {  // a shaft narrowing toward the grip
        // Integer division drops the half-width in steps: 5 from row 6, 4 from row 16, 3 from row
        // 26 and 2 at row 36, so the shaft goes from 10 pixels wide to 4.
        int half = 5 - (y - 6) * 3 / 30;
        fillRect(l, 9 - half, y, 2 * half, 1, s.main);
    }
    fillEllipse(l, 6, 34, 6, 4, s.main);  // rounded butt
    fillRect(l, 5, 3, 2, 28, s.light);
    // Each pair is the top-left corner of a 5x5 knot, placed to overlap the shaft's edge at that
    // height; moving one outward may detach it.
    const int knots[][2] = {{0, 9}, {12, 15}, {2, 22}, {11, 28}};  // cut branches sticking out
    for (const auto& k : knots) {
        fillEllipse(l, k[0], k[1], 5, 5, s.main);
        fillEllipse(l, k[0] + 1, k[1] + 1, 3, 3, s.dark);
        plot(l, k[0] + 2, k[1] + 2, s.light);
    }
    outlineLayer(l, s.dark);
    // The leaves come after outlineLayer, so that call works on the wooden shape alone.
    fillEllipse(l, 13, 0, 5, 3, leaf.main);  // sprouting leaves
    fillEllipse(l, 0, 5, 4, 3, leaf.main);
    plot(l, 14, 1, leaf.light);
    plot(l, 1, 6, leaf.light);
    return l;
}

void drawAceSymbol(Canvas& c, int cx, int cy, int suit)
{
    Canvas l = suit == Coins ? bigCoin() : suit == Cups ? bigCup() : suit == Swords ? bigSword() : bigClub();
    pasteLayer(c, l, cx - l.w / 2, cy - l.h / 2);
}
