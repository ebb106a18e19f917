// Shared by the fuzz targets: each input is handed to a reader's parser as the bytes of
// the file (no file is written or read), and a check aborts (so that libFuzzer reports
// the input) when a parser broke one of its promises.
#pragma once

#include "achievements/internal/files.h"
#include "achievements/internal/service.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)

inline std::string bytesOf(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline bool hasZeroByte(const std::string& text) {
    return text.find('\0') != std::string::npos;
}
