// The kept files when the card is not the program's alone: another copy holding the
// saves' lock (as one stuck in a slow sync would) never stops the main loop, and what it
// kept back is stored on a later pass; a card whose every rename fails is tried a few
// times a minute, said once, and said again once storing works.
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>

#include <algorithm>
#include <vector>

#include "app/view.h"
#include "draw/layout.h"
#include "storage/faults.h"
#include "storage/reports.h"
#include "storage/safewrite.h"
#include "tests/app/keeping_fixture.h"

namespace {

long long fakeMilliseconds = 0;
long long fakeClock()
{
    return fakeMilliseconds;
}

int renames = 0;
int failRenames(const char* step, const std::string&)
{
    if (std::string(step) != "rename")
        return 0;
    ++renames;
    return EIO;
}

long lines(const std::string& text, const std::string& with)
{
    long count = 0;
    for (size_t at = text.find(with); at != std::string::npos; at = text.find(with, at + 1))
        ++count;
    return count;
}

// Another copy of the game holding the locks of some directories until told to let go,
// or for 3 s at most: a store that waited for a lock would get it then, and the files
// would show it.
class LockHolder {
public:
    explicit LockHolder(const std::vector<std::string>& dirs)
    {
        if (pipe(toChild_) != 0 || pipe(fromChild_) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            for (const std::string& dir : dirs)
                if (flock(open(dir.c_str(), O_RDONLY | O_DIRECTORY), LOCK_EX) != 0)
                    _exit(1);
            if (write(fromChild_[1], "h", 1) != 1)
                _exit(1);
            pollfd told{toChild_[0], POLLIN, 0};
            poll(&told, 1, 3000);
            _exit(0);
        }
        char held = 0;
        holding_ = pid_ > 0 && read(fromChild_[0], &held, 1) == 1;
    }
    ~LockHolder()
    {
        release();
    }
    bool holding() const
    {
        return holding_;
    }
    // Lets go, and waits until the other copy has ended.
    void release()
    {
        if (pid_ <= 0)
            return;
        if (write(toChild_[1], "r", 1) != 1) {
        }
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        for (int fd : {toChild_[0], toChild_[1], fromChild_[0], fromChild_[1]})
            close(fd);
    }

private:
    pid_t pid_ = -1;
    int toChild_[2] = {-1, -1}, fromChild_[2] = {-1, -1};
    bool holding_ = false;
};

class KeepingFaults : public KeepingTest {
protected:
    void SetUp() override
    {
        KeepingTest::SetUp();
        session.holdStepMs = 0;  // held screens pass at once: only the stores are looked at
        fakeMilliseconds = 1000000;
        storageSetClock(fakeClock);
    }
    void TearDown() override
    {
        storageSetStepHook(nullptr);
        storageSetClock(nullptr);
        KeepingTest::TearDown();
    }
    // One pass of the main loop's own, 1/60 s on.
    void pass()
    {
        fakeMilliseconds += 1000 / 60;
        runPass(session);
        now = std::max(now, SDL_GetTicks());  // the moves between passes go on from its time
    }
    std::string gameDirectory()
    {
        return base + "ana/velmor_morlavia/";
    }
};

}  // namespace

