// The command line: each option named as its environment variable, --help and --version,
// the refusals of bad options and values; the settings read from it and the environment.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/settings.h"

namespace {

// readCommandLine over "morlavia" followed by arguments.
CommandLine read(std::vector<std::string> arguments)
{
    // The program's own name takes argv[0], as main receives it, so the options under test begin
    // at argv[1].
    arguments.insert(arguments.begin(), "morlavia");
    std::vector<char*> argv;
    // Each pointer reaches into a string held by arguments, so the loop takes references: a copy
    // would be gone before the reading starts. The name is inserted before this loop because
    // growing the vector afterwards could move the strings and leave the pointers dangling.
    for (std::string& argument : arguments)
        argv.push_back(&argument[0]);
    // A C program finds null at argv[argc]. The count passed on comes from arguments, so this last
    // entry is not counted.
    argv.push_back(nullptr);
    return readCommandLine(static_cast<int>(arguments.size()), argv.data());
}

// Joins the settings as NAME=value with one space between them, in stored order and with repeats
// kept, so a single comparison checks names, values, order and number. No settings give "".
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
    // Giving --handheld and then --desktop leaves two MORLAVIA_DEVICE entries in that order; the
    // second does not replace the first. --fullscreen sets a flag of its own and adds nothing to
    // the settings. 16 and 4294967295 are the upper ends of the scale and the seed, and must still
    // be accepted.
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
         "MORLAVIA_SEED=7 MORLAVIA_DEVICE=desktop MORLAVIA_SCALE=1 MORLAVIA_EXP_DIR=x",
         true},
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
    // The scale is read, --version ends the reading, and the unknown option behind it is never
    // reached. With --bogus in front, as in the last check, the refusal comes first and --help no
    // longer counts.
    EXPECT_EQ(read({"--scale", "2", "--version", "--bogus"}).outcome, CommandLine::ShowVersion);
    EXPECT_EQ(read({"-V"}).outcome, CommandLine::ShowVersion);
    EXPECT_EQ(read({"--bogus", "--help"}).outcome, CommandLine::Refuse);  // the first problem counts
}

TEST(CommandLine, RefusesBadOptionsAndValuesWithOneLine)
{
    // An empty refusal marks arguments that must not be refused at all.
    struct Case {
        std::vector<std::string> arguments;
        std::string refusal;
    };
    // The values sit just outside each range or are badly formed: 0 and 17 around 1 to 16, -1 and
    // 4294967296 around the seed's range. 99999999999999999999 is too large even for 64 bits, so
    // an overflow in the conversion has to be noticed. " 5" has a leading blank, which strtol and
    // its kin would skip without complaint. The refusal quotes each value just as it was given.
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
        {{"--seed", "99999999999999999999"},
         "--seed must be a whole number from 0 to 4294967295, not \"99999999999999999999\""},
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
        // The refusal itself carries no newline; the one that ends it in the output is added when
        // the command line is answered.
        EXPECT_EQ(line.refusal.find('\n'), std::string::npos) << shown;
    }
}

TEST(CommandLine, ARefusalEndsWithStatusTwoAndHelpWithZero)
{
    // Both streams are captured, because a refusal must leave standard output empty as well as
    // write to standard error.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    int refusedStatus = answerCommandLine(read({"--scale", "big"}));
    std::string err = testing::internal::GetCapturedStderr();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(refusedStatus, 2);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "morlavia: --scale must be a whole number from 1 to 16, not \"big\"\n" + usageText());

    // Fetching the captured text also ends the capture, so it is started again before each answer.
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
                             "--profile DIR", "--seed N", "--language L", "MORLAVIA_SCALE", "MORLAVIA_DEVICE",
                             "MORLAVIA_EXP_DIR", "MORLAVIA_SEED", "MORLAVIA_LANGUAGE"})
        EXPECT_NE(usageText().find(word), std::string::npos) << word;
    // Walks the usage line by line: start is the first character of a line and end its newline, so
    // end - start is the width without it. With 79 characters at most, a line fits a terminal of
    // 80 columns. The walk counts on a newline after every line, the last one included.
    for (size_t start = 0, end; start < usageText().size(); start = end + 1) {
        end = usageText().find('\n', start);
        EXPECT_LE(end - start, 79u) << usageText().substr(start, end - start);
    }
}

// The environment a test gives: name=value pairs.
std::vector<std::pair<std::string, std::string>> environment;
// Takes the place of getenv: null for a name not in the list, which differs from a variable set to
// "". The pointer reaches into environment and holds only until that list is next changed.
const char* lookUp(const char* name)
{
    for (const auto& variable : environment)
        if (variable.first == name)
            return variable.second.c_str();
    return nullptr;
}

