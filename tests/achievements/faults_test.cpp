// What a failing card, a full one that frees, directories swapped for links during the
// run, and profiles that cannot be used do to the service: no unlock or sign-in is lost,
// nothing outside the profile is written, and every failure is said on stderr.
#include "support.h"

#include "achievements/saves.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The lines of captured stderr that hold `text`.
long linesWith(const std::string& errors, const std::string& text)
{
    std::istringstream lines(errors);
    long count = 0;
    for (std::string line; std::getline(lines, line);)
        count += line.find(text) != std::string::npos;
    return count;
}

// Reads of every path that ends in `failingName` fail with `failingError` while set.
std::string failingName;
int failingError = 0;
int failChosenReads(const std::string& path)
{
    const bool chosen = !failingName.empty() && path.size() >= failingName.size() &&
                        path.compare(path.size() - failingName.size(), failingName.size(), failingName) == 0;
    return chosen ? failingError : 0;
}

class Faults : public ExpTest {
protected:
    void SetUp() override
    {
        ExpTest::SetUp();
        failingName.clear();
        storageSetReadHook(failChosenReads);
        makeProfile();
    }

    // One start of the game: sign-in, its declarations, then the unlocks of the match.
    int run(std::initializer_list<int> unlocks, int described = 3)
    {
        expResetState();
        expSetBaseDir(base);
        const int result = signIn();
        for (unsigned number = 1; number <= 3; ++number)
            expRegisterItem(number, static_cast<int>(number) * 10, 0);
        for (int number = 1; number <= described; ++number)
            expDescribe(static_cast<unsigned>(number), ("T" + std::to_string(number)).c_str(), "D", "Spanish");
        for (int number : unlocks)
            expUnlock(number);
        return result;
    }

    std::map<std::string, std::string> gameFiles()
    {
        std::map<std::string, std::string> files;
        for (const std::string& name : listDir(gameDir()))
            if (fs::is_regular_file(gameDir() + name))
                files[name] = readFile(gameDir() + name);
        return files;
    }
};

struct ReadFaultCase {
    const char* file;
    int error;  // EIO: the card fails; EACCES: mode 000
};

TEST_F(Faults, AFileThatCannotBeReadIsLeftAsItIsAndNothingIsLost)
{
    const ReadFaultCase cases[] = {
        {"exp.dat", EIO},        {"exp.dat", EACCES},       {"exp.summary", EIO},
        {"exp.summary", EACCES}, {"exp.desc.Spanish", EIO}, {"exp.desc.Spanish", EACCES},
    };
    for (const ReadFaultCase& c : cases) {
        const std::string what = std::string(c.file) + " failing with " + std::strerror(c.error);
        fs::remove_all(gameDir());
        ASSERT_EQ(run({1}, 4), 1) << what;  // the first run stores four texts and unlock 1
        const auto stored = gameFiles();

        // The next start reads that file with an error all along; the player earns 2.
        failingName = c.file;
        failingError = c.error;
        testing::internal::CaptureStderr();
        EXPECT_EQ(run({2}), 2) << what;
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(readFile(gameDir() + c.file), stored.at(c.file)) << what;
        EXPECT_EQ(linesWith(errors, gameDir() + c.file + ": " + std::strerror(c.error)), 1) << what << ":\n" << errors;
        EXPECT_EQ(lineCount(errors), 1) << what << ":\n" << errors;
        EXPECT_EQ(expIsUnlocked(2), 1) << what;

        // It reads again: the next store keeps both runs' unlocks and both sign-ins.
        failingName.clear();
        expUnlock(3);
        EXPECT_EQ(readBytes(gameDir() + "exp.dat"), le32({1, 10, 0, 1, 2, 20, 0, 1, 3, 30, 0, 1})) << what;
        EXPECT_EQ(readBytes(gameDir() + "exp.summary"), le32({3, 3, 60, 60, 2})) << what;
        EXPECT_EQ(readBytes(gameDir() + "exp.desc.Spanish").size(), 4u * 128) << what;
    }
}

