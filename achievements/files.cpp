// Byte helpers of the achievement service, and its lines about files it cannot use.
#include "achievements/internal/files.h"

#include <cstring>

// Integers are moved byte by byte, texts are cut at line feeds and zero bytes, and two checks
// decide whether a stored file may be replaced. A caller hands its read result to
// readableOrMissing first, then bad contents to keepDamaged. A 0 from either means the file must
// not be overwritten.
void putInt32(unsigned char* out, int32_t value)
{
    // Unsigned bits make the shifts well defined for negatives: -2 is stored as FE FF FF FF.
    const uint32_t bits = static_cast<uint32_t>(value);
    out[0] = static_cast<unsigned char>(bits);
    out[1] = static_cast<unsigned char>(bits >> 8);
    out[2] = static_cast<unsigned char>(bits >> 16);
    out[3] = static_cast<unsigned char>(bits >> 24);
}

int32_t getInt32(const unsigned char* in)
{
    // Each byte is widened before shifting, since 0x80 << 24 would overflow a signed int.
    const uint32_t bits = static_cast<uint32_t>(in[0]) | static_cast<uint32_t>(in[1]) << 8 |
                          static_cast<uint32_t>(in[2]) << 16 | static_cast<uint32_t>(in[3]) << 24;
    return static_cast<int32_t>(bits);
}

std::string untilZero(const std::string& bytes)
{
    // Without a zero byte, find gives npos and substr keeps the whole text.
    return bytes.substr(0, bytes.find('\0'));
}

std::string firstLine(const std::string& bytes, size_t limit)
{
    const size_t end = bytes.find('\n');
    const size_t length = end == std::string::npos ? bytes.size() : end;
    // A "\r" before the line feed stays in the result.
    return untilZero(bytes.substr(0, length < limit ? length : limit));
}

void reportProfileProblem(const std::string& path, const std::string& why)
{
    std::fprintf(stderr, "morlavia: %s: %s\n", path.c_str(), why.c_str());
}

int readableOrMissing(const Directory& dir, const std::string& name, const FileRead& read)
{
    // A read cut at its cap still passes here, so callers check `cut` themselves.
    if (read.status == ReadStatus::Read || read.status == ReadStatus::Missing)
        return 1;
    const std::string path = pathIn(dir, name);
    reportFailure(path, "cannot read " + path + ": " + readProblem(read) +
                            "; it is left as it is, and this run's changes to it wait until it can be read");
    return 0;
}

int keepDamaged(const Directory& dir, const std::string& name, const char* damage)
{
    const std::string path = pathIn(dir, name);
    std::string keptAs;
    int error = 0;
    const int kept = keepDamagedCopy(dir, name, keptAs, error);
    if (kept == 2)
        return 1;  // said when it was kept
    if (kept == 0) {
        reportFailure(path, path + " is damaged (" + damage + ") and cannot be kept aside (" + std::strerror(error) +
                                "); it is left as it is");
        return 0;
    }
    // Printed directly, not through reportFailure, so each newly kept copy gets its line.
    std::fprintf(stderr, "morlavia: %s is damaged (%s); kept as %s\n", path.c_str(), damage, keptAs.c_str());
    return 1;
}
