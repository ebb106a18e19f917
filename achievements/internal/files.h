// File helpers of the achievement service: little-endian integers, line splitting, bounded
// reading of regular files, whole-file replacement that never leaves a torn file behind
// and never writes through a link, and the one stderr line for a store that failed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Little-endian 32-bit integers, whatever the host's byte order.
void putInt32(unsigned char* out, int32_t value);
int32_t getInt32(const unsigned char* in);

// A text read from a file ends at its first zero byte, like every text of the service.
std::string untilZero(const std::string& bytes);

// The first line of `bytes`: up to the first line feed (not kept) or the end, at most
// `limit` bytes (a longer line is cut), ending at a zero byte.
std::string firstLine(const std::string& bytes, size_t limit);

// Reads at most `cap` bytes of the file at `path` into `bytes`. The file is read only when
// it is a regular file reached without a symbolic link at its own name (links in the
// directories above are the caller's business); `cut` is set when it holds more than
// `cap` bytes. 0 when it does not open or is not such a file (a pipe or a device counts
// as missing and is never waited on).
enum class Links { NotFollowed, Followed };
int readCapped(const std::string& path, size_t cap, std::string& bytes, int& cut, Links links = Links::NotFollowed);

// Replaces the whole file at `path` by `bytes`: they go to a new temporary file beside it
// (created exclusively, never through a link), which is synced and renamed over the old
// file, and the directory is synced. The directory must be a real directory, not a link.
// Until the rename the old file stays as it was; on any failure the temporary file is
// removed, one line on stderr names the file and the error (once per file per run), and
// the result is 0.
int storeFile(const std::string& path, const std::string& bytes);

// Temporary files are named "." + name + ".tmp." + a unique suffix; a run killed before
// its rename leaves one behind. Removes every such file (and the ".tmp" names of earlier
// versions) directly in `dir`; directories are left alone.
std::string tempPrefixFor(const std::string& name);
void removeLeftoverTemporaries(const std::string& dir);

// Creates `path` as an empty regular file or empties an existing one in place; a link, a
// file that is not regular, or a non-empty file with other names (hard links) is left
// alone. Failures are reported like those of storeFile. 1 when the file is there, empty.
int touchEmptyFile(const std::string& path);

// Makes a directory (mode 0777 less the umask); 1 when it was made.
int makeDirectory(const std::string& path);

// What a path names, without following a link at its own name.
enum class PathKind { Missing, Directory, Link, Other };
PathKind pathKind(const std::string& path);

// One line on stderr: "morlavia: cannot store PATH: WHY", at most once per path per run.
void reportStoreFailure(const std::string& path, const char* why);
// One line on stderr for a profile that cannot be used: "morlavia: PATH: WHY".
void reportProfileProblem(const std::string& path, const char* why);
void forgetStoreReports();

// Test hooks. Every step that changes the card (making a directory; creating, writing,
// syncing, renaming or removing a file; emptying the marker) first asks the step hook,
// which may let it run (0) or make it fail (any other value, errno EIO), or stop the
// process there. `step` names the kind of step, `path` the file or directory.
using StepHook = int (*)(const char* step, const std::string& path);
void expSetStepHook(StepHook hook);
// From now on, stores write at most `bytes` more bytes and then fail with ENOSPC, as a
// full card would. A negative count turns the failure off again.
void expFailWritesAfter(long bytes);
