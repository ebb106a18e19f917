// Fault hooks for tests: every step that changes the card can be made to fail or to stop
// the process there, reads can be made to fail with a chosen error, and stores can run
// out of space as on a full card. Nothing is hooked unless a test asks.
#pragma once

#include <string>

// Every step that changes the card (making a directory; creating, writing, syncing,
// renaming, linking or removing a file; emptying the marker; taking the lock) first asks
// the step hook, which may let it run (0) or make it fail (any other value: the errno it
// fails with, EIO as from a failing card, EROFS as from a read-only one), or stop the
// process there. `step` names the kind of step, `path` the file or directory.
using StepHook = int (*)(const char* step, const std::string& path);
void storageSetStepHook(StepHook hook);

// Every read asks the read hook before it opens `path`: 0 lets it run, any other value
// is the errno it fails with (EIO as from a failing card, EACCES as from mode 000).
using ReadHook = int (*)(const std::string& path);
void storageSetReadHook(ReadHook hook);

// From now on, stores write at most `bytes` more bytes and then fail with ENOSPC, as a
// full card would. A negative count turns the failure off again (the card is freed).
void storageFailWritesAfter(long bytes);

// Used by the storage functions themselves.
int storageStepAllowed(const char* step, const std::string& path);  // 0 (errno EIO) when failed
int storageReadFault(const std::string& path);  // errno to fail with, or 0
// How many of `count` bytes a write may still put on the card.
size_t storageWriteAllowance(size_t count);
