// Shared by the achievement service's tests: a temporary base directory that the service
// is pointed at, a fixture that resets the service around every test, and file helpers.
#pragma once

#include "achievements/internal/files.h"
#include "achievements/internal/notifier.h"
#include "achievements/internal/service.h"
#include "achievements/storing.h"
#include "storage/faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline Bytes readBytes(const std::string& path)
{
    const std::string text = readFile(path);
    return Bytes(text.begin(), text.end());
}

inline void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

inline void writeBytes(const std::string& path, const Bytes& content)
{
    writeFile(path, std::string(content.begin(), content.end()));
}

inline bool exists(const std::string& path)
{
    return std::filesystem::exists(path);
}

// Little-endian 32-bit integers, as the service's binary files hold them.
inline Bytes le32(std::initializer_list<int32_t> values)
{
    Bytes out;
    for (int32_t value : values) {
        const uint32_t bits = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<unsigned char>(bits >> shift));
    }
    return out;
}

// Names of the files in a directory, hidden temporary files included.
inline std::vector<std::string> listDir(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A clock the test moves: the waits after a failed store (storage/reports.h) are counted
// on it once useTestClock has been called.
inline long long testMilliseconds = 0;
inline long long testClock()
{
    return testMilliseconds;
}
inline void useTestClock()
{
    testMilliseconds = 1000000;
    storageSetClock(testClock);
}
// The test clock moved past any wait after a failed store.
inline void waitOutTheCard()
{
    testMilliseconds += LongestRetryMs;
}

// Writes never fail, reads never fail, and the clock is the real one.
inline void resetStorageHooks()
{
    storageFailWritesAfter(-1);
    storageSetStepHook(nullptr);
    storageSetReadHook(nullptr);
    storageSetClock(nullptr);
}

// The number of lines in what a test captured from stderr.
inline long lineCount(const std::string& text)
{
    return std::count(text.begin(), text.end(), '\n');
}

// A fresh temporary base directory for every test, with the service and the overlay back
// in their start-up state; writes never fail unless a test asks for it.
class ExpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/morlavia-exp-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        base = root + "/";
        expResetState();
        notifierReset();
        resetStorageHooks();
        expSetBaseDir(base);
    }

    void TearDown() override
    {
        resetStorageHooks();
        notifierReset();
        expResetState();
        std::filesystem::remove_all(root);
    }

    // The active user `user` with the given "exp.cfg"; returns the user directory.
    std::string makeProfile(const std::string& cfg = "lang=Spanish\nname=Ann Lee\n", const std::string& user = "ann")
    {
        writeFile(base + "activeexp", user + "\n");
        std::filesystem::create_directory(base + user);
        writeFile(base + user + "/exp.cfg", cfg);
        return base + user + "/";
    }

    // Signs in as the game "Card Game" by "Ann Lee" for a profile made with makeProfile.
    int signIn()
    {
        return expSignIn("Ann Lee", "Card Game");
    }

    std::string gameDir() const
    {
        return base + "ann/annlee_cardgame/";
    }

    std::string root;
    std::string base;
};
