// The main loop's counts, for the end-to-end tests, which wait on them instead of
// waiting fixed times: passes of the loop run, and steps of held screens (a computer
// move, a message) run.
#pragma once

// One more pass, or one more held step. With MORLAVIA_LOOP_COUNTS naming a file, both
// counts are written there as "PASSES HELD_STEPS" whenever one changes (a new file
// renamed over it each time, so that it is always read whole).
void countPass();
void countHeldStep();