TEST(Settings, OptionsWinOverTheEnvironmentAndRelativePathsBecomeAbsolute)
{
    // Scale and profile are given both here and as options, so they show which side wins; the
    // seed, the hold and the counts file come from here alone. The last argument of readSettings
    // is the directory that relative paths start from: "saved/exp" becomes "/home/p/saved/exp".
    environment = {{"MORLAVIA_SCALE", "5"},
                   {"MORLAVIA_SEED", "12"},
                   {"MORLAVIA_EXP_DIR", "/elsewhere"},
                   {"MORLAVIA_HOLD_MS", "-3"},
                   {"MORLAVIA_LOOP_COUNTS", "/tmp/counts"}};
    Settings settings = readSettings(read({"--scale", "2", "--profile", "saved/exp", "--handheld"}), lookUp, "/home/p");
    EXPECT_EQ(settings.scale, "2");
    EXPECT_TRUE(settings.seeded) << "not given: the environment's stays";
    EXPECT_EQ(settings.seed, 12u);
    EXPECT_EQ(settings.profile, "/home/p/saved/exp");
    EXPECT_EQ(settings.device, "handheld");
    EXPECT_EQ(settings.holdStepMs, 0) << "never below nothing";
    EXPECT_EQ(settings.loopCounts, "/tmp/counts");
    EXPECT_EQ(settings.platform, "sdl");
    EXPECT_FALSE(settings.fullscreen);

    // The assignment replaces the whole list, so nothing of the first reading may linger: the
    // scale is empty again and the hold is back at its default.
    environment = {{"MORLAVIA_EXP_DIR", "relative"}, {"MORLAVIA_QUIT_AFTER_FIRST_FRAME", "1"}};
    settings = readSettings(read({"--seed", "7", "--fullscreen"}), lookUp, "/home/p");
    EXPECT_EQ(settings.profile, "/home/p/relative") << "from the environment alone: made absolute too";
    EXPECT_EQ(settings.seed, 7u);
    EXPECT_TRUE(settings.fullscreen);
    EXPECT_TRUE(settings.firstFrameOnly);
    EXPECT_EQ(settings.holdStepMs, 10) << "a held step of 10 ms unless the environment says";
    EXPECT_EQ(settings.scale, "");

    // With no variables at all, what is left is what the options say and the defaults. The input
    // file's path is made absolute in the same way as the profile's.
    environment = {};
    settings = readSettings(read({"--platform", "null", "--input", "play.txt"}), lookUp, "/home/p");
    EXPECT_EQ(settings.platform, "null");
    EXPECT_EQ(settings.input, "/home/p/play.txt");
    EXPECT_FALSE(settings.seeded);
    EXPECT_EQ(settings.profile, "") << "none named: the desktop's or the console's";

    // A base of "/" must not give "//exp", and a path already absolute ignores the base.
    EXPECT_EQ(absoluteFrom("/home/p", "exp"), "/home/p/exp");
    EXPECT_EQ(absoluteFrom("/", "exp"), "/exp");
    EXPECT_EQ(absoluteFrom("/home/p", "/mnt/sd/exp"), "/mnt/sd/exp");
}

TEST(CommandLine, ThePlatformAndItsInputGoTogether)
{
    EXPECT_EQ(read({"--platform", "null", "--input", "x"}).outcome, CommandLine::Play);
    EXPECT_EQ(read({"--platform=sdl"}).outcome, CommandLine::Play);
    // Either half without the other is refused: the null platform needs an input, and an input
    // needs the null platform. An empty --input= has a message of its own, apart from the one for
    // an input not given.
    EXPECT_EQ(read({"--platform", "web"}).refusal, "--platform must be sdl or null, not \"web\"");
    EXPECT_EQ(read({"--platform", "null"}).refusal, "--platform null needs --input FILE");
    EXPECT_EQ(read({"--input", "x"}).refusal, "--input is read by the null platform alone (--platform null)");
    EXPECT_EQ(read({"--platform", "null", "--input="}).refusal, "--input needs a file");
}

// A profile named that cannot be used (missing, or no directory) is said in one line; the
// game then plays without one. A directory, or none named, says nothing.
TEST(Settings, AProfileThatCannotBeUsedIsSaidInOneLine)
{
    // mkdtemp writes the directory's final name over the X's, so the pattern has to be a writable
    // array and not a string literal.
    char pattern[] = "/tmp/morlavia-profile-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    mkdir((dir + "/empty").c_str(), 0700);
    mkdir((dir + "/profile").c_str(), 0700);
    std::fclose(std::fopen((dir + "/profile/activeexp").c_str(), "w"));
    std::fclose(std::fopen((dir + "/file").c_str(), "w"));
    // The same missing directory is tried both ways, because the message begins with whatever
    // named it: the option as typed, or the variable with its value.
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
        // The list is emptied for each case, so a profile given as an option cannot be confused
        // with one left by the case before. The last case names none in either way.
        environment.clear();
        if (!c.option && !c.profile.empty())
            environment = {{"MORLAVIA_EXP_DIR", c.profile}};
        Settings settings = readSettings(c.option ? read({"--profile", c.profile}) : read({}), lookUp, "/");
        // A problem found is followed by what it means for the game; where there is none the whole
        // text is empty, without that ending.
        std::string expected = c.said.empty() ? "" : c.said + "; the game plays without achievements or kept files";
        EXPECT_EQ(profileProblem(settings), expected) << c.profile;
    }
    environment.clear();
    std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
