// Changing the language the game is drawn in.
#pragma once

#include "draw/texts.h"

// From the next frame on every screen is drawn in `language`: the texts are taken in it,
// its title pictures loaded the first time (draw/images.h), and everything kept drawn from one frame to the next (backdrops, still screens, kept
// lines and buttons, summaries) is forgotten, since it holds words of the language before.
void useLanguage(Language language);
