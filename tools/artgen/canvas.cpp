// Pixel canvases: plotting, filling, sprites and one-bit masks.
#include "tools/artgen/canvas.h"

#include <algorithm>
#include <cstdlib>

// Draws RGB pictures in memory from rectangles, ellipses, lines, character sprites and one-bit
// masks. The drawing functions write through plot, which drops pixels outside the canvas, so
// shapes may hang over an edge. Masks are scaled, grown or trimmed into new masks and then stamped
// in a colour, while layers are canvases whose LayerKey pixels are left out by pasteLayer.
bool sameColour(Rgb a, Rgb b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// amount runs from 0 (all a) to 256 (all b): 100 and 200 mixed by 64 give 100 + 100 * 64 / 256 =
// 125.
static uint8_t mixChannel(int a, int b, int amount)
{
    return uint8_t(a + (b - a) * amount / 256);
}

Rgb blend(Rgb a, Rgb b, int amount)
{
    return Rgb{mixChannel(a.r, b.r, amount), mixChannel(a.g, b.g, amount), mixChannel(a.b, b.b, amount)};
}

Canvas makeCanvas(int w, int h, Rgb fill)
{
    Canvas c;
    c.w = w;
    c.h = h;
    c.px.assign(size_t(w) * size_t(h), fill);
    return c;
}

bool insideCanvas(const Canvas& c, int x, int y)
{
    return x >= 0 && y >= 0 && x < c.w && y < c.h;
}

void plot(Canvas& c, int x, int y, Rgb colour)
{
    if (insideCanvas(c, x, y))
        c.px[size_t(y) * size_t(c.w) + size_t(x)] = colour;
}

Rgb pixelAt(const Canvas& c, int x, int y)
{
    if (!insideCanvas(c, x, y))
        return Rgb{};
    return c.px[size_t(y) * size_t(c.w) + size_t(x)];
}

void fillRect(Canvas& c, int x, int y, int w, int h, Rgb colour)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            plot(c, i, j, colour);
}

void frameRect(Canvas& c, int x, int y, int w, int h, Rgb colour)
{
    fillRect(c, x, y, w, 1, colour);
    fillRect(c, x, y + h - 1, w, 1, colour);
    fillRect(c, x, y, 1, h, colour);
    fillRect(c, x + w - 1, y, 1, h, colour);
}

void drawLine(Canvas& c, int x0, int y0, int x1, int y1, Rgb colour)
{
    // dy is kept negative so that one error term serves every slope. From (0, 0) to (4, 2), err
    // starts at 2 and the line passes (1, 1), (2, 1) and (3, 2).
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(c, x0, y0, colour);
        if (x0 == x1 && y0 == y1)
            return;
        // Taken once before either step, so both tests judge the same error and one round can move
        // diagonally.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void fillEllipse(Canvas& c, int x, int y, int w, int h, Rgb colour)
{
    // Work in doubled coordinates so that the centre may fall between pixels.
    long cx2 = 2L * x + w, cy2 = 2L * y + h;
    // In doubled units the radii are the full w and h, and a pixel's centre is at 2i + 1. With x 0
    // and w 4 the middle is 4, and pixels 0 to 3 lie at -3, -1, 1 and 3, evenly on both sides.
    long rx = w, ry = h;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            long dx = 2L * i + 1 - cx2, dy = 2L * j + 1 - cy2;
            if (dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry)
                plot(c, i, j, colour);
        }
}

void fillRoundedRect(Canvas& c, int x, int y, int w, int h, int radius, Rgb colour)
{
    // Held to half the shorter side, so the corner circles fit: a 10 by 6 box asked for radius 5
    // gets 3.
    radius = std::min({radius, w / 2, h / 2});
    // Two crossing bars cover all but the four corner squares, and each circle below rounds off
    // one of those.
    fillRect(c, x + radius, y, w - 2 * radius, h, colour);
    fillRect(c, x, y + radius, w, h - 2 * radius, colour);
    int d = 2 * radius;
    fillEllipse(c, x, y, d, d, colour);
    fillEllipse(c, x + w - d, y, d, d, colour);
    fillEllipse(c, x, y + h - d, d, d, colour);
    fillEllipse(c, x + w - d, y + h - d, d, d, colour);
}

// Copies every pixel, those in LayerKey included; pasteLayer is the one that leaves them out.
void pasteCanvas(Canvas& dst, const Canvas& src, int x, int y)
{
    for (int j = 0; j < src.h; ++j)
        for (int i = 0; i < src.w; ++i)
            plot(dst, x + i, y + j, pixelAt(src, i, j));
}

int spriteWidth(const Sprite& s)
{
    size_t w = 0;
    for (const std::string& row : s)
        w = std::max(w, row.size());
    return int(w);
}

int spriteHeight(const Sprite& s)
{
    return int(s.size());
}

// The first entry with the key wins. A character not in the palette gives null, which stampSprite
// takes as a see-through pixel.
static const Rgb* paletteColour(const Palette& palette, char key)
{
    for (const PaletteEntry& e : palette)
        if (e.key == key)
            return &e.colour;
    return nullptr;
}

void stampSprite(Canvas& c, int x, int y, const Sprite& s, const Palette& palette)
{
    for (int j = 0; j < spriteHeight(s); ++j)
        for (int i = 0; i < int(s[size_t(j)].size()); ++i) {
            const Rgb* colour = paletteColour(palette, s[size_t(j)][size_t(i)]);
            if (colour)
                plot(c, x + i, y + j, *colour);
        }
}

Mask makeMask(int w, int h)
{
    Mask m;
    m.w = w;
    m.h = h;
    m.on.assign(size_t(w) * size_t(h), 0);
    return m;
}

