// The program's frames: the screen of the current mode composed from the session and
// shown with the achievement banner over it, a held screen of a match drawn, and the
// frame of each pass skipped when it would be the one already showing.
#pragma once

#include "app/session.h"
#include "draw/scene.h"

// Draws the screen of the current mode for the session's game and the pending banner, flips.
void composeFrame(Session& session);
// Puts the pending achievement banner over the screen as drawn and shows it: the one
// place where a frame reaches the display.
void presentFrame();
// Draws a held screen of a match and shows it.
void showScene(Session& session, const Scene& scene);
// The frame of a pass: while a held screen shows, it is shown again where the banner
// moves (drawn anew when asked); otherwise the screen of the current mode, unless it
// would be the frame already showing (nothing changed and no banner moving).
void refreshFrame(Session& session);
// The next frame is drawn afresh even if nothing seems to have changed (the window was
// uncovered, resized, or a key changed what the screen shows).
void requestRedraw(Session& session);
