// What an interrupted or refused store leaves behind is put right: a torn title file (and
// only a torn one), untidy language files, a summary that disagrees with the records, leftover temporary files;
// and a store that fails says so on stderr once, keeping the unlock for the next store.
#include "support.h"

namespace {

const char* const TitleFile = "title=Card Game\r\nauthor=Ann Lee\r\n";

class Repair : public ExpTest {
protected:
    void SetUp() override
    {
        ExpTest::SetUp();
        makeProfile();
    }

    // A new run of the program: the game signs in and declares its achievements.
    int nextRun()
    {
        expResetState();
        expSetBaseDir(base);
        const int result = signIn();
        for (unsigned number = 1; number <= 3; ++number) {
            expRegisterItem(number, static_cast<int>(number) * 10, 0);
            expDescribe(number, "T", "D", "Spanish");
        }
        return result;
    }

    Bytes summary()
    {
        return readBytes(gameDir() + "exp.summary");
    }
};

TEST_F(Repair, OnlyATitleFileACrashCouldLeaveIsWrittenAgain)
{
    ASSERT_EQ(nextRun(), 1);
    // Missing, empty, or not two whole lines ended by CR LF: what a cut store leaves.
    for (const char* content : {"", "title=Card", "title=Card Game\r\n", "title=Card Game\r\nauthor=Ann",
                                "title=Card Game\r\nauthor=Ann Lee\r", "title=Card Game\r\nauthor=Ann Lee\r\nmore",
                                "title=Card Game\nauthor=Ann Lee\n", "edited by hand"}) {
        writeFile(gameDir() + "exp.title", content);
        nextRun();
        EXPECT_EQ(readFile(gameDir() + "exp.title"), TitleFile) << content;
    }
    std::filesystem::remove(gameDir() + "exp.title");
    nextRun();
    EXPECT_EQ(readFile(gameDir() + "exp.title"), TitleFile);
    // Two whole lines are left byte for byte, whatever they hold; so is a file longer than
    // any this game writes.
    for (const std::string& content : {std::string("title=Card Game, 2nd edition\r\nauthor=Ann Lee\r\n"),
                                       std::string(70000, 'x'), std::string("edited\r\nby hand\r\n"),
                                       std::string("\r\n\r\n"), std::string("title=\x01\xff\r\nauthor=\0\r\n", 20)}) {
        writeFile(gameDir() + "exp.title", content);
        nextRun();
        EXPECT_EQ(readFile(gameDir() + "exp.title"), content);
    }
    // Another spelling that gives the same keys signs in to the same directory and leaves
    // the file that the first spelling wrote.
    writeFile(gameDir() + "exp.title", TitleFile);
    expResetState();
    expSetBaseDir(base);
    ASSERT_EQ(expSignIn("ANN LEE", "card game"), 2);
    EXPECT_EQ(readFile(gameDir() + "exp.title"), TitleFile);
}

TEST_F(Repair, EmptyOrUntidyLanguageFileIsRewritten)
{
    ASSERT_EQ(nextRun(), 1);
    ASSERT_EQ(readFile(gameDir() + "exp.lang"), "Spanish");
    for (const char* content : {"", "Spanish\n", "Spanish\nEnglish"}) {
        writeFile(gameDir() + "exp.lang", content);
        nextRun();  // every description is there already: each registration is refused
        EXPECT_EQ(readFile(gameDir() + "exp.lang"), "Spanish") << content;
        EXPECT_EQ(expState().gameLanguage, "Spanish") << content;
    }
}

struct DriftCase {
    const char* what;
    Bytes records;  // "exp.dat"; empty with noRecords for none
    bool noRecords;
    Bytes storedSummary;  // "exp.summary" as a killed run left it; empty for none
    Bytes expected;  // after the next sign-in
};

TEST_F(Repair, SignInMakesTheSummaryAgreeWithTheRecords)
{
    Bytes eleven;
    for (int number = 1; number <= 11; ++number) {
        const Bytes record = le32({number, number == 11 ? 30 : 47, 0, number <= 3 ? 1 : 0});
        eleven.insert(eleven.end(), record.begin(), record.end());
    }
    const DriftCase cases[] = {
        {"one registration behind", eleven, false, le32({3, 10, 141, 470, 6}), le32({3, 11, 141, 500, 7})},
        {"one unlock behind", eleven, false, le32({2, 11, 94, 500, 6}), le32({3, 11, 141, 500, 7})},
        {"ahead of the records", le32({1, 10, 0, 1}), false, le32({5, 9, 99, 999, 2}), le32({1, 1, 10, 10, 3})},
        {"no summary", le32({1, 10, 0, 0, 2, 20, 0, 1}), false, {}, le32({1, 2, 20, 30, 1})},
        {"short summary", le32({1, 10, 0, 0}), false, le32({0, 0}), le32({0, 1, 0, 10, 1})},
        {"empty record file", {}, false, le32({4, 4, 40, 40, 1}), le32({0, 0, 0, 0, 2})},
        {"no records at all", {}, true, le32({4, 4, 40, 40, 1}), le32({0, 0, 0, 0, 2})},
    };
    ASSERT_EQ(signIn(), 1);
    for (const DriftCase& c : cases) {
        std::filesystem::remove(gameDir() + "exp.dat");
        std::filesystem::remove(gameDir() + "exp.summary");
        if (!c.noRecords)
            writeBytes(gameDir() + "exp.dat", c.records);
        if (!c.storedSummary.empty())
            writeBytes(gameDir() + "exp.summary", c.storedSummary);
        expResetState();
        expSetBaseDir(base);
        EXPECT_EQ(signIn(), c.noRecords ? 1 : 2) << c.what;
        EXPECT_EQ(summary(), c.expected) << c.what;
    }
}

TEST_F(Repair, RegistrationAfterARepairCountsFromTheRecords)
{
    ASSERT_EQ(signIn(), 1);
    writeBytes(gameDir() + "exp.dat", le32({1, 10, 0, 1}));
    writeBytes(gameDir() + "exp.summary", le32({0, 0, 0, 0, 1}));
    nextRun();
    EXPECT_EQ(summary(), le32({1, 3, 10, 60, 2}));
}

TEST_F(Repair, LeftoverTemporaryFilesGoAtTheNextSignIn)
{
    ASSERT_EQ(nextRun(), 1);
    const std::vector<std::string> clean = listDir(gameDir());
    for (const char* name : {".exp.dat.tmp", ".exp.summary.tmp", ".exp.title.tmp", ".exp.lang.tmp",
                             ".exp.desc.Spanish.tmp", ".001.tmp", ".exp.icon.tmp", ".exp.dat.tmp.a1B2c3"})
        writeFile(gameDir() + name, "half");
    writeFile(gameDir() + "saves/.game.tmp", "the game's own");
    nextRun();
    EXPECT_EQ(listDir(gameDir()), clean);
    EXPECT_EQ(readFile(gameDir() + "saves/.game.tmp"), "the game's own");
}

int banners = 0;
void countBanner(int, int, const char*, const char*)
{
    ++banners;
}

TEST_F(Repair, FailedStoreSaysSoOncePerFileAndTheUnlockWaitsForTheNextStore)
{
    ASSERT_EQ(nextRun(), 1);
    useTestClock();
    banners = 0;
    expState().notifier = countBanner;

    testing::internal::CaptureStderr();
    storageFailWritesAfter(0);  // a full card
    expUnlock(1);
    expUnlock(2);
    storageFailWritesAfter(-1);
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(banners, 2);  // the player did earn them
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2) << errors;
    EXPECT_NE(errors.find(gameDir() + "exp.dat"), std::string::npos) << errors;
    EXPECT_NE(errors.find(gameDir() + "exp.summary"), std::string::npos) << errors;
    EXPECT_NE(errors.find("No space left on device"), std::string::npos) << errors;
    EXPECT_EQ(readBytes(gameDir() + "exp.dat"), le32({1, 10, 0, 0, 2, 20, 0, 0, 3, 30, 0, 0}));

    waitOutTheCard();
    expUnlock(3);
    EXPECT_EQ(readBytes(gameDir() + "exp.dat"), le32({1, 10, 0, 1, 2, 20, 0, 1, 3, 30, 0, 1}));
    EXPECT_EQ(summary(), le32({3, 3, 60, 60, 1}));
}

}  // namespace
