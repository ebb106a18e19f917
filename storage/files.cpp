// Directories held by descriptor and bounded reads of regular files relative to them.
#include "storage/files.h"

#include "storage/faults.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISFIFO(mode))
        return "a pipe (FIFO)";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISLNK(mode))
        return "a symbolic link";
    return "not a file";
}

FileRead failed(int error)
{
    FileRead read;
    read.status = error == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    read.error = error;
    return read;
}

FileRead notRegular(const char* kind)
{
    FileRead read;
    read.status = ReadStatus::NotRegular;
    read.kind = kind;
    return read;
}

// An open that failed: when the name holds something other than a regular file (a link
// not followed, a socket, ...), that is the answer rather than the error.
FileRead openFailure(const Directory& dir, const std::string& name, Links links, int error)
{
    struct stat status;
    const int flags = links == Links::NotFollowed ? AT_SYMLINK_NOFOLLOW : 0;
    if (error != ENOENT && fstatat(dir.fd, name.c_str(), &status, flags) == 0 && !S_ISREG(status.st_mode))
        return notRegular(kindOf(status.st_mode));
    return failed(error);
}

// Reads at most cap + 1 bytes, to tell a file of exactly `cap` bytes from a longer one.
// The buffer starts at the size fstat gave (and one byte more, to see the end there) and
// grows only while the file still has bytes to give, so a small file read under a large
// cap costs its own size, not the cap's; what is kept is no larger than what was read.
FileRead readOpen(int fd, size_t cap, off_t size)
{
    constexpr size_t GrowthStep = 4096;
    const size_t limit = cap < SIZE_MAX ? cap + 1 : cap;
    const size_t expected = size > 0 && static_cast<uintmax_t>(size) < limit ? static_cast<size_t>(size) + 1 : limit;
    FileRead read;
    read.bytes.resize(expected);
    size_t got = 0;
    for (;;) {
        if (got == read.bytes.size()) {
            if (got >= limit)
                break;
            // The file grew since fstat (or says 0 and still gives bytes): read on.
            read.bytes.resize(got + std::min(limit - got, std::max(got, GrowthStep)));
        }
        const ssize_t count = ::read(fd, &read.bytes[got], read.bytes.size() - got);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return failed(errno == ENOENT ? EIO : errno);
        if (count == 0)
            break;
        got += static_cast<size_t>(count);
    }
    read.status = ReadStatus::Read;
    read.cut = got > cap;
    read.bytes.resize(got > cap ? cap : got);
    if (read.bytes.capacity() > read.bytes.size() + GrowthStep)
        read.bytes.shrink_to_fit();
    return read;
}

}  // namespace

Directory workingDirectory()
{
    Directory dir;
    dir.fd = AT_FDCWD;
    return dir;
}

std::string pathIn(const Directory& dir, const std::string& name)
{
    return dir.path + name;
}

int openDirectory(const std::string& path, Directory& out)
{
    closeDirectory(out);
    out.path = path.empty() || path.back() == '/' ? path : path + "/";
    out.fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    out.error = out.fd < 0 ? errno : 0;
    return out.fd >= 0;
}

int openDirectoryAt(const Directory& parent, const std::string& name, Directory& out)
{
    closeDirectory(out);
    out.path = pathIn(parent, name) + "/";
    if (parent.fd < 0 && parent.fd != AT_FDCWD) {
        out.error = parent.error != 0 ? parent.error : EBADF;
        return 0;
    }
    out.fd = openat(parent.fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    out.error = out.fd < 0 ? errno : 0;
    return out.fd >= 0;
}

int makeDirectoryAt(const Directory& parent, const std::string& name)
{
    if (parent.fd < 0 && parent.fd != AT_FDCWD) {
        errno = parent.error != 0 ? parent.error : EBADF;
        return 0;
    }
    return storageStepAllowed("mkdir", pathIn(parent, name)) && mkdirat(parent.fd, name.c_str(), 0777) == 0;
}

void closeDirectory(Directory& dir)
{
    if (dir.fd >= 0)
        close(dir.fd);
    dir.fd = -1;
    dir.error = 0;
}

EntryKind entryKind(const Directory& dir, const std::string& name)
{
    struct stat status;
    if (fstatat(dir.fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? EntryKind::Missing : EntryKind::Unknown;
    if (S_ISREG(status.st_mode))
        return EntryKind::Regular;
    if (S_ISDIR(status.st_mode))
        return EntryKind::Directory;
    return S_ISLNK(status.st_mode) ? EntryKind::Link : EntryKind::Other;
}

FileRead readRegularFile(const Directory& dir, const std::string& name, size_t cap, Links links)
{
    if (dir.fd < 0 && dir.fd != AT_FDCWD)
        return failed(dir.error != 0 ? dir.error : EBADF);
    if (const int fault = storageReadFault(pathIn(dir, name)))
        return failed(fault);
    const int noFollow = links == Links::NotFollowed ? O_NOFOLLOW : 0;
    const int fd = openat(dir.fd, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | noFollow);
    if (fd < 0)
        return openFailure(dir, name, links, errno);
    struct stat status;
    FileRead read;
    if (fstat(fd, &status) != 0)
        read = failed(errno);
    else if (!S_ISREG(status.st_mode))
        read = notRegular(kindOf(status.st_mode));
    else
        read = readOpen(fd, cap, status.st_size);
    close(fd);
    return read;
}

std::string readProblem(const FileRead& read)
{
    if (read.status == ReadStatus::NotRegular)
        return std::string("not a regular file but ") + read.kind;
    return std::strerror(read.error);
}
