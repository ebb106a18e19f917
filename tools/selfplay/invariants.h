// Checks of what must hold between any two moves of a match: every card in exactly one
// place, per-hand counters within the deck's limits, hand sizes, the last laid slot.
#pragma once

#include <string>

#include "game/state.h"

// An empty text when every invariant holds; otherwise what is wrong. nextToMove is the
// player whose turn comes next (the hand sizes are checked in turn order from there).
std::string checkInvariants(const GameState& game, int nextToMove);
// The cards on the table and in every hand, and the tallies, as one line of text.
std::string describeState(const GameState& game);
// A card as two or three characters: suit letter (O C E B) and capture value.
std::string cardName(int suit, int rank);