TEST_F(Faults, RecordsUnreadableAllRunLongAreStoredBeforeTheGameEnds)
{
    ASSERT_EQ(run({1}), 1);
    const std::string records = readFile(gameDir() + "exp.dat");
    failingName = "exp.dat";
    failingError = EIO;
    testing::internal::CaptureStderr();
    run({2});
    EXPECT_EQ(expStorePending(), 0);  // still failing as the game ends: said
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(readFile(gameDir() + "exp.dat"), records);
    EXPECT_EQ(linesWith(errors, "not all stored"), 1) << errors;

    failingName.clear();  // a later read succeeds, as the game ends
    EXPECT_EQ(expStorePending(), 1);
    EXPECT_EQ(readBytes(gameDir() + "exp.dat"), le32({1, 10, 0, 1, 2, 20, 0, 1, 3, 30, 0, 0}));
    EXPECT_EQ(readBytes(gameDir() + "exp.summary"), le32({2, 3, 30, 60, 2}));
}

// A full card: said once when it begins, the card then left alone for a while after each
// failure, and one line when storing works again; a failure after that is news again.
int recordStores = 0;
int countRecordStores(const char* step, const std::string& path)
{
    recordStores += std::string(step) == "create" && path.find(".exp.dat.tmp.") != std::string::npos;
    return 0;
}

TEST_F(Faults, AFullCardIsSaidOnceTriedSeldomAndItsRecoverySaid)
{
    ASSERT_EQ(run({}), 1);
    for (unsigned number = 4; number <= 9; ++number)
        ASSERT_EQ(expRegisterItem(number, 10, 0), 1);
    useTestClock();
    const std::string records = gameDir() + "exp.dat: No space left on device";
    const std::string summary = gameDir() + "exp.summary: No space left on device";

    testing::internal::CaptureStderr();
    storageFailWritesAfter(0);  // full
    expUnlock(1);
    storageFailWritesAfter(-1);  // freed: the next store, once due, catches up
    waitOutTheCard();
    expUnlock(2);
    EXPECT_EQ(readBytes(gameDir() + "exp.dat")[12], 1) << "the first unlock, stored with the second";
    storageFailWritesAfter(0);  // full again: news, said again
    recordStores = 0;
    storageSetStepHook(countRecordStores);
    expUnlock(3);
    for (int number = 4; number <= 9; ++number) {
        testMilliseconds += 500;  // unlocks come faster than the card is tried
        expUnlock(number);
    }
    storageSetStepHook(nullptr);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesWith(errors, records), 2) << errors;
    EXPECT_EQ(linesWith(errors, summary), 2) << errors;
    EXPECT_EQ(linesWith(errors, "works again"), 2) << errors;
    EXPECT_EQ(lineCount(errors), 6) << errors;
    EXPECT_EQ(recordStores, 3) << "seven unlocks in 3 s: the full card tried at 0, 1 and 3 s, not at every unlock";

    // The card frees before the game ends: nothing earned is lost.
    storageFailWritesAfter(-1);
    EXPECT_EQ(expStorePending(), 1);
    Bytes expected;
    for (int number = 1; number <= 9; ++number) {
        const Bytes record = le32({number, number <= 3 ? number * 10 : 10, 0, 1});
        expected.insert(expected.end(), record.begin(), record.end());
    }
    EXPECT_EQ(readBytes(gameDir() + "exp.dat"), expected);
    EXPECT_EQ(readBytes(gameDir() + "exp.summary"), le32({9, 9, 120, 120, 1}));
}

