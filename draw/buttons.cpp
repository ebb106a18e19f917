// Buttons drawn row by row: each row one shade of the bar, its ends cut for the corners.
#include "draw/buttons.h"

#include "draw/boxes.h"
#include "draw/canvas.h"
#include "draw/text.h"

namespace {

// Multiplies before dividing, so integer division loses less than one level; step 0 gives from and
// step == steps gives exactly to. With 70 to 18 over 13 steps, step 1 gives 70 - 52 / 13 = 66.
int blend(int from, int to, int step, int steps)
{
    return from + (to - from) * step / steps;
}

Uint32 shade(const ButtonColours& c, int row, int rows)
{
    // The last row is step rows - 1, so it gets the exact bottom colour; a single row uses 1 to
    // avoid dividing by zero.
    int steps = rows > 1 ? rows - 1 : 1;
    return SDL_MapRGB(canvas.screen->format, static_cast<Uint8>(blend(c.top[0], c.bottom[0], row, steps)),
                      static_cast<Uint8>(blend(c.top[1], c.bottom[1], row, steps)),
                      static_cast<Uint8>(blend(c.top[2], c.bottom[2], row, steps)));
}

// The top rim, halfway to white; the bottom rim, halfway to black.
Uint32 rim(const ButtonColours& c, bool top)
{
    const int* base = top ? c.top : c.bottom;
    int toward = top ? 255 : 0;
    return SDL_MapRGB(canvas.screen->format, static_cast<Uint8>((base[0] + toward) / 2),
                      static_cast<Uint8>((base[1] + toward) / 2), static_cast<Uint8>((base[2] + toward) / 2));
}

} // namespace

void drawButton(const char* text, const Area& area, const ButtonColours& colours)
{
    int h = area.height;
    for (int row = 0; row < h; ++row) {
        // Cuts 2 pixels off each end of the outer rows and 1 off the rows next to them, which
        // rounds the corners.
        int cut = row == 0 || row == h - 1 ? 2 : row == 1 || row == h - 2 ? 1 : 0;
        SDL_Rect line = makeRect(area.left + cut, area.top + row, area.width - 2 * cut, 1);
        SDL_FillRect(canvas.screen, &line, shade(colours, row, h));
    }
    // Drawn after the shaded rows, which would otherwise cover it; starting 3 pixels in leaves one
    // pixel of the row's own shade at each end.
    SDL_Rect topRim = makeRect(area.left + 3, area.top, area.width - 6, 1);
    SDL_Rect bottomRim = makeRect(area.left + 3, area.top + h - 1, area.width - 6, 1);
    SDL_FillRect(canvas.screen, &topRim, rim(colours, true));
    SDL_FillRect(canvas.screen, &bottomRim, rim(colours, false));
    // Without a font the height falls back to h, making y the button's top.
    int textHeight = canvas.font ? TTF_FontHeight(canvas.font) : h;
    int x = area.left + (area.width - textWidth(text)) / 2;
    int y = area.top + (h - textHeight) / 2;
    drawText(canvas.screen, text, x, y, 255, 255, 255);
}
