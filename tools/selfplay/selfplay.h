// Self-play: whole matches played headless, every seat by the computer player's rules,
// with the game's invariants checked after every move and an optional transcript.
#pragma once

#include <cstdio>
#include <vector>

#include "game/ai/judge.h"
#include "game/state.h"
#include "tools/selfplay/review.h"

enum class SelfPlayMode {
    Touch,  // the human's seat by touch events through the program's main-loop pass,
    // with every frame drawn on SDL's dummy screen: the program as it runs
    Core,  // the rules alone: moves applied through the core, a view that draws nothing
};

struct SelfPlayOptions {
    unsigned seed = 1;  // match m (from 1) is played from seed + m - 1
    int matches = 10;
    int players = 2;
    int rules = Simple;
    int target = 31;  // 11, 21 or 31
    SelfPlayMode mode = SelfPlayMode::Touch;
    FILE* transcript = nullptr;  // every move, message and hand total, when not null
    int reload = 0;  // core mode: every this many turns of the human's seat,
        //   the match is written as its saved file and read back
    // A level per seat (Level). Without them the computer seats play at the normal level
    // and the human's seat as the program's self-play always has (its best capture it can
    // touch, else the lay rules). With them, in core mode every seat, the human's too, is
    // that level's computer player; in touch mode the human's seat plays by touches and
    // the others at their level, which must be one for all (as the title offers).
    bool levelsGiven = false;
    int levels[MaxPlayers] = {NormalLevel, NormalLevel, NormalLevel, NormalLevel};
    // Core mode: the seat whose every decision is judged (a line each on the standard
    // output), or -1; and the moves a judgement may simulate.
    int review = -1;
    int reviewBudget = JudgeMoveBudget;
};

struct SelfPlaySummary {
    long hands = 0, moves = 0, sweeps = 0;
    int wins[MaxPlayers] = {};
    std::vector<int> winners;  // the winning side of each match, in order
    int largestTable = 0;
    int achievementsReported = 0;  // distinct achievement numbers the rules reported
    ReviewTally review;  // the reviewed seat's decisions
};

// The dummy screen, font and pictures that touch mode draws on, and the achievement
// service (signed in when MORLAVIA_EXP_DIR names a profile). False when they cannot open.
bool openHeadlessScreen(const char* resources);
// Plays options.matches matches from options.seed. A broken invariant prints the state
// and ends the process with status 1.
SelfPlaySummary playSelfMatches(const SelfPlayOptions& options);
