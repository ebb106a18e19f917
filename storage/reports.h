// The lines on stderr that say a file could not be kept. A failure is news the first
// time and again after every success, so the first failure of a file after it was stored
// (or the first of the run) is always said; while the same file keeps failing, at most
// one line a minute is said about it, so a card that stays full does not flood stderr.
#pragma once

#include <string>

// Says "morlavia: " + `line` unless a line about `key` (normally the file's path) was
// said less than a minute ago and nothing was stored there since.
void reportFailure(const std::string& key, const std::string& line);
// A store of `key` succeeded: its next failure is news again.
void noteStored(const std::string& key);
// Forgets every failure and success (a new run, in tests).
void forgetReports();

// Test hook: the clock the minute is counted on, in seconds (null: the real one).
using SecondsClock = long long (*)();
void storageSetClock(SecondsClock clock);
