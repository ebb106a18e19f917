// The game's achievements as the service sees them with a temporary profile: what
// start-up declares, and reports of play reaching the service's files and banners.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "achievements/internal/notifier.h"
#include "achievements/internal/service.h"
#include "app/catalogue.h"
#include "app/presenter.h"
#include "app/screens/match.h"
#include "app/shell.h"
#include "app/view.h"
#include "storage/faults.h"
#include "tests/support/test_screen.h"

namespace {

// A file that cannot be opened gives an empty string, the same as an empty file, so the size
// checks in the tests are what tell a missing file from a written one.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The stream is a temporary: it replaces the old contents and is closed at the end of the
// statement, so the bytes are in the file before the service is started on it.
void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The names of the files stored, in order, and the syncs made.
std::vector<std::string> storedNames;
int syncs = 0;
int noteStores(const char* step, const std::string& path)
{
    std::string kind = step;
    if (kind == "rename")
        storedNames.push_back(path.substr(path.rfind('/') + 1));
    syncs += kind == "sync" || kind == "sync directory";
    return 0;
}

class CatalogueTest : public ScreenTest {
protected:
    // Ends in a slash, because every path below is made by adding a name straight to it.
    std::string base;

    void SetUp() override
    {
        ScreenTest::SetUp();
        // mkdtemp writes the directory's final name over the X's, so the pattern has to be a
        // writable array and not a string literal.
        char pattern[] = "/tmp/morlavia-profile-XXXXXX";
        base = std::string(mkdtemp(pattern)) + "/";
        startService(true);
        notifierState().queue.clear();  // the login greeting
    }

    void TearDown() override
    {
        expResetState();
        notifierReset();
        std::system(("rm -rf '" + base + "'").c_str());
    }

