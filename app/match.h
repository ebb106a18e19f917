// A match in the shell: starting it, the human's touches on the match screen, the rules
// driven on when nothing waits to be shown, and leaving it.
#pragma once

#include <cstdint>

#include "app/session.h"

// Starts a match with the current options and plays up to the human's first move; what
// the computer players did meanwhile waits to be shown.
void beginMatch(Session& session);
// Seats the computer players of the match's level (GameSettings::level), seeded with the
// match's seed (from its record): when a match starts, and when a kept match comes back.
void seatComputerPlayers(Session& session);
// Acts on a touch released at (pointerX, pointerY) on the human's turn: toggles the
// touched table card, then plays the touched hand card.
void handleMatchTouch(Session& session);
// Plays the computer turns, deals and hand ends up to the human's next move.
void continueMatch(Session& session);
// One pass's part of a match: the held screens due by now, and once none is left the
// rules driven on, whose events are shown in their turn; back to the title screen once
// a decided match has shown its last screen.
void advanceMatch(Session& session, uint32_t now);
// The move the hint shows: at the hard level the hard player's for the human's seat, at
// the others the capture the game's computer player would make (handSlot -1: none).
Move hintMove(const Session& session);
// The hint, on the human's turn only: the table cards of the hint's move are selected, or
// "No hay captura." is shown; at the hard level its hand card is shown marked a moment.
void askForHint(Session& session);
// Back to the title screen, the match left as it is (what waited to be shown is dropped,
// its achievements handed over).
void leaveMatch(Session& session);
