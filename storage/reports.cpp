// Rate-limited lines about files that could not be kept: news after every success, then
// at most one a minute per file while it keeps failing.
#include "storage/reports.h"

#include <chrono>
#include <cstdio>
#include <map>

namespace {

constexpr long long QuietSeconds = 60;

struct FailureRun {
    bool failing = false;       // no success since the last line
    long long saidAt = 0;       // when the last line about it was said
};

std::map<std::string, FailureRun> runs;
SecondsClock testClock = nullptr;

long long nowSeconds() {
    if (testClock != nullptr)
        return testClock();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

void reportFailure(const std::string& key, const std::string& line) {
    FailureRun& run = runs[key];
    const long long now = nowSeconds();
    if (run.failing && now - run.saidAt < QuietSeconds)
        return;
    run.failing = true;
    run.saidAt = now;
    std::fprintf(stderr, "morlavia: %s\n", line.c_str());
}

void noteStored(const std::string& key) {
    const auto found = runs.find(key);
    if (found != runs.end())
        found->second.failing = false;
}

void forgetReports() {
    runs.clear();
}

void storageSetClock(SecondsClock seconds) {
    testClock = seconds;
}
