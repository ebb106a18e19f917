// The game's own files as the program keeps them in a temporary profile: the options
// remembered for the next run; the match stored after every move and continued in the
// next run exactly where it was (game and record), playing on to the same end as the
// match that never stopped; statistics counted once per match, won, lost or abandoned;
// the statistics screen and its question; files that are missing, damaged, foreign,
// newer, or no files at all; and a run without a profile, which stores nothing.
#include <algorithm>
#include <functional>

#include "app/screens/statistics.h"
#include "storage/reports.h"
#include "tests/app/keeping_fixture.h"

TEST_F(KeepingTest, TheOptionsOfAMatchAreTheTitlesAtTheNextStart)
{
    for (bool motion : {true, false}) {
        SCOPED_TRACE(motion ? "cards that move" : "cards that jump");
        if (!motion) {  // a profile of its own
            TearDown();
            SetUp();
        }
        EXPECT_FALSE(exists(saves() + "options")) << "nothing stored before a match";
        session.presentation.speed = FastSpeed;  // the pace, the level and the motion chosen on the title
        session.presentation.motion = motion;
        session.presentation.coach = motion ? CoachByLevel : CoachOff;  // the coach set once cards jump
        game.settings.level = EasyLevel;
        beginWith(3, Complete, 11);
        // With motion on and the coach never set (a new player's) the file is as an older
        // game wrote it.
        EXPECT_EQ(readFile(saves() + "options"), std::string("morlavia options 1\nplayers 3\ntarget 11\nrules 1\n") +
                                                     "speed 2\nlevel 0\n" + (motion ? "" : "motion 0\ncoach 0\n"));
        start();  // a new run (of cards that jump, as tests start): the file decides
        EXPECT_EQ(game.settings.playerCount, 3);
        EXPECT_EQ(game.settings.targetScore, 11);
        EXPECT_EQ(game.settings.targetChoice, 0);
        EXPECT_EQ(game.settings.rules, Complete);
        EXPECT_EQ(session.presentation.speed, FastSpeed);
        EXPECT_EQ(game.settings.level, EasyLevel);
        EXPECT_EQ(session.presentation.motion, motion);
        EXPECT_EQ(session.presentation.coach, motion ? CoachByLevel : CoachOff);
    }
}

// A run closed (or killed) in the middle of a match: the next run offers it, and
// "Continuar" brings back the very game and record, which play on as the match that
// never stopped does.
TEST_F(KeepingTest, AMatchClosedMidwayContinuesInTheNextRunExactlyWhereItWas)
{
    for (int players = 2; players <= 4; ++players) {
        SCOPED_TRACE(std::to_string(players) + " players");
        start();
        beginWith(players, players == 3 ? Complete : Simple, 21);
        for (int move = 0; move < 7 + players; ++move)
            playerMoves(session);
        ASSERT_EQ(shell.screenMode, Playing);
        ASSERT_TRUE(exists(saves() + "match"));
        Session whole = session;
        SeededRandom wholeRandom = random;  // the rest of the match draws the same numbers
        whole.random = wholeRandom.source();
        whole.keeping.saves.fd = -1;  // the run that never stopped stores nothing more
        start();  // the program was closed; a new run
        ASSERT_TRUE(session.keeping.offered);
        EXPECT_EQ(shell.screenMode, Title);
        touch(ContinueButtonArea);
        ASSERT_EQ(shell.screenMode, Playing);
        EXPECT_TRUE(sameGame(game, whole.game)) << describeGame(game) << "\nnot\n" << describeGame(whole.game);
        EXPECT_EQ(recordDifference(session.record, whole.record), "");
        playToTheEnd(session);
        playToTheEnd(whole);
        EXPECT_EQ(recordDifference(session.record, whole.record), "");
        EXPECT_TRUE(sameGame(game, whole.game));
        // The review holds the player's moves of both runs, as the match that never
        // stopped does: the earlier run's found again from the record.
        ASSERT_EQ(session.review.decisions.size(), whole.review.decisions.size());
        EXPECT_GT(session.review.decisions.size(), static_cast<size_t>(7 + players));
        for (size_t i = 0; i < session.review.decisions.size(); ++i)
            EXPECT_EQ(session.review.decisions[i].move, whole.review.decisions[i].move) << "move " << i;
        EXPECT_FALSE(exists(saves() + "match")) << "a decided match is no longer kept";
        EXPECT_FALSE(session.keeping.offered);
        Figures f = figures(players, players == 3 ? Complete : Simple);
        EXPECT_EQ(f.played, 1);
        EXPECT_EQ(f.abandoned, 0);
        EXPECT_EQ(f.won, session.record.winner == 0 ? 1 : 0);
        EXPECT_EQ(f.hands, static_cast<int64_t>(session.record.hands.size()));
        start();
        EXPECT_FALSE(session.keeping.offered);
        EXPECT_EQ(figures(players, players == 3 ? Complete : Simple).played, 1) << "counted once, and kept";
    }
}

