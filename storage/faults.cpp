// The test hooks of storage: a step hook, a read hook and a write budget.
#include "storage/faults.h"

#include <cerrno>

namespace {

StepHook stepHook = nullptr;
ReadHook readHook = nullptr;
long writeBudget = -1;  // bytes stores may still write; negative: no limit

}  // namespace

void storageSetStepHook(StepHook hook)
{
    stepHook = hook;
}

void storageSetReadHook(ReadHook hook)
{
    readHook = hook;
}

void storageFailWritesAfter(long bytes)
{
    writeBudget = bytes;
}

int storageStepAllowed(const char* step, const std::string& path)
{
    const int failure = stepHook == nullptr ? 0 : stepHook(step, path);
    if (failure != 0) {
        errno = failure;
        return 0;
    }
    return 1;
}

int storageReadFault(const std::string& path)
{
    return readHook == nullptr ? 0 : readHook(path);
}

size_t storageWriteAllowance(size_t count)
{
    if (writeBudget < 0)
        return count;
    const size_t allowed = static_cast<size_t>(writeBudget) < count ? static_cast<size_t>(writeBudget) : count;
    writeBudget -= static_cast<long>(allowed);
    return allowed;
}
