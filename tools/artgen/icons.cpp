// The achievement icons (24x24): each a small scene on a felt tile, and the game's own icon.
#include <string>

#include "tools/artgen/pictures.h"
#include "tools/artgen/suits.h"
#include "tools/artgen/text.h"

constexpr int IconSize = 24;

static const Rgb Outline = {30, 24, 20}, Gold = {246, 200, 56}, GoldDark = {176, 120, 24};
static const Rgb Grey = {150, 152, 164}, Cream = {252, 246, 226}, Skin = {246, 204, 160};
static const Rgb Handle = {150, 92, 40}, Straw = {236, 204, 96}, StrawDark = {176, 132, 40};
static const Rgb Silver = {206, 210, 220}, SilverDark = {118, 122, 138}, White = {255, 255, 255};

// A felt tile with a gold rim and rounded corners.
static Canvas drawTile()
{
    Canvas c = makeCanvas(IconSize, IconSize, Rgb{0, 0, 0});
    fillRoundedRect(c, 0, 0, IconSize, IconSize, 3, GoldDark);
    for (int y = 1; y < IconSize - 1; ++y)
        fillRect(c, 1, y, IconSize - 2, 1, blend(Rgb{30, 110, 50}, Rgb{8, 52, 22}, y * 256 / IconSize));
    const int corners[][2] = {{1, 1}, {IconSize - 2, 1}, {1, IconSize - 2}, {IconSize - 2, IconSize - 2}};
    for (const auto& p : corners)
        plot(c, p[0], p[1], GoldDark);
    return c;
}

static const Sprite Person = {
    ".ooo.", ".ooo.", ".ooo.", "ooooo", "ooooo", "ooooo", ".ooo.", ".o.o.", ".o.o.",
};

static const Sprite Crown = {
    "o.o.o",
    "ooooo",
    "ooooo",
};

// A standing figure 5x9 with its feet on row `feet`; winners are gold and crowned.
static void drawPerson(Canvas& c, int x, int feet, bool winner)
{
    int top = feet - spriteHeight(Person) + 1;
    stampSprite(c, x, top, Person, {{'o', winner ? Gold : Grey}});
    plot(c, x + 1, top + 1, Outline);
    plot(c, x + 3, top + 1, Outline);
    if (winner)
        stampSprite(c, x, top - 4, Crown, {{'o', Gold}});
}

// Winners side by side on a podium at the left, the beaten players on the floor at the right.
static Canvas drawVictory(int winners, int losers)
{
    Canvas c = drawTile();
    const int floor = 21, podiumTop = 16, step = winners > 1 ? 5 : 6;
    int podiumWidth = winners * step + 2;
    fillRect(c, 1, podiumTop, podiumWidth, floor - podiumTop + 1, GoldDark);
    fillRect(c, 1, podiumTop, podiumWidth, 1, Gold);
    for (int i = 0; i < winners; ++i)
        drawPerson(c, 2 + step * i, podiumTop - 1, true);
    for (int i = 0; i < losers; ++i)
        drawPerson(c, IconSize - 6 - step * i, floor, false);
    return c;
}

static void drawText(Canvas& c, TTF_Font* font, const std::string& text, int x, int y, Rgb ink)
{
    stampMask(c, x, y, textMask(font, text), ink);
}

static void drawCentredText(Canvas& c, TTF_Font* font, const std::string& text, int y, Rgb ink)
{
    Mask m = textMask(font, text);
    stampMask(c, (IconSize - m.w) / 2, y, m, ink);
}

// One tall gold bar against two stubs marked 5.
static Canvas drawLandslide(TTF_Font* font)
{
    Canvas c = drawTile();
    fillRect(c, 3, 7, 7, 15, Gold);
    fillRect(c, 3, 7, 2, 15, Rgb{255, 236, 150});
    fillRect(c, 12, 18, 4, 4, suitColours(Cups).main);
    fillRect(c, 17, 19, 4, 3, suitColours(Cups).main);
    drawText(c, font, "5", 15, 10, White);
    stampSprite(c, 4, 3, Crown, {{'o', Gold}});
    return c;
}

