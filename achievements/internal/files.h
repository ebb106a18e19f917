// File helpers of the achievement service: little-endian integers, bounded line reading,
// and whole-file replacement that never leaves a torn file behind.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Little-endian 32-bit integers, whatever the host's byte order.
void putInt32(unsigned char* out, int32_t value);
int32_t getInt32(const unsigned char* in);

// Reads one line: the bytes up to the next line feed (not kept) or the end of the file.
// At most `limit` bytes are stored; a longer line is cut and `tooLong` set to 1 (the rest
// of it is left unread). Returns 0 when the file is already at its end.
int readLine(FILE* file, std::string& line, size_t limit, int& tooLong);

// A text read from a file ends at its first zero byte, like every text of the service.
std::string untilZero(const std::string& bytes);

// The first line of a text file (up to its first line feed, at most 1023 bytes, ending at
// a zero byte); 0 when the file does not open.
int readFirstLine(const std::string& path, std::string& line);

// Replaces a whole file: the new content goes to a hidden temporary file in the same
// directory ("." + name + ".tmp"), which is flushed, synced and then renamed over the
// old file. Until safeCommit succeeds the old file stays as it was; on any failure the
// temporary file is removed.
struct SafeFile {
    FILE* file = nullptr;
    std::string path;
    std::string tempPath;
    int failed = 0;
};

int safeOpen(SafeFile& out, const std::string& path);
void safeWrite(SafeFile& out, const void* bytes, size_t count);
int safeCommit(SafeFile& out);
std::string tempPathFor(const std::string& path);

// Test hook: from now on, replacement writes store at most `bytes` more bytes and then
// fail, as a full card would. A negative count turns the failure off again.
void expFailWritesAfter(long bytes);
