// The game's achievements seen through the real service with a temporary profile: what
// start-up declares, and each report point firing at its moment of play and only there.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "achievements/internal/notifier.h"
#include "achievements/internal/service.h"
#include "app/shell.h"
#include "app/title.h"
#include "game/catalogue.h"
#include "game/computer.h"
#include "game/human.h"
#include "game/turns.h"
#include "tests/support/test_screen.h"

namespace {

// A file that is absent or cannot be opened reads as an empty string, the same as an empty file.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// the service goes on to read it.
void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Each test plays on the global shell, game, notifier and service state, with a profile directory
// of its own under /tmp. SetUp leaves a two-player match in play with an empty banner queue; a
// test then sets only the fields its moment needs, runs the real turn code and compares the banner
// numbers in order.
class CatalogueTest : public ::testing::Test {
protected:
    // Ends with a slash, because file names are appended to it directly.
    std::string base;

    void SetUp() override
    {
        openTestScreen();
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/morlavia-profile-XXXXXX";
        base = std::string(mkdtemp(pattern)) + "/";
        startService(true);
        shell.screenMode = Playing;
        game.settings.playerCount = 2;
        // Two hands of three and four table cards make the 10 cards already dealt.
        game.deck.nextCard = 10;
        game.humanDealTakes = 1;  // no clean-deal report unless a test asks for it
        // This has to follow startService, whose sign-in queues the greeting; otherwise queued()
        // would list it in front of the achievements.
        notifierState().queue.clear();  // the login greeting
    }

    void TearDown() override
    {
        // The service and notifier are global and outlive the fixture, so they are reset here as
        // well as the directory being removed.
        expResetState();
        notifierReset();
        std::system(("rm -rf '" + base + "'").c_str());
    }

    // Starts the test over with a new profile.
    void restart()
    {
        // Calling these by hand stays balanced with the test framework's own calls: the old
        // directory goes here, and the final TearDown removes the new one.
        TearDown();
        SetUp();
    }

    // A fresh run of the service: with a profile for the user "ana", or without any.
    void startService(bool withProfile)
    {
        // The profile must be on disk before registerAchievements runs, since sign-in and
        // declaration happen there. On a second call with the same base, mkdir fails harmlessly
        // and the game's own files survive, which is what makes it a second run. Passing false
        // only skips writing a profile; it does not remove one.
        expResetState();
        notifierReset();
        expSetBaseDir(base);
        if (withProfile) {
            writeFile(base + "activeexp", "ana\n");
            mkdir((base + "ana").c_str(), 0777);
            writeFile(base + "ana/exp.cfg", "lang=Spanish\nname=Ana\n");
        }
        registerAchievements();
    }

    std::string gameDir() { return base + "ana/velmor_morlavia/"; }

    // The numbers of the banners waiting, in queue order.
    std::string queued()
    {
        std::string numbers;
        for (const Notification& n : notifierState().queue)
            numbers += (numbers.empty() ? "" : " ") + std::to_string(n.number);
        return numbers;
    }

    // The numbers that "exp.dat" records as unlocked, in file order.
    std::string unlockedOnCard()
    {
        std::string data = readFile(gameDir() + "exp.dat"), numbers;
        // Records are 16 bytes, with the number at offset 0 and the unlocked flag at offset 12.
        // Both are little-endian, and the low byte is enough for numbers this small. A partial
        // record at the end is ignored.
        for (size_t at = 0; at + 16 <= data.size(); at += 16)
            if (data[at + 12] == 1)
                numbers += (numbers.empty() ? "" : " ") + std::to_string(static_cast<unsigned char>(data[at]));
        return numbers;
    }
};

} // namespace