    // A fresh run of the service: with a profile for the user "ana", or without any.
    void startService(bool withProfile)
    {
        // The service and the banners are emptied first, so calling this again within one process
        // acts as a restart: only what is in the files under base carries over. The profile files
        // must be written before registerAchievements, which is where the service first meets
        // them.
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

    std::string gameDir()
    {
        return base + "ana/velmor_morlavia/";
    }

    // The numbers of the banners waiting, in queue order.
    std::string queued()
    {
        // The numbers are joined by single spaces, so banners for 1 and then 4 read "1 4", and an
        // empty queue reads "".
        std::string numbers;
        for (const Notification& n : notifierState().queue)
            numbers += (numbers.empty() ? "" : " ") + std::to_string(n.number);
        return numbers;
    }

    // The numbers that "exp.dat" records as unlocked, in file order.
    std::string unlockedOnCard()
    {
        // The file is read as records of 16 bytes: byte 0 gives the achievement's number and byte
        // 12 is 1 once it is unlocked. An incomplete record at the end is passed over, and a
        // missing file gives "". The cast to unsigned keeps a byte above 127 from printing as a
        // negative number.
        std::string data = readFile(gameDir() + "exp.dat"), numbers;
        for (size_t at = 0; at + 16 <= data.size(); at += 16)
            if (data[at + 12] == 1)
                numbers += (numbers.empty() ? "" : " ") + std::to_string(static_cast<unsigned char>(data[at]));
        return numbers;
    }
};

}  // namespace

TEST_F(CatalogueTest, AFirstRunDeclaresElevenAchievementsWorthFiveHundredPoints)
{
    // 11 records of 16 bytes make 176.
    EXPECT_EQ(readFile(gameDir() + "exp.dat").size(), 176u);
    std::string summary = readFile(gameDir() + "exp.summary");
    ASSERT_EQ(summary.size(), 20u);
    // The length is given because the text is full of zero bytes, at the first of which a plain
    // literal would end. Read as little-endian 32-bit numbers, bytes 4 to 7 hold 11 achievements,
    // bytes 12 to 15 hold 0x01F4, which is 500 points, and bytes 16 to 19 hold 1 sign-in.
    EXPECT_EQ(summary, std::string("\0\0\0\0\x0b\0\0\0\0\0\0\0\xf4\x01\0\0\x01\0\0\0", 20));
    EXPECT_EQ(readFile(gameDir() + "exp.desc.Spanish").size(), 1408u);
    EXPECT_EQ(readFile(gameDir() + "exp.lang"), "Spanish");
    EXPECT_STREQ(expTitle(11), "100 por 100 legal.");
    EXPECT_STREQ(expDescription(4), "Has ganado dejando a tus rivales con 5 puntos o menos.");
    EXPECT_EQ(expPoints(7), 100);
    for (int number = 1; number <= 11; ++number) {
        char icon[32], copy[8];
        // The pictures have two digits and their copies in the profile three: number 7 compares
        // "007" with bmps/exp07.bmp, and number 11 compares "011" with bmps/exp11.bmp.
        std::snprintf(icon, sizeof icon, number < 10 ? "bmps/exp0%i.bmp" : "bmps/exp%i.bmp", number);
        std::snprintf(copy, sizeof copy, "%03d", number);
        EXPECT_EQ(readFile(gameDir() + copy), readFile(icon)) << copy;
    }
    EXPECT_EQ(readFile(gameDir() + "exp.icon"), readFile("bmps/exp.icon.bmp"));
}

TEST_F(CatalogueTest, ASecondRunDeclaresNothingNewAndOnlyCountsTheSignIn)
{
    const char* names[] = {"exp.dat", "exp.desc.Spanish", "exp.lang", "exp.title", "001", "011", "exp.icon"};
    std::map<std::string, std::string> before;
    for (const char* name : names)
        before[name] = readFile(gameDir() + name);
    storedNames.clear();
    syncs = 0;
    storageSetStepHook(noteStores);
    startService(true);
    storageSetStepHook(nullptr);
    // The card is written to only for the sign-in's count: one store, two syncs.
    EXPECT_EQ(storedNames, std::vector<std::string>{"exp.summary"});
    EXPECT_EQ(syncs, 2);
    EXPECT_EQ(expState().summary.itemCount, 11);
    EXPECT_EQ(expState().summary.itemPoints, 500);
    EXPECT_EQ(expState().items.size(), 11u);
    for (const char* name : names)
        EXPECT_EQ(readFile(gameDir() + name), before[name]) << name;
    EXPECT_EQ(readFile(gameDir() + "exp.summary")[16], 2) << "second sign-in";
}

TEST_F(CatalogueTest, TheLoginGreetsTheUserByName)
{
    // SetUp threw away the first greeting, so the service is started again. That start empties the
    // queue too, which is why exactly one banner is expected.
    startService(true);
    ASSERT_EQ(notifierState().queue.size(), 1u);
    EXPECT_EQ(notifierState().queue[0].heading, "Login... Ana");
}

TEST_F(CatalogueTest, WithoutAProfileNothingIsDeclaredAndNoBannerEverShows)
{
    // The star stands outside the quotes so that the shell expands it: the contents go and the
    // directory itself stays.
    std::system(("rm -rf '" + base + "'*").c_str());
    startService(false);
    EXPECT_EQ(expState().signedIn, 0);
    EventSink sink = sessionSink(session);
    for (int number = 1; number <= 11; ++number) {
        GameEvent earned;
        earned.kind = EventKind::Achievement;
        earned.achievement = number;
        reportEvent(sink, game, earned);
    }
    playPresentations(session, SDL_GetTicks());
    EXPECT_FALSE(presenting(session)) << "every achievement was handed to the service";
    EXPECT_EQ(queued(), "");
    EXPECT_EQ(expIsUnlocked(1), 0);
}

TEST_F(CatalogueTest, AWonMatchReachesTheCardAndTheBannersThroughTheProgramsPresentation)
{
    shell.screenMode = Playing;
    game.settings.playerCount = 2;
    game.settings.targetScore = 11;
    game.currentPlayer = 0;
    game.deck.nextCard = 40;
    game.humanDealTakes = 1;
    setTable({});
    // 12 points pass the target of 11, and the rival's 5 is the highest score that still earns
    // achievement 4, "5 puntos o menos".
    game.tallies[0].total = 12;
    game.tallies[1].total = 5;
    // The limit of ten passes turns a match that never ends into a failed check instead of a test
    // that hangs.
    for (int pass = 0; pass < 10 && shell.screenMode == Playing; ++pass) {
        if (waitingForPlayer(session)) {  // the last summary, with the winner, waits for a touch
            SDL_Event touch = touchRelease(160, 120);
            SDL_PushEvent(&touch);
        }
        runPass(session);
    }
    EXPECT_EQ(shell.screenMode, Results) << "the match is over";
    EXPECT_EQ(queued(), "1 4");
    EXPECT_EQ(unlockedOnCard(), "1 4");
}

// A page being left (the browser's tab closed) ends no function of the game's: the
// achievements waiting behind a held screen go to the service and its card at once, and
// the held screen stays as it was for a page that comes back.
TEST_F(CatalogueTest, AchievementsWaitingBehindAHeldScreenReachTheCardWhenThePageIsLeft)
{
    std::deque<Presentation>& queue = session.presenter.queue;
    queue.push_back(Presentation{Presentation::Kind::Show, sceneOf(game), Hold::ComputerMove, 0});
    queue.push_back(Presentation{Presentation::Kind::Unlock, Scene{}, Hold::ComputerMove, 9});
    queue.push_back(Presentation{Presentation::Kind::Show, sceneOf(game), Hold::LastDeal, 0});
    queue.push_back(Presentation{Presentation::Kind::Unlock, Scene{}, Hold::ComputerMove, 11});
    ASSERT_EQ(unlockedOnCard(), "");
    unlockWaitingAchievements(session);
    EXPECT_EQ(unlockedOnCard(), "9 11");
    EXPECT_EQ(queued(), "9 11") << "their banners show now";
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].hold, Hold::ComputerMove);
    EXPECT_EQ(queue[1].hold, Hold::LastDeal);
}
