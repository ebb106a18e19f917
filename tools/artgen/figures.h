// The three court figures: Sota (a standing page), Caballo (a rider on horseback) and Rey (a
// crowned king), each dressed in the colour of its suit and holding its suit's symbol.
#pragma once

#include "tools/artgen/canvas.h"

void drawFigure(Canvas& c, int suit, int rank);
