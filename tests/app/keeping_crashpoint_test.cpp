// Crash points of the game's own files: a run that begins a match, plays, leaves it,
// continues it, abandons it for a new one, plays that one to its end and clears the
// statistics is stopped (as by a kill) or sees one step fail (as on a card that refuses
// it) at every step that changes the card, in turn. After each, every file is the version
// before or after the call that was cut short (or as a store of it left it on the way),
// never torn; the next run reads every file
// without a word, and each match is counted once: never twice, and a result not stored
// yet leaves its match to be played on.
#include <dirent.h>
#include <sys/wait.h>

#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <set>

#include "app/screens/statistics.h"
#include "storage/faults.h"
#include "tests/app/keeping_fixture.h"
#include "tests/support/crash_points.h"

namespace {

using Files = std::map<std::string, std::string>;  // name in "saves" -> bytes

// A match's identity comes from the clock: each run's differ, so they are left out when
// files of two runs are compared.
std::string withoutIdentities(std::string bytes)
{
    for (const char* line : {"\nid ", "\ncounted "}) {
        size_t at = bytes.find(line);
        size_t end = at == std::string::npos ? at : bytes.find('\n', at + 1);
        for (at += std::strlen(line); end != std::string::npos && at + 16 <= end; at += 17)
            bytes.replace(at, 16, 16, 'x');  // every identity on the line
    }
    return bytes;
}

bool isTemporary(const std::string& name)
{
    return name.size() > 1 && name[0] == '.' && name.find(".tmp") != std::string::npos;
}

class KeepingCrashPoints : public KeepingTest {
protected:
    void SetUp() override
    {
        KeepingTest::SetUp();
        calls.push_back([this] { beginWith(2, Simple, 11); });
        for (int move = 0; move < 3; ++move)
            calls.push_back([this] { playerMoves(session); });
        calls.push_back([this] { leaveWithEscape(); });
        calls.push_back([this] {
            press(SDLK_c);
            settle(session);
        });
        calls.push_back([this] { playerMoves(session); });
        calls.push_back([this] {
            leaveWithEscape();
            game.settings.playerCount = 4;  // in pairs: a short match to 11
            press(SDLK_RETURN);  // a new match: asks first,
            press(SDLK_RETURN);  // and the one left is abandoned
            settle(session);
        });
        for (int move = 0; move < 60; ++move)  // to the new match's end
            calls.push_back([this] {
                if (shell.screenMode == Playing)
                    playerMoves(session);
            });
        calls.push_back([this] {
            if (shell.screenMode == Results)
                press(SDLK_ESCAPE);  // from the match's results back to the title
            press(SDLK_s);
            press(SDLK_b);
            press(SDLK_RETURN);  // the statistics cleared
            press(SDLK_ESCAPE);
        });
    }

    // A fresh profile and a fresh run for one crash point, the same randomness each time.
    void freshRun(const std::string& name)
    {
        useProfile(root + name + "/");
        random = SeededRandom(7);
        start();
    }

    Files files()
    {
        Files found;
        DIR* listing = opendir(saves().c_str());
        while (listing) {
            const dirent* entry = readdir(listing);
            if (!entry)
                break;
            std::string name = entry->d_name;
            if (name != "." && name != ".." && !isTemporary(name))
                found[name] = withoutIdentities(readFile(saves() + name));
        }
        if (listing)
            closedir(listing);
        return found;
    }

    bool temporariesLeft()
    {
        bool left = false;
        DIR* listing = opendir(saves().c_str());
        while (const dirent* entry = listing ? readdir(listing) : nullptr)
            left = left || isTemporary(entry->d_name);
        if (listing)
            closedir(listing);
        return left;
    }

    int64_t counted()
    {
        int64_t played = 0;
        for (const Figures& f : shownStatistics(session.keeping).tables)
            played += f.played;
        return played;
    }

    // The reference: the files and the matches counted after every call, and the steps
    // taken up to it.
    void runWhole()
    {
        freshRun("reference");
        countSteps([this] { stepVersions.push_back(files()); });  // the files as they stand
        versions.push_back(files());
        countedAfter.push_back(0);
        stepsAfter.push_back(0);
        for (const auto& call : calls) {
            call();
            versions.push_back(files());
            countedAfter.push_back(counted());
            stepsAfter.push_back(stepsCounted());
        }
        stopCounting();
    }

    size_t callOfStep(long step) const
    {
        return ::callOfStep(stepsAfter, step);
    }

