// Byte helpers of the achievement service (little-endian integers, line splitting) and
// its one-line messages. Reading and storing files goes through storage/: bounded reads
// of regular files and whole-file replacement, relative to the directories held open
// since sign-in.
#pragma once

#include "storage/files.h"
#include "storage/reports.h"
#include "storage/safewrite.h"

#include <cstdint>
#include <cstdio>
#include <string>

// Little-endian 32-bit integers, whatever the host's byte order.
void putInt32(unsigned char* out, int32_t value);
int32_t getInt32(const unsigned char* in);

// A text read from a file ends at its first zero byte, like every text of the service.
std::string untilZero(const std::string& bytes);

// The first line of `bytes`: up to the first line feed (not kept) or the end, at most
// `limit` bytes (a longer line is cut), ending at a zero byte.
std::string firstLine(const std::string& bytes, size_t limit);

// One line on stderr for a profile that cannot be used: "morlavia: PATH: WHY".
void reportProfileProblem(const std::string& path, const std::string& why);

// A file the service reads and stores again may be replaced only when it was read or
// does not exist; otherwise the rate-limited line "cannot read PATH: WHY; ..." says that
// it is left as it is. 1 when it may be replaced.
int readableOrMissing(const Directory& dir, const std::string& name, const FileRead& read);

// Before a damaged file is replaced, it is kept aside (storage's keepDamagedCopy) and one
// line says so: "PATH is damaged (WHY); kept as NAME". 1 when it may now be replaced;
// 0 (with a rate-limited line) when it could not be kept and must stay as it is.
int keepDamaged(const Directory& dir, const std::string& name, const char* damage);
