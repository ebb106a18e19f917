// The hard computer player: every move the rules allow is weighed by playing the hand out
// in worlds sampled from what its seat has seen (the cards it has not seen dealt at
// random to the other hands and the deck), with the game's own computer player at every
// seat, and the move that does best on the same worlds is played. It never reads a card
// its seat has not seen: it is handed an observation, which holds none.
#pragma once

#include <cstdint>

#include "game/events.h"
#include "game/players.h"

// The moves a decision may simulate in its sampled worlds: a count, not a clock, so that a
// seed plays the same match on every machine. It keeps a decision within the handheld's
// half second (about 75 million ARM instructions).
constexpr int HardMoveBudget = 24000;

struct HardSearch {
    uint32_t seed;  // the match's seed; a decision's own numbers come from it and the observation
    int moveBudget;  // moves a decision may simulate (HardMoveBudget in play); 0 weighs moves by
        //   the one-move heuristic alone
};

// What one turn's decision weighed and chose.
struct HardDecision {
    Move move;  // the move; handSlot -1 and nothing taken for an empty hand
    int candidates;  // the distinct moves weighed
    int worlds;  // the worlds sampled, every candidate played out in each
    int simulatedMoves;  // the moves played in them, at most the budget
};

// The hard player's move: a steal when one is there (taking cards costs nothing), else its
// turn proper.
Move chooseHardMove(const Observation& seen, const HardSearch& search);
// The turn proper, searched.
HardDecision decideHardTurn(const Observation& seen, const HardSearch& search);
// The one-move heuristic's worth of a move for the player to move in state: the points
// its cards may bring, a sweep, and less what it leaves the next player.
int moveHeuristic(const GameState& state, const Move& move);
// A hash of what the seat sees (cards by suit and rank, the counters, the positions): with
// the match's seed it seeds a decision's own numbers, so that the same match is played the
// same way whatever the cards the seat cannot see.
uint32_t observationHash(const Observation& seen);