// root/exp/ holds the profile; root/outside/ what a link swapped in points at.
class SwappedForLinks : public Faults {
protected:
    void SetUp() override
    {
        Faults::SetUp();
        outside = root + "/outside/";
        fs::create_directories(outside + "annlee_cardgame");
        writeFile(outside + "update", "not empty");
        writeFile(outside + "exp.dat", "theirs");
        writeFile(outside + "annlee_cardgame/exp.dat", "theirs");
        Bytes icon(24 * 24 * 3 + 54, 0x5A);
        const Bytes size = le32({24, 24});
        std::copy(size.begin(), size.end(), icon.begin() + 18);
        writeBytes(root + "/icon.bmp", icon);
    }

    std::map<std::string, std::string> outsideFiles()
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(outside))
            files[entry.path().string()] = entry.is_regular_file() ? readFile(entry.path().string()) : "dir";
        return files;
    }

    std::string outside;
};

TEST_F(SwappedForLinks, DirectoriesSwappedBetweenStoresAreNeverEntered)
{
    const struct {
        const char* what;
        std::string dir;  // swapped for a link to outside/
    } cases[] = {{"the user directory", base + "ann"}, {"the game directory", base + "ann/annlee_cardgame"}};
    for (const auto& c : cases) {
        fs::remove_all(base + "ann");
        makeProfile();
        ASSERT_EQ(run({1}), 1) << c.what;
        const auto before = outsideFiles();

        fs::rename(c.dir, c.dir + ".moved");
        fs::create_directory_symlink(outside, c.dir);
        expUnlock(2);
        expDescribe(4, "T4", "D4", "Spanish");
        expSetIcon(1, (root + "/icon.bmp").c_str());
        expStorePending();
        EXPECT_EQ(outsideFiles(), before) << c.what;

        // The stores went where the directories held since sign-in are now.
        const std::string stored = c.dir + ".moved/" + (c.dir == base + "ann" ? "annlee_cardgame/" : "");
        EXPECT_EQ(readBytes(stored + "exp.dat"), le32({1, 10, 0, 1, 2, 20, 0, 1, 3, 30, 0, 0})) << c.what;
        EXPECT_EQ(readBytes(stored + "exp.desc.Spanish").size(), 4u * 128) << c.what;
        EXPECT_EQ(readBytes(stored + "001"), readBytes(root + "/icon.bmp")) << c.what;
        fs::remove(c.dir);
        fs::rename(c.dir + ".moved", c.dir);
    }
}

TEST_F(SwappedForLinks, TheGamesOwnFilesGoToTheSavesOfTheGameDirectoryHeldOpen)
{
    Directory saves;
    EXPECT_EQ(expOpenSavesDirectory(saves), 0);  // no sign-in yet
    ASSERT_EQ(run({}), 1);
    fs::rename(base + "ann", base + "ann.moved");
    fs::create_directory_symlink(outside, base + "ann");
    ASSERT_EQ(expOpenSavesDirectory(saves), 1);
    EXPECT_EQ(storeFile(saves, "options", "players=3"), 1);
    EXPECT_EQ(readFile(base + "ann.moved/annlee_cardgame/saves/options"), "players=3");
    EXPECT_FALSE(fs::exists(outside + "annlee_cardgame/saves"));
    closeDirectory(saves);

    fs::remove_all(base + "ann.moved/annlee_cardgame/saves");
    fs::create_directory_symlink(outside, base + "ann.moved/annlee_cardgame/saves");
    EXPECT_EQ(expOpenSavesDirectory(saves), 0);  // a link where saves belongs is not entered
    EXPECT_TRUE(saves.error == ELOOP || saves.error == ENOTDIR) << saves.error;
    EXPECT_TRUE(fs::is_symlink(base + "ann.moved/annlee_cardgame/saves"));

    fs::remove(base + "ann.moved/annlee_cardgame/saves");  // a game directory without one gets it
    ASSERT_EQ(expOpenSavesDirectory(saves), 1);
    EXPECT_TRUE(fs::is_directory(base + "ann.moved/annlee_cardgame/saves"));
    closeDirectory(saves);
}

