// Sign-in: its results 0, 1 and 2 and the files and directories each one leaves.
#include "support.h"

namespace {

// Signs in against a small profile on disk and checks the result together with the files and the
// state it leaves. The accepted sign-ins here give 2 when "exp.dat" exists, even empty, and 1 when
// it does not; refused ones give 0. A later run is played in the same process by resetting the
// state and setting the base directory again, so that only what the files hold carries over.
class SignIn : public ExpTest {};

int callbackCalls = 0;
void countCall(int, int, const char*, const char*)
{
    ++callbackCalls;
}

TEST_F(SignIn, FirstRunCreatesTheGameDirectoryAndCountsOneSignIn)
{
    const std::string userDir = makeProfile();
    EXPECT_EQ(signIn(), 1);

    EXPECT_TRUE(std::filesystem::is_directory(gameDir()));
    EXPECT_TRUE(std::filesystem::is_directory(gameDir() + "saves"));
    EXPECT_EQ(readFile(gameDir() + "exp.title"), "title=Card Game\r\nauthor=Ann Lee\r\n");
    EXPECT_EQ(readBytes(gameDir() + "exp.summary"), le32({0, 0, 0, 0, 1}));
    // Stops the test here if the file is missing, since file_size would throw.
    ASSERT_TRUE(exists(userDir + "update"));
    EXPECT_EQ(std::filesystem::file_size(userDir + "update"), 0u);
    EXPECT_FALSE(exists(gameDir() + "exp.dat"));

    EXPECT_EQ(expState().signedIn, 1);
    EXPECT_STREQ(expSavesDir(), (gameDir() + "saves/").c_str());
    EXPECT_STREQ(expUserName(), "Ann Lee");
    EXPECT_STREQ(expLanguage(), "Spanish");
    EXPECT_EQ(expState().author, "Ann Lee");
    EXPECT_EQ(expState().titleKey, "cardgame");
}

TEST_F(SignIn, LaterRunWithStoredRecordsReturnsTwo)
{
    makeProfile();
    ASSERT_EQ(signIn(), 1);
    writeFile(gameDir() + "exp.dat", "");  // present, even without a record

    expResetState();
    // The reset also puts the base directory back to its default, so it has to be set again before
    // the sign-in.
    expSetBaseDir(base);
    EXPECT_EQ(expSignIn("ANN LEE", "card game"), 2);  // other spelling, same keys
    // The fifth number counts sign-ins: the first run stored 1, this one makes it 2.
    EXPECT_EQ(readBytes(gameDir() + "exp.summary"), le32({0, 0, 0, 0, 2}));
}

TEST_F(SignIn, LaterRunWithoutItemFileReturnsOne)
{
    makeProfile();
    ASSERT_EQ(signIn(), 1);
    expResetState();
    expSetBaseDir(base);
    EXPECT_EQ(signIn(), 1);
    EXPECT_EQ(expState().summary.signInCount, 2);
}

TEST_F(SignIn, StoredRecordsAndDescriptionsAreLoaded)
{
    makeProfile();
    ASSERT_EQ(signIn(), 1);
    // Registering stores "exp.dat" at once, which is why the sign-in after the reset returns 2.
    ASSERT_EQ(expRegisterItem(4, 70, 9), 1);
    ASSERT_EQ(expDescribe(4, "Arrasando.", "Has ganado.", "Spanish"), 1);

    expResetState();
    expSetBaseDir(base);
    ASSERT_EQ(signIn(), 2);
    EXPECT_EQ(expPoints(4), 70);
    EXPECT_EQ(expState().items[0].tag, 9);
    EXPECT_STREQ(expTitle(4), "Arrasando.");
    EXPECT_EQ(expState().gameLanguage, "Spanish");
}

TEST_F(SignIn, MissingUserLanguageFallsBackToTheGameLanguage)
{
    // The player asks for English, but the game is only ever described in Spanish.
    makeProfile("lang=English\nname=Ann\n");
    ASSERT_EQ(signIn(), 1);
    ASSERT_EQ(expDescribe(1, "Solitario.", "Gana una partida.", "Spanish"), 1);
    // A description alone makes no item file, and without one the next sign-in would return 1.
    writeFile(gameDir() + "exp.dat", "");

    expResetState();
    expSetBaseDir(base);
    ASSERT_EQ(signIn(), 2);
    EXPECT_STREQ(expLanguage(), "Spanish");
    EXPECT_EQ(expState().loadedLanguage, "Spanish");
    EXPECT_STREQ(expTitle(1), "Solitario.");
}

struct RefusedCase {
    const char* what;
    const char* author;
    const char* title;
};

TEST_F(SignIn, NullOrBlankTextsReturnZeroAndClearTheCallback)
{
    makeProfile();
    const RefusedCase cases[] = {
        {"null author", nullptr, "Card Game"},
        {"null title", "Ann Lee", nullptr},
        {"blank author", " \t ", "Card Game"},
        {"blank title", "Ann Lee", "   "},
    };
    for (const RefusedCase& c : cases) {
        // Set again for every case: a refused sign-in leaves null, so later cases would otherwise
        // pass the null check without proving anything.
        expState().notifier = countCall;
        EXPECT_EQ(expSignIn(c.author, c.title), 0) << c.what;
        EXPECT_EQ(expState().notifier, nullptr) << c.what;
        EXPECT_EQ(expState().signedIn, 0) << c.what;
    }
    // Neither a game directory nor the "update" file was made.
    EXPECT_EQ(listDir(base + "ann"), std::vector<std::string>{"exp.cfg"});
}

TEST_F(SignIn, WithoutConfigurationNothingIsWrittenAndUnlockDoesNothing)
{
    const std::string userDir = makeProfile();
    // "activeexp" still names the user, so sign-in gets as far as the configuration and fails
    // there.
    std::filesystem::remove(userDir + "exp.cfg");
    EXPECT_EQ(signIn(), 0);
    EXPECT_EQ(expState().signedIn, 0);
    EXPECT_EQ(expState().userDir, userDir);  // fields set before the failing step stay
    EXPECT_TRUE(listDir(userDir).empty());

    // Put straight into memory so that number 1 is known, leaving the missing sign-in as the
    // reason the unlock does nothing.
    expState().items.push_back(ItemRecord{1, 10, 0, 0});
    expUnlock(1);
    EXPECT_EQ(expIsUnlocked(1), 0);
    EXPECT_TRUE(listDir(userDir).empty());
}

TEST_F(SignIn, WithoutActiveUserReturnsZero)
{
    EXPECT_EQ(signIn(), 0);
    EXPECT_TRUE(listDir(base).empty());
}

TEST_F(SignIn, ExistingGameDirectoryWithoutSavesStaysWithout)
{
    makeProfile();
    // "saves" is made only together with the game directory, so one that is already there does not
    // gain it.
    std::filesystem::create_directory(gameDir());
    EXPECT_EQ(signIn(), 1);
    EXPECT_FALSE(exists(gameDir() + "saves"));
    EXPECT_TRUE(exists(gameDir() + "exp.summary"));
}

TEST_F(SignIn, EmptyActiveUserIsNoProfile)
{
    writeFile(base + "activeexp", "");
    // If the empty name were taken as a user, its directory would be the base itself and this file
    // would let the sign-in through as Root.
    writeFile(base + "exp.cfg", "name=Root\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(signIn(), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("activeexp"), std::string::npos);
    EXPECT_EQ(listDir(base), (std::vector<std::string>{"activeexp", "exp.cfg"}));
}

}  // namespace
