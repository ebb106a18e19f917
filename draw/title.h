// The title and options screen's pixels: the title, the options as they stand, the
// buttons and the credit line.
#pragma once

#include "game/state.h"

// Draws the title screen with the options in settings over the whole screen.
void drawTitleScreen(const GameSettings& settings);
// The option rows the keys walk: players, points, rules, level.
constexpr int TitleOptionRows = 4;
// Marks the option row (0 players, 1 points, 2 rules, 3 level) chosen with the keys: a
// small gold arrow left of its label.
void drawTitleRowMarker(int row);
// The level's name as the title shows it: "Fácil", "Normal" or "Difícil" (Latin-1).
const char* levelName(int level);
// Draws the level's half of the option row: "Nivel" and its value.
void drawLevelOption(int level);
