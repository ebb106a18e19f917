// The results screen in the shell: shown once a decided match has shown its last
// screen, it waits for the player's choice: the same match again, the title, or the
// review of the player's moves.
#pragma once

#include "platform/platform.h"

#include "app/session.h"

// A touch on the results: "Jugar otra vez" starts a match with the same options,
// "Volver al título" goes back to the title, "Revisión" opens the review. Elsewhere it
// does nothing.
void handleResultsTouch(Session& session);
// Return, the keypad's Enter or Space play again; R opens the review; Escape goes back to
// the title.
void handleResultsKey(Session& session, int key);
// Back to the title from the results (Escape, the console's Start button).
void leaveResults(Session& session);
