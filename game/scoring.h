// The end of a hand (last table cards, the hand's points) and the match winner.
#pragma once

#include "game/state.h"
#include "game/view.h"

// Gives every card left on the table to the player who captured last.
void awardLastCards(GameState& state, const GameView& view);
// Adds the hand's points to the match totals (pairs' points to tallies 0 and 1).
void scoreHand(GameState& state, const GameView& view);
// The player whose total is at least the target and alone at the top, or -1.
int findMatchWinner(const GameState& state);