// Another copy holds the saves' and the achievements' locks all along: "Jugar" and the
// moves go on pass after pass with nothing stored, and a close request ends the loop in
// the pass it arrives in. Once the lock is let go, the next pass due stores the match as
// it stands, and the options.
TEST_F(KeepingFaults, AHeldLockNeverStopsTheLoopAndWhatItKeptBackIsStoredLater)
{
    LockHolder other({saves(), gameDirectory()});
    ASSERT_TRUE(other.holding());
    testing::internal::CaptureStderr();
    touch(PlayTouchArea);
    pass();
    for (int move = 0; move < 4; ++move) {
        settle(session);
        playerMoves(session);
        pass();
    }
    EXPECT_FALSE(exists(saves() + "options")) << "stored while the other copy held the lock: it waited for it";
    EXPECT_FALSE(exists(saves() + "match"));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    pass();
    EXPECT_EQ(shell.quitRequested, 1) << "the close request ends the loop after this pass";
    shell.quitRequested = 0;

    other.release();
    fakeMilliseconds += BusyRetryMs;
    pass();
    std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(exists(saves() + "match"));
    MatchRead stored = decodeMatch(readFile(saves() + "match"), false);
    ASSERT_EQ(stored.verdict, FileVerdict::Good);
    EXPECT_EQ(stored.match.record.hands.size(), session.record.hands.size());
    EXPECT_EQ(stored.match.record.hands.back().events.size(), session.record.hands.back().events.size())
        << "the match as it stands, every move kept in memory meanwhile";
    EXPECT_TRUE(exists(saves() + "options"));
    EXPECT_EQ(lines(said, "another copy of the game is storing there"), lines(said, "works again")) << said;
}

// At the end, a lock still held is waited for a moment only; what it kept back is said.
TEST_F(KeepingFaults, TheEndWaitsForAHeldLockOnlyAMomentAndSaysWhatIsNotStored)
{
    storageSetClock(nullptr);  // the end's wait runs on the real clock
    beginWith(2, Simple, 31);
    playerMoves(session);
    LockHolder other({saves()});
    ASSERT_TRUE(other.holding());
    playerMoves(session);
    testing::internal::CaptureStderr();
    {
        PatientStores end(50);
        keepBeforeTheEnd(session);
    }
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(said, "the last moves of the unfinished match are not stored in " + saves() + "match"), 1) << said;
}

// Every rename fails for a minute of play, a move every three seconds: the card is tried
// a few times, not at every pass or turn, and said once; when it works again, the next
// try stores the match and says so.
TEST_F(KeepingFaults, AFailingCardIsTriedAFewTimesAMinuteAndSaidOnceEachWay)
{
    beginWith(2, Simple, 31);
    renames = 0;
    storageSetStepHook(failRenames);
    testing::internal::CaptureStderr();
    for (int second = 0; second < 60; ++second) {
        if (second % 3 == 0 && shell.screenMode == Playing) {
            playerMoves(session);
            if (shell.screenMode == Results)
                beginWith(2, Simple, 31);
        }
        for (int step = 0; step < 60; ++step)
            pass();
    }
    storageSetStepHook(nullptr);
    std::string failing = testing::internal::GetCapturedStderr();
    EXPECT_GE(renames, 5);
    EXPECT_LE(renames, 12) << "a minute of a failing card";
    EXPECT_EQ(lines(failing, "cannot store"), 1) << failing;

    testing::internal::CaptureStderr();
    fakeMilliseconds += LongestRetryMs;
    pass();
    std::string healed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(healed, "morlavia: storing " + saves() + "match works again\n");
    MatchRead stored = decodeMatch(readFile(saves() + "match"), false);
    ASSERT_EQ(stored.verdict, FileVerdict::Good);
    EXPECT_EQ(stored.match.record.hands.back().events.size(), session.record.hands.back().events.size());
}

// The passes on the title with a match offered from the card store nothing (the file
// holds it all), and its end says nothing is missing.
TEST_F(KeepingFaults, AMatchOfferedAtStartIsNotStoredAgain)
{
    beginWith(2, Simple, 31);
    playerMoves(session);
    leaveWithEscape();
    start();
    ASSERT_TRUE(session.keeping.offered);
    storageSetStepHook([](const char* step, const std::string&) {
        renames += std::string(step) == "rename";
        return 0;
    });
    renames = 0;
    testing::internal::CaptureStderr();
    for (int step = 0; step < 120; ++step)
        pass();
    keepBeforeTheEnd(session);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(renames, 0);
}

