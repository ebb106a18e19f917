// The lines on stderr that say a file could not be kept, and how long a failing directory
// is left alone. A failure is news the first time and again after every success: the
// first failure of a file after it was stored (or the first of the run) is said once,
// and nothing more while it keeps failing; the first store of it that works again says
// so in one line. A directory whose store failed is not tried again at once: a card
// that fails is tried after 1 s, then 2, 4 and at most 8 s, a lock another copy holds
// after 0.2 s, and a store that works ends the waiting.
#pragma once

#include <string>

// Says "morlavia: " + `line` unless `key` (normally the file's path) failed already and
// nothing was stored there since.
void reportFailure(const std::string& key, const std::string& line);
// A store of `key` succeeded: "morlavia: storing KEY works again" when its failure was
// said, and its next failure is news again.
void noteStored(const std::string& key);

// The waiting of a directory (`key`: its path). A store may be tried in it when due.
bool storeDueIn(const std::string& key);
// A store failed there: `error` is why (EWOULDBLOCK: another copy held the lock, which
// is soon tried again; anything else counts as the card failing, and the wait doubles).
void noteStoreFailed(const std::string& key, int error);
// Why the last store failed there (0: none is failing), for the store that waits.
int lastStoreError(const std::string& key);
// A store worked there: the next is tried at once.
void noteStoreWorked(const std::string& key);

// Forgets every failure, success and wait (a new run, in tests).
void forgetReports();

// The clock the waits are counted on, in milliseconds (steady); tests replace it (null:
// the real one).
using MillisecondsClock = long long (*)();
void storageSetClock(MillisecondsClock clock);
long long storageNow();

// The waits: exposed for tests and the documentation.
constexpr long long FirstRetryMs = 1000;
constexpr long long LongestRetryMs = 8000;
constexpr long long BusyRetryMs = 200;
