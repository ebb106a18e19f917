// The turn driver: the dealer sweep, deals, the end of a hand and of the match, and the
// computer players' turns up to the human's next move.
#pragma once

// Moves the match on until the human must act, a new hand is dealt, or the match ends.
void runTurns();
// Who deals the current hand: the player before its opener.
int dealerOf(int opener);

// Onlookers of the computer players' turns (self-play checks and transcripts); either
// may be null. Told the player, before and after each whole computer turn.
struct TurnWatcher {
    void (*before)(int player);
    void (*after)(int player);
};
extern TurnWatcher turnWatcher;
