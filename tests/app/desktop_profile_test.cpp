// The desktop's profile, made by the game at its first start where none is named: where it
// goes, the user's directory named from the login, the files it holds, and that nothing is
// made on the handheld, where MORLAVIA_EXP_DIR names a profile, or over an existing one.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "achievements/achievements.h"
#include "achievements/internal/service.h"
#include "app/language.h"
#include "app/saves/desktop_profile.h"
#include "storage/faults.h"

namespace {

// A file that is missing or cannot be opened reads as "", so comparing it with the expected
// contents fails without a separate check.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// lstat looks at the name itself and does not follow a link, so a link whose target is missing
// still counts as existing.
bool exists(const std::string& path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

// The name of the effective user, or "player" when the system has no entry for it, which is also
// what profileUserName makes of an empty name.
std::string login()
{
    const passwd* user = getpwuid(geteuid());
    return user ? user->pw_name : "player";
}

// The environment's language, in the order it is looked at.
const char* const LanguageVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Every test gets a temporary root with HOME pointing inside it and the variables that could lead
// elsewhere unset, so the profile of whoever runs the tests is not used. A test sets named and the
// directories it needs, calls made(), then looks at the returned text, profile() and the files.
class DesktopProfile : public ::testing::Test {
protected:
    // Stays empty when SetUp skips the test, which tells TearDown that there is nothing to reset
    // or remove.
    std::string root;

    void SetUp() override
    {
        struct stat card;
        if (stat("/mnt/sd/exp", &card) == 0 && S_ISDIR(card.st_mode))
            GTEST_SKIP() << "this machine has the console's card, whose profile wins";
        char pattern[] = "/tmp/morlavia-desktop-XXXXXX";
        root = mkdtemp(pattern);
        // Only the variable is set: the home directory is not created. Tests that need it make it
        // themselves, and others rely on its absence to show that nothing was written.
        setenv("HOME", (root + "/home").c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        unsetenv("MORLAVIA_EXP_DIR");
        for (const char* name : LanguageVariables)
            unsetenv(name);
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even after a skip in SetUp. Without this return the removal
        // below would be given an empty path.
        if (root.empty())
            return;
        expResetState();
        unsetenv("MORLAVIA_EXP_DIR");
        std::system(("rm -rf '" + root + "'").c_str());
    }

    std::string named;  // the profile the settings name
    std::string chosen;  // the profile the run uses

    // Runs the choice of a profile as a start of the game does and returns what it wrote to
    // standard error. The directory chosen is kept for profile(), which therefore tells of the
    // latest call and is "" before the first.
    std::string made(bool handheld)
    {
        testing::internal::CaptureStderr();
        chosen = useDesktopProfile(handheld, named);
        return testing::internal::GetCapturedStderr();
    }
    std::string profile()
    {
        return chosen;
    }
};

}  // namespace

TEST(DesktopProfileNames, TheUsersDirectoryIsNamedFromTheLoginSafely)
{
    EXPECT_EQ(profileUserName("ana"), "ana");
    EXPECT_EQ(profileUserName("ana.lee_2-b"), "ana.lee_2-b");
    // Each byte outside the accepted ones becomes "_", so a letter of two bytes in UTF-8 gives
    // two: the accented e and the space make three after "Jos". The literal is split because the
    // "a" after \xad would be read as another hexadecimal digit.
    EXPECT_EQ(profileUserName("Jos\xc3\xa9 Mar\xc3\xad"
                              "a"),
              "Jos___Mar__a");
    // Replacing the slashes keeps the name a single directory; dots inside it may stay. Only a
    // whole name of "." or ".." would lead elsewhere, and those become "player".
    EXPECT_EQ(profileUserName("a/../b"), "a_.._b");
    for (const char* nothing : {"", ".", ".."})
        EXPECT_EQ(profileUserName(nothing), "player") << nothing;
}

TEST_F(DesktopProfile, ItGoesUnderTheDataHomeOrTheHome)
{
    EXPECT_EQ(desktopProfileBase(), root + "/home/.local/share/morlavia/exp");
    // The slash at the end must not be doubled in the result.
    setenv("XDG_DATA_HOME", "/elsewhere/data/", 1);
    EXPECT_EQ(desktopProfileBase(), "/elsewhere/data/morlavia/exp");
    setenv("XDG_DATA_HOME", "relative/data", 1);  // not absolute: as if unset
    EXPECT_EQ(desktopProfileBase(), root + "/home/.local/share/morlavia/exp");
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    // With neither variable set, the home comes from the system's user entry. The check is left
    // out where that entry has no absolute directory.
    const passwd* user = getpwuid(geteuid());
    if (user && user->pw_dir && user->pw_dir[0] == '/') {
        EXPECT_EQ(desktopProfileBase(), std::string(user->pw_dir) + "/.local/share/morlavia/exp");
    }
}

// The permission bits with the set-id and sticky bits, without the file's type; 0 when the path
// cannot be read, which no directory expected here has.
mode_t modeOf(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

TEST_F(DesktopProfile, TheFirstStartMakesItAndTheServiceSignsInToIt)
{
    std::string base = root + "/home/.local/share/morlavia/exp", user = profileUserName(login());
    std::system(("mkdir -p '" + root + "/home/.local/share'").c_str());
    // Under this mask a directory made with the usual 0777 would end as 0755, so finding 0700
    // below shows that the mode was asked for and not left to the mask.
    umask(022);
    std::string said = made(false);
    EXPECT_EQ(said, "morlavia: made an achievement profile in " + base + "/\n");
    EXPECT_EQ(profile(), base);
    // The first file holds the cleaned name, as it names a directory; exp.cfg keeps the login as
    // it is, since that is the name shown.
    EXPECT_EQ(readFile(base + "/activeexp"), user + "\n");
    EXPECT_EQ(readFile(base + "/" + user + "/exp.cfg"), "lang=Spanish\nname=" + login() + "\n");

    // The service is reset and pointed at the new profile, so signing in reads the files just
    // made. It also adds the game's own directory and its saves, whose modes are checked with the
    // rest.
    expResetState();
    expSetBaseDir(base + "/");
    EXPECT_EQ(expSignIn("Velmor", "Morlavia"), 1);
    EXPECT_STREQ(expUserName(), login().c_str());
    EXPECT_TRUE(exists(base + "/" + user + "/velmor_morlavia/saves"));
    // Inside this loop the name made is the path and hides the method. "/.." stands for the
    // morlavia directory above exp, which was made at the same time.
    for (std::string made : {std::string("/.."), std::string(), "/" + user, "/" + user + "/velmor_morlavia",
                             "/" + user + "/velmor_morlavia/saves"})
        EXPECT_EQ(modeOf(base + made), 0700u) << "the player's own: " << base + made;

    // The next start uses it as it is.
    std::ofstream(base + "/" + user + "/exp.cfg") << "lang=English\nname=Changed\n";
    EXPECT_EQ(made(false), "");
    EXPECT_EQ(profile(), base);
    EXPECT_EQ(readFile(base + "/" + user + "/exp.cfg"), "lang=English\nname=Changed\n");
}

TEST_F(DesktopProfile, AnExistingProfileIsNeverTouched)
{
    std::string base = root + "/home/.local/share/morlavia/exp";
    std::system(("mkdir -p '" + base + "/other'").c_str());
    std::ofstream(base + "/activeexp") << "other\n";
    EXPECT_EQ(made(false), "");
    EXPECT_EQ(profile(), base);
    EXPECT_EQ(readFile(base + "/activeexp"), "other\n");
    EXPECT_FALSE(exists(base + "/other/exp.cfg")) << "a profile's own files are its owner's business";

    // A link in the place of "activeexp" is not written through.
    unlink((base + "/activeexp").c_str());
    // The link's target does not exist, so writing through the link would create it, and that is
    // what the last check looks for.
    symlink((root + "/target").c_str(), (base + "/activeexp").c_str());
    EXPECT_EQ(made(false), "");
    EXPECT_FALSE(exists(root + "/target"));
}

TEST_F(DesktopProfile, NothingIsMadeOnTheHandheldOrWhereAProfileIsNamed)
{
    EXPECT_EQ(made(true), "");
    EXPECT_EQ(profile(), "");
    named = root + "/named";
    EXPECT_EQ(made(false), "");
    EXPECT_EQ(profile(), root + "/named");
    EXPECT_FALSE(exists(root + "/home")) << "nothing written";
    EXPECT_FALSE(exists(root + "/named"));
}

// The profile goes inside the data directory; neither it nor the home above it is made.
TEST_F(DesktopProfile, AMissingHomeOrDataDirectoryIsNeverMade)
{
    // Each round removes one level more and ends by making the whole path again for the next. The
    // message is the same in all three, because it names the data directory whichever level is
    // missing.
    for (const char* missing : {"/home/.local/share", "/home/.local", "/home"}) {
        std::system(("rm -rf '" + root + missing + "'").c_str());
        std::string said = made(false);
        EXPECT_NE(said.find("cannot open " + root + "/home/.local/share/: No such file or directory"),
                  std::string::npos)
            << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(profile(), "");
        EXPECT_FALSE(exists(root + missing)) << missing;
        std::system(("mkdir -p '" + root + "/home/.local/share'").c_str());
    }
}

// Another copy making the same directories at the same moment: whichever makes one, both
// go on into it and one profile is made.
TEST_F(DesktopProfile, TwoCopiesMakingItAtOnceBothUseIt)
{
    std::system(("mkdir -p '" + root + "/home/.local/share'").c_str());
    // By making each directory just ahead, the hook has the program's own mkdir find it already
    // there, which must not count as a failure. The hook outlasts the call, so it is taken away
    // again right after.
    storageSetStepHook([](const char* step, const std::string& path) {
        if (std::string(step) == "mkdir")
            mkdir(path.c_str(), 0700);  // the other copy's, just before this one's
        return 0;
    });
    std::string said = made(false);
    storageSetStepHook(nullptr);
    std::string base = root + "/home/.local/share/morlavia/exp";
    EXPECT_EQ(said, "morlavia: made an achievement profile in " + base + "/\n");
    EXPECT_EQ(profile(), base);
    EXPECT_EQ(readFile(base + "/activeexp"), profileUserName(login()) + "\n");
}

TEST_F(DesktopProfile, WhereItCannotBeMadeOneLineSaysWhyAndNoneIsUsed)
{
    // The path is absolute, so it is used and not passed over for HOME, but a file stands where a
    // directory is needed.
    std::ofstream(root + "/file") << "not a directory";
    setenv("XDG_DATA_HOME", (root + "/file").c_str(), 1);
    std::string said = made(false);
    EXPECT_NE(said.find("cannot make the achievement profile in " + root + "/file/morlavia/exp"), std::string::npos)
        << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(profile(), "");
}

// The profile made on a desktop speaks the desktop's language: the first of LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG that is set and not empty says it.
TEST_F(DesktopProfile, ItTakesTheDesktopsLanguage)
{
    // The values follow the order of LanguageVariables; null leaves a variable unset, while ""
    // sets it to nothing.
    struct Case {
        const char* values[4];
        Language language;
    } cases[] = {
        {{nullptr, nullptr, nullptr, nullptr}, Language::Spanish},
        {{nullptr, nullptr, nullptr, "en_US.UTF-8"}, Language::English},
        {{"en_GB:en", nullptr, nullptr, "es_ES.UTF-8"}, Language::English},
        {{"", "", nullptr, "en"}, Language::English},  // set but empty: passed over
        {{nullptr, "es_ES.UTF-8", nullptr, "en_US.UTF-8"}, Language::Spanish},
        {{nullptr, nullptr, "C", "en_US.UTF-8"}, Language::Spanish},
        {{nullptr, nullptr, nullptr, "fr_FR.UTF-8"}, Language::Spanish},
    };
    for (const Case& c : cases) {
        // All four are set or unset in each round, so no value of the previous case can decide
        // this one. In the case with "C", LC_MESSAGES settles the matter as Spanish although LANG
        // says English: the first value found ends the search even when it names neither language.
        for (int i = 0; i < 4; ++i) {
            if (c.values[i])
                setenv(LanguageVariables[i], c.values[i], 1);
            else
                unsetenv(LanguageVariables[i]);
        }
        EXPECT_EQ(languageOfEnvironment(), c.language) << (c.values[3] ? c.values[3] : "LANG unset");
    }
    for (const char* name : LanguageVariables)
        unsetenv(name);
    setenv("LANG", "en_US.UTF-8", 1);
    std::string base = root + "/home/.local/share/morlavia/exp", user = profileUserName(login());
    std::system(("mkdir -p '" + root + "/home/.local/share'").c_str());
    made(false);
    EXPECT_EQ(readFile(base + "/" + user + "/exp.cfg"), "lang=English\nname=" + login() + "\n");
    unsetenv("LANG");
}