TEST_F(KeepingTest, AMatchLeftWithEscapeIsOfferedAndANewMatchAbandonsIt)
{
    beginWith(2, Simple, 31);
    playerMoves(session);
    leaveWithEscape();
    ASSERT_EQ(shell.screenMode, Title);
    EXPECT_TRUE(session.keeping.offered);
    GameState left = game;
    press(SDLK_c);
    ASSERT_EQ(shell.screenMode, Playing);
    EXPECT_TRUE(sameGame(game, left));
    settle(session);
    playerMoves(session);
    leaveWithEscape();
    std::string leftFile = readFile(saves() + "match");
    EXPECT_EQ(figures(2, Simple).played, 0);
    press(SDLK_RETURN);  // a new match: asks first
    ASSERT_EQ(shell.screenMode, Title);
    press(SDLK_RETURN);  // yes: the one left is abandoned
    ASSERT_EQ(shell.screenMode, Playing);
    settle(session);
    EXPECT_FALSE(session.keeping.offered);
    EXPECT_NE(readFile(saves() + "match"), leftFile) << "the new match's file";
    Figures f = figures(2, Simple);
    EXPECT_EQ(f.played, 1);
    EXPECT_EQ(f.abandoned, 1);
    EXPECT_EQ(f.won, 0);
    EXPECT_GE(f.hands, 0);
    start();
    EXPECT_EQ(figures(2, Simple).abandoned, 1);
    EXPECT_TRUE(session.keeping.offered) << "the new match, left by the close, waits in turn";
    abandonMatch(session);  // as a question answered yes would
    EXPECT_FALSE(session.keeping.offered);
    EXPECT_FALSE(exists(saves() + "match"));
    EXPECT_EQ(figures(2, Simple).abandoned, 2);
}

TEST_F(KeepingTest, AMatchFileWhoseResultIsCountedAlreadyIsRemovedNotOffered)
{
    beginWith(2, Simple, 31);
    playerMoves(session);
    std::string stored = readFile(saves() + "match");
    abandonMatch(session);
    ASSERT_FALSE(exists(saves() + "match"));
    writeFile(saves() + "match", stored);  // as if the run had stopped before removing it
    testing::internal::CaptureStderr();
    start();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(session.keeping.offered);
    EXPECT_FALSE(exists(saves() + "match"));
    EXPECT_EQ(figures(2, Simple).played, 1) << "counted once";
}

TEST_F(KeepingTest, TheStatisticsScreenShowsTheFiguresAndClearsThemOnlyWhenTheAnswerIsYes)
{
    beginWith(2, Simple, 11);
    playToTheEnd(session);
    ASSERT_EQ(figures(2, Simple).played, 1);
    press(SDLK_s);
    ASSERT_EQ(shell.screenMode, StatisticsScreen);
    StatisticsPage page = statisticsPageOf(session);
    EXPECT_EQ(page.values[0][0], 1) << "played";
    EXPECT_EQ(page.values[1][0] + page.values[2][0], 1) << "won or lost";
    EXPECT_TRUE(page.kept);
    // By the computer players' level: the match was at the normal level.
    press(SDLK_n);
    page = statisticsPageOf(session);
    ASSERT_TRUE(page.byLevel);
    EXPECT_EQ(page.values[0][EasyLevel], 0);
    EXPECT_EQ(page.values[0][NormalLevel], 1) << "played at Normal";
    EXPECT_EQ(page.values[0][HardLevel], 0);
    touch(StatisticsViewButton);
    EXPECT_FALSE(statisticsPageOf(session).byLevel) << "back by players and rules";
    press(SDLK_b);
    EXPECT_TRUE(statisticsPageOf(session).asking);
    press(SDLK_ESCAPE);  // no: the question goes, the screen stays
    EXPECT_FALSE(statisticsPageOf(session).asking);
    EXPECT_EQ(shell.screenMode, StatisticsScreen);
    touch(ClearButtonArea);
    touch(ClearNoArea);
    EXPECT_EQ(figures(2, Simple).played, 1);
    touch(ClearButtonArea);
    touch(ClearYesArea);
    EXPECT_EQ(figures(2, Simple).played, 0);
    StatisticsRead cleared = decodeStatistics(readFile(saves() + "statistics"), false);
    ASSERT_EQ(cleared.verdict, FileVerdict::Good);
    EXPECT_EQ(cleared.statistics.tables[0].played, 0);
    EXPECT_EQ(cleared.statistics.counted.size(), 1u) << "the match counted stays counted";
    touch(BackButtonArea);
    EXPECT_EQ(shell.screenMode, Title);
    touch(StatisticsButtonArea);
    EXPECT_EQ(shell.screenMode, StatisticsScreen);
    press(SDLK_ESCAPE);
    EXPECT_EQ(shell.screenMode, Title);
}

