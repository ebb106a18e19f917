// The state of the run: the shell's record (pointer sample, screen mode, display options)
// and the one game, shared by the shell's parts.
#pragma once

#include "game/state.h"

enum ScreenMode : int { Title = 0, Playing = 1, AchievementsList = 2 };

struct ShellState {
    int pointerX;         // pointer position sampled at the start of each pass, and
    int pointerY;         //   replaced by a touch release's own position when it is handled
    int quitRequested;    // the loop ends after the pass in which this becomes 1
    int screenMode;       // ScreenMode: title screen, a match, or the achievements list
    int showTallyDetail;  // 1: the match screen also shows every side's counters
    int titleRow;         // the title screen's option row chosen with the keys (0 players,
                          //   1 points, 2 rules), marked on a desktop; -1 until a key is used
};

// The shell of the run.
extern ShellState shell;
// The one game of the run.
extern GameState game;