struct RefusalCase {
    const char* what;
    std::function<void(const std::string& base)> plant;  // spoils the profile made before
    std::string named;  // below the base: the path the line names
    const char* reason;  // words of the line
};

TEST_F(Faults, EveryRefusedProfileSaysWhyInOneLine)
{
    const RefusalCase cases[] = {
        {"activeexp a link",
         [](const std::string& b) {
             fs::remove(b + "activeexp");
             fs::create_symlink(b + "elsewhere", b + "activeexp");
         },
         "activeexp", "symbolic link"},
        {"activeexp a pipe",
         [](const std::string& b) {
             fs::remove(b + "activeexp");
             mkfifo((b + "activeexp").c_str(), 0600);
         },
         "activeexp", "pipe (FIFO)"},
        {"activeexp a directory",
         [](const std::string& b) {
             fs::remove(b + "activeexp");
             fs::create_directory(b + "activeexp");
         },
         "activeexp", "a directory"},
        {"activeexp unreadable",
         [](const std::string&) {
             failingName = "activeexp";
             failingError = EACCES;
         },
         "activeexp", "Permission denied"},
        {"the user directory missing", [](const std::string& b) { fs::remove_all(b + "ann"); }, "ann/",
         "does not exist"},
        {"exp.cfg missing", [](const std::string& b) { fs::remove(b + "ann/exp.cfg"); }, "ann/exp.cfg", "no exp.cfg"},
        {"exp.cfg unreadable",
         [](const std::string&) {
             failingName = "exp.cfg";
             failingError = EACCES;
         },
         "ann/exp.cfg", "Permission denied"},
        {"exp.cfg failing",
         [](const std::string&) {
             failingName = "exp.cfg";
             failingError = EIO;
         },
         "ann/exp.cfg", "Input/output error"},
        {"exp.cfg a link",
         [](const std::string& b) {
             fs::remove(b + "ann/exp.cfg");
             fs::create_symlink(b + "elsewhere", b + "ann/exp.cfg");
         },
         "ann/exp.cfg", "symbolic link"},
    };
    for (const RefusalCase& c : cases) {
        fs::remove_all(base);
        fs::create_directory(base);
        makeProfile();
        writeFile(base + "elsewhere", "ann\nlang=Spanish\n");
        failingName.clear();
        c.plant(base);
        testing::internal::CaptureStderr();
        EXPECT_EQ(run({1}), 0) << c.what;
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(lineCount(errors), 1) << c.what << ":\n" << errors;
        EXPECT_EQ(linesWith(errors, "morlavia: " + base + c.named + ": "), 1) << c.what << ":\n" << errors;
        EXPECT_EQ(linesWith(errors, c.reason), 1) << c.what << ":\n" << errors;
    }
    // A character device as activeexp, where this machine lets the test make one.
    fs::remove(base + "activeexp");
    if (mknod((base + "activeexp").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(run({1}), 0);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(linesWith(errors, base + "activeexp: cannot be read: not a regular file but a character device"), 1)
            << errors;
    }
}

// A card mounted read-only: every step that would change it fails with EROFS.
int readOnlyCard(const char*, const std::string&)
{
    return EROFS;
}

TEST_F(Faults, AReadOnlyCardSaysItIsReadOnly)
{
    storageSetStepHook(readOnlyCard);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({1}), 1);  // signed in; nothing can be stored
    expStorePending();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesWith(errors, "Read-only file system"), lineCount(errors) - 1) << errors;
    EXPECT_EQ(linesWith(errors, "No such file or directory"), 0) << errors;
    EXPECT_EQ(linesWith(errors, gameDir() + ": cannot make the game directory: Read-only file system"), 1) << errors;
    EXPECT_EQ(linesWith(errors, "not all stored"), 1) << errors;
    EXPECT_LE(lineCount(errors), 4) << errors;
    EXPECT_FALSE(fs::exists(gameDir()));
}

}  // namespace
