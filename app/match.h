// A match in the shell: starting it, the human's touches on the match screen, and the
// rules driven on until the human is to play.
#pragma once

// Starts a match with the current options and plays up to the human's first move.
void beginMatch();
// Acts on a touch released at (pointerX, pointerY) on the human's turn: toggles the
// touched table card, then plays the touched hand card.
void handleMatchTouch();
// Plays the computer turns, deals and hand ends up to the human's next move; back to
// the title screen when the match is over.
void continueMatch();
// The hint, on the human's turn only: the capture the computer's search would make is
// selected on the table, or "No hay captura." is shown.
void askForHint();
