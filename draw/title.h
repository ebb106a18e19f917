// The title and options screen's pixels: the title, the options as they stand, the
// buttons and the credit line.
#pragma once

#include "game/state.h"

// Draws the title screen with the options in settings, the pace (0 slow, 1 normal,
// 2 fast) of the speed row, the motion's row ("Animaciones": 1 S\xed, 0 No; -1 leaves
// the row out) and the coach's ("Consejos": 1 S\xed, 0 No; -1 leaves it out), over the
// whole screen.
void drawTitleScreen(const GameSettings& settings, int speed, int motion = -1, int coach = -1);
// The option rows the keys walk: players, points, rules, speed, level, motion, coach.
constexpr int TitleOptionRows = 7;
// Marks the option row (0 players, 1 points, 2 rules, 3 speed, 4 level, 5 motion, 6 the
// coach) chosen with the keys: a small gold arrow left of its label.
void drawTitleRowMarker(int row);
// The small buttons under the big ones: "Estadísticas", and "Continuar" when an
// unfinished match waits.
void drawTitleSmallButtons(bool continueOffered);
// One line of warning across the title, between the small buttons and the credit line.
void drawTitleWarning(const char* text);
// The level's name as the title shows it: "Fácil", "Normal" or "Difícil" (Latin-1).
const char* levelName(int level);
