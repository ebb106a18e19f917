// File helpers of the achievement service: little-endian integers, line splitting,
// bounded reads of regular files, whole-file replacement through an exclusively created
// temporary file and rename(), the empty marker, and the stderr line of a failed store.
#include "achievements/internal/files.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

long writeBudget = -1; // bytes stores may still write; negative: no limit
StepHook stepHook = nullptr;
std::set<std::string> reportedPaths;
unsigned long temporaryCounter = 0;

// Asks the test hook whether a step that changes the card may run; 0 when it fails.
int stepAllowed(const char* step, const std::string& path) {
    if (stepHook != nullptr && stepHook(step, path) != 0) {
        errno = EIO;
        return 0;
    }
    return 1;
}

struct SplitPath {
    std::string dir;  // without its final "/" ("." for none, "/" for the root)
    std::string name;
};

SplitPath splitPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1)};
}

int writeAll(int fd, const char* bytes, size_t count, const std::string& path) {
    size_t allowed = count;
    if (writeBudget >= 0 && static_cast<size_t>(writeBudget) < count)
        allowed = static_cast<size_t>(writeBudget);
    if (writeBudget >= 0)
        writeBudget -= static_cast<long>(allowed);
    size_t done = 0;
    while (done < allowed) {
        if (!stepAllowed("write", path))
            return 0;
        const ssize_t written = write(fd, bytes + done, allowed - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return 0;
        done += static_cast<size_t>(written);
    }
    if (allowed < count) {
        errno = ENOSPC;
        return 0;
    }
    return 1;
}

// Creates a new temporary file for `name` in the open directory; -1 when none could be.
int createTemporary(int dirFd, const SplitPath& target, std::string& tempName) {
    const std::string prefix = tempPrefixFor(target.name);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = prefix + std::to_string(getpid()) + "-" + std::to_string(++temporaryCounter);
        if (!stepAllowed("create", target.dir + "/" + tempName))
            return -1;
        const int fd = openat(dirFd, tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes, syncs and renames the temporary file; errno tells why when 0.
int replaceIn(int dirFd, const SplitPath& target, const std::string& path, const std::string& bytes) {
    std::string tempName;
    const int fd = createTemporary(dirFd, target, tempName);
    if (fd < 0)
        return 0;
    int ok = writeAll(fd, bytes.data(), bytes.size(), path) && stepAllowed("sync", path) && fsync(fd) == 0;
    int failure = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = 0;
        failure = errno;
    }
    if (ok) {
        if (stepAllowed("rename", path) && renameat(dirFd, tempName.c_str(), dirFd, target.name.c_str()) == 0) {
            if (stepAllowed("sync directory", target.dir))
                fsync(dirFd); // a failure here leaves one version or the other: nothing to undo
            return 1;
        }
        failure = errno;
    }
    unlinkat(dirFd, tempName.c_str(), 0);
    errno = failure;
    return 0;
}

bool isTemporaryName(const std::string& name) {
    if (name.size() < 5 || name[0] != '.')
        return false;
    const bool oldStyle = name.size() >= 4 && name.compare(name.size() - 4, 4, ".tmp") == 0;
    return oldStyle || name.find(".tmp.") != std::string::npos;
}

} // namespace

void putInt32(unsigned char* out, int32_t value) {
    const uint32_t bits = static_cast<uint32_t>(value);
    out[0] = static_cast<unsigned char>(bits);
    out[1] = static_cast<unsigned char>(bits >> 8);
    out[2] = static_cast<unsigned char>(bits >> 16);
    out[3] = static_cast<unsigned char>(bits >> 24);
}

int32_t getInt32(const unsigned char* in) {
    const uint32_t bits = static_cast<uint32_t>(in[0]) | static_cast<uint32_t>(in[1]) << 8 |
                          static_cast<uint32_t>(in[2]) << 16 | static_cast<uint32_t>(in[3]) << 24;
    return static_cast<int32_t>(bits);
}

std::string untilZero(const std::string& bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

std::string firstLine(const std::string& bytes, size_t limit) {
    const size_t end = bytes.find('\n');
    const size_t length = end == std::string::npos ? bytes.size() : end;
    return untilZero(bytes.substr(0, length < limit ? length : limit));
}

int readCapped(const std::string& path, size_t cap, std::string& bytes, int& cut, Links links) {
    bytes.clear();
    cut = 0;
    const int noFollow = links == Links::NotFollowed ? O_NOFOLLOW : 0;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | noFollow);
    if (fd < 0)
        return 0;
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return 0;
    }
    bytes.resize(cap + 1);
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t count = read(fd, &bytes[got], bytes.size() - got);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        got += static_cast<size_t>(count);
    }
    close(fd);
    cut = got > cap;
    bytes.resize(got > cap ? cap : got);
    return 1;
}

std::string tempPrefixFor(const std::string& name) {
    return "." + name + ".tmp.";
}

int storeFile(const std::string& path, const std::string& bytes) {
    const SplitPath target = splitPath(path);
    const int dirFd = open(target.dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirFd < 0) {
        reportStoreFailure(path, std::strerror(errno));
        return 0;
    }
    const int ok = replaceIn(dirFd, target, path, bytes);
    const int failure = errno;
    close(dirFd);
    if (!ok)
        reportStoreFailure(path, std::strerror(failure));
    return ok;
}

void removeLeftoverTemporaries(const std::string& dir) {
    DIR* listing = opendir(dir.c_str());
    if (listing == nullptr)
        return;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        const std::string path = dir + (dir.empty() || dir.back() == '/' ? "" : "/") + name;
        if (isTemporaryName(name) && pathKind(path) != PathKind::Directory && stepAllowed("remove", path))
            unlink(path.c_str());
    }
    closedir(listing);
}

int touchEmptyFile(const std::string& path) {
    if (!stepAllowed("create", path)) {
        reportStoreFailure(path, std::strerror(errno));
        return 0;
    }
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        reportStoreFailure(path, std::strerror(errno));
        return 0;
    }
    struct stat status;
    const char* why = nullptr;
    if (fstat(fd, &status) != 0)
        why = std::strerror(errno);
    else if (!S_ISREG(status.st_mode))
        why = "not a regular file";
    else if (status.st_size != 0 && status.st_nlink != 1)
        why = "the file has other names (hard links)";
    else if (!stepAllowed("truncate", path) || ftruncate(fd, 0) != 0)
        why = std::strerror(errno);
    close(fd);
    if (why != nullptr)
        reportStoreFailure(path, why);
    return why == nullptr;
}

int makeDirectory(const std::string& path) {
    return stepAllowed("mkdir", path) && mkdir(path.c_str(), 0777) == 0;
}

PathKind pathKind(const std::string& path) {
    std::string name = path;
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    struct stat status;
    if (lstat(name.c_str(), &status) != 0)
        return PathKind::Missing;
    if (S_ISLNK(status.st_mode))
        return PathKind::Link;
    return S_ISDIR(status.st_mode) ? PathKind::Directory : PathKind::Other;
}

void reportStoreFailure(const std::string& path, const char* why) {
    if (!reportedPaths.insert(path).second)
        return;
    std::fprintf(stderr, "morlavia: cannot store %s: %s\n", path.c_str(), why);
}

void reportProfileProblem(const std::string& path, const char* why) {
    std::fprintf(stderr, "morlavia: %s: %s\n", path.c_str(), why);
}

void forgetStoreReports() {
    reportedPaths.clear();
}

void expSetStepHook(StepHook hook) {
    stepHook = hook;
}

void expFailWritesAfter(long bytes) {
    writeBudget = bytes;
}