TEST_F(KeepingTest, WithoutAProfileNothingIsStoredAndTheRunsMatchesAreCounted)
{
    start(false);
    EXPECT_LT(session.keeping.saves.fd, 0);
    beginWith(3, Simple, 11);
    playerMoves(session);
    leaveWithEscape();
    EXPECT_FALSE(session.keeping.offered) << "nothing to continue from";
    press(SDLK_c);
    EXPECT_EQ(shell.screenMode, Title);
    touch(PlayTouchArea);
    settle(session);
    playToTheEnd(session);
    Figures f = figures(3, Simple);
    EXPECT_EQ(f.played, 2);
    EXPECT_EQ(f.abandoned, 1);
    EXPECT_FALSE(statisticsPageOf(session).kept);
    EXPECT_FALSE(exists(base + "none"));
    EXPECT_FALSE(exists(saves() + "options")) << "the profile of the run before is not touched";
    EXPECT_FALSE(exists(saves() + "match"));
    EXPECT_FALSE(exists(saves() + "statistics"));
}

namespace {

struct Planted {
    const char* what;
    std::function<void(const std::string& path)> plant;
    bool replaced;  // the next store replaces it (else it is left as it is)
    const char* said;  // words of the one line on stderr
};

}  // namespace

// Each of the three files spoiled in every way: passed over with one line, and replaced
// at the next store when it is a file that was read; left as it is when it is no file or
// cannot be read. Play goes on all the same.
TEST_F(KeepingTest, SpoiledFilesArePassedOverWithOneLineAndReplacedWhenTheyWereRead)
{
    const std::string outside = base + "outside";
    writeFile(outside, "keep me");
    const Planted kinds[] = {
        {"damaged", [](const std::string& p) { writeFile(p, "morlavia x 1\n"); }, true, "ignoring"},
        {"cut short", [](const std::string& p) { writeFile(p, "morlavia"); }, true, "damaged"},
        {"another program's", [](const std::string& p) { writeFile(p, "[settings]\nsound=on\n"); }, true,
         "not a file this game wrote"},
        {"a newer version's",
         [](const std::string& p) { writeFile(p, "morlavia " + p.substr(p.rfind('/') + 1) + " 9\n"); }, true,
         "newer version"},
        {"100 MB",
         [](const std::string& p) {
             writeFile(p, "");
             truncate(p.c_str(), 100 << 20);
         },
         true, "larger than this game ever writes"},
        {"a link", [&](const std::string& p) { symlink(outside.c_str(), p.c_str()); }, false, "symbolic link"},
        {"a link to /dev/zero", [](const std::string& p) { symlink("/dev/zero", p.c_str()); }, false, "symbolic link"},
        {"a directory", [](const std::string& p) { mkdir(p.c_str(), 0777); }, false, "a directory"},
        {"a pipe", [](const std::string& p) { mkfifo(p.c_str(), 0666); }, false, "a pipe"},
    };
    for (const char* name : {"options", "statistics", "match"})
        for (const Planted& kind : kinds) {
            std::string what = std::string(name) + " " + kind.what, path = saves() + name;
            start();
            forgetReports();
            std::system(("rm -rf '" + saves() + "'*").c_str());
            kind.plant(path);
            testing::internal::CaptureStderr();
            start();
            std::string said = testing::internal::GetCapturedStderr();
            EXPECT_NE(said.find(path), std::string::npos) << what << ": " << said;
            EXPECT_NE(said.find(kind.said), std::string::npos) << what << ": " << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << what << ": " << said;
            EXPECT_FALSE(session.keeping.offered) << what;
            EXPECT_EQ(game.settings.playerCount, 2) << what;
            // Play: a match begun stores the options and the match, one ended the statistics.
            beginWith(2, Simple, 11);
            playToTheEnd(session);
            beginWith(2, Simple, 11);
            playerMoves(session);
            struct stat status;
            ASSERT_EQ(lstat(path.c_str(), &status), 0) << what;
            if (kind.replaced) {
                EXPECT_TRUE(S_ISREG(status.st_mode)) << what;
                std::string bytes = readFile(path);
                EXPECT_EQ(bytes.compare(0, 9 + std::string(name).size(), "morlavia " + std::string(name)), 0) << what;
                EXPECT_LT(bytes.size(), 100000u) << what;
            } else {
                EXPECT_FALSE(S_ISREG(status.st_mode)) << what << ": left as it is";
            }
            if (std::string(name) == "statistics" && kind.replaced) {
                EXPECT_TRUE(exists(path + ".damaged")) << what << ": the figures it held are kept aside";
            }
            if (std::string(name) == "statistics" && !kind.replaced) {
                EXPECT_EQ(session.keeping.waiting.size(), 1u) << what << ": the decided match waits to be counted";
                testing::internal::CaptureStderr();
                keepBeforeTheEnd(session);
                std::string end = testing::internal::GetCapturedStderr();
                EXPECT_NE(end.find("the statistics of 1 match of this run are not stored"), std::string::npos)
                    << what << ": " << end;
            }
            EXPECT_EQ(readFile(outside), "keep me") << what;
        }
}

