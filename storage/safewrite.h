// The one safe way the program changes a file: a whole new version is written to a fresh
// hidden temporary beside it (created exclusively, never through a link), synced, renamed
// over the old name and the directory synced, all relative to a directory held open
// (storage/files.h), while the directory's lock is held. A run killed at any moment
// leaves the old version or the new one, and at worst a temporary that the next
// removeLeftoverTemporaries clears.
#pragma once

#include "storage/files.h"

#include <string>

// Replaces the whole of `name` in `dir` by `bytes`. 0 on any failure, with `error` set
// (errno); the old file is then untouched and no temporary is left.
int replaceFile(const Directory& dir, const std::string& name, const std::string& bytes, int& error);
// replaceFile, and a failure is said on stderr as "cannot store PATH: WHY" (rate-limited,
// storage/reports.h); 1 when stored.
int storeFile(const Directory& dir, const std::string& name, const std::string& bytes);

// Removes `name` from `dir` under the directory's lock, then syncs the directory, so that
// a file the program no longer wants (a finished match) is gone for good. Only the name
// goes: a link is removed, never followed, and a directory stays. A name already missing
// counts as removed. 0 on failure, said as those of storeFile ("cannot remove PATH: WHY").
int removeStoredFile(const Directory& dir, const std::string& name);

// Creates `name` as an empty regular file or empties an existing one in place; a link, a
// file that is not regular, or a non-empty file with other names (hard links) is left
// alone. Failures are said as those of storeFile. 1 when the file is there, empty.
int touchEmptyFile(const Directory& dir, const std::string& name);

// Keeps the file `name` as it is under the first free name of "NAME.damaged",
// "NAME.damaged.2" ... "NAME.damaged.9" (a second name of the same file where the file
// system has hard links, otherwise a copy of up to 1 MiB), so that it can be replaced
// without losing it. 1 with `keptAs` set; 2 when it is kept already (a second name of
// it exists); 0 with `error` set when it could not be kept.
int keepDamagedCopy(const Directory& dir, const std::string& name, std::string& keptAs, int& error);

// Temporary files are named "." + name + ".tmp." + a unique suffix. Removes every such
// file (and the ".tmp" names of earlier versions) directly in `dir`, holding its lock so
// that another copy's store in progress is not disturbed; directories are left alone.
std::string tempPrefixFor(const std::string& name);
void removeLeftoverTemporaries(const Directory& dir);

// The directory's lock (flock on its descriptor), shared by every copy of the program
// that stores into the same directory: held while a store or a read-merge-store runs,
// never for longer. Taken again by the same holder, it nests. It is never waited for: when
// another copy holds it, 0 at once with `error` EWOULDBLOCK, and the caller keeps what it
// meant to store for a later try (only PatientStores below waits, a bounded time). While
// the directory waits after a failed store (storage/reports.h), 0 at once too, with the
// error of that failure, and the card is not touched. A file system without locks is
// stored into without one.
int lockDirectory(const Directory& dir, int& error);
void unlockDirectory(const Directory& dir);
// "another copy of the game is storing there" for EWOULDBLOCK, else the error's text.
std::string lockProblem(int error);
// Whether a store in `dir` is tried now: false while it waits after a failed one.
bool storeDue(const Directory& dir);

// Where nothing comes after the stores (before the main loop runs, and as the program
// ends), they may wait for another copy's lock up to `budgetMs` in all, and are tried
// even while their directory waits after a failure. For as long as the record lives; one
// made while another lives waits no longer than that one.
class PatientStores {
public:
    explicit PatientStores(long long budgetMs);
    ~PatientStores();
    PatientStores(const PatientStores&) = delete;
    PatientStores& operator=(const PatientStores&) = delete;

private:
    long long before_;
};

// Opens the directory `name` directly inside `parent`, never through a link, making it
// first (mode 0700) when it is missing: one that another copy made at the same moment is
// opened all the same. 1 when open; 0 with `out.error` set.
int openOrMakeDirectoryAt(const Directory& parent, const std::string& name, Directory& out);
