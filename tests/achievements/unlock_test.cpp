// Unlocking: first and repeated unlocks, refused numbers, the language check, and the
// notification callback with its greeting.
#include "support.h"

namespace {

// Title and description are copied into strings here, so a record can still be compared after the
// callback's pointers are gone.
struct Call {
    int number;
    int points;
    std::string title;
    std::string description;
    Bytes summaryAtCall;  // "exp.summary" as the callback found it
};

// recordCall takes no context argument, so it has to reach this list and summaryPath at file
// scope. SetUp empties the list, which lets each test count its own calls.
std::vector<Call> calls;
std::string summaryPath;

void recordCall(int number, int points, const char* title, const char* description)
{
    // A std::string cannot be built from a null pointer, and "(null)" also keeps a null text apart
    // from an empty one. The summary is read during the call, so a later save cannot hide a wrong
    // order.
    calls.push_back(
        Call{number, points, title ? title : "(null)", description ? description : "(null)", readBytes(summaryPath)});
}

// Signed in with achievements 1 to 3 declared and described in Spanish.
class Unlock : public ExpTest {
protected:
    void SetUp() override
    {
        ExpTest::SetUp();
        calls.clear();
        makeProfile("lang=Spanish\nname=Ann\n");
        ASSERT_EQ(signIn(), 1);
        summaryPath = gameDir() + "exp.summary";
        // Points are 10, 20 and 30, 60 in all; the texts run from "T1" and "D1" to "T3" and "D3".
        for (unsigned number = 1; number <= 3; ++number) {
            ASSERT_EQ(expRegisterItem(number, static_cast<int>(number) * 10, 0), 1);
            ASSERT_EQ(expDescribe(number, ("T" + std::to_string(number)).c_str(),
                                  ("D" + std::to_string(number)).c_str(), "Spanish"),
                      1);
        }
        // Assigned directly because expSetNotifier would greet Ann at once and leave a record in
        // calls before the test starts.
        expState().notifier = recordCall;
    }

    // Replaces both saved files by markers, so any rewrite shows.
    void markFiles()
    {
        writeFile(gameDir() + "exp.dat", "marker");
        writeFile(gameDir() + "exp.summary", "marker");
    }

    bool filesUntouched()
    {
        return readFile(gameDir() + "exp.dat") == "marker" && readFile(gameDir() + "exp.summary") == "marker";
    }
};

TEST_F(Unlock, FirstUnlockSavesBothFilesThenCallsBack)
{
    expUnlock(3);
    EXPECT_EQ(expIsUnlocked(3), 1);
    // Four 32-bit values per item: number, points, a value that is 0 here, and the unlocked flag.
    // Only item 3 ends in 1.
    EXPECT_EQ(readBytes(gameDir() + "exp.dat"), le32({1, 10, 0, 0, 2, 20, 0, 0, 3, 30, 0, 1}));
    // One item unlocked of 3, 30 points earned of 60, first sign-in.
    const Bytes summary = le32({1, 3, 30, 60, 1});
    EXPECT_EQ(readBytes(gameDir() + "exp.summary"), summary);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].number, 3);
    EXPECT_EQ(calls[0].points, 30);
    EXPECT_EQ(calls[0].title, "T3");
    EXPECT_EQ(calls[0].description, "D3");
    EXPECT_EQ(calls[0].summaryAtCall, summary);
}

TEST_F(Unlock, RepeatedUnlockChangesNothing)
{
    expUnlock(3);
    markFiles();
    expUnlock(3);
    EXPECT_TRUE(filesUntouched());
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(expState().summary.unlockedCount, 1);
}

TEST_F(Unlock, NumbersOutsideOneToFiftyDoNothingAtAll)
{
    markFiles();
    expState().language = "English";  // a language check would reload the list
    // 0 and 51 lie just outside the accepted range; -1 covers negative numbers.
    for (int number : {0, 51, -1}) {
        expUnlock(number);
        EXPECT_EQ(expState().loadedLanguage, "Spanish") << number;
    }
    EXPECT_TRUE(filesUntouched());
    EXPECT_TRUE(calls.empty());
}

TEST_F(Unlock, UnregisteredNumberStillChecksTheLanguage)
{
    markFiles();
    expState().language = "English";
    expUnlock(4);
    EXPECT_TRUE(filesUntouched());
    EXPECT_TRUE(calls.empty());
    EXPECT_STREQ(expLanguage(), "Spanish");  // no English file: the game's language took over
}

TEST_F(Unlock, NotSignedInNothingHappens)
{
    // Only the flag is cleared. Item 1 stays registered and described, so the refusal comes from
    // the flag alone.
    expState().signedIn = 0;
    markFiles();
    expUnlock(1);
    EXPECT_EQ(expIsUnlocked(1), 0);
    EXPECT_TRUE(filesUntouched());
    EXPECT_TRUE(calls.empty());
}

TEST_F(Unlock, WithoutDescriptionOrCallbackTheUnlockIsOnlySaved)
{
    ASSERT_EQ(expRegisterItem(4, 40, 0), 1);
    expUnlock(4);
    EXPECT_EQ(expIsUnlocked(4), 1);
    // Item 4 brings the total to 10 + 20 + 30 + 40 = 100. It has no texts, so the notifier is not
    // called although it is set.
    EXPECT_EQ(readBytes(gameDir() + "exp.summary"), le32({1, 4, 40, 100, 1}));

    expState().notifier = nullptr;
    // Item 1 does have texts, so here the null notifier alone explains the silence.
    expUnlock(1);
    EXPECT_EQ(expIsUnlocked(1), 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Unlock, UserLanguageWithoutFileFallsBackToTheGamesTexts)
{
    expState().language = "English";
    expUnlock(2);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].title, "T2");
    EXPECT_STREQ(expLanguage(), "Spanish");
}

TEST_F(Unlock, UserLanguageWithItsOwnFileIsUsed)
{
    ASSERT_EQ(expDescribe(2, "Two", "Second", "English"), 1);  // loads English
    expState().language = "Spanish";
    // With English loaded and Spanish chosen, the unlock has to switch lists first; otherwise the
    // title would be "Two".
    expUnlock(2);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].title, "T2");
    EXPECT_EQ(expState().loadedLanguage, "Spanish");
}

TEST_F(Unlock, CallbackGetsThePointsStoredInTheItemFile)
{
    writeBytes(gameDir() + "exp.dat", le32({6, 77, 0, 0}));
    // The state in memory is dropped after the file is replaced, so signing in again has to read
    // the new record.
    expResetState();
    expSetBaseDir(base);
    ASSERT_EQ(signIn(), 2);
    expState().notifier = recordCall;
    // Item 6 is already known from the file, so the call returns 0 and its 5 points do not replace
    // the stored 77.
    EXPECT_EQ(expRegisterItem(6, 5, 0), 0);
    ASSERT_EQ(expDescribe(6, "Six", "", "Spanish"), 1);
    expUnlock(6);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].points, 77);
    EXPECT_EQ(expState().summary.unlockedPoints, 77);
}

TEST_F(Unlock, NotifierGreetsANamedUser)
{
    expSetNotifier(recordCall);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].number, 0);
    EXPECT_EQ(calls[0].points, 0);
    EXPECT_EQ(calls[0].title, "Login... Ann");
    EXPECT_EQ(calls[0].description, "");
    EXPECT_EQ(expState().notifier, recordCall);

    // Neither an empty name nor a null notifier causes a greeting, so the count stays at 1.
    expState().userName.clear();
    expSetNotifier(recordCall);
    expSetNotifier(nullptr);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(expState().notifier, nullptr);
}

}  // namespace
