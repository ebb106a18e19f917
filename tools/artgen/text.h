// Words for the pictures: the game's pixel font rendered without smoothing into one-bit masks.
#pragma once

#include <string>

#include <SDL_ttf.h>

#include "tools/artgen/canvas.h"

// The font is a pixel font drawn for 8 points, but its hinting drops pixels at that size (an 8
// with a gap in its waist). Rendered at four times the size, every font pixel is a clean 4x4
// block, so glyphs are rendered there and reduced back to one pixel per font pixel.
constexpr int PixelFontPoints = 8;
constexpr int FontRenderScale = 4;
constexpr int FontRenderPoints = PixelFontPoints * FontRenderScale;

// The ink of `text` at the font's natural size (a capital is 7 pixels high), trimmed to its
// bounding box. Words that start with a capital or a digit all begin on the cap line, so their
// tops line up when drawn at the same height. `font` must be opened at FontRenderPoints.
Mask textMask(TTF_Font* font, const std::string& text);