    // Every file is one of the versions the call left whole: as before it, as after it, or
    // as one of its stores left it on the way (a call may store the match more than once).
    int tornFiles(size_t call, const std::string& when)
    {
        std::vector<const Files*> whole = {&versions[call - 1], &versions[call]};
        for (long step = stepsAfter[call - 1]; step < stepsAfter[call]; ++step)
            whole.push_back(&stepVersions[static_cast<size_t>(step)]);
        const Files now = files();
        std::set<std::string> names;
        for (const auto& file : now)
            names.insert(file.first);
        for (const Files* set : whole)
            for (const auto& file : *set)
                names.insert(file.first);
        int torn = 0;
        for (const std::string& name : names) {
            auto version = [&](const Files& set) {
                auto found = set.find(name);
                return found == set.end() ? std::string("(missing)") : found->second;
            };
            bool known = false;
            for (const Files* set : whole)
                known = known || version(now) == version(*set);
            if (!known) {
                ADD_FAILURE() << when << ": " << name << " is torn";
                ++torn;
            }
        }
        return torn;
    }

    // The next run: every file read without a word, no temporary left, the matches counted
    // as before or after the call cut short (never twice), and an offered match one not
    // counted yet, which can be abandoned in its turn.
    int driftInNextRun(size_t call, const std::string& when)
    {
        storageSetStepHook(nullptr);
        testing::internal::CaptureStderr();
        start();
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "") << when;
        EXPECT_FALSE(temporariesLeft()) << when;
        int64_t now = counted();
        bool agrees = now == countedAfter[call - 1] || now == countedAfter[call];
        EXPECT_TRUE(agrees) << when << ": " << now << " matches counted";
        // A result not stored yet is not lost: its match is still there to be played on.
        bool inFlight = countedAfter[call] > countedAfter[call - 1] && now < countedAfter[call];
        if (inFlight && !session.keeping.offered) {
            ADD_FAILURE() << when << ": a match's result is lost";
            agrees = false;
        }
        if (session.keeping.offered) {
            abandonMatch(session);
            EXPECT_EQ(counted(), now + 1) << when;
        }
        return agrees && said.empty() ? 0 : 1;
    }

    std::vector<std::function<void()>> calls;
    std::vector<Files> versions;  // after each call
    std::vector<Files> stepVersions;  // before each step of the reference run
    std::vector<int64_t> countedAfter;
    std::vector<long> stepsAfter;
};

}  // namespace

TEST_F(KeepingCrashPoints, EveryFileIsOldOrNewAndEachMatchIsCountedOnce)
{
    runWhole();
    const long steps = stepsAfter.back();
    ASSERT_GT(steps, 100);
    ASSERT_EQ(countedAfter.back(), 0) << "cleared at the end";
    ASSERT_EQ(countedAfter[countedAfter.size() - 2], 2) << "one match abandoned, one decided";
    int torn = 0, drift = 0;

    for (long step = 1; step <= steps; ++step) {
        const std::string when = "stopped before step " + std::to_string(step);
        freshRun("stop" + std::to_string(step));
        ASSERT_TRUE(stoppedInAChild(step, calls)) << when;
        size_t call = callOfStep(step);
        torn += tornFiles(call, when);
        drift += driftInNextRun(call, when);
        std::system(("rm -rf '" + base + "'").c_str());
    }

    for (long step = 1; step <= steps; ++step) {
        const std::string when = "step " + std::to_string(step) + " failing";
        freshRun("fail" + std::to_string(step));
        cutAtStep(step, false);
        size_t cut = callOfStep(step);
        testing::internal::CaptureStderr();
        for (size_t call = 0; call < cut; ++call)
            calls[call]();
        std::string said = testing::internal::GetCapturedStderr();
        stopCounting();
        const std::string cutStep = stepCutShort();
        torn += tornFiles(cut, when + " (" + cutStep + ")");
        if (cutStep != "sync directory") {
            EXPECT_NE(said.find("morlavia: cannot "), std::string::npos) << when << " (" << cutStep << ")";
        }
        drift += driftInNextRun(cut, when);
        std::system(("rm -rf '" + base + "'").c_str());
    }

    std::cout << "crash points of the game's files: " << steps << " stops and " << steps << " failures over "
              << calls.size() << " calls; torn files " << torn << ", runs after them amiss " << drift << "\n";
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(drift, 0);
}
