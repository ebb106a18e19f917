// Shared by the fuzz targets: a private temporary directory where each input is written
// as the file under test, the service reset around it, and a check that aborts (so that
// libFuzzer reports the input) when a reader broke one of its promises.
#pragma once

#include "achievements/internal/files.h"
#include "achievements/internal/service.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)

// The directory (ending in "/") that holds this process's files, made below
// MORLAVIA_FUZZ_TMP (or /tmp) and removed at exit.
inline const std::string& fuzzDir() {
    static const std::string dir = [] {
        const char* parent = std::getenv("MORLAVIA_FUZZ_TMP");
        std::string pattern = std::string(parent != nullptr ? parent : "/tmp") + "/morlavia-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        static std::string made = pattern;
        std::atexit([] { std::filesystem::remove_all(made); });
        return made + "/";
    }();
    return dir;
}

// Starts an input: the service back to its start-up state, every directory in fuzzDir.
inline void fuzzReset() {
    expResetState();
    ExpState& state = expState();
    state.baseDir = fuzzDir();
    state.userDir = fuzzDir();
    state.gameDir = fuzzDir();
}

inline void writeInput(const std::string& name, const uint8_t* data, size_t size) {
    FILE* file = std::fopen((fuzzDir() + name).c_str(), "wb");
    if (file == nullptr)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size)
        std::abort();
    std::fclose(file);
}

inline std::string readWhole(const std::string& name) {
    std::string bytes;
    FILE* file = std::fopen((fuzzDir() + name).c_str(), "rb");
    if (file == nullptr)
        return bytes;
    int c;
    while ((c = std::getc(file)) != EOF)
        bytes.push_back(static_cast<char>(c));
    std::fclose(file);
    return bytes;
}

inline bool hasZeroByte(const std::string& text) {
    return text.find('\0') != std::string::npos;
}
