// Stores that leave a file alone when it already holds the bytes to store.
#include "storage/unchanged.h"

#include <fcntl.h>

#include "storage/reports.h"
#include "storage/safewrite.h"

bool holdsBytes(const Directory& dir, const std::string& name, const std::string& bytes)
{
    // One byte more than the bytes, to tell a longer file from an equal one.
    const FileRead read = readRegularFile(dir, name, bytes.size() + 1, Links::NotFollowed);
    return read.status == ReadStatus::Read && read.bytes == bytes;
}

int storeIfChanged(const Directory& dir, const std::string& name, const std::string& bytes)
{
    // A file that holds the bytes needs neither the lock nor a store (a store another copy
    // makes meanwhile is as if it came after this one).
    if (holdsBytes(dir, name, bytes))
        return 1;
    // Under the lock, no other copy stores between the comparison and the store (which
    // takes the lock again, nested).
    int error = 0;
    if (!lockDirectory(dir, error)) {
        const std::string path = pathIn(dir, name);
        // As storeFile says it: a directory that could not be opened stands for its files.
        const bool noDirectory = dir.fd < 0 && dir.fd != AT_FDCWD;
        reportFailure(noDirectory ? dir.path : path, "cannot store " + path + ": " + lockProblem(error));
        return 0;
    }
    const int stored = holdsBytes(dir, name, bytes) || storeFile(dir, name, bytes);
    unlockDirectory(dir);
    return stored;
}
