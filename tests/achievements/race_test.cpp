// Two copies of the game on one profile at once: two processes start the game again and
// again; in each start both are signed in before either plays, then each earns its own
// achievements, their stores racing each other. Every unlock and every sign-in of both
// must be on the card at the end, also when both start on a fresh profile and race to
// make the game's directory.
#include "support.h"

#include "storage/safewrite.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Starts = 4;  // of each copy
constexpr int UnlocksPerStart = 3;  // of each copy
constexpr int Achievements = 2 * Starts * UnlocksPerStart;

// Waits until the other copy reached the same point.
void meetTheOtherCopy(int toOther, int fromOther)
{
    char mark = 0;
    if (write(toOther, "m", 1) != 1 || read(fromOther, &mark, 1) != 1)
        _exit(2);
}

// One copy: each start signs in and declares every achievement, waits for the other copy
// to have signed in too, then earns its own achievements one store at a time. Exits 0
// when every call went through. A store never waits for the other copy's lock while the
// game runs (it is tried again at a later pass); here each start's stores may wait for it,
// as the program's first and last stores do, so that every store is made before the
// copies meet again.
[[noreturn]] void playCopy(const std::string& base, int copy, int toOther, int fromOther)
{
    PatientStores patient(60000);
    for (int start = 0; start < Starts; ++start) {
        expResetState();
        expSetBaseDir(base);
        if (expSignIn("Ann Lee", "Card Game") == 0)
            _exit(3);
        for (unsigned number = 1; number <= Achievements; ++number)
            expRegisterItem(number, 10, 0);
        meetTheOtherCopy(toOther, fromOther);
        for (int i = 0; i < UnlocksPerStart; ++i)
            expUnlock(1 + (copy * Starts + start) * UnlocksPerStart + i);
        if (!expStorePending())
            _exit(4);
        meetTheOtherCopy(toOther, fromOther);
    }
    _exit(0);
}

class TwoCopies : public ExpTest {
protected:
    void SetUp() override
    {
        ExpTest::SetUp();
        char pattern[] = "/dev/shm/morlavia-race-XXXXXX";  // in memory when it can be
        profiles = mkdtemp(pattern) != nullptr ? std::string(pattern) : root;
        base = profiles + "/";
        makeProfile();
    }

    void TearDown() override
    {
        if (profiles != root)
            std::filesystem::remove_all(profiles);
        ExpTest::TearDown();
    }

    std::string profiles;
};

TEST_F(TwoCopies, RacingOnOneProfileLoseNoUnlockAndNoSignIn)
{
    int toSecond[2];
    int toFirst[2];
    ASSERT_EQ(pipe(toSecond), 0);
    ASSERT_EQ(pipe(toFirst), 0);
    pid_t copies[2];
    for (int copy = 0; copy < 2; ++copy) {
        copies[copy] = fork();
        ASSERT_GE(copies[copy], 0);
        if (copies[copy] == 0) {
            // Only its own ends stay open: a copy that stops early ends the other's wait.
            close(copy == 0 ? toSecond[0] : toFirst[0]);
            close(copy == 0 ? toFirst[1] : toSecond[1]);
            playCopy(base, copy, copy == 0 ? toSecond[1] : toFirst[1], copy == 0 ? toFirst[0] : toSecond[0]);
        }
    }
    for (int fd : {toSecond[0], toSecond[1], toFirst[0], toFirst[1]})
        close(fd);
    for (pid_t copy : copies) {
        int status = 0;
        ASSERT_EQ(waitpid(copy, &status, 0), copy);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }

    const Bytes records = readBytes(gameDir() + "exp.dat");
    ASSERT_EQ(records.size(), 16u * Achievements);
    std::vector<int> locked;
    for (size_t at = 0; at < records.size(); at += 16)
        if (getInt32(records.data() + at + 12) != 1)
            locked.push_back(getInt32(records.data() + at));
    EXPECT_TRUE(locked.empty()) << locked.size() << " unlocks lost, the first of them " << locked.front();
    EXPECT_EQ(readBytes(gameDir() + "exp.summary"),
              le32({Achievements, Achievements, 10 * Achievements, 10 * Achievements, 2 * Starts}));
}

// A copy that signs in on a fresh profile for one try: it waits for the start signal,
// signs in (making the game's directory if the other copy has not yet), earns its own
// achievement and stores what waits before it ends. Exits 0 when every call went through.
[[noreturn]] void startOnFreshProfile(const std::string& base, int copy, int start)
{
    char go = 0;
    if (read(start, &go, 1) != 1)
        _exit(2);
    expResetState();
    expSetBaseDir(base);
    if (expSignIn("Ann Lee", "Card Game") == 0)
        _exit(3);
    for (unsigned number = 1; number <= 2; ++number)
        expRegisterItem(number, 10, 0);
    expUnlock(1 + copy);
    _exit(expStorePending() == 1 ? 0 : 4);
}

// Two copies started together on a profile that has no game directory yet: whichever
// makes the directory, the other uses it, and neither unlock is lost.
TEST_F(TwoCopies, StartedTogetherOnAFreshProfileLoseNoUnlock)
{
    constexpr int Tries = 30;
    int lost = 0;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        std::filesystem::remove_all(base + "ann/annlee_cardgame");
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        pid_t copies[2];
        for (int copy = 0; copy < 2; ++copy) {
            copies[copy] = fork();
            ASSERT_GE(copies[copy], 0);
            if (copies[copy] == 0) {
                close(start[1]);
                startOnFreshProfile(base, copy, start[0]);
            }
        }
        close(start[0]);
        EXPECT_EQ(write(start[1], "gg", 2), 2);  // both go at once
        close(start[1]);
        for (pid_t copy : copies) {
            int status = 0;
            ASSERT_EQ(waitpid(copy, &status, 0), copy);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        }
        const Bytes records = readBytes(gameDir() + "exp.dat");
        lost += records != le32({1, 10, 0, 1, 2, 10, 0, 1});
    }
    EXPECT_EQ(lost, 0) << "of " << Tries << " tries";
}

// The copy that loses the race to make the game's directory: its mkdir finds the other
// copy's directory there, and it signs in to that one, "saves" and all.
TEST_F(TwoCopies, TheCopyThatLosesTheRaceToMakeTheGameDirectoryUsesIt)
{
    expSetBaseDir(base);
    storageSetStepHook([](const char* step, const std::string& path) {
        if (std::string(step) == "mkdir")
            mkdir(path.c_str(), 0700);  // the other copy's, just before this one's
        return 0;
    });
    testing::internal::CaptureStderr();
    EXPECT_EQ(signIn(), 1);
    EXPECT_EQ(expRegisterItem(1, 10, 0), 1);
    expUnlock(1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    storageSetStepHook(nullptr);
    EXPECT_EQ(readBytes(gameDir() + "exp.dat"), le32({1, 10, 0, 1}));
    EXPECT_TRUE(std::filesystem::is_directory(gameDir() + "saves"));
}

}  // namespace
