// The screens in one table: each screen (the title, a match, the help, the results, the
// statistics, the achievements list) is one record of what it does, defined in its own
// file beside its touches and keys; the shell dispatches through the table and knows no
// screen by name. A question (app/screens/confirm.h) stands over a screen and answers first.
//
// Adding a screen: a file with its record (draw, key, touch, back, enter, leave, advance),
// its number in ScreenMode (app/session.h) and its row in the table (app/screens/table.cpp).
#pragma once

#include "app/session.h"

struct Screen {
    // Draws the screen anew over the whole canvas (shows nothing yet).
    void (*draw)(Session& session);
    // A key pressed: true when the screen took it; the shell then gives Escape to back and
    // the tally keys to every side's counters.
    bool (*key)(Session& session, int key);
    // A touch released at (shell.pointerX, shell.pointerY).
    void (*touch)(Session& session);
    // Escape (unless the screen took it) and the console's Start button.
    void (*back)(Session& session);
    // The screen comes in from `from`, or goes out to `to` (null: nothing to do).
    void (*enter)(Session& session, int from);
    void (*leave)(Session& session, int to);
    // The screen's own work in each pass, at the pass's time (null: none).
    void (*advance)(Session& session, uint32_t now);
    // Whether the match's held screens show on it (they stand still under any other).
    bool showsHeldScreens;
};

// The record of a screen (a ScreenMode).
const Screen& screenOf(int mode);
// Shows the screen `mode` instead of the one showing: the one showing leaves, the new
// one enters. The same screen again does nothing.
void showScreen(Session& session, int mode);

// The shell's dispatch to the screen showing (and to its question first).
void screenKey(Session& session, int key);
void screenTouch(Session& session, int x, int y);
void screenBack(Session& session);
void drawCurrentScreen(Session& session);

// Each screen's record, in the file of its touches and keys.
extern const Screen TitleScreen;
extern const Screen MatchScreen;
extern const Screen AchievementsListScreen;
extern const Screen StatisticsPageScreen;
extern const Screen HelpPagesScreen;
extern const Screen ResultsPageScreen;
extern const Screen ReviewPageScreen;
