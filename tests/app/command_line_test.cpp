// The command line: each option turned into its environment variable, --help and
// --version, the refusals of bad options and values, and a relative profile made absolute.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

// readCommandLine over "morlavia" followed by arguments.
CommandLine read(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "morlavia");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(&argument[0]);
    argv.push_back(nullptr);
    return readCommandLine(static_cast<int>(arguments.size()), argv.data());
}

std::string settingsText(const CommandLine& line)
{
    std::string text;
    for (const auto& setting : line.settings)
        text += (text.empty() ? "" : " ") + setting.first + "=" + setting.second;
    return text;
}

TEST(CommandLine, OptionsBecomeTheirEnvironmentVariables)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string settings;
        bool fullscreen;
    };
    const Case cases[] = {
        {{}, "", false},
        {{"--scale", "3"}, "MORLAVIA_SCALE=3", false},
        {{"--scale=16"}, "MORLAVIA_SCALE=16", false},
        {{"--fullscreen"}, "", true},
        {{"--handheld"}, "MORLAVIA_DEVICE=handheld", false},
        {{"--desktop"}, "MORLAVIA_DEVICE=desktop", false},
        {{"--handheld", "--desktop"}, "MORLAVIA_DEVICE=handheld MORLAVIA_DEVICE=desktop", false},
        {{"--profile", "/tmp/exp"}, "MORLAVIA_EXP_DIR=/tmp/exp", false},
        {{"--seed", "0"}, "MORLAVIA_SEED=0", false},
        {{"--seed=4294967295"}, "MORLAVIA_SEED=4294967295", false},
        {{"--prof", "p", "--full", "--sc", "2"}, "MORLAVIA_EXP_DIR=p MORLAVIA_SCALE=2", true},  // unique abbreviations
        {{"--seed", "7", "--desktop", "--scale", "1", "--fullscreen", "--profile", "x"},
         "MORLAVIA_SEED=7 MORLAVIA_DEVICE=desktop MORLAVIA_SCALE=1 MORLAVIA_EXP_DIR=x", true},
    };
    for (const Case& c : cases) {
        CommandLine line = read(c.arguments);
        std::string shown = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(line.outcome, CommandLine::Play) << shown << ": " << line.refusal;
        EXPECT_EQ(settingsText(line), c.settings) << shown;
        EXPECT_EQ(line.fullscreen, c.fullscreen) << shown;
    }
}

TEST(CommandLine, HelpAndVersionStopTheReading)
{
    EXPECT_EQ(read({"--help"}).outcome, CommandLine::ShowHelp);
    EXPECT_EQ(read({"-h"}).outcome, CommandLine::ShowHelp);
    EXPECT_EQ(read({"--scale", "2", "--version", "--bogus"}).outcome, CommandLine::ShowVersion);
    EXPECT_EQ(read({"-V"}).outcome, CommandLine::ShowVersion);
    EXPECT_EQ(read({"--bogus", "--help"}).outcome, CommandLine::Refuse);  // the first problem counts
}

TEST(CommandLine, RefusesBadOptionsAndValuesWithOneLine)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string refusal;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--bogus=1"}, "unknown option --bogus"},
        {{"-x"}, "unknown option -x"},
        {{"-hx"}, ""},  // -h comes first and stops the reading: no refusal
        {{"--s", "2"}, "ambiguous option --s"},  // --scale or --seed
        {{"--scale"}, "--scale needs a value"},
        {{"--profile"}, "--profile needs a value"},
        {{"--seed"}, "--seed needs a value"},
        {{"--fullscreen=yes"}, "--fullscreen takes no value"},
        {{"--help=me"}, "--help takes no value"},
        {{"--scale", "0"}, "--scale must be a whole number from 1 to 16, not \"0\""},
        {{"--scale", "17"}, "--scale must be a whole number from 1 to 16, not \"17\""},
        {{"--scale", "2x"}, "--scale must be a whole number from 1 to 16, not \"2x\""},
        {{"--scale="}, "--scale must be a whole number from 1 to 16, not \"\""},
        {{"--seed", "-1"}, "--seed must be a whole number from 0 to 4294967295, not \"-1\""},
        {{"--seed", "4294967296"}, "--seed must be a whole number from 0 to 4294967295, not \"4294967296\""},
        {{"--seed", "99999999999999999999"}, "--seed must be a whole number from 0 to 4294967295, not \"99999999999999999999\""},
        {{"--seed", " 5"}, "--seed must be a whole number from 0 to 4294967295, not \" 5\""},
        {{"--profile="}, "--profile needs a directory"},
        {{"game.sav"}, "unexpected argument \"game.sav\""},
        {{"--scale", "2", "extra"}, "unexpected argument \"extra\""},
    };
    for (const Case& c : cases) {
        CommandLine line = read(c.arguments);
        std::string shown = ::testing::PrintToString(c.arguments);
        if (c.refusal.empty()) {
            EXPECT_NE(line.outcome, CommandLine::Refuse) << shown;
            continue;
        }
        EXPECT_EQ(line.outcome, CommandLine::Refuse) << shown;
        EXPECT_EQ(line.refusal, c.refusal) << shown;
        EXPECT_EQ(line.refusal.find('\n'), std::string::npos) << shown;
    }
}

