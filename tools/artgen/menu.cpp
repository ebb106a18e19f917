// The title screen's pictures: the game's name, the option labels and values, and the
// three buttons, those with words in Spanish and in English. The screen behind them is
// black, so every picture has a black background.
#include <algorithm>
#include <string>

#include "tools/artgen/pictures.h"
#include "tools/artgen/suits.h"
#include "tools/artgen/text.h"

static const Rgb Black = {0, 0, 0};

// Option rows are this high, so labels and values share one baseline whatever their letters.
constexpr int OptionHeight = 20;
constexpr int OptionTextTop = 3;

// Top edges of the letters catch the light: pixels of `m` with nothing above them.
static Mask topEdges(const Mask& m)
{
    Mask edges = makeMask(m.w, m.h);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (maskAt(m, x, y) && !maskAt(m, x, y - 1))
                setMask(edges, x, y);
    return edges;
}

// The letters pushed `depth` pixels down, for a solid bevelled look.
static Mask extrudeDown(const Mask& m, int depth)
{
    Mask out = makeMask(m.w, m.h + depth);
    for (int d = 0; d <= depth; ++d)
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x)
                if (maskAt(m, x, y))
                    setMask(out, x, y + d);
    return out;
}

// The font's M is three pixels wide and, enlarged, reads as an H. Its bar (font row 1) is
// carried down as a stepped V over the next two rows, which makes it an M again.
static void notchCapitalM(Mask& letters, int scale)
{
    for (int step = 1; step < 3; ++step)
        for (int y = (1 + step) * scale; y < (2 + step) * scale; ++y)
            for (int x = scale + step * scale / 6; x < 2 * scale - step * scale / 6; ++x)
                setMask(letters, x, y);
}

static Canvas drawTitleWord(TTF_Font* font)
{
    const int scale = 6, depth = 3, rim = 2;
    Mask letters = smoothScaleMask(textMask(font, "Morlavia"), scale);
    notchCapitalM(letters, scale);
    Mask solid = extrudeDown(letters, depth);
    Mask halo = growMask(solid, rim);
    Canvas c = makeCanvas(halo.w, halo.h, Black);
    stampMask(c, 0, 0, halo, Rgb{96, 16, 20});
    stampMask(c, rim, rim, growMask(solid, 1), Rgb{40, 6, 8});
    stampMask(c, rim + 1, rim + 1, growMask(solid, 0), Rgb{40, 6, 8});
    stampMaskGradient(c, rim, rim, solid, Rgb{200, 110, 20}, Rgb{120, 50, 10});
    stampMaskGradient(c, rim, rim, letters, Rgb{255, 244, 170}, Rgb{232, 150, 24});
    stampMask(c, rim, rim, topEdges(letters), Rgb{255, 255, 235});
    return c;
}

// Two suit symbols at twice their size, side by side.
static Canvas drawSuitPair(int leftSuit, int rightSuit)
{
    Canvas left = scaleCanvas(pipLayer(leftSuit), 2), right = scaleCanvas(pipLayer(rightSuit), 2);
    const int gap = 3;
    Canvas c = makeLayer(left.w + gap + right.w, std::max(left.h, right.h));
    pasteLayer(c, left, 0, (c.h - left.h) / 2);
    pasteLayer(c, right, left.w + gap, (c.h - right.h) / 2);
    return c;
}

static Canvas drawTitle(TTF_Font* font)
{
    Canvas word = drawTitleWord(font);
    Canvas leftSuits = drawSuitPair(Swords, Coins), rightSuits = drawSuitPair(Cups, Clubs);
    const int gap = 8;
    int h = std::max({word.h, leftSuits.h, rightSuits.h});
    Canvas c = makeCanvas(leftSuits.w + gap + word.w + gap + rightSuits.w, h, Black);
    pasteLayer(c, leftSuits, 0, (h - leftSuits.h) / 2);
    pasteCanvas(c, word, leftSuits.w + gap, (h - word.h) / 2);
    pasteLayer(c, rightSuits, c.w - rightSuits.w, (h - rightSuits.h) / 2);
    return c;
}

