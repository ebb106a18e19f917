// The card pictures: the forty faces, the back and the selection shade, all 32x50.
#pragma once

#include <SDL_ttf.h>

#include "tools/artgen/canvas.h"

constexpr int CardWidth = 32, CardHeight = 50;
constexpr int RankCount = 10;
constexpr int Sota = 7, Caballo = 8, Rey = 9;  // ranks of the three figures

// Pure blue marks the shade's see-through pixels, so no card face may use it.
extern const Rgb ShadeSeeThrough;

Canvas drawCardFace(TTF_Font* font, int suit, int rank);
Canvas drawCardBack();
Canvas drawSelectionShade();
