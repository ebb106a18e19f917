// The computer players: a steal of a missed fifteen, the best capture by a weighted
// search, or a card laid by a fixed chain of rules.
#pragma once

#include "game/captures.h"
#include "game/moves.h"
#include "game/random.h"
#include "game/state.h"
#include "game/view.h"

// The turn proper of player for the state as it stands: the best capture, or else the
// card chosen to lay.
Move chooseComputerMove(const GameState& state, int player, const RandomSource& random);
// Plays one whole computer turn for player 1-3 (a steal, then capture or lay), showing
// each part through the view; the turn driver passes the turn afterwards.
void playComputerTurn(GameState& state, const GameView& view, const RandomSource& random, int player);
// The hand slot to lay when no capture exists: the first rule below that yields a slot,
// else a random occupied slot; -1 for an empty hand.
int chooseCardToLay(const GameState& state, int player, const RandomSource& random);
int laySafeLow(const GameState& state, int player);
int layOverFifteen(const GameState& state, int player);
int layOddValue(const GameState& state, int player);