static void drawMiniCard(Canvas& c, int x, int y, int w, int h)
{
    fillRect(c, x, y, w, h, Outline);
    fillRect(c, x + 1, y + 1, w - 2, h - 2, Cream);
}

// The four sevens on one card, each in its suit's colour, and the sum they make.
static Canvas drawFourSevens(TTF_Font* font)
{
    Canvas c = drawTile();
    drawMiniCard(c, 1, 2, 22, 13);
    for (int suit = 0; suit < SuitCount; ++suit) {
        int x = 3 + 5 * suit;
        drawText(c, font, "7", x, 4, suitColours(suit).dark);
        fillRect(c, x, 11, 3, 2, symbolColours(suit).main);
    }
    drawCentredText(c, font, "28", 16, White);
    return c;
}

// A heap of gold coins.
static Canvas drawCoinHeap()
{
    Canvas c = drawTile();
    const int coins[][2] = {{6, 18}, {12, 18}, {18, 18}, {9, 13}, {15, 13}, {12, 8}};
    for (const auto& p : coins)
        drawPip(c, p[0], p[1], Coins);
    const int sparkle[][2] = {{19, 3}, {18, 4}, {19, 4}, {20, 4}, {19, 5}, {5, 7}};
    for (const auto& p : sparkle)
        plot(c, p[0], p[1], White);
    return c;
}

// An open hand showing five fingers.
static Canvas drawOpenHand()
{
    Canvas c = drawTile();
    Canvas l = makeLayer(IconSize, IconSize);
    const int fingers[][2] = {{7, 6}, {10, 3}, {13, 4}, {16, 7}};  // x and top of each finger
    for (const auto& f : fingers)
        fillRoundedRect(l, f[0], f[1], 2, 12, 1, Skin);
    fillRoundedRect(l, 7, 12, 11, 9, 3, Skin);
    for (int i = 0; i < 6; ++i)
        fillRect(l, 3 + i / 2, 9 + i, 3, 2, Skin);  // thumb
    outlineLayer(l, Outline);
    for (int x = 9; x < 17; x += 3)
        plot(l, x, 12, Outline);  // clefts between the fingers
    fillRect(l, 9, 16, 5, 1, Rgb{214, 160, 118});  // a crease in the palm
    pasteLayer(c, l, 0, 0);
    return c;
}

// A broom with its head at (x, y): upright, or lying with the bristles to the right.
static void drawBroom(Canvas& c, int x, int y, bool lying)
{
    const Rgb handleDark = {96, 56, 22}, binding = suitColours(Cups).main;
    auto put = [&](int along, int across, Rgb colour) {
        if (lying)
            plot(c, x + along, y + across, colour);
        else
            plot(c, x + across, y + along, colour);
    };
    for (int i = 0; i < 11; ++i) {
        put(i, 0, Handle);
        put(i, 1, handleDark);
    }
    for (int i = -1; i <= 2; ++i) {
        put(11, i, binding);
        put(12, i, binding);
    }
    for (int i = 0; i < 7; ++i)
        for (int j = -2 - i / 2; j <= 3 + i / 2; ++j)
            put(13 + i, j, (j + 8) % 3 == 0 ? StrawDark : Straw);
}

// A broom at dawn: the sweep made before anyone has played.
static Canvas drawEarlySweep()
{
    Canvas c = drawTile();
    Rgb sun = {255, 150, 40};
    fillEllipse(c, 13, 1, 10, 10, sun);
    fillEllipse(c, 15, 3, 6, 6, Rgb{255, 210, 90});
    drawBroom(c, 8, 1, false);
    return c;
}

// A silver tray with a broom served on it.
static Canvas drawServedSweep()
{
    Canvas c = drawTile();
    fillEllipse(c, 1, 12, 22, 10, SilverDark);
    fillEllipse(c, 2, 12, 20, 8, Silver);
    fillEllipse(c, 5, 13, 14, 5, Rgb{230, 234, 240});
    drawBroom(c, 2, 11, true);
    return c;
}

