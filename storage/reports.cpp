// Lines about files that could not be kept, said once a failure begins and once it ends,
// and the doubling wait before a failing directory is tried again.
#include "storage/reports.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <map>

namespace {

struct FailureRun {
    bool failing = false;  // said, and no success since
};

struct DirectoryWait {
    int failures = 0;  // the card's failures in a row
    long long dueAt = 0;  // the next store is tried from then on
    int error = 0;  // why the last one failed (0: it worked)
};

std::map<std::string, FailureRun> runs;
std::map<std::string, DirectoryWait> waits;
MillisecondsClock testClock = nullptr;

}  // namespace

long long storageNow()
{
    if (testClock != nullptr)
        return testClock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void reportFailure(const std::string& key, const std::string& line)
{
    FailureRun& run = runs[key];
    if (run.failing)
        return;
    run.failing = true;
    std::fprintf(stderr, "morlavia: %s\n", line.c_str());
}

void noteStored(const std::string& key)
{
    const auto found = runs.find(key);
    if (found == runs.end() || !found->second.failing)
        return;
    found->second.failing = false;
    std::fprintf(stderr, "morlavia: storing %s works again\n", key.c_str());
}

bool storeDueIn(const std::string& key)
{
    const auto found = waits.find(key);
    return found == waits.end() || storageNow() >= found->second.dueAt;
}

void noteStoreFailed(const std::string& key, int error)
{
    DirectoryWait& wait = waits[key];
    const long long now = storageNow();
    wait.error = error;
    if (error == EWOULDBLOCK) {
        // Another copy's store ends in moments; the card itself is not to blame.
        if (wait.dueAt < now + BusyRetryMs)
            wait.dueAt = now + BusyRetryMs;
        return;
    }
    if (now < wait.dueAt)
        return;  // another store of the same try: the try counts once
    long long delay = FirstRetryMs;
    for (int doubled = 0; doubled < wait.failures && delay < LongestRetryMs; ++doubled)
        delay *= 2;
    wait.failures += 1;
    wait.dueAt = now + (delay < LongestRetryMs ? delay : LongestRetryMs);
}

int lastStoreError(const std::string& key)
{
    const auto found = waits.find(key);
    return found == waits.end() ? 0 : found->second.error;
}

void noteStoreWorked(const std::string& key)
{
    waits.erase(key);
}

void forgetReports()
{
    runs.clear();
    waits.clear();
}

void storageSetClock(MillisecondsClock clock)
{
    testClock = clock;
}
