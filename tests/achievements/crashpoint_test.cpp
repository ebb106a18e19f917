// Crash points: two runs of the game's use of the service (sign-in, declarations, icons,
// unlocks), with another copy of the game storing an unlock and a sign-in between them,
// are stopped, or see one step fail, at every step that changes the card (taking the
// lock included) in turn. After each, every file is the version before or after the call that was cut
// short; the next run's sign-in leaves no temporary file and a summary that agrees with
// the records, and the game's declarations complete every file again.
#include "support.h"
#include "tests/support/crash_points.h"

#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;  // "game/NAME" or "user/NAME" -> bytes

bool isTemporary(const std::string& name)
{
    return name.size() > 1 && name[0] == '.' && name.find(".tmp") != std::string::npos;
}

Bytes iconBitmap()
{
    Bytes bytes(24 * 24 * 3 + 54, 0x21);
    const Bytes size = le32({24, 24});
    std::copy(size.begin(), size.end(), bytes.begin() + 18);
    return bytes;
}

// The summary's four item counters as the records of "exp.dat" give them.
Bytes countersOf(const Bytes& records)
{
    int32_t items = 0, unlocked = 0, points = 0, unlockedPoints = 0;
    for (size_t at = 0; at + 16 <= records.size(); at += 16) {
        const int32_t value = getInt32(records.data() + at + 4);
        ++items;
        points += value;
        if (getInt32(records.data() + at + 12) != 0) {
            ++unlocked;
            unlockedPoints += value;
        }
    }
    return le32({unlocked, items, unlockedPoints, points});
}

class CrashPoints : public ExpTest {
protected:
    void SetUp() override
    {
        ExpTest::SetUp();
        // Hundreds of profiles, each synced many times: in memory when the machine has a
        // RAM-backed directory, so that the syncs cost nothing.
        char pattern[] = "/dev/shm/morlavia-crash-XXXXXX";
        profiles = mkdtemp(pattern) != nullptr ? std::string(pattern) : root;
        icon = root + "/icon.bmp";
        writeBytes(icon, iconBitmap());
        const std::vector<std::function<void()>> declarations = {
            [] { expRegisterItem(1, 10, 0); },
            [] { expRegisterItem(2, 20, 0); },
            [] { expRegisterItem(3, 30, 0); },
            [] { expRegisterItem(4, 40, 0); },
            [] { expDescribe(1, "Uno", "El primero.", "Spanish"); },
            [] { expDescribe(2, "Dos", "El segundo.", "Spanish"); },
            [] { expDescribe(3, "Tres", "El tercero.", "Spanish"); },
            [] { expDescribe(4, "Cuatro", "El cuarto.", "Spanish"); },
            [this] { expSetIcon(1, icon.c_str()); },
            [this] { expSetIcon(2, icon.c_str()); },
            [this] { expSetGameIcon(icon.c_str()); },
        };
        run.push_back([this] { signIn(); });
        run.insert(run.end(), declarations.begin(), declarations.end());
        run.push_back([] { expUnlock(2); });
        run.push_back([] { expUnlock(4); });
        run.push_back([this] {
            expResetState();
            expSetBaseDir(base);
            signIn();
        });
        run.push_back([this] { anotherCopyUnlocksThree(); });
        run.insert(run.end(), declarations.begin(), declarations.end());
        run.push_back([] { expUnlock(1); });
        run.push_back([] { expUnlock(3); });
        nextRun = declarations;
    }

    void TearDown() override
    {
        if (profiles != root)
            fs::remove_all(profiles);
        ExpTest::TearDown();
    }

    // Another copy of the game on the same profile signs in and unlocks achievement 3,
    // storing both files whole; the stores that follow must keep what it stored.
    void anotherCopyUnlocksThree()
    {
        Bytes records = readBytes(gameDir() + "exp.dat");
        for (size_t at = 0; at + 16 <= records.size(); at += 16)
            if (getInt32(records.data() + at) == 3)
                records[at + 12] = 1;
        const Bytes summary = readBytes(gameDir() + "exp.summary");
        Bytes counters = countersOf(records);
        const Bytes signIns = le32({summary.size() == 20 ? getInt32(summary.data() + 16) + 1 : 1});
        counters.insert(counters.end(), signIns.begin(), signIns.end());
        writeBytes(gameDir() + "exp.dat", records);
        writeBytes(gameDir() + "exp.summary", counters);
    }

    // A fresh profile of its own for one crash point.
    void freshProfile(const std::string& name)
    {
        base = profiles + "/" + name + "/";
        fs::create_directories(base);
        expResetState();
        expSetBaseDir(base);
        makeProfile();
    }

    Files files()
    {
        Files found;
        for (const char* part : {"game", "user"}) {
            const std::string dir = std::string(part) == "game" ? gameDir() : base + "ann/";
            if (!fs::is_directory(dir))
                continue;
            for (const auto& entry : fs::directory_iterator(dir))
                if (entry.is_regular_file() && !isTemporary(entry.path().filename().string()))
                    found[std::string(part) + "/" + entry.path().filename().string()] = readFile(entry.path().string());
        }
        return found;
    }