namespace {

// How many of the title's pixels, in the warning's row, are the warning's ink.
int warningInk(Session& s)
{
    s.shell.screenMode = Title;
    drawScreen(s);
    Uint32 ink = screenColour(255, 212, 56);
    int count = 0;
    for (int y = TitleWarningY; y < TitleWarningY + 10; ++y)
        for (int x = 0; x < 320; ++x)
            count += pixelAt(x, y) == ink;
    return count;
}

}  // namespace

// Two copies on one profile, in the order that lost matches before: the first plays; the
// second starts, is told on its title that it keeps nothing, neither offers nor counts
// nor removes the first's match, and its own match (played, left, given up) touches no
// file; the first plays on and its file follows it; the next start after the first ends
// offers its match as it left it, and each match is counted once.
TEST_F(KeepingTest, TwoCopiesOnOneProfileLoseNoMatchAndCountEachOnce)
{
    beginWith(2, Simple, 31);
    playerMoves(session);
    playerMoves(session);
    EXPECT_EQ(warningInk(session), 0);
    shell.screenMode = Playing;

    Session second;
    SeededRandom secondRandom{11};
    second.random = secondRandom.source();
    testing::internal::CaptureStderr();
    openKeeping(second);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("another copy of the game keeps the statistics and the match"), std::string::npos) << said;
    ASSERT_TRUE(second.keeping.guest);
    EXPECT_FALSE(second.keeping.offered) << "the first copy's live match is not the second's to continue";
    EXPECT_GT(warningInk(second), 50) << "the title says that this copy keeps nothing";

    std::string firstsFile = readFile(saves() + "match");
    auto touchSecond = [&](const Area& a) {
        dispatchSdl(second, touchRelease(a.left + a.width / 2, a.top + a.height / 2));
    };
    touchSecond(PlayTouchArea);  // no question: nothing of its own is kept
    ASSERT_EQ(second.shell.screenMode, Playing);
    settle(second);
    playerMoves(second);
    dispatchSdl(second, keyDown(SDLK_ESCAPE));
    dispatchSdl(second, keyDown(SDLK_ESCAPE));
    EXPECT_FALSE(second.keeping.offered);
    touchSecond(PlayTouchArea);  // its own match given up: counted in its memory only
    settle(second);
    EXPECT_EQ(shownStatistics(second.keeping).tables[figureTableOf(2, Simple)].abandoned, 1);
    EXPECT_EQ(readFile(saves() + "match"), firstsFile) << "the second copy never stores the match";
    EXPECT_FALSE(exists(saves() + "statistics")) << "nor the statistics";

    settle(session);
    playerMoves(session);  // the first plays on: its file follows it
    MatchRead first = decodeMatch(readFile(saves() + "match"), false);
    ASSERT_EQ(first.verdict, FileVerdict::Good);
    EXPECT_EQ(recordDifference(first.match.record, session.record), "");
    GameState firstsGame = game;
    MatchRecord firstsRecord = session.record;

    closeKeeping(session.keeping);  // the first copy ends; the second plays on
    session.keeping = Keeping{};
    start();  // the next start
    EXPECT_FALSE(session.keeping.guest);
    ASSERT_TRUE(session.keeping.offered) << "the first copy's match, as it left it";
    touch(ContinueButtonArea);
    EXPECT_TRUE(sameGame(game, firstsGame));
    EXPECT_EQ(recordDifference(session.record, firstsRecord), "");
    playToTheEnd(session);
    Figures f = figures(2, Simple);
    EXPECT_EQ(f.played, 1) << "the first copy's match, counted once";
    EXPECT_EQ(f.abandoned, 0) << "nothing of the second copy's";
    EXPECT_FALSE(exists(saves() + "match"));

    testing::internal::CaptureStderr();
    keepBeforeTheEnd(second);
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("the statistics of 1 match of this run are not stored in " + saves() +
                        "statistics: another copy of the game keeps them"),
              std::string::npos)
        << said;
    closeKeeping(second.keeping);
    start();
    EXPECT_EQ(figures(2, Simple).played, 1) << "and nothing skipped or added at the next start";
    EXPECT_FALSE(session.keeping.offered);
}
