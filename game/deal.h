// The deck and the deals: a new match, a new hand, three more cards each, and what the
// last deal of a hand asks of its dealer.
#pragma once

#include "game/random.h"
#include "game/state.h"
#include "game/view.h"

// Starts a hand: clears table, hands and per-hand counters, shuffles, and deals three
// cards to every player from currentPlayer on, then four to the table.
void newHand(GameState& state, const RandomSource& random);
// Deals three more cards to every player from currentPlayer on; announces the last deal.
void refillHands(GameState& state, const GameView& view);
// In the last deal, the dealer holding two cards (everyone else one) should lay a king
// now: the hand slot of that king, or -1.
int lastKingSlot(const GameState& state, int player);