TEST_F(CatalogueTest, AFirstRunDeclaresElevenAchievementsWorthFiveHundredPoints)
{
    // Eleven records of 16 bytes.
    EXPECT_EQ(readFile(gameDir() + "exp.dat").size(), 176u);
    std::string summary = readFile(gameDir() + "exp.summary");
    ASSERT_EQ(summary.size(), 20u);
    // Five little-endian 32-bit counters: 0 unlocked, 0x0b = 11 items, 0 points unlocked, 0x01f4 =
    // 500 points in all, 1 sign-in. The explicit length is needed because the text would otherwise
    // end at its first zero byte.
    EXPECT_EQ(summary, std::string("\0\0\0\0\x0b\0\0\0\0\0\0\0\xf4\x01\0\0\x01\0\0\0", 20));
    // Eleven records of 128 bytes.
    EXPECT_EQ(readFile(gameDir() + "exp.desc.Spanish").size(), 1408u);
    EXPECT_EQ(readFile(gameDir() + "exp.lang"), "Spanish");
    EXPECT_STREQ(expTitle(11), "100 por 100 legal.");
    EXPECT_STREQ(expDescription(4), "Has ganado dejando a tus rivales con 5 puntos o menos.");
    EXPECT_EQ(expPoints(7), 100);
    for (int number = 1; number <= 11; ++number) {
        char icon[32], copy[8];
        // The source icons are numbered with two digits and the profile's copies with three, so
        // exp01.bmp becomes 001. The bmps path is relative, so the test depends on its working
        // directory.
        std::snprintf(icon, sizeof icon, number < 10 ? "bmps/exp0%i.bmp" : "bmps/exp%i.bmp", number);
        std::snprintf(copy, sizeof copy, "%03d", number);
        EXPECT_EQ(readFile(gameDir() + copy), readFile(icon)) << copy;
    }
    EXPECT_EQ(readFile(gameDir() + "exp.icon"), readFile("bmps/exp.icon.bmp"));
}

TEST_F(CatalogueTest, ASecondRunDeclaresNothingNewAndOnlyCountsTheSignIn)
{
    // The summary is left out because its sign-in counter changes with every run.
    const char* names[] = {"exp.dat", "exp.desc.Spanish", "exp.lang", "exp.title", "001", "011", "exp.icon"};
    std::map<std::string, std::string> before;
    for (const char* name : names)
        before[name] = readFile(gameDir() + name);
    startService(true);
    EXPECT_EQ(expState().summary.itemCount, 11);
    EXPECT_EQ(expState().summary.itemPoints, 500);
    EXPECT_EQ(expState().items.size(), 11u);
    for (const char* name : names)
        EXPECT_EQ(readFile(gameDir() + name), before[name]) << name;
    // Offset 16 is the low byte of the fifth counter, the sign-ins.
    EXPECT_EQ(readFile(gameDir() + "exp.summary")[16], 2) << "second sign-in";
}

TEST_F(CatalogueTest, TheLoginGreetsTheUserByName)
{
    startService(true);
    ASSERT_EQ(notifierState().queue.size(), 1u);
    EXPECT_EQ(notifierState().queue[0].heading, "Login... Ana");
}

TEST_F(CatalogueTest, WithoutAProfileNothingIsDeclaredAndNoBannerEverShows)
{
    // SetUp has already made a profile, so it is deleted first. The star stands outside the quotes
    // for the shell to expand, which empties the base directory but keeps it.
    std::system(("rm -rf '" + base + "'*").c_str());
    startService(false);
    EXPECT_EQ(expState().signedIn, 0);
    for (int number = 1; number <= 11; ++number)
        reportAchievement(number);
    EXPECT_EQ(queued(), "");
    EXPECT_EQ(expIsUnlocked(1), 0);
}

