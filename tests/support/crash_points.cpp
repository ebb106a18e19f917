// Test support: counting and cutting the storage layer's steps for the crash-point tests.
#include "tests/support/crash_points.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "storage/faults.h"

namespace {

// Puts one counter in front of the storage layer's steps, which lets a step go on (0), fails it
// with EIO or ends the process. The counter, the step to cut and the callback are shared by the
// whole process, so a new count or cut replaces the one before. stoppedInAChild cuts inside a
// fork, which leaves the parent's counter alone.
long taken = 0;
long toCut = 0;
bool stopAtCut = false;
std::string cut;
std::function<void()> before;

int countOrCut(const char* step, const std::string&)
{
    if (before)
        before();
    if (++taken != toCut)
        return 0;
    cut = step;
    if (stopAtCut)
        _exit(0);  // as a kill would: nothing after this step runs
    return EIO;
}

}  // namespace

void countSteps(std::function<void()> beforeEachStep)
{
    taken = 0;
    // taken only rises from 0, so it never equals -1 and no step is cut.
    toCut = -1;
    cut.clear();
    before = std::move(beforeEachStep);
    storageSetStepHook(countOrCut);
}

void cutAtStep(long step, bool stop)
{
    taken = 0;
    toCut = step;
    stopAtCut = stop;
    cut.clear();
    before = nullptr;
    storageSetStepHook(countOrCut);
}

void stopCounting()
{
    before = nullptr;
    storageSetStepHook(nullptr);
}

long stepsCounted()
{
    return taken;
}

const std::string& stepCutShort()
{
    return cut;
}

bool stoppedInAChild(long step, const std::vector<std::function<void()>>& calls)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        cutAtStep(step, true);
        for (const auto& call : calls)
            call();
        _exit(3);  // never reached the step
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

size_t callOfStep(const std::vector<long>& stepsAfter, long step)
{
    size_t call = 1;
    // With stepsAfter {0, 3, 5}, step 4 lies past 3 and gives call 2; a step past 5 gives 2 as
    // well.
    while (call + 1 < stepsAfter.size() && stepsAfter[call] < step)
        ++call;
    return call;
}
