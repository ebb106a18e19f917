// What the session knows of the game's own files in the profile's saves directory: the
// directory and whether this copy keeps them, the options and statistics as last read or
// stored, the results still to be stored, the match in play and the unfinished match the
// title offers to continue.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/saves/options.h"
#include "app/saves/saved_match.h"
#include "app/saves/statistics.h"
#include "storage/files.h"

struct Keeping {
    Directory saves;  // not open: nothing is stored (no profile)
    int keeperLock = -1;  // "saves/lock", locked for the run by the copy that keeps
    bool guest = false;  // another copy keeps the files: they are only read
    PlayOptions options;  // the options last chosen (the pace and level live here)
    Statistics statistics;  // as stored, with this run's results
    std::vector<MatchResult> waiting;  // results the statistics file could not take yet
    // The match in play.
    bool playing = false;  // begun or continued, and not yet decided or left
    uint64_t matchId = 0;
    size_t storedSize = 0;  // how much of the unfinished match's record (in play
        //   or left) the file holds (0: none)
    bool staleMatchFile = false;  // the file holds a match counted: removed once it may be
    bool optionsWaiting = false;  // the options' last store failed: tried again
    // The match left unfinished: the title offers to continue it when it is stored.
    bool unfinished = false;
    bool offered = false;
    SavedMatch left;
    bool statisticsByLevel = false;  // the statistics screen shows the levels' columns
};
