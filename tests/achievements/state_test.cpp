// The service's state record: name keys, the base directory, and the profile queries
// before any sign-in.
#include "support.h"

namespace {

struct KeyCase {
    const char* text;
    const char* key;
};

TEST(NameKeys, StripBlanksThenLowerAsciiOnly)
{
    const KeyCase cases[] = {
        {"Ann Lee", "annlee"},
        {"Card Game", "cardgame"},
        {" \tX", "x"},
        {" \t \t", ""},
        {"\r\nA\x01"
         "B\x7f",
         "ab\x7f"},
        {"\xC1"
         "BC",
         "\xC1"
         "bc"},  // bytes from 0x80 stay, unlowered
        {"My_Game", "my_game"},  // an underscore stays inside a key
        {"@[`{", "@[`{"},  // the neighbours of A-Z and a-z are left alone
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(makeKey(c.text), c.key) << "text: " << c.text;
}

TEST(NameKeys, GameDirectoryJoinsTheKeysWithAnUnderscore)
{
    EXPECT_EQ(makeKey("Ann Lee") + "_" + makeKey("Card Game") + "/", "annlee_cardgame/");
}

TEST(BaseDirectory, DefaultUnlessConfiguredWithASlashAdded)
{
    EXPECT_EQ(baseDirFrom(nullptr), "/mnt/sd/exp/");
    EXPECT_EQ(baseDirFrom(""), "/mnt/sd/exp/");
    EXPECT_EQ(baseDirFrom("/tmp/cards"), "/tmp/cards/");
    EXPECT_EQ(baseDirFrom("/tmp/cards/"), "/tmp/cards/");
}

TEST(ServiceState, StartsEmptyAndInactive)
{
    expResetState();
    const ExpState& state = expState();
    EXPECT_EQ(state.baseDir, baseDirFrom(std::getenv("MORLAVIA_EXP_DIR")));
    EXPECT_EQ(state.signedIn, 0);
    EXPECT_EQ(state.notifier, nullptr);
    EXPECT_TRUE(state.items.empty());
    EXPECT_TRUE(state.descriptions.empty());
    EXPECT_EQ(state.summary.signInCount, 0);
    EXPECT_STREQ(expLanguage(), "");
    EXPECT_STREQ(expUserName(), "");
    EXPECT_EQ(expSavesDir(), nullptr);
}

}  // namespace