TEST_F(CatalogueTest, AWonMatchReportsItsKindThenTheCrushingWin)
{
    // Totals are for players 0 to 2. One rival on 6 is enough to withhold number 4, as the second
    // and third rows show, and the last row is a match the human loses.
    struct Case { int players; int totals[3]; const char* reported; } cases[] = {
        {2, {12, 5, 0}, "1 4"},
        {2, {12, 6, 0}, "1"},
        {3, {31, 5, 6}, "2"},
        {3, {31, 5, 5}, "2 4"},
        {4, {12, 5, 0}, "3 4"},
        {4, {3, 12, 0}, ""},
    };
    for (const Case& c : cases) {
        // Unlocks persist in the profile, so without a new one each case would also find those of
        // the cases before it.
        restart();
        game.settings.playerCount = c.players;
        game.settings.targetScore = 11;
        game.currentPlayer = 0;
        // With all 40 cards dealt and nothing on the table, runTurns goes straight to the end of
        // the match, and the preset totals decide it.
        game.deck.nextCard = 40;
        setTable({});
        for (int p = 0; p < 3; ++p)
            game.tallies[p].total = c.totals[p];
        runTurns();
        EXPECT_EQ(shell.screenMode, Title);
        EXPECT_EQ(queued(), c.reported) << c.players << " players";
        EXPECT_EQ(unlockedOnCard(), c.reported);
    }
}

TEST_F(CatalogueTest, AHumanCaptureOfTheSevenOfCoinsCanCompleteBothSevensAndCoins)
{
    // A human capture of the seven of coins, the human's fourth seven and tenth coin.
    game.tallies[0].sevens = 3;
    // The 7 and the 8 make fifteen, and the captured card lifts sevens from 3 to 4 and coins from
    // 9 to 10 at once.
    game.tallies[0].coins = 9;
    game.currentPlayer = 0;
    setTable({card(Coins, 7)});
    setHand(0, {card(Cups, 8)});
    game.table.slots[0].selected = 1;
    game.hands[0].slots[0].selected = 1;
    resolveHumanMove();
    EXPECT_EQ(queued(), "5 6");
}

TEST_F(CatalogueTest, AComputersStealChecksTheHumansCountsBeforeItsSweep)
{
    // The human's tally already holds every seven; any take by anyone reports it.
    game.tallies[0].sevens = 4;
    game.currentPlayer = 1;
    setTable({card(Cups, 4), card(Swords, 3), card(Clubs, 8)});
    // Slot 2 holds the 8, which thus counts as the card laid last.
    game.lastLaidSlot = 2;
    setHand(1, {card(Cups, 2)});
    playComputerTurn(1);  // steals 4 + 3 + 8
    EXPECT_EQ(queued(), "5 9") << "then a sweep by player 1";
}

TEST_F(CatalogueTest, TheLastTableCardsCanCompleteTheSevens)
{
    game.tallies[0].sevens = 3;
    // The cards left on the table go to the last capturer, so the Clubs 7 becomes the human's
    // fourth seven.
    game.lastCapturer = 0;
    game.currentPlayer = 0;
    game.deck.nextCard = 40;
    setTable({card(Clubs, 7)});
    runTurns();
    EXPECT_EQ(queued(), "5");
}

TEST_F(CatalogueTest, TheDealerSweepReportsPrecozForTheHumanOnly)
{
    game.handStart = 1;
    game.currentPlayer = 1;  // the human dealt
    game.tallies[0].sevens = 3;
    // 1 + 7 + 5 + 2 = 15, so the dealer takes the whole opening table. The Swords 7 in it also
    // completes the human's sevens, reported after the sweep.
    setTable({card(Cups, 1), card(Swords, 7), card(Clubs, 5), card(Cups, 2)});
    setHand(0, {card(Coins, 2)});
    setHand(1, {card(Swords, 2)});
    runTurns();
    EXPECT_EQ(queued(), "8 5");

    restart();
    game.handStart = 1;
    game.currentPlayer = 0;  // player 1 dealt
    setTable({card(Cups, 1), card(Swords, 7), card(Clubs, 5), card(Cups, 2)});
    setHand(0, {card(Coins, 2)});
    setHand(1, {card(Swords, 2)});
    runTurns();
    EXPECT_EQ(game.tallies[1].sweeps, 1);
    EXPECT_EQ(queued(), "") << "not the human's sweep; and not player 1's sweep by play either";
}

