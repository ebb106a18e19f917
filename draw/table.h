// The match screen's playing area: the felt with its cards, and every player's panel.
#pragma once

#include "game/state.h"

// Draws the felt and table slots 0-11 into the screen.
void drawTable(const GameState& state);
// Draws the panels and hands of every seated player; the current player's panel is red.
void drawHands(const GameState& state);