// A crown over a pair of thick spectacles.
static Canvas drawShortSightedKing()
{
    Canvas c = drawTile();
    fillRect(c, 6, 5, 12, 5, Gold);
    for (int x = 6; x < 18; x += 5)
        fillRect(c, x, 2, 2, 3, Gold);
    fillRect(c, 6, 8, 12, 1, GoldDark);
    plot(c, 11, 6, suitColours(Cups).main);
    plot(c, 12, 6, suitColours(Cups).main);
    const Rgb lens = {170, 214, 240};
    for (int x : {3, 13}) {
        fillEllipse(c, x, 12, 8, 8, Outline);
        fillEllipse(c, x + 2, 14, 4, 4, lens);
        plot(c, x + 2, 14, White);
    }
    fillRect(c, 11, 14, 2, 1, Outline);
    return c;
}

// A seal of approval with a tick: clean hands for a whole deal.
static Canvas drawSeal()
{
    Canvas c = drawTile();
    const Rgb ribbon = {200, 40, 40}, seal = {50, 96, 200}, sealLight = {110, 150, 236};
    fillRect(c, 7, 14, 3, 8, ribbon);
    fillRect(c, 14, 14, 3, 8, ribbon);
    plot(c, 8, 21, Rgb{0, 0, 0});
    plot(c, 15, 21, Rgb{0, 0, 0});
    fillEllipse(c, 2, 1, 20, 18, Gold);
    fillEllipse(c, 3, 2, 18, 16, seal);
    fillEllipse(c, 4, 3, 16, 14, sealLight);
    fillEllipse(c, 5, 4, 14, 12, seal);
    for (int t = 0; t < 2; ++t) {  // the tick, two pixels thick
        drawLine(c, 7, 9 + t, 10, 12 + t, White);
        drawLine(c, 10, 12 + t, 16, 6 + t, White);
    }
    return c;
}

// The game's icon: a card back with two faces fanned over it.
static Canvas drawGameIcon()
{
    Canvas c = drawTile();
    drawMiniCard(c, 2, 6, 11, 16);
    fillRect(c, 3, 7, 9, 14, Rgb{168, 30, 36});
    for (int y = 7; y < 21; ++y)
        for (int x = 3; x < 12; ++x)
            if ((x + y) % 4 == 0)
                plot(c, x, y, Rgb{110, 16, 24});
    drawMiniCard(c, 6, 4, 11, 16);
    drawPip(c, 11, 11, Cups);
    drawMiniCard(c, 11, 2, 11, 16);
    drawPip(c, 16, 9, Coins);
    fillRect(c, 13, 16, 7, 1, suitColours(Coins).dark);
    return c;
}

static std::string iconFileName(int number)
{
    std::string digits = std::to_string(number);
    return "exp" + std::string(digits.size() < 2 ? "0" : "") + digits + ".bmp";
}

std::vector<Picture> drawIconPictures(TTF_Font* font)
{
    std::vector<Canvas> icons = {
        drawVictory(1, 1),  // 1 Solitario: beat one player
        drawVictory(1, 2),  // 2 Popular: beat two players
        drawVictory(2, 2),  // 3 Lider: won as a pair
        drawLandslide(font),  // 4 Arrasando: rivals left at 5 or less
        drawFourSevens(font),  // 5 28: all four sevens
        drawCoinHeap(),  // 6 Soy rico: all ten coins
        drawOpenHand(),  // 7 Una manita: five sweeps
        drawEarlySweep(),  // 8 Precoz: the dealer's sweep
        drawServedSweep(),  // 9 En bandeja: a sweep left to the rival
        drawShortSightedKing(),  // 10 Cegato: kept a king as last dealer
        drawSeal(),  // 11 100 por 100 legal: took nothing in a deal
    };
    std::vector<Picture> pictures;
    for (size_t i = 0; i < icons.size(); ++i)
        pictures.push_back({iconFileName(int(i) + 1), icons[i]});
    pictures.push_back({"exp.icon.bmp", drawGameIcon()});
    return pictures;
}