    std::vector<std::string> temporaries()
    {
        std::vector<std::string> names;
        if (fs::is_directory(gameDir()))
            for (const std::string& name : listDir(gameDir()))
                if (isTemporary(name))
                    names.push_back(name);
        return names;
    }

    // The reference: the files after every call, and the steps taken up to it.
    void runWhole()
    {
        freshProfile("reference");
        countSteps();
        versions.push_back(files());
        stepsAfter.push_back(0);
        for (const auto& call : run) {
            call();
            versions.push_back(files());
            stepsAfter.push_back(stepsCounted());
        }
        stopCounting();
    }

    // The call during which step `step` runs.
    size_t callOfStep(long step) const
    {
        return ::callOfStep(stepsAfter, step);
    }

    // 1 when a file is neither its version before nor after the call.
    int tornFiles(size_t call, const std::string& when)
    {
        const Files now = files();
        const Files& before = versions[call - 1];
        const Files& after = versions[call];
        std::set<std::string> names;
        for (const Files* set : {&now, &before, &after})
            for (const auto& file : *set)
                names.insert(file.first);
        int torn = 0;
        for (const std::string& name : names) {
            const auto version = [&](const Files& set) {
                const auto found = set.find(name);
                return found == set.end() ? std::string("(missing)") : found->second;
            };
            if (version(now) != version(before) && version(now) != version(after)) {
                ADD_FAILURE() << when << ": " << name << " is torn";
                ++torn;
            }
        }
        return torn;
    }

    // The next run of the game: sign-in and its declarations. 1 when anything is amiss.
    int driftAfterNextRun(const std::string& when)
    {
        storageSetStepHook(nullptr);
        expResetState();
        expSetBaseDir(base);
        testing::internal::CaptureStderr();
        const int signedIn = signIn();
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_NE(signedIn, 0) << when;
        EXPECT_EQ(errors, "") << when;
        EXPECT_TRUE(temporaries().empty()) << when;
        const Bytes records = readBytes(gameDir() + "exp.dat");
        const Bytes summary = readBytes(gameDir() + "exp.summary");
        const bool agrees = summary.size() == 20 && Bytes(summary.begin(), summary.begin() + 16) == countersOf(records);
        EXPECT_TRUE(agrees) << when;
        EXPECT_EQ(readFile(gameDir() + "exp.title"), "title=Card Game\r\nauthor=Ann Lee\r\n") << when;

        for (const auto& call : nextRun)
            call();
        EXPECT_EQ(readFile(gameDir() + "exp.lang"), "Spanish") << when;
        EXPECT_EQ(readBytes(gameDir() + "exp.desc.Spanish").size(), 4u * 128) << when;
        EXPECT_EQ(readBytes(gameDir() + "exp.dat").size(), 4u * 16) << when;
        EXPECT_EQ(readBytes(gameDir() + "exp.icon"), iconBitmap()) << when;
        return agrees ? 0 : 1;
    }

    std::string profiles;
    std::string icon;
    std::vector<std::function<void()>> run;
    std::vector<std::function<void()>> nextRun;
    std::vector<Files> versions;
    std::vector<long> stepsAfter;
};

TEST_F(CrashPoints, EveryFileIsOldOrNewAndTheNextSignInMendsTheRest)
{
    runWhole();
    const long steps = stepsAfter.back();
    ASSERT_GT(steps, 100);
    // Whole, the two runs and the other copy leave all four unlocked and three sign-ins.
    const Bytes together = le32({4, 4, 100, 100, 3});
    EXPECT_EQ(versions.back()["game/exp.summary"], std::string(together.begin(), together.end()));
    int torn = 0;
    int drift = 0;

    // Stopped at each step, as by a kill: a child process runs until it dies there.
    for (long step = 1; step <= steps; ++step) {
        const std::string when = "stopped before step " + std::to_string(step);
        freshProfile("stop" + std::to_string(step));
        ASSERT_TRUE(stoppedInAChild(step, run)) << when;
        torn += tornFiles(callOfStep(step), when);
        drift += driftAfterNextRun(when);
    }

    // Each step failing in turn, as on a card that refuses it: the call goes on.
    for (long step = 1; step <= steps; ++step) {
        const std::string when = "step " + std::to_string(step) + " failing";
        freshProfile("fail" + std::to_string(step));
        cutAtStep(step, false);
        const size_t cut = callOfStep(step);
        testing::internal::CaptureStderr();
        for (size_t call = 0; call < cut; ++call)
            run[call]();
        const std::string errors = testing::internal::GetCapturedStderr();
        stopCounting();
        const std::string cutStep = stepCutShort();
        torn += tornFiles(cut, when + " (" + cutStep + ")");
        EXPECT_TRUE(temporaries().empty()) << when;
        if (cutStep != "sync directory" && cutStep != "mkdir") {
            EXPECT_NE(errors.find("morlavia: cannot store "), std::string::npos) << when << " (" << cutStep << ")";
        }
        drift += driftAfterNextRun(when);
    }

    std::cout << "crash points: " << steps << " stops and " << steps << " failures over " << run.size()
              << " calls; torn files " << torn << ", summaries disagreeing after the next sign-in " << drift << "\n";
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(drift, 0);
}

}  // namespace
