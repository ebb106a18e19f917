// What the match screen tells beyond the cards: the hand-end summary of points, and the
// sum of the table cards the human has selected.
#pragma once

#include "game/points.h"
#include "game/state.h"

// The summary box of a hand's points over the table: per side (player, or pair with four
// players) the points of each category (for cards, coins and sevens "=" where the side
// shared the most, "-" where it had less, and the count behind the point), the hand's
// points and the new total; a legend line under them.
// Kept drawn with the pixels under it: drawn again over the same table, it is copied.
void drawHandSummary(const GameState& state, const HandPoints& points);
// Forgets the kept summaries (the next is drawn afresh).
void forgetKeptSummaries();
// "Suma: N" in the human's panel while it is the human's turn and table cards are selected.
void drawSelectionSum(const GameState& state);
