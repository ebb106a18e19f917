// The achievements list screen against a temporary profile: what it reads back from the
// service (texts as stored on disk, points, unlocked or not), what it draws, and how it
// is opened from the title screen and left again.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "achievements/internal/notifier.h"
#include "achievements/internal/service.h"
#include "app/catalogue.h"
#include "app/screens/achievements.h"
#include "app/shell.h"
#include "app/view.h"
#include "draw/layout.h"
#include "tests/support/test_screen.h"

namespace {

void writeFile(const std::string& path, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so the whole content is written
    // before the next call reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const std::string& path)
{
    // A file that cannot be opened yields an empty string, which callers notice by size or
    // content.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A NUL-ended text field of a description file record, complemented back to plain text.
std::string storedText(const std::string& file, size_t offset)
{
    std::string text;
    // The ending NUL is stored as 0xFF, its complement, so the loop stops there or at the end of
    // the file. An 'A' (0x41) is stored as 0xBE. The cast matters because a plain char may be
    // signed and would then never equal 0xFF.
    for (size_t i = offset; i < file.size() && static_cast<unsigned char>(file[i]) != 0xFF; ++i)
        text += static_cast<char>(~static_cast<unsigned char>(file[i]));
    return text;
}

class AchievementsListTest : public ScreenTest {
protected:
    // Ends in a slash, so file names are appended directly.
    std::string base;

    void SetUp() override
    {
        ScreenTest::SetUp();
        // mkdtemp writes the chosen name over the X's, so the pattern must be a writable array and
        // not a literal.
        char pattern[] = "/tmp/morlavia-list-XXXXXX";
        base = std::string(mkdtemp(pattern)) + "/";
        // Service and notifier state outlives a single test, so both are reset before the new
        // directory is set.
        expResetState();
        notifierReset();
        expSetBaseDir(base);
    }

    void TearDown() override
    {
        expResetState();
        notifierReset();
        std::system(("rm -rf '" + base + "'").c_str());
    }

    // Start-up with the profile of "Ana" (Spanish), a few achievements unlocked.
    void signInWithUnlocked(std::initializer_list<int> numbers)
    {
        // The three profile parts must exist before registerAchievements, which signs in with
        // them; without "activeexp" there is no sign-in. The unlocks come last because they need
        // declared achievements.
        writeFile(base + "activeexp", "ana\n");
        mkdir((base + "ana").c_str(), 0777);
        writeFile(base + "ana/exp.cfg", "lang=Spanish\nname=Ana\n");
        registerAchievements();
        for (int number : numbers)
            expUnlock(number);
    }
};

}  // namespace

TEST_F(AchievementsListTest, TheListShowsWhatTheServiceStored)
{
    signInWithUnlocked({1, 5, 9});
    AchievementsPage page = readAchievementsPage();
    EXPECT_EQ(page.signedIn, 1);
    EXPECT_STREQ(page.userName, "Ana");
    // The points of achievements 1, 5 and 9, as in the table below, whose eleven entries add up to
    // 500.
    EXPECT_EQ(page.earnedPoints, 30 + 50 + 10);
    EXPECT_EQ(page.totalPoints, 500);
    const int points[ListedAchievements] = {30, 30, 40, 70, 50, 50, 100, 100, 10, 10, 10};
    // The texts as the description file holds them, complemented, record by record.
    std::string stored = readFile(base + "ana/velmor_morlavia/exp.desc.Spanish");
    // One 128-byte record per achievement, 1408 bytes for eleven. Stopping on another size keeps
    // the offsets below meaningful.
    ASSERT_EQ(stored.size(), 128u * ListedAchievements);
    for (int i = 0; i < ListedAchievements; ++i) {
        const AchievementLine& line = page.lines[i];
        SCOPED_TRACE("achievement " + std::to_string(i + 1));
        EXPECT_EQ(line.number, i + 1);
        EXPECT_EQ(line.points, points[i]);
        EXPECT_EQ(line.unlocked, i + 1 == 1 || i + 1 == 5 || i + 1 == 9 ? 1 : 0);
        ASSERT_NE(line.title, nullptr);
        ASSERT_NE(line.description, nullptr);
        // Within a record the title starts at byte 4 and the description at byte 25. For
        // achievement 4 (i = 3) that is 388 and 409 in the file.
        EXPECT_EQ(line.title, storedText(stored, 128 * i + 4));
        EXPECT_EQ(line.description, storedText(stored, 128 * i + 25));
    }
    // The loop shows only that screen and file agree; this literal also fixes the wording itself.
    EXPECT_STREQ(page.lines[3].description, "Has ganado dejando a tus rivales con 5 puntos o menos.");
}

TEST_F(AchievementsListTest, UnlockedIconsShowAndLockedOnesAreDimmed)
{
    signInWithUnlocked({1, 4});
    openAchievementsList(shell);
    composeFrame(session);
    AchievementsPage page = readAchievementsPage();
    // Rows 0 (unlocked) and 1 (locked) have their icons in the two staggered columns.
    int top0 = AchievementRowsTop - 2, top1 = AchievementRowsTop + AchievementRowHeight - 2;
    EXPECT_TRUE(showsPicture(page.lines[0].icon, AchievementIconX[0], top0));
    EXPECT_FALSE(showsPicture(page.lines[1].icon, AchievementIconX[1], top1));
    // Row 3 is odd, so its icon stands in the second column, like that of row 1.
    EXPECT_TRUE(
        showsPicture(page.lines[3].icon, AchievementIconX[1], AchievementRowsTop + 3 * AchievementRowHeight - 2));
    // The point is near the middle of the 24-pixel icon. Together with the failed picture match
    // above, a non-black pixel tells a dimmed icon from a missing one.
    EXPECT_NE(pixelAt(AchievementIconX[1] + 12, top1 + 12), 0u) << "dimmed, not left out";
    // An unlocked title is yellow, a locked one grey.
    Uint32 yellow = screenColour(255, 255, 0), grey = screenColour(128, 128, 128);
    // Only some pixels of the 40 by 9 area belong to letters, so the test asks for at least one of
    // the colour and not for an exact number.
    EXPECT_GT(countPixels(AchievementTextX, AchievementRowsTop, 40, 9, yellow), 0);
    EXPECT_EQ(countPixels(AchievementTextX, AchievementRowsTop + AchievementRowHeight, 40, 9, yellow), 0);
    EXPECT_GT(countPixels(AchievementTextX, AchievementRowsTop + AchievementRowHeight, 40, 9, grey), 0);
}

TEST_F(AchievementsListTest, WithoutAProfileTheScreenSaysHowToGetOne)
{
    registerAchievements();  // no "activeexp": not signed in
    AchievementsPage page = readAchievementsPage();
    EXPECT_EQ(page.signedIn, 0);
    openAchievementsList(shell);
    composeFrame(session);
    Uint32 white = screenColour(255, 255, 255);
    EXPECT_GT(countPixels(20, 60, 200, 100, white), 100) << "the explanation";
    page = readAchievementsPage();
    // The icon has to exist, so that the failed match below means it was not drawn rather than
    // that there was nothing to compare.
    ASSERT_NE(page.lines[0].icon, nullptr);
    EXPECT_FALSE(showsPicture(page.lines[0].icon, AchievementIconX[0], AchievementRowsTop - 2)) << "no rows";
}

TEST_F(AchievementsListTest, OpenedByTheLogrosButtonOrTheLKeyAndLeftByAnyTouchOrEscape)
{
    registerAchievements();
    // The points straddle the left and right edges: left and left + width - 1 still open the list,
    // while left - 1 and left + width do not.
    struct Touch {
        int x, y;
        bool opens;
    } touches[] = {
        {AchievementsTouchArea.left, AchievementsTouchArea.top, true},
        {AchievementsTouchArea.left + AchievementsTouchArea.width - 1, AchievementsTouchArea.top + 10, true},
        {AchievementsTouchArea.left - 1, 180, false},
        {AchievementsTouchArea.left + AchievementsTouchArea.width, 180, false},
        {160, 186, false},
    };
    for (const Touch& t : touches) {
        SCOPED_TRACE(std::to_string(t.x) + "," + std::to_string(t.y));
        // Set again for each point, since a touch that opened the list leaves the screen mode
        // changed.
        shell.screenMode = Title;
        dispatchSdl(session, touchRelease(t.x, t.y));
        EXPECT_EQ(shell.screenMode, t.opens ? AchievementsList : Title);
        EXPECT_EQ(game.settings.playerCount, 2) << "no option changed";
    }
    dispatchSdl(session, keyDown(SDLK_l));
    EXPECT_EQ(shell.screenMode, AchievementsList);
    dispatchSdl(session, touchRelease(260, 180));  // over where "Jugar" is on the title
    EXPECT_EQ(shell.screenMode, Title) << "any touch returns, and only returns: no match starts";
    dispatchSdl(session, keyDown(SDLK_l));
    dispatchSdl(session, keyDown(SDLK_ESCAPE));
    EXPECT_EQ(shell.screenMode, Title);
    EXPECT_EQ(shell.quitRequested, 0) << "Escape on the list only leaves the list";
    shell.screenMode = Playing;
    dispatchSdl(session, keyDown(SDLK_l));
    EXPECT_EQ(shell.screenMode, Playing) << "L opens the list from the title screen only";
}

TEST_F(AchievementsListTest, IconsThatCannotBeReadAreSaidOnceAndDrawnAsEmptyFrames)
{
    // The game's icons, in a copy of bmps/ where 5 is a pipe nobody writes to, 6 is cut
    // short, 7 is missing and 8 is larger than an icon.
    char pattern[] = "/tmp/morlavia-icons-XXXXXX";
    const std::string work = std::string(mkdtemp(pattern)) + "/";
    mkdir((work + "bmps").c_str(), 0777);
    for (int number = 1; number <= ListedAchievements; ++number) {
        char name[32];
        // The name is relative: readFile(name) takes the original from the current directory and
        // work + name is the copy, so this loop must run before chdir.
        std::snprintf(name, sizeof name, number < 10 ? "bmps/exp0%i.bmp" : "bmps/exp%i.bmp", number);
        // 5 is left out because mkfifo fails on an existing path. 6 keeps 20 bytes, less than the
        // headers of a BMP file. 8 is copied normally here and overwritten below.
        if (number != 5 && number != 7)
            writeFile(work + name, number == 6 ? readFile(name).substr(0, 20) : readFile(name));
    }
    ASSERT_EQ(mkfifo((work + "bmps/exp05.bmp").c_str(), 0600), 0);
    // Also a relative path, so it is read while the resources directory is still current.
    std::string large = readFile("bmps/mtitulo.bmp");
    writeFile(work + "bmps/exp08.bmp", large);
    ASSERT_EQ(chdir(work.c_str()), 0);

    // The profile lies under the absolute base directory, so the changed working directory does
    // not affect it.
    signInWithUnlocked({5, 6});
    // Drops icons loaded before, so that opening the list has to read the altered copies.
    releaseAchievementIcons();
    // Capturing starts after sign-in, so the four lines counted below come from the two openings
    // of the list alone.
    testing::internal::CaptureStderr();
    // Opening a pipe for reading normally blocks until a writer appears. SIGALRM would then end
    // the process; alarm(0) cancels it so that it cannot strike a later test.
    alarm(60);  // a pipe waited on would stop the test here
    openAchievementsList(shell);
    alarm(0);
    composeFrame(session);
    shell.screenMode = Title;
    openAchievementsList(shell);  // once more in the same run: nothing said again
    const std::string errors = testing::internal::GetCapturedStderr();
    // The working directory belongs to the whole process, and other tests read "bmps/" relative to
    // it. It is restored before the checks and before the copy is removed.
    ASSERT_EQ(chdir(MORLAVIA_RESOURCES_DIR), 0);
    std::system(("rm -rf '" + work + "'").c_str());

    for (const char* line : {"cannot show the icon bmps/exp05.bmp: not a regular file but a pipe (FIFO)\n",
                             "cannot show the icon bmps/exp06.bmp: it is too short to be a BMP picture\n",
                             "cannot show the icon bmps/exp07.bmp: No such file or directory\n",
                             "cannot show the icon bmps/exp08.bmp: it is larger than an icon\n"})
        EXPECT_NE(errors.find(std::string("morlavia: ") + line), std::string::npos) << line << errors;
    // Four bad icons and two openings give four lines, so the second opening added none.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 4) << errors;

    // Rows 4 to 7 (achievements 5 to 8) show an empty grey frame where the icon goes.
    AchievementsPage page = readAchievementsPage();
    Uint32 grey = screenColour(128, 128, 128);
    // Achievements 5 and 6 are unlocked, 7 and 8 locked, so the empty frame is checked in both
    // states.
    for (int row = 4; row <= 7; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(page.lines[row].icon, nullptr);
        int x = AchievementIconX[row % 2], y = AchievementRowsTop + row * AchievementRowHeight - 2;
        EXPECT_EQ(pixelAt(x, y), grey);
        // The corners (0, 0) and (23, 23) are both grey, which fixes the frame at the icon's place
        // and 24-pixel size.
        EXPECT_EQ(pixelAt(x + 23, y + 23), grey);
    }
    // Achievement 4 has an intact file; its icon shows that the failures do not spoil the ones
    // before them.
    EXPECT_NE(page.lines[3].icon, nullptr);
}
