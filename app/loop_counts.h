// The main loop's counts, for the end-to-end tests, which wait on them instead of
// waiting fixed times: passes of the loop run, steps of held screens (a computer move, a
// message) run, and the milliseconds the held screens shown so far were to last.
#pragma once

#include <string>

// The file the counts are written to from now on (MORLAVIA_LOOP_COUNTS); "" for none.
void writeLoopCountsTo(const std::string& file);

// One more pass, or one more held step, or a held screen of length milliseconds shown.
// With MORLAVIA_LOOP_COUNTS naming a file, the counts are written there as "PASSES
// HELD_STEPS HELD_MILLISECONDS" whenever one changes (a new file renamed over it each
// time, so that it is always read whole).
void countPass();
void countHeldStep();
void countHeldMilliseconds(unsigned long length);
// The counts so far: passes, held steps, the held screens' milliseconds.
struct LoopCounts {
    unsigned long passes, heldSteps, heldMilliseconds;
};
LoopCounts loopCounts();
