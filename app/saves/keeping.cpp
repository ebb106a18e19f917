// The options, statistics and unfinished match in the profile's saves directory: read at
// start-up, stored as play goes on, each through the storage layer's safe replacement.
// One copy of the game keeps them: the one holding the lock on "saves/lock" (taken at
// start-up and held for the whole run); another copy on the same profile only reads
// them. A match's result is counted exactly once: the statistics note the identities of
// the last matches they counted, and a match file whose match they counted already (a run
// stopped between the two stores) is removed rather than offered again.
#include "app/saves/keeping.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "achievements/achievements.h"
#include "achievements/saves.h"
#include "achievements/storing.h"
#include "storage/faults.h"
#include "storage/reports.h"
#include "storage/safewrite.h"

namespace {

// How a kept file was found.
enum class Found { Good, Missing, Replaceable, Unreadable };

// Whether this copy stores the profile's files: it has them, and no other copy keeps them.
bool keepsFiles(const Keeping& k)
{
    return k.saves.fd >= 0 && !k.guest;
}

// Opens "saves/lock" (made where missing: it is never removed, so that every copy locks
// the same file) for reading its lock, never through a link and never waiting on
// something that is no file.
int openKeepingLock(const Keeping& k)
{
    const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = -1;
    if (storageStepAllowed("create", pathIn(k.saves, KeepingLockFile)))
        fd = openat(k.saves.fd, KeepingLockFile, flags | O_CREAT, 0600);
    if (fd < 0)  // a card that takes nothing new may hold it already
        fd = openat(k.saves.fd, KeepingLockFile, flags);
    struct stat status;
    if (fd >= 0 && (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// Takes the profile's keeping for this run, or finds that another copy has it. Where the
// lock cannot be had (no such file can be made, no locks on this file system), the copy
// keeps the files as a lone copy would, and one line says so.
void holdKeeping(Keeping& k)
{
    k.keeperLock = openKeepingLock(k);
    if (k.keeperLock >= 0 && flock(k.keeperLock, LOCK_EX | LOCK_NB) == 0)
        return;
    if (k.keeperLock >= 0 && errno == EWOULDBLOCK) {
        k.guest = true;
        std::fprintf(stderr,
                     "morlavia: another copy of the game keeps the statistics and the match in %s; this one "
                     "stores neither\n",
                     k.saves.path.c_str());
        return;
    }
    std::string path = pathIn(k.saves, KeepingLockFile);
    std::fprintf(stderr, "morlavia: cannot lock %s: %s; another copy of the game on this profile would go unnoticed\n",
                 path.c_str(), std::strerror(errno));
}

FileRead readKept(const Keeping& k, const char* name, size_t cap)
{
    return readRegularFile(k.saves, name, cap, Links::NotFollowed);
}

// A file that exists but cannot be read (a link, a directory, a device, an error of the
// card) is left as it is and never taken for a missing one.
Found unreadable(const Keeping& k, const char* name, const FileRead& read)
{
    std::string path = pathIn(k.saves, name);
    reportFailure(path, "cannot read " + path + ": " + readProblem(read) + "; it is left as it is");
    return Found::Unreadable;
}

// A file that is damaged, foreign or a newer version's: one line, and it is replaced at
// the next store.
Found passOver(const Keeping& k, const char* name, FileVerdict verdict, const std::string& why)
{
    std::string path = pathIn(k.saves, name);
    reportFailure("passed over " + path,
                  "ignoring " + path + ": " + verdictProblem(verdict, why) + "; it is replaced at the next store");
    return Found::Replaceable;
}

// Whether the name holds something the next store may replace: a file that was read, or
// nothing at all.
bool mayReplace(const Keeping& k, const char* name)
{
    FileRead read = readKept(k, name, 1);
    if (read.status == ReadStatus::Read || read.status == ReadStatus::Missing)
        return true;
    unreadable(k, name, read);
    return false;
}

// Takes the saves' lock to store a file there: false, with the file's line said, when
// it cannot be had.
bool lockToStore(const Keeping& k, const char* name)
{
    int error = 0;
    if (lockDirectory(k.saves, error))
        return true;
    std::string path = pathIn(k.saves, name);
    reportFailure(path, "cannot store " + path + ": " + lockProblem(error));
    return false;
}

int storeKept(const Keeping& k, const char* name, const std::string& bytes)
{
    if (!lockToStore(k, name))
        return 0;
    int stored = mayReplace(k, name) && storeFile(k.saves, name, bytes);
    unlockDirectory(k.saves);
    return stored;
}

// A kept file read and decoded (decodeOptions, decodeStatistics, decodeMatch): Good with
// what it holds in decoded, else Missing, or Unreadable or Replaceable with its line said.
template <typename Decoded>
Found readKeptFile(const Keeping& k, const char* name, size_t cap, Decoded (*decode)(const std::string&, bool),
                   Decoded& decoded)
{
    FileRead read = readKept(k, name, cap);
    if (read.status == ReadStatus::Missing)
        return Found::Missing;
    if (read.status != ReadStatus::Read)
        return unreadable(k, name, read);
    decoded = decode(read.bytes, read.cut);
    if (decoded.verdict != FileVerdict::Good)
        return passOver(k, name, decoded.verdict, decoded.why);
    return Found::Good;
}

Found readStatisticsFile(const Keeping& k, Statistics& statistics)
{
    StatisticsRead decoded;
    Found found = readKeptFile(k, StatisticsFile, StatisticsFileCap, decodeStatistics, decoded);
    statistics = found == Found::Good ? decoded.statistics : Statistics{};
    return found;
}

// A statistics file about to be replaced though it could not be used is kept aside
// first ("statistics.damaged"), so that the figures it held are not lost.
void keepAside(const Keeping& k, const char* name)
{
    std::string keptAs;
    int error = 0;
    if (keepDamagedCopy(k.saves, name, keptAs, error) == 0) {
        std::string path = pathIn(k.saves, name);
        reportFailure(path, "cannot keep " + path + " aside before it is replaced: " + std::strerror(error));
    }
}

void countWaiting(Statistics& statistics, const std::vector<MatchResult>& waiting)
{
    for (const MatchResult& result : waiting)
        countResult(statistics, result);  // a match counted already counts nothing
}

void countMatch(Session& session, const MatchResult& result)
{
    session.keeping.waiting.push_back(result);
    storeWaitingResults(session);
}

// A match counted is removed from the card once its result is stored. While the result
// waits in memory (the statistics could not be stored), the match stays: should the run
// end before the result is stored, the next one offers the match again; once the result
// is stored, the file goes (on a later pass when the card refuses it now, or at the next
// start, where it names a match counted already).
void forgetStoredMatch(Keeping& k)
{
    k.staleMatchFile = false;
    if (keepsFiles(k) && mayReplace(k, MatchFile))  // one that cannot be read is left as it is
        k.staleMatchFile = !k.waiting.empty() || !removeStoredFile(k.saves, MatchFile);
}

size_t recordSize(const MatchRecord& record)
{
    size_t size = record.hands.size();
    for (const HandRecord& hand : record.hands)
        size += hand.events.size();
    return size;
}

// Stores the unfinished match (the one in play, or the one left for the title) when the
// file holds less of its record than memory does.
void storeUnfinishedMatch(Keeping& k, const SavedMatch& match)
{
    size_t size = recordSize(match.record);
    if (size == k.storedSize)
        return;
    std::string bytes = encodeMatch(match.id, match.options, match.state, match.record);
    if (bytes.empty()) {
        std::string path = pathIn(k.saves, MatchFile);
        reportFailure(path, "cannot store " + path + ": the match is longer than its file may be");
        return;
    }
    if (storeKept(k, MatchFile, bytes)) {
        k.storedSize = size;
        k.staleMatchFile = false;
    }
}

void storeOptions(Keeping& k)
{
    k.optionsWaiting = keepsFiles(k) && !storeKept(k, OptionsFile, encodeOptions(k.options));
}

void readOptions(Session& session)
{
    Keeping& k = session.keeping;
    OptionsRead decoded;
    if (readKeptFile(k, OptionsFile, OptionsFileCap, decodeOptions, decoded) != Found::Good)
        return;
    k.options = decoded.options;
    applyOptions(k.options, session.game.settings);
    session.presentation.speed = k.options.speed;
    session.presentation.coach = k.options.coach;
    session.presentation.motion = k.options.motion == 1;
}

// The match file at start-up: offered when it holds an unfinished match not counted yet.
void inspectStoredMatch(Session& session)
{
    Keeping& k = session.keeping;
    MatchRead decoded;
    if (readKeptFile(k, MatchFile, MatchFileCap, decodeMatch, decoded) != Found::Good)
        return;
    const SavedMatch& match = decoded.match;
    bool counted = wasCounted(k.statistics, match.id);
    if (!counted && match.ended)
        countMatch(session, resultOf(match.record, match.id, false));
    if (counted || match.ended) {
        forgetStoredMatch(k);  // once its result is stored
        return;
    }
    k.left = match;
    k.unfinished = true;
    k.offered = true;
    k.storedSize = recordSize(match.record);  // the file holds it all: nothing to store again
}

}  // namespace

void openKeeping(Session& session)
{
    Keeping& k = session.keeping;
    if (!expOpenSavesDirectory(k.saves)) {
        if (expIsSignedIn())
            reportFailure(k.saves.path, "cannot open " + k.saves.path + ": " + std::strerror(k.saves.error) +
                                            "; the options, statistics and unfinished match are not kept");
        return;
    }
    holdKeeping(k);
    readOptions(session);
    readStatisticsFile(k, k.statistics);
    if (k.guest)
        return;  // the other copy's match and leftovers are its own
    removeLeftoverTemporaries(k.saves);
    inspectStoredMatch(session);
}

void closeKeeping(Keeping& keeping)
{
    if (keeping.keeperLock >= 0)
        close(keeping.keeperLock);  // and the lock with it
    keeping.keeperLock = -1;
    keeping.guest = false;
    closeDirectory(keeping.saves);
}

void keepNewMatch(Session& session)
{
    Keeping& k = session.keeping;
    abandonMatch(session);
    k.options.speed = session.presentation.speed;
    k.options.coach = session.presentation.coach;
    k.options.motion = session.presentation.motion ? 1 : 0;
    k.options = optionsOf(session.game.settings, k.options);
    storeOptions(k);
    k.playing = true;
    k.matchId = newMatchId();
    k.storedSize = 0;
}

void keepLanguageChoice(Session& session, int language)
{
    Keeping& k = session.keeping;
    k.options.speed = session.presentation.speed;
    k.options = optionsOf(session.game.settings, k.options);
    k.options.language = language;
    storeOptions(k);
}

void keepMatch(Session& session)
{
    Keeping& k = session.keeping;
    if (!k.playing || !keepsFiles(k))
        return;
    storeWaitingResults(session);  // results the card refused before, tried again
    if (recordSize(session.record) != k.storedSize)
        storeUnfinishedMatch(k, SavedMatch{k.matchId, k.options, session.game, session.record, false});
}

void keepDecidedMatch(Session& session)
{
    Keeping& k = session.keeping;
    if (!k.playing)
        return;
    k.playing = false;
    countMatch(session, resultOf(session.record, k.matchId, false));
    forgetStoredMatch(k);
    k.unfinished = false;
    k.offered = false;
}

void keepLeftMatch(Session& session)
{
    Keeping& k = session.keeping;
    if (!k.playing)
        return;
    keepMatch(session);  // what the last store could not take, once more
    k.playing = false;
    k.left = SavedMatch{k.matchId, k.options, session.game, session.record, false};
    k.unfinished = true;
    k.offered = keepsFiles(k) && k.storedSize != 0;  // else once a later pass stores it
}

void abandonMatch(Session& session)
{
    Keeping& k = session.keeping;
    keepLeftMatch(session);
    if (!k.unfinished)
        return;
    countMatch(session, resultOf(k.left.record, k.left.id, true));
    forgetStoredMatch(k);
    k.unfinished = false;
    k.offered = false;
    k.left = SavedMatch{};
}

bool takeOfferedMatch(Session& session)
{
    Keeping& k = session.keeping;
    if (!k.offered)
        return false;
    session.game = k.left.state;
    session.record = k.left.record;
    int language = k.options.language;  // the language is the player's, not the match's
    int coach = session.presentation.coach;  // and so is the coach
    k.options = k.left.options;
    k.options.language = language;
    k.options.coach = coach;
    session.presentation.speed = k.options.speed;  // the pace it was played at
    k.options.motion = session.presentation.motion ? 1 : 0;  // not the match's: the player's now
    k.matchId = k.left.id;
    k.playing = true;
    k.storedSize = 0;  // stored again at the next move (the file may lag behind)
    k.unfinished = false;
    k.offered = false;
    k.left = SavedMatch{};
    return true;
}

void refreshStatistics(Session& session)
{
    Keeping& k = session.keeping;
    Statistics stored;
    if (k.saves.fd >= 0 && readStatisticsFile(k, stored) != Found::Unreadable)
        k.statistics = stored;  // a copy that keeps nothing shows the keeper's figures and its own
}

Statistics shownStatistics(const Keeping& keeping)
{
    Statistics shown = keeping.statistics;
    countWaiting(shown, keeping.waiting);
    return shown;
}

void storeWaitingResults(Session& session)
{
    Keeping& k = session.keeping;
    if (k.waiting.empty() || k.guest)
        return;  // another copy keeps the file: this run's results stay in memory
    if (!keepsFiles(k)) {
        countWaiting(k.statistics, k.waiting);
        k.waiting.clear();
        return;
    }
    if (!lockToStore(k, StatisticsFile))
        return;
    Statistics stored;
    Found found = readStatisticsFile(k, stored);
    if (found != Found::Unreadable) {
        k.statistics = stored;
        if (found == Found::Replaceable)
            keepAside(k, StatisticsFile);
        countWaiting(stored, k.waiting);
        if (storeFile(k.saves, StatisticsFile, encodeStatistics(stored))) {
            k.statistics = stored;
            k.waiting.clear();
        }
    }
    unlockDirectory(k.saves);
}

void storeWhatWaits(Session& session)
{
    Keeping& k = session.keeping;
    if (keepsFiles(k) && storeDue(k.saves)) {
        storeWaitingResults(session);
        if (k.playing)
            keepMatch(session);
        else if (k.unfinished)
            storeUnfinishedMatch(k, k.left);
        if (!k.playing && k.unfinished && k.storedSize != 0)
            k.offered = true;
        if (k.staleMatchFile && !k.playing && !k.unfinished)
            forgetStoredMatch(k);
        if (k.optionsWaiting)
            storeOptions(k);
    }
    expStoreWaiting();
}

void keepBeforeTheEnd(Session& session)
{
    Keeping& k = session.keeping;
    storeWhatWaits(session);  // under the end's PatientStores: tried whatever the waits
    size_t waiting = k.waiting.size();
    if (waiting != 0)
        std::fprintf(stderr, "morlavia: the statistics of %zu match%s of this run are not stored in %s%s\n", waiting,
                     waiting == 1 ? "" : "es", pathIn(k.saves, StatisticsFile).c_str(),
                     k.guest ? ": another copy of the game keeps them" : "");
    const MatchRecord& unfinished = k.playing ? session.record : k.left.record;
    if (keepsFiles(k) && (k.playing || k.unfinished) && recordSize(unfinished) != k.storedSize)
        std::fprintf(stderr, "morlavia: the last moves of the unfinished match are not stored in %s\n",
                     pathIn(k.saves, MatchFile).c_str());
}

void clearStatistics(Session& session)
{
    Keeping& k = session.keeping;
    Statistics cleared;
    cleared.counted = shownStatistics(k).counted;  // a match counted before stays counted
    if (!keepsFiles(k)) {  // the figures shown (another copy's file stays as it is)
        k.statistics = cleared;
        k.waiting.clear();
        return;
    }
    if (!lockToStore(k, StatisticsFile))
        return;
    Statistics stored;
    Found found = readStatisticsFile(k, stored);
    if (found != Found::Unreadable) {
        if (k.waiting.empty() && found == Found::Good)
            cleared.counted = stored.counted;
        if (found == Found::Replaceable)
            keepAside(k, StatisticsFile);
        if (storeFile(k.saves, StatisticsFile, encodeStatistics(cleared))) {
            k.statistics = cleared;
            k.waiting.clear();
        }
    }
    unlockDirectory(k.saves);
}

uint64_t newMatchId()
{
    static uint64_t made = 0;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    uint64_t x = uint64_t(now.tv_sec) * 1000000000u + uint64_t(now.tv_nsec);
    x ^= uint64_t(getpid()) << 40;
    x += ++made * 0x9e3779b97f4a7c15u;
    // mixed, so that identities made close together differ in every digit
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9u;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebu;
    x ^= x >> 31;
    return x != 0 ? x : 1;
}
