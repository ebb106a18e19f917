// Test support for the crash-point tests (of the achievement files and of the game's own
// files): the storage layer's steps counted, and one step cut short — stopped (the
// process ends there, as by a kill) or failed (EIO, as a card refusing it).
#pragma once

#include <functional>
#include <string>
#include <vector>

// Counts every step from now on and cuts none; beforeEachStep (when given) runs first at
// each (the reference run notes the files as they stand).
void countSteps(std::function<void()> beforeEachStep = nullptr);
// Counts from now on and cuts the step-th (1: the next one): stops the process there, or
// fails the step.
void cutAtStep(long step, bool stop);
// No more counting or cutting.
void stopCounting();
// The steps counted so far, and the name of the step cut short ("" none yet).
long stepsCounted();
const std::string& stepCutShort();
// Runs calls in a child process stopped at its step-th step; true when the child ended
// there (false when it ran through every call, or died otherwise).
bool stoppedInAChild(long step, const std::vector<std::function<void()>>& calls);
// The call (1 for the first) during which the step-th step ran, from the steps counted
// after each call (stepsAfter[0] = 0, stepsAfter[i] after call i).
size_t callOfStep(const std::vector<long>& stepsAfter, long step);