TEST(CommandLine, ARefusalEndsWithStatusTwoAndHelpWithZero)
{
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    int refusedStatus = answerCommandLine(read({"--scale", "big"}));
    std::string err = testing::internal::GetCapturedStderr();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(refusedStatus, 2);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "morlavia: --scale must be a whole number from 1 to 16, not \"big\"\n" + usageText());

    testing::internal::CaptureStdout();
    EXPECT_EQ(answerCommandLine(read({"--help"})), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), usageText());
    testing::internal::CaptureStdout();
    EXPECT_EQ(answerCommandLine(read({"--version"})), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("morlavia ") + programVersion() + "\n");
}

TEST(CommandLine, TheUsageNamesEveryOptionAndVariable)
{
    for (const char* word : {"--help", "--version", "--scale N", "--fullscreen", "--handheld", "--desktop",
                             "--profile DIR", "--seed N", "MORLAVIA_SCALE", "MORLAVIA_DEVICE", "MORLAVIA_EXP_DIR",
                             "MORLAVIA_SEED"})
        EXPECT_NE(usageText().find(word), std::string::npos) << word;
    for (size_t start = 0, end; start < usageText().size(); start = end + 1) {
        end = usageText().find('\n', start);
        EXPECT_LE(end - start, 79u) << usageText().substr(start, end - start);
    }
}

TEST(CommandLine, OptionsWinOverTheEnvironmentAndARelativeProfileBecomesAbsolute)
{
    setenv("MORLAVIA_SCALE", "5", 1);
    setenv("MORLAVIA_SEED", "12", 1);
    setenv("MORLAVIA_EXP_DIR", "/elsewhere", 1);
    applySettings(read({"--scale", "2", "--profile", "saved/exp"}));
    EXPECT_STREQ(std::getenv("MORLAVIA_SCALE"), "2");
    EXPECT_STREQ(std::getenv("MORLAVIA_SEED"), "12");  // not given: the environment's stays
    char* here = get_current_dir_name();
    EXPECT_EQ(std::string(std::getenv("MORLAVIA_EXP_DIR")), std::string(here) + "/saved/exp");
    std::free(here);

    setenv("MORLAVIA_EXP_DIR", "relative", 1);  // from the environment alone: made absolute too
    applySettings(read({}));
    EXPECT_EQ(std::getenv("MORLAVIA_EXP_DIR")[0], '/');
    unsetenv("MORLAVIA_SCALE");
    unsetenv("MORLAVIA_SEED");
    unsetenv("MORLAVIA_EXP_DIR");

    EXPECT_EQ(absoluteFrom("/home/p", "exp"), "/home/p/exp");
    EXPECT_EQ(absoluteFrom("/", "exp"), "/exp");
    EXPECT_EQ(absoluteFrom("/home/p", "/mnt/sd/exp"), "/mnt/sd/exp");
}

// A profile named that cannot be used (missing, or no directory) is said in one line; the
// game then plays without one. A directory, or none named, says nothing.
TEST(CommandLine, AProfileThatCannotBeUsedIsSaidInOneLine)
{
    char pattern[] = "/tmp/morlavia-profile-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    mkdir((dir + "/empty").c_str(), 0700);
    mkdir((dir + "/profile").c_str(), 0700);
    std::fclose(std::fopen((dir + "/profile/activeexp").c_str(), "w"));
    std::fclose(std::fopen((dir + "/file").c_str(), "w"));
    const struct {
        std::string profile;
        bool option;  // --profile, else MORLAVIA_EXP_DIR
        std::string said;
    } cases[] = {
        {dir + "/missing", true, "--profile " + dir + "/missing: No such file or directory"},
        {dir + "/missing", false, "MORLAVIA_EXP_DIR=" + dir + "/missing: No such file or directory"},
        {dir + "/file", true, "--profile " + dir + "/file: not a directory"},
        {dir + "/empty", false, ""},  // no user yet, as an empty card: nothing to say
        {dir + "/profile", true, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        unsetenv("MORLAVIA_EXP_DIR");
        if (!c.option && !c.profile.empty())
            setenv("MORLAVIA_EXP_DIR", c.profile.c_str(), 1);
        testing::internal::CaptureStderr();
        applySettings(c.option ? read({"--profile", c.profile}) : read({}));
        std::string said = testing::internal::GetCapturedStderr();
        std::string expected = c.said.empty() ? "" : "morlavia: " + c.said + "; the game plays without achievements or kept files\n";
        EXPECT_EQ(said, expected) << c.profile;
    }
    unsetenv("MORLAVIA_EXP_DIR");
    std::system(("rm -rf '" + dir + "'").c_str());
}

} // namespace
