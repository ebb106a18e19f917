// Pixel canvases: a plain RGB raster and the plotting, filling and stamping that every picture is made of.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

bool sameColour(Rgb a, Rgb b);
// Mixes `a` toward `b`; `amount` runs from 0 (all a) to 256 (all b).
Rgb blend(Rgb a, Rgb b, int amount);

struct Canvas {
    int w = 0, h = 0;
    std::vector<Rgb> px;
};

// A one-bit shape (text, outlines) that can be stamped in any colour.
struct Mask {
    int w = 0, h = 0;
    std::vector<uint8_t> on;
};

// A pixel-art drawing: one string per row, one character per pixel; '.' and ' ' are see-through.
using Sprite = std::vector<std::string>;

struct PaletteEntry {
    char key;
    Rgb colour;
};
using Palette = std::vector<PaletteEntry>;

Canvas makeCanvas(int w, int h, Rgb fill);
bool insideCanvas(const Canvas& c, int x, int y);
void plot(Canvas& c, int x, int y, Rgb colour);
Rgb pixelAt(const Canvas& c, int x, int y);

void fillRect(Canvas& c, int x, int y, int w, int h, Rgb colour);
void frameRect(Canvas& c, int x, int y, int w, int h, Rgb colour);
void drawLine(Canvas& c, int x0, int y0, int x1, int y1, Rgb colour);
// Ellipse inscribed in the box (x, y, w, h), so even and odd sizes both come out symmetric.
void fillEllipse(Canvas& c, int x, int y, int w, int h, Rgb colour);
void fillRoundedRect(Canvas& c, int x, int y, int w, int h, int radius, Rgb colour);
// Copies `src` onto `dst` with its top-left corner at (x, y).
void pasteCanvas(Canvas& dst, const Canvas& src, int x, int y);

int spriteWidth(const Sprite& s);
int spriteHeight(const Sprite& s);
void stampSprite(Canvas& c, int x, int y, const Sprite& s, const Palette& palette);

Mask makeMask(int w, int h);
bool maskAt(const Mask& m, int x, int y);
void setMask(Mask& m, int x, int y);
Mask scaleMask(const Mask& m, int factor);
// The mask grown by `radius` pixels in the eight directions, on a canvas enlarged to hold it.
Mask growMask(const Mask& m, int radius);
Mask trimMask(const Mask& m);
void stampMask(Canvas& c, int x, int y, const Mask& m, Rgb colour);
// Colours each row of the mask from `top` (first row) to `bottom` (last row).
void stampMaskGradient(Canvas& c, int x, int y, const Mask& m, Rgb top, Rgb bottom);

// Layers: canvases whose key colour (magenta) marks what is not drawn, so that shapes built from
// several fills can be outlined as a whole and then laid onto a picture.
extern const Rgb LayerKey;
Canvas makeLayer(int w, int h);
bool isKey(Rgb colour);
// Paints `colour` on every see-through pixel that touches a drawn one (sideways or diagonally).
void outlineLayer(Canvas& layer, Rgb colour);
void pasteLayer(Canvas& dst, const Canvas& layer, int x, int y);
// The layer enlarged `factor` times, each pixel becoming a square block.
Canvas scaleCanvas(const Canvas& c, int factor);
// Scales like scaleMask, then rounds off steps: an empty block whose two neighbours toward one of
// its corners are both set gets that corner filled with a small triangle, so diagonals slope.
Mask smoothScaleMask(const Mask& m, int factor);
