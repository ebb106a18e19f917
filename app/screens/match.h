// A match in the shell: starting it, the human's touches on the match screen, the rules
// driven on when nothing waits to be shown, the hint, the question whether to leave it,
// and leaving it.
#pragma once

#include <cstdint>

#include "app/session.h"

// Starts a match with the current options and plays up to the human's first move; what
// the computer players did meanwhile waits to be shown. An unfinished match is abandoned.
void beginMatch(Session& session);
// Seats the computer players of the match's level (GameSettings::level), seeded with the
// match's seed (from its record): when a match starts, and when a kept match comes back.
void seatComputerPlayers(Session& session);
// Acts on a touch released at (pointerX, pointerY) on the match screen: the question
// whether to leave, the help's control and a taken pile (at any moment; a pile shows or
// hides every side's counters), going on from a screen that waits, and on the human's
// turn the hint's control and the cards (the touched table card toggled, then the
// touched hand card played; a capture that does not make fifteen says so).
void handleMatchTouch(Session& session);
// Plays the computer turns, deals and hand ends up to the human's next move.
void continueMatch(Session& session);
// One pass's part of a match: the held screens due by now, and once none is left the
// rules driven on, whose events are shown in their turn; the results once a decided
// match has shown its last screen. Nothing while the match stands still (the question
// whether to leave it shows).
void advanceMatch(Session& session, uint32_t now);
// The move the hint shows: at the hard level the hard player's for the human's seat, at
// the others the capture the game's computer player would make (handSlot -1: none).
Move hintMove(const Session& session);
// The hint, on the human's turn only: the table cards of the hint's move are selected and
// its hand card marked (a lay at the hard level marks the card alone), or "No hay
// captura." is shown.
void askForHint(Session& session);
// Continues the unfinished match the title offers, from where it was left (in this run or
// an earlier one): true when it is now in play.
bool resumeMatch(Session& session);
// Escape or the console's Start button in a match: the first asks whether to leave it
// (the match stands still meanwhile), the second leaves.
void askToLeave(Session& session, uint32_t now);
// The question's answer other than leaving: back to the match as it was.
void stayInMatch(Session& session, uint32_t now);
// Leaves a match in progress for the title screen, the match left as it is (what waited
// to be shown is dropped, its achievements handed over): it stays unfinished, offered on
// the title to be continued. Every way out of a match that has not ended goes through here.
void leaveMatch(Session& session);
