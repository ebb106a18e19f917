// Whole-file replacement through an exclusively created temporary and renameat(), the
// empty marker, damaged files kept aside, leftover temporaries, the directory lock (never
// waited for on the main loop) and the directories made when missing.
#include "storage/safewrite.h"

#include "storage/durable.h"
#include "storage/faults.h"
#include "storage/reports.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr size_t DamagedCopyCap = 1 << 20;  // where a copy must stand in for a hard link
constexpr int DamagedCopies = 9;

unsigned long temporaryCounter = 0;
std::map<int, int> lockDepths;  // descriptor -> how many holders nest
int patientScopes = 0;  // PatientStores alive: stores are tried whatever their waits,
long long patientUntil = 0;  //   and locks waited for until then (storageNow)

bool mayWaitForLock()
{
    return patientScopes > 0 && storageNow() < patientUntil;
}

// Whether a store in the directory is tried now.
bool due(const Directory& dir)
{
    return patientScopes > 0 || storeDueIn(dir.path);
}

int directoryUsable(const Directory& dir, int& error)
{
    if (dir.fd >= 0 || dir.fd == AT_FDCWD)
        return 1;
    error = dir.error != 0 ? dir.error : EBADF;
    return 0;
}

int writeAll(int fd, const std::string& bytes, const std::string& path)
{
    const size_t allowed = storageWriteAllowance(bytes.size());
    size_t done = 0;
    while (done < allowed) {
        if (!storageStepAllowed("write", path))
            return 0;
        const ssize_t written = write(fd, bytes.data() + done, allowed - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return 0;
        done += static_cast<size_t>(written);
    }
    if (allowed < bytes.size()) {
        errno = ENOSPC;
        return 0;
    }
    return 1;
}

// Creates a new temporary file for `name` in the directory; -1 when none could be.
int createTemporary(const Directory& dir, const std::string& name, std::string& tempName)
{
    const std::string prefix = tempPrefixFor(name);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = prefix + std::to_string(getpid()) + "-" + std::to_string(++temporaryCounter);
        if (!storageStepAllowed("create", pathIn(dir, tempName)))
            return -1;
        const int fd = openat(dir.fd, tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

DurableHook durableHook = nullptr;

// Whether what reached the file system at path is durable: 0, or the errno it fails with.
int durableFailure(const std::string& path)
{
    return durableHook == nullptr ? 0 : durableHook(path);
}

// Writes, syncs and renames the temporary file; errno tells why when 0.
int replaceLocked(const Directory& dir, const std::string& name, const std::string& bytes)
{
    const std::string path = pathIn(dir, name);
    std::string tempName;
    const int fd = createTemporary(dir, name, tempName);
    if (fd < 0)
        return 0;
    int ok = writeAll(fd, bytes, path) && storageStepAllowed("sync", path) && fsync(fd) == 0;
    int failure = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = 0;
        failure = errno;
    }
    if (ok) {
        if (storageStepAllowed("rename", path) && renameat(dir.fd, tempName.c_str(), dir.fd, name.c_str()) == 0) {
            if (storageStepAllowed("sync directory", dir.path) && dir.fd != AT_FDCWD)
                fsync(dir.fd);  // a failure here leaves one version or the other: nothing to undo
            if (const int refused = durableFailure(path)) {
                errno = refused;  // the new version stands, but only in memory: stored again later
                return 0;
            }
            return 1;
        }
        failure = errno;
    }
    unlinkat(dir.fd, tempName.c_str(), 0);
    errno = failure;
    return 0;
}

bool isTemporaryName(const std::string& name)
{
    if (name.size() < 5 || name[0] != '.')
        return false;
    const bool oldStyle = name.compare(name.size() - 4, 4, ".tmp") == 0;
    return oldStyle || name.find(".tmp.") != std::string::npos;
}

// File systems without hard links (FAT on a memory card) answer link() so.
bool noHardLinks(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EXDEV || error == EMLINK;
}

std::string damagedName(const std::string& name, int copy)
{
    return name + ".damaged" + (copy == 1 ? std::string() : "." + std::to_string(copy));
}

// Where hard links are missing, the copy is itself stored safely.
int copyAside(const Directory& dir, const std::string& name, const std::string& target, int& error)
{
    const FileRead read = readRegularFile(dir, name, DamagedCopyCap, Links::NotFollowed);
    if (read.status != ReadStatus::Read || read.cut) {
        error = read.status == ReadStatus::Read ? EFBIG : read.status == ReadStatus::NotRegular ? EINVAL : read.error;
        return 0;
    }
    return replaceFile(dir, target, read.bytes, error);
}

void pause10ms()
{
    const timespec step{0, 10 * 1000 * 1000};
    nanosleep(&step, nullptr);
}

// Takes the flock without waiting (only PatientStores waits, in 10 ms steps, until its
// time is up); errno tells why when 0.
int takeLock(const Directory& dir, bool forStore)
{
    if (forStore && !storageStepAllowed("lock", dir.path))
        return 0;
    for (;;) {
        if (flock(dir.fd, LOCK_EX | LOCK_NB) == 0)
            return 1;
        if (errno == EINTR)
            continue;
        if (errno == ENOLCK || errno == EINVAL || errno == EOPNOTSUPP)
            return 1;  // no locks here: the store goes on without one
        if (errno != EWOULDBLOCK || !mayWaitForLock())
            return 0;
        pause10ms();
    }
}

// The lock for a store asks the step hook like every other step of a store, and is
// refused while the directory waits after a failure.
int lockFor(const Directory& dir, int& error, bool forStore)
{
    if (!directoryUsable(dir, error))
        return 0;
    if (dir.fd == AT_FDCWD)
        return 1;
    int& depth = lockDepths[dir.fd];
    if (depth == 0 && forStore && !due(dir)) {
        lockDepths.erase(dir.fd);
        error = lastStoreError(dir.path);
        errno = error;
        return 0;
    }
    if (depth == 0 && !takeLock(dir, forStore)) {
        error = errno;
        lockDepths.erase(dir.fd);
        if (forStore)
            noteStoreFailed(dir.path, error);
        errno = error;
        return 0;
    }
    ++depth;
    return 1;
}

// What a store's outcome tells of its directory: a success ends its waiting, a failure
// makes it wait longer.
int noteOutcome(const Directory& dir, int ok, int error)
{
    if (ok)
        noteStoreWorked(dir.path);
    else
        noteStoreFailed(dir.path, error);
    return ok;
}

}  // namespace

void storageSetDurableHook(DurableHook hook)
{
    durableHook = hook;
}

int lockDirectory(const Directory& dir, int& error)
{
    return lockFor(dir, error, true);
}

void unlockDirectory(const Directory& dir)
{
    const auto held = lockDepths.find(dir.fd);
    if (held == lockDepths.end())
        return;
    if (--held->second == 0) {
        flock(dir.fd, LOCK_UN);
        lockDepths.erase(held);
    }
}

std::string lockProblem(int error)
{
    if (error == EWOULDBLOCK)
        return "another copy of the game is storing there";
    return std::strerror(error);
}

int replaceFile(const Directory& dir, const std::string& name, const std::string& bytes, int& error)
{
    if (!lockDirectory(dir, error))
        return 0;
    const int ok = replaceLocked(dir, name, bytes);
    error = ok ? 0 : errno;
    unlockDirectory(dir);
    return noteOutcome(dir, ok, error);
}

// A directory that could not be opened fails every store in it alike: one line about the
// directory stands for all of them.
std::string reportKey(const Directory& dir, const std::string& path)
{
    return dir.fd < 0 && dir.fd != AT_FDCWD ? dir.path : path;
}

int storeFile(const Directory& dir, const std::string& name, const std::string& bytes)
{
    const std::string path = pathIn(dir, name);
    int error = 0;
    if (!replaceFile(dir, name, bytes, error)) {
        reportFailure(reportKey(dir, path), "cannot store " + path + ": " + lockProblem(error));
        return 0;
    }
    noteStored(path);
    return 1;
}

int removeStoredFile(const Directory& dir, const std::string& name)
{
    const std::string path = pathIn(dir, name);
    int error = 0;
    if (!lockDirectory(dir, error)) {
        reportFailure(reportKey(dir, path), "cannot remove " + path + ": " + lockProblem(error));
        return 0;
    }
    int ok = 1;
    if (!storageStepAllowed("remove", path) || (unlinkat(dir.fd, name.c_str(), 0) != 0 && errno != ENOENT)) {
        error = errno;
        ok = 0;
    } else {
        if (storageStepAllowed("sync directory", dir.path) && dir.fd != AT_FDCWD)
            fsync(dir.fd);
        if ((error = durableFailure(path)) != 0)
            ok = 0;
    }
    unlockDirectory(dir);
    noteOutcome(dir, ok, error);
    if (!ok) {
        reportFailure(path, "cannot remove " + path + ": " + std::strerror(error));
        return 0;
    }
    noteStored(path);
    return 1;
}

int touchEmptyFile(const Directory& dir, const std::string& name)
{
    const std::string path = pathIn(dir, name);
    int error = 0;
    if (!directoryUsable(dir, error)) {
        reportFailure(reportKey(dir, path), "cannot store " + path + ": " + std::strerror(error));
        return 0;
    }
    if (!due(dir)) {
        reportFailure(path, "cannot store " + path + ": " + lockProblem(lastStoreError(dir.path)));
        return 0;
    }
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int fd = storageStepAllowed("create", path) ? openat(dir.fd, name.c_str(), flags, 0666) : -1;
    if (fd < 0) {
        error = errno;
        noteStoreFailed(dir.path, error);
        reportFailure(path, "cannot store " + path + ": " + std::strerror(error));
        return 0;
    }
    struct stat status;
    std::string why;
    if (fstat(fd, &status) != 0)
        why = std::strerror(error = errno);
    else if (!S_ISREG(status.st_mode))
        why = "not a regular file";
    else if (status.st_size != 0 && status.st_nlink != 1)
        why = "the file has other names (hard links)";
    else if (!storageStepAllowed("truncate", path) || ftruncate(fd, 0) != 0)
        why = std::strerror(error = errno);
    close(fd);
    if (!why.empty()) {
        if (error != 0)  // the card failed (not a name holding something else)
            noteStoreFailed(dir.path, error);
        reportFailure(path, "cannot store " + path + ": " + why);
        return 0;
    }
    noteStoreWorked(dir.path);
    noteStored(path);
    return 1;
}

int keepDamagedCopy(const Directory& dir, const std::string& name, std::string& keptAs, int& error)
{
    if (!directoryUsable(dir, error))
        return 0;
    struct stat damaged;
    const bool known = fstatat(dir.fd, name.c_str(), &damaged, AT_SYMLINK_NOFOLLOW) == 0;
    for (int copy = 1; copy <= DamagedCopies; ++copy) {
        const std::string target = damagedName(name, copy);
        struct stat kept;
        if (fstatat(dir.fd, target.c_str(), &kept, AT_SYMLINK_NOFOLLOW) == 0) {
            if (known && kept.st_ino == damaged.st_ino && kept.st_dev == damaged.st_dev) {
                keptAs = target;  // a store that failed since left it where it was kept
                return 2;
            }
            continue;
        }
        keptAs = target;
        const bool linked = storageStepAllowed("link", pathIn(dir, target)) &&
                            linkat(dir.fd, name.c_str(), dir.fd, target.c_str(), 0) == 0;
        if (linked) {
            if (dir.fd != AT_FDCWD)
                fsync(dir.fd);
            return 1;
        }
        if (errno == EEXIST)
            continue;
        if (!noHardLinks(errno)) {
            error = errno;
            return 0;
        }
        return copyAside(dir, name, target, error);
    }
    error = EEXIST;
    return 0;
}

std::string tempPrefixFor(const std::string& name)
{
    return "." + name + ".tmp.";
}

void removeLeftoverTemporaries(const Directory& dir)
{
    int error = 0;
    if (dir.fd < 0 || !lockFor(dir, error, false))
        return;
    const int listFd = openat(dir.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = listFd < 0 ? nullptr : fdopendir(listFd);
    if (listing == nullptr && listFd >= 0)
        close(listFd);
    while (listing != nullptr) {
        const dirent* entry = readdir(listing);
        if (entry == nullptr)
            break;
        const std::string name = entry->d_name;
        if (isTemporaryName(name) && entryKind(dir, name) != EntryKind::Directory &&
            storageStepAllowed("remove", pathIn(dir, name)))
            unlinkat(dir.fd, name.c_str(), 0);
    }
    if (listing != nullptr)
        closedir(listing);
    unlockDirectory(dir);
}

bool storeDue(const Directory& dir)
{
    return due(dir);
}

PatientStores::PatientStores(long long budgetMs) : before_(patientUntil)
{
    const long long until = storageNow() + budgetMs;
    if (patientScopes == 0 || until < patientUntil)  // one inside another waits no longer than it
        patientUntil = until;
    patientScopes += 1;
}

PatientStores::~PatientStores()
{
    patientScopes -= 1;
    patientUntil = before_;
}

int openOrMakeDirectoryAt(const Directory& parent, const std::string& name, Directory& out)
{
    if (openDirectoryAt(parent, name, out) || out.error != ENOENT)
        return out.fd >= 0;
    const bool made = storageStepAllowed("mkdir", pathIn(parent, name)) && mkdirat(parent.fd, name.c_str(), 0700) == 0;
    if (!made && errno != EEXIST) {  // EEXIST: another copy made it meanwhile
        out.error = errno;
        return 0;
    }
    return openDirectoryAt(parent, name, out);
}