bool maskAt(const Mask& m, int x, int y)
{
    if (x < 0 || y < 0 || x >= m.w || y >= m.h)
        return false;
    return m.on[size_t(y) * size_t(m.w) + size_t(x)] != 0;
}

void setMask(Mask& m, int x, int y)
{
    if (x < 0 || y < 0 || x >= m.w || y >= m.h)
        return;
    m.on[size_t(y) * size_t(m.w) + size_t(x)] = 1;
}

Mask scaleMask(const Mask& m, int factor)
{
    Mask out = makeMask(m.w * factor, m.h * factor);
    // Each output pixel looks up its source by division: with factor 3, columns 3 to 5 all read
    // source column 1.
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            if (maskAt(m, x / factor, y / factor))
                setMask(out, x, y);
    return out;
}

// The window is square, so a single pixel grown by 1 becomes a full 3 by 3 block, corners
// included.
static bool nearSetPixel(const Mask& m, int x, int y, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (maskAt(m, x + dx, y + dy))
                return true;
    return false;
}

Mask growMask(const Mask& m, int radius)
{
    // The result gains radius pixels on each side, so it must be stamped radius further left and
    // up to line up with the original.
    Mask out = makeMask(m.w + 2 * radius, m.h + 2 * radius);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            if (nearSetPixel(m, x - radius, y - radius, radius))
                setMask(out, x, y);
    return out;
}

Mask trimMask(const Mask& m)
{
    // The bounds start inside out, so the first set pixel replaces all four; right still at -1
    // means that none was set.
    int left = m.w, right = -1, top = m.h, bottom = -1;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (maskAt(m, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return makeMask(0, 0);
    Mask out = makeMask(right - left + 1, bottom - top + 1);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            if (maskAt(m, x + left, y + top))
                setMask(out, x, y);
    return out;
}

void stampMask(Canvas& c, int x, int y, const Mask& m, Rgb colour)
{
    stampMaskGradient(c, x, y, m, colour, colour);
}

void stampMaskGradient(Canvas& c, int x, int y, const Mask& m, Rgb top, Rgb bottom)
{
    for (int j = 0; j < m.h; ++j) {
        // Dividing by one less than the height lets the last row reach bottom in full: five rows
        // blend by 0, 64, 128, 192 and 256. A single row would divide by zero, so it takes top.
        Rgb colour = m.h > 1 ? blend(top, bottom, j * 256 / (m.h - 1)) : top;
        for (int i = 0; i < m.w; ++i)
            if (maskAt(m, i, j))
                plot(c, x + i, y + j, colour);
    }
}

// Reserved for see-through pixels: art drawn in exactly this colour vanishes when its layer is
// pasted.
const Rgb LayerKey = {255, 0, 255};

Canvas makeLayer(int w, int h)
{
    return makeCanvas(w, h, LayerKey);
}

bool isKey(Rgb colour)
{
    return sameColour(colour, LayerKey);
}

static bool touchesDrawn(const Canvas& layer, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (insideCanvas(layer, x + dx, y + dy) && !isKey(pixelAt(layer, x + dx, y + dy)))
                return true;
    return false;
}

void outlineLayer(Canvas& layer, Rgb colour)
{
    // The tests read this copy, because in the layer itself fresh outline pixels would count as
    // drawn and the outline would spread on.
    Canvas before = layer;
    for (int y = 0; y < layer.h; ++y)
        for (int x = 0; x < layer.w; ++x)
            if (isKey(pixelAt(before, x, y)) && touchesDrawn(before, x, y))
                plot(layer, x, y, colour);
}

void pasteLayer(Canvas& dst, const Canvas& layer, int x, int y)
{
    for (int j = 0; j < layer.h; ++j)
        for (int i = 0; i < layer.w; ++i)
            if (!isKey(pixelAt(layer, i, j)))
                plot(dst, x + i, y + j, pixelAt(layer, i, j));
}

Canvas scaleCanvas(const Canvas& c, int factor)
{
    Canvas out = makeCanvas(c.w * factor, c.h * factor, Rgb{});
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            plot(out, x, y, pixelAt(c, x / factor, y / factor));
    return out;
}

// Fills the corner of block (bx, by) that faces the neighbours at (bx + sx, by) and (bx, by + sy).
static void fillBlockCorner(Mask& out, int bx, int by, int sx, int sy, int factor)
{
    // The fill is a triangle shrinking away from the corner: factor 4 gives a row of 2 pixels and
    // then one of 1, and factor 1 gives none.
    int size = factor / 2;
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size - j; ++i) {
            // Counts inwards from the side facing the neighbour: for block 1 at factor 4, x runs
            // 7, 6 towards the right neighbour or 4, 5 towards the left.
            int x = sx > 0 ? (bx + 1) * factor - 1 - i : bx * factor + i;
            int y = sy > 0 ? (by + 1) * factor - 1 - j : by * factor + j;
            setMask(out, x, y);
        }
}

Mask smoothScaleMask(const Mask& m, int factor)
{
    Mask out = scaleMask(m, factor);
    for (int by = 0; by < m.h; ++by)
        for (int bx = 0; bx < m.w; ++bx) {
            // Judged on m rather than out, so corners already filled cannot set off more. If only
            // (0, 0) and (1, 1) are set, the empty block (1, 0) has neighbours on its left and
            // below, and its lower left corner is filled to smooth the stair.
            if (maskAt(m, bx, by))
                continue;
            for (int sy = -1; sy <= 1; sy += 2)
                for (int sx = -1; sx <= 1; sx += 2)
                    if (maskAt(m, bx + sx, by) && maskAt(m, bx, by + sy))
                        fillBlockCorner(out, bx, by, sx, sy, factor);
        }
    return out;
}