TEST_F(KeepingTest, ContinuarIsOnlyOfferedWhenAMatchWaits)
{
    touch(ContinueButtonArea);
    press(SDLK_c);
    EXPECT_EQ(shell.screenMode, Title);
    beginWith(2, Simple, 31);
    leaveWithEscape();
    ASSERT_TRUE(session.keeping.offered);
    touch(ContinueButtonArea);
    EXPECT_EQ(shell.screenMode, Playing);
}

// "Jugar" with a match kept asks first; every answer but yes keeps the match and its
// statistics as they were, and the program goes on (Escape answers, it does not leave).
TEST_F(KeepingTest, JugarWithAMatchKeptAsksAndNoKeepsIt)
{
    beginWith(2, Simple, 31);
    playerMoves(session);
    leaveWithEscape();
    ASSERT_TRUE(session.keeping.offered);
    std::string kept = readFile(saves() + "match");
    const std::function<void()> noes[] = {
        [&] { touch(LeaveNoButton); },
        [&] { touch(ExitTouchArea); },  // a touch elsewhere: not even the exit acts
        [&] { press(SDLK_ESCAPE); },
        [&] { press(SDLK_n); },
    };
    for (const auto& no : noes) {
        touch(PlayTouchArea);
        ASSERT_EQ(shell.screenMode, Title);
        ASSERT_EQ(shell.question, GiveUpKeptMatchQuestion) << "the question shows";
        no();
        EXPECT_EQ(shell.question, NoQuestion);
        EXPECT_EQ(shell.screenMode, Title);
        EXPECT_EQ(shell.quitRequested, 0);
        EXPECT_TRUE(session.keeping.offered);
        EXPECT_EQ(readFile(saves() + "match"), kept);
        EXPECT_EQ(figures(2, Simple).played, 0);
    }
    EXPECT_FALSE(exists(saves() + "statistics")) << "nothing counted";
    press(SDLK_RETURN);
    ASSERT_EQ(shell.question, GiveUpKeptMatchQuestion);
    touch(LeaveYesButton);
    EXPECT_EQ(shell.screenMode, Playing);
    EXPECT_EQ(figures(2, Simple).abandoned, 1);
    leaveWithEscape();
    // Without a match kept, "Jugar" plays at once.
    abandonMatch(session);
    touch(PlayTouchArea);
    EXPECT_EQ(shell.screenMode, Playing);
}

// Any identity is a match's: one stored as 0 is offered like any other.
TEST_F(KeepingTest, AMatchFileWithIdentityZeroIsOffered)
{
    beginWith(2, Simple, 31);
    playerMoves(session);
    leaveWithEscape();
    std::string stored = readFile(saves() + "match");
    size_t id = stored.find("\nid ");
    ASSERT_NE(id, std::string::npos);
    stored.replace(id + 4, 16, std::string(16, '0'));
    writeFile(saves() + "match", stored);
    testing::internal::CaptureStderr();
    start();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(session.keeping.offered);
    abandonMatch(session);
    EXPECT_EQ(figures(2, Simple).abandoned, 1);
    start();
    EXPECT_FALSE(session.keeping.offered) << "counted once";
    EXPECT_EQ(figures(2, Simple).abandoned, 1);
}