// A word at twice the font's size with a one-pixel shadow, on a black strip one row high.
static Canvas drawOptionText(TTF_Font* font, const std::string& text, Rgb ink, Rgb shadow)
{
    Mask letters = scaleMask(textMask(font, text), 2);
    Canvas c = makeCanvas(letters.w + 1, OptionHeight, Black);
    stampMask(c, 1, OptionTextTop + 1, letters, shadow);
    stampMask(c, 0, OptionTextTop, letters, ink);
    return c;
}

static Canvas drawLabel(TTF_Font* font, const std::string& text)
{
    return drawOptionText(font, text, Rgb{236, 228, 208}, Rgb{90, 80, 70});
}

static Canvas drawValue(TTF_Font* font, const std::string& text)
{
    return drawOptionText(font, text, Rgb{255, 212, 56}, Rgb{150, 70, 10});
}

// A rounded bar with a lit top and a shaded bottom, the word centred on it.
static Canvas drawButton(TTF_Font* font, const std::string& text, int w, Rgb top, Rgb bottom)
{
    const int h = 11;
    Canvas c = makeCanvas(w, h, Black);
    for (int y = 0; y < h; ++y) {
        Canvas row = makeCanvas(w, h, Black);
        fillRoundedRect(row, 0, 0, w, h, 3, blend(top, bottom, y * 256 / (h - 1)));
        for (int x = 0; x < w; ++x)
            plot(c, x, y, pixelAt(row, x, y));
    }
    Rgb rimLight = blend(top, Rgb{255, 255, 255}, 110), rimDark = blend(bottom, Black, 110);
    fillRect(c, 3, 0, w - 6, 1, rimLight);
    fillRect(c, 3, h - 1, w - 6, 1, rimDark);
    Mask letters = textMask(font, text);
    int x = (w - letters.w) / 2, y = 2;
    stampMask(c, x + 1, y + 1, letters, rimDark);
    stampMask(c, x, y, letters, Rgb{255, 255, 255});
    return c;
}

// The pictures that hold words, in one language; the English ones of the same names go
// in en/, so the game finds each language's picture where the Spanish one has its name.
struct MenuWords {
    const char* folder;
    const char *players, *points, *rules, *simple, *complete, *exit, *play, *achievements;
};

static std::vector<Picture> drawWordPictures(TTF_Font* font, const MenuWords& w)
{
    std::string in = w.folder;
    return {
        {in + "mjugadores.bmp", drawLabel(font, w.players)},
        {in + "mpuntos.bmp", drawLabel(font, w.points)},
        {in + "mreglas.bmp", drawLabel(font, w.rules)},
        {in + "msencillas.bmp", drawValue(font, w.simple)},
        {in + "mcompletas.bmp", drawValue(font, w.complete)},
        {in + "msalir.bmp", drawButton(font, w.exit, 66, Rgb{214, 64, 48}, Rgb{120, 20, 16})},
        {in + "mjugar.bmp", drawButton(font, w.play, 76, Rgb{72, 184, 64}, Rgb{20, 100, 24})},
        {in + "mlogros.bmp", drawButton(font, w.achievements, 66, Rgb{224, 176, 48}, Rgb{130, 84, 12})},
    };
}

std::vector<Picture> drawMenuPictures(TTF_Font* font)
{
    std::vector<Picture> all = {
        {"mtitulo.bmp", drawTitle(font)},   {"m2.bmp", drawValue(font, "2")},   {"m3.bmp", drawValue(font, "3")},
        {"m4.bmp", drawValue(font, "4")},   {"m11.bmp", drawValue(font, "11")}, {"m21.bmp", drawValue(font, "21")},
        {"m31.bmp", drawValue(font, "31")},
    };
    const MenuWords spanish = {"",          "Jugadores", "Puntos", "Reglas", "Sencillas",
                               "Completas", "Salir",     "Jugar",  "Logros"};
    const MenuWords english = {"en/",      "Players", "Points", "Rules",       "Simple",
                               "Complete", "Quit",    "Play",   "Achievements"};
    for (const MenuWords& words : {spanish, english})
        for (Picture& p : drawWordPictures(font, words))
            all.push_back(std::move(p));
    return all;
}
