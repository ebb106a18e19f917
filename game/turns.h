// The turn driver: the dealer sweep, deals, the end of a hand and of the match, and the
// computer players' turns up to the human's next move.
#pragma once

#include "game/random.h"
#include "game/state.h"
#include "game/view.h"

// Why the driver stopped.
enum class TurnStop {
    PlayerToMove,  // (advanceToMove only) the current player has a card to play
    HumanToPlay,   // the human is to play
    HandDealt,     // a hand ended and the next one is dealt (its dealer's sweep taken); call
                   //   again to go on
    MatchOver,     // the match is decided and its winner announced
};

// Starts a match with the current settings: a random opener, totals at 0, the first hand
// dealt and its dealer's sweep taken.
void startMatch(GameState& state, const GameView& view, const RandomSource& random);
// The dealer's sweep, part of dealing a hand: when the four table cards of the fresh deal
// are worth fifteen, the dealer (the player before currentPlayer, the opener) takes them
// as a sweep, before anyone plays.
void takeDealerSweep(GameState& state, const GameView& view);
// Moves the match on until the human must act, a new hand is dealt, or the match ends,
// playing every computer turn on the way.
TurnStop runTurns(GameState& state, const GameView& view, const RandomSource& random);
// Everything between two moves: a new deal when the player to move has no cards, the end
// of the hand (and the next one dealt). PlayerToMove, HandDealt or MatchOver.
TurnStop advanceToMove(GameState& state, const GameView& view, const RandomSource& random);
