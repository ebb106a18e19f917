// File helpers of the achievement service: little-endian integers, bounded line reading,
// and whole-file replacement through a synced temporary file and rename().
#include "achievements/internal/files.h"
#include "achievements/internal/service.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

long writeBudget = -1; // bytes replacement writes may still store; negative: no limit

// Syncs the directory so that a rename survives a power cut; failures are harmless.
void syncDirectoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const int fd = open(dir.c_str(), O_RDONLY);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

size_t allowedBytes(size_t count) {
    if (writeBudget < 0)
        return count;
    const size_t allowed = static_cast<size_t>(writeBudget) < count ? static_cast<size_t>(writeBudget) : count;
    writeBudget -= static_cast<long>(allowed);
    return allowed;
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

int readLine(FILE* file, std::string& line, size_t limit, int& tooLong) {
    line.clear();
    tooLong = 0;
    int c = std::getc(file);
    if (c == EOF)
        return 0;
    while (c != EOF && c != '\n') {
        if (line.size() == limit) {
            tooLong = 1;
            return 1;
        }
        line.push_back(static_cast<char>(c));
        c = std::getc(file);
    }
    return 1;
}

std::string untilZero(const std::string& bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

int readFirstLine(const std::string& path, std::string& line) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return 0;
    std::string bytes;
    int tooLong = 0;
    readLine(file, bytes, MaxLineBytes, tooLong);
    std::fclose(file);
    line = untilZero(bytes);
    return 1;
}

std::string tempPathFor(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, nameStart) + "." + path.substr(nameStart) + ".tmp";
}

int safeOpen(SafeFile& out, const std::string& path) {
    out = SafeFile{};
    out.path = path;
    out.tempPath = tempPathFor(path);
    out.file = std::fopen(out.tempPath.c_str(), "wb");
    return out.file != nullptr;
}

void safeWrite(SafeFile& out, const void* bytes, size_t count) {
    if (out.file == nullptr || out.failed)
        return;
    const size_t allowed = allowedBytes(count);
    if (std::fwrite(bytes, 1, allowed, out.file) != allowed || allowed != count)
        out.failed = 1;
}

int safeCommit(SafeFile& out) {
    if (out.file == nullptr)
        return 0;
    int ok = !out.failed && std::fflush(out.file) == 0 && fsync(fileno(out.file)) == 0;
    ok = std::fclose(out.file) == 0 && ok;
    out.file = nullptr;
    if (ok)
        ok = std::rename(out.tempPath.c_str(), out.path.c_str()) == 0;
    if (!ok) {
        std::remove(out.tempPath.c_str());
        return 0;
    }
    syncDirectoryOf(out.path);
    return 1;
}

void expFailWritesAfter(long bytes) {
    writeBudget = bytes;
}
