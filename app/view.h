// The program's frames: the screen of the current mode composed from the session and
// shown with the achievement banner over it, a held screen of a match drawn, and the
// frame of each pass skipped when it would be the one already showing (only the banner's
// rows are then drawn again and shown, while a banner moves).
#pragma once

#include "app/session.h"
#include "draw/scene.h"

// Draws the screen of the current mode for the session's game, anew over the whole
// canvas, and shows nothing yet.
void drawScreen(Session& session);
// Draws the screen of the current mode for the session's game and shows it with the
// banner over it.
void composeFrame(Session& session);
// Shows the whole canvas, drawn anew or written over since the last frame shown, with
// the achievement banner's step of now over it: the one place where a whole frame reaches
// the display. What lies under the banner's rows is kept first, so that the banner can
// move on without the frame being drawn again; whatever is written over a shown frame
// therefore stays above the banner's rows (notifierTopRow), as every message and the
// hand summary do.
void presentFrame(const Platform& platform);
// While only the banner moves over a frame that does not change: puts back the frame's
// rows under it, draws its next step there and shows those rows only (unless they look
// as they did). Once a banner has gone, its rows are put back and shown once more.
// Nothing at all while no banner shows.
void presentBannerStep(const Platform& platform);
// Draws a held screen of a match and shows it.
void showScene(Session& session, const Scene& scene);
// The frame of a pass: while a held screen shows, only the banner's rows where it moves
// (the whole scene drawn anew when asked); otherwise the screen of the current mode,
// unless it would be the frame already showing (then only the banner's rows, if a banner
// moves). Each pass is counted as a held step or as a pass of the game standing free
// (app/loop_counts.h: what the end-to-end tests wait on).
void refreshFrame(Session& session);
