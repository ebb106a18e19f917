// The main loop's counts, written for the end-to-end tests when they ask for them.
#include "app/loop_counts.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

unsigned long passesRun = 0, heldStepsRun = 0, heldMilliseconds = 0;
std::string countsFile;  // empty: the counts are written nowhere

void writeLoopCounts()
{
    if (countsFile.empty())
        return;
    // The text goes to a neighbouring file first, so a reader of countsFile meets either the old
    // counts or the new ones, not half a line.
    std::string fresh = countsFile + ".new";
    int fd = open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    // Three 64-bit counts of 20 digits, two spaces, the newline and the final zero need 64 bytes.
    char text[72];
    int length = std::snprintf(text, sizeof text, "%lu %lu %lu\n", passesRun, heldStepsRun, heldMilliseconds);
    bool written = length > 0 && write(fd, text, size_t(length)) == length;
    // close comes first in the test so that the descriptor is released even after a short write;
    // any failure leaves the previous counts in place.
    if (close(fd) == 0 && written)
        std::rename(fresh.c_str(), countsFile.c_str());
}

}  // namespace

void writeLoopCountsTo(const std::string& file)
{
    countsFile = file;
}

void countPass()
{
    ++passesRun;
    writeLoopCounts();
}

void countHeldStep()
{
    ++heldStepsRun;
    writeLoopCounts();
}

void countHeldMilliseconds(unsigned long length)
{
    heldMilliseconds += length;
    writeLoopCounts();
}

LoopCounts loopCounts()
{
    return LoopCounts{passesRun, heldStepsRun, heldMilliseconds};
}
