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
    HandDealt,     // a hand ended and the next one is dealt; call again to go on
    MatchOver,     // the match is decided and its winner announced
};

// Moves the match on until the human must act, a new hand is dealt, or the match ends,
// playing every computer turn on the way.
TurnStop runTurns(GameState& state, const GameView& view, const RandomSource& random);
// Everything between two moves: the dealer-sweep test of a new hand, a new deal when the
// player to move has no cards, the end of the hand. PlayerToMove, HandDealt or MatchOver.
TurnStop advanceToMove(GameState& state, const GameView& view, const RandomSource& random);