TEST_F(CatalogueTest, EnBandejaIsAboutPlayerOneSweepingOnly)
{
    // Player 1 sweeps with a capture; all sevens and coins are tested before the sweep.
    game.tallies[0].sevens = 4;
    game.tallies[0].coins = 10;
    game.currentPlayer = 1;
    // 9 + 6 = 15 takes the only table card, which makes the capture a sweep.
    setTable({card(Swords, 9)});
    setHand(1, {card(Cups, 6)});
    playComputerTurn(1);
    EXPECT_EQ(queued(), "5 6 9");

    restart();  // player 2 of three sweeps: nothing
    game.settings.playerCount = 3;
    game.currentPlayer = 2;
    setTable({card(Swords, 9)});
    setHand(2, {card(Cups, 6)});
    playComputerTurn(2);
    EXPECT_EQ(game.tallies[2].sweeps, 1);
    EXPECT_EQ(queued(), "");
}

TEST_F(CatalogueTest, CegatoIsReportedBeforeTheDealersTouchIsHandled)
{
    game.deck.nextCard = 40;
    game.currentPlayer = 0;
    setTable({card(Cups, 3)});
    setHand(0, {card(Clubs, 10), card(Swords, 1)});
    // Player 1 is one card behind the human, as when player 1 led this deal and the human dealt
    // it.
    setHand(1, {card(Coins, 4)});
    SDL_Event release = touchRelease(5, 5);  // on no card: the report does not depend on the move
    dispatchEvent(release);
    EXPECT_EQ(queued(), "10");

    restart();  // not the last deal: no report
    // Six cards are left, enough for one more deal of three each.
    game.deck.nextCard = 34;
    game.currentPlayer = 0;
    setHand(0, {card(Clubs, 10), card(Swords, 1)});
    setHand(1, {card(Coins, 4)});
    dispatchEvent(release);
    EXPECT_EQ(queued(), "");
}

TEST_F(CatalogueTest, ADealWithoutAHumanTakeIsCleanEvenWhenTheLastCardsGoToTheHuman)
{
    // Undoes the 1 that SetUp stores to keep this report out of the other tests.
    game.humanDealTakes = 0;
    game.currentPlayer = 1;
    setHand(0, {});
    setHand(1, {});
    setTable({card(Cups, 3)});
    runTurns();  // refills, player 1 plays, back to the human
    EXPECT_EQ(queued(), "11");

    restart();  // the last deal: reported before the table goes to the human
    game.humanDealTakes = 0;
    game.lastCapturer = 0;
    game.currentPlayer = 0;
    game.deck.nextCard = 40;
    setTable({card(Cups, 3)});
    runTurns();
    EXPECT_EQ(queued(), "11");
    EXPECT_EQ(game.tallies[0].cards, 0) << "a new hand has been dealt since";
}

TEST_F(CatalogueTest, UnaManitaCountsTheHumansSweepsOverOneMatch)
{
    game.currentPlayer = 0;
    game.deck.nextCard = 40;
    game.humanMatchSweeps = 4;
    // The 4 sweeps of earlier hands and this hand's 1 are added when the hand ends, reaching five.
    game.tallies[0].sweeps = 1;
    runTurns();  // the hand of the fifth sweep ends
    EXPECT_EQ(queued(), "7");

    restart();  // a new match starts the count again
    game.humanMatchSweeps = 4;
    startMatch();
    EXPECT_EQ(game.humanMatchSweeps, 0);
    notifierState().queue.clear();
    game.currentPlayer = 0;
    game.deck.nextCard = 40;
    game.humanDealTakes = 1;
    for (Hand& hand : game.hands)
        for (Card& slot : hand.slots)
            emptySlot(slot);
    // What startMatch dealt and scored is wiped, so that the hand ends at once with exactly one
    // human sweep and the match count goes from 0 to 1.
    for (PlayerTally& t : game.tallies)
        t = PlayerTally{};
    game.tallies[0].sweeps = 1;
    runTurns();
    EXPECT_EQ(game.humanMatchSweeps, 1);
    EXPECT_EQ(queued(), "");
}
