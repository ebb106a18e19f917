// The command line, read with getopt_long: each option is named as the environment
// variable it stands for, so that a setting reads the same whichever way it was given.
#include "app/command_line.h"

#include <getopt.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/language.h"
#include "platform/platform.h"

#ifndef MORLAVIA_VERSION
#error "MORLAVIA_VERSION must name the program's version (the build system defines it)"
#endif

namespace {

// getopt_long's codes for the options that have no short form.
enum LongOnly { Scale = 256, Fullscreen, Handheld, Desktop, Profile, Seed, PlatformName, Input, LanguageOption };

// The codes of LongOnly start at 256, above any character, so they cannot clash with 'h' or 'V'.
// The null third field makes getopt_long return the code itself, and the row of zeros ends its
// search.
const option Options[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"scale", required_argument, nullptr, Scale},
    {"fullscreen", no_argument, nullptr, Fullscreen},
    {"handheld", no_argument, nullptr, Handheld},
    {"desktop", no_argument, nullptr, Desktop},
    {"profile", required_argument, nullptr, Profile},
    {"seed", required_argument, nullptr, Seed},
    {"platform", required_argument, nullptr, PlatformName},
    {"input", required_argument, nullptr, Input},
    {"language", required_argument, nullptr, LanguageOption},
    {nullptr, 0, nullptr, 0},
};

// The test of the name skips the closing row, whose null name could not be returned as text.
const char* optionName(int code)
{
    for (const option& known : Options)
        if (known.name && known.val == code)
            return known.name;
    return "?";
}

// A whole number from 0 to 4294967295 in decimal digits alone (the seed of the C
// library's generator, an unsigned int).
bool isSeed(const char* text)
{
    // Ten digits are as many as 4294967295 has, so strtoull gets at most 9999999999 and cannot
    // overflow. Checking the digits first matters because strtoull would itself accept leading
    // blanks and a sign, as in "-1". Leading zeros count towards the ten.
    size_t length = std::strlen(text);
    if (length == 0 || length > 10 || std::strspn(text, "0123456789") != length)
        return false;
    return std::strtoull(text, nullptr, 10) <= 4294967295ULL;
}

// Builds a new line instead of marking the one being filled, so a refusal carries none of the
// settings gathered before it.
CommandLine refused(const std::string& why)
{
    CommandLine line;
    line.outcome = CommandLine::Refuse;
    line.refusal = why;
    return line;
}

// The option text as typed, without a value given after '='.
std::string typedOption(const char* argument)
{
    // Without a '=' find gives npos, and substr then keeps the whole argument: "--scale=3" gives
    // "--scale", "--foo" stays "--foo".
    std::string text = argument;
    return text.substr(0, text.find('='));
}

// getopt_long's '?': an unknown option, or a value given to an option that takes none.
CommandLine refusedOption(int code, const char* argument)
{
    // getopt_long leaves optopt at 0 when a long option matches no row or several, so only the
    // typed text can tell which. It accepts shortened names, hence the count of names that begin
    // with it: "--ha" would have been taken as --handheld, "--h" fits help and handheld and is
    // ambiguous, "--foo" fits none and is unknown. The size test keeps a bare "--", as in "--=x",
    // from matching every name.
    if (code == 0) {
        std::string typed = typedOption(argument);
        int matches = 0;
        for (const option& known : Options)
            if (known.name && typed.size() > 2 && std::string("--").append(known.name).rfind(typed, 0) == 0)
                ++matches;
        return refused((matches > 1 ? "ambiguous option " : "unknown option ") + typed);
    }
    // A code from the table means that the option was recognised and the value was the trouble, as
    // in "--help=x". Other codes are the unknown short letter itself.
    if (code == 'h' || code == 'V' || code >= Scale)
        return refused(std::string("--") + optionName(code) + " takes no value");
    return refused(std::string("unknown option -") + static_cast<char>(code));
}

// One option with its value (null for options without one) added to line; false (and
// line refused) when the value is bad.
bool takeOption(int code, const char* value, CommandLine& line)
{
    // Receives the parsed number only so that readScaleSetting can check it; the setting keeps the
    // text as typed.
    int scale = 0;
    switch (code) {
    case Scale:
        if (!readScaleSetting(value, scale)) {
            line = refused(std::string("--scale must be a whole number from 1 to 16, not \"") + value + "\"");
            return false;
        }
        line.settings.emplace_back("MORLAVIA_SCALE", value);
        return true;
    case Fullscreen:
        line.fullscreen = true;
        return true;
    case Handheld:
        // --handheld and --desktop add to the same name, so giving both leaves two entries in the
        // order typed.
        line.settings.emplace_back("MORLAVIA_DEVICE", "handheld");
        return true;
    case Desktop:
        line.settings.emplace_back("MORLAVIA_DEVICE", "desktop");
        return true;
    case Profile:
        // "--profile=" arrives here as an empty value. As a setting, it would make baseDirFrom
        // fall back to its default directory without a word.
        if (!*value) {
            line = refused("--profile needs a directory");
            return false;
        }
        line.settings.emplace_back("MORLAVIA_EXP_DIR", value);
        return true;
    case Seed:
        if (!isSeed(value)) {
            line = refused(std::string("--seed must be a whole number from 0 to 4294967295, not \"") + value + "\"");
            return false;
        }
        line.settings.emplace_back("MORLAVIA_SEED", value);
        return true;
    case LanguageOption: {
        Language language;
        if (!languageNamed(value, language)) {
            line = refused(std::string("--language must be es, en or pseudo, not \"") + value + "\"");
            return false;
        }
        line.settings.emplace_back("MORLAVIA_LANGUAGE", value);
        return true;
    }
    case PlatformName:
        if (std::strcmp(value, "sdl") != 0 && std::strcmp(value, "null") != 0) {
            line = refused(std::string("--platform must be sdl or null, not \"") + value + "\"");
            return false;
        }
        line.platform = value;
        return true;
    case Input:
        if (!*value) {
            line = refused("--input needs a file");
            return false;
        }
        line.input = value;
        return true;
    default:
        line = refused(std::string("unknown option code ") + std::to_string(code));
        return false;
    }
}

}  // namespace

// Options are taken from left to right, and the first help, version or bad option ends the
// reading: "--help --scale 99" shows the help, while "--scale 99 --help" is refused.
CommandLine readCommandLine(int argc, char* argv[])
{
    CommandLine line;
    optind = 0;  // a fresh scan (GNU getopt) whenever this is called
    opterr = 0;  // the messages are the program's own
    int code;
    // The leading ':' makes getopt_long return ':' for a missing value, which would otherwise come
    // back as '?' like an unknown option.
    while ((code = getopt_long(argc, argv, ":hV", Options, nullptr)) != -1) {
        if (code == 'h' || code == 'V') {
            line.outcome = code == 'h' ? CommandLine::ShowHelp : CommandLine::ShowVersion;
            return line;
        }
        // After an unknown long option optind has already moved past it, so the argument at fault
        // is the one before. For a short option refusedOption uses the code and not this text.
        if (code == '?')
            return refusedOption(optopt, argv[optind - 1]);
        if (code == ':')
            return refused(std::string("--") + optionName(optopt) + " needs a value");
        // On failure takeOption has already replaced line with the refusal, so it is returned as
        // it stands.
        if (!takeOption(code, optarg, line))
            return line;
    }
    // GNU getopt moves arguments that are not options to the end as it scans, so this is the first
    // one left over, even when options followed it.
    if (optind < argc)
        return refused(std::string("unexpected argument \"") + argv[optind] + "\"");
    // The two options are checked against each other only after the loop, so that they may come in
    // either order.
    if (line.platform == "null" && line.input.empty())
        return refused("--platform null needs --input FILE");
    if (!line.input.empty() && line.platform != "null")
        return refused("--input is read by the null platform alone (--platform null)");
    return line;
}

// "/home/u" and "a.txt" give "/home/u/a.txt"; "/" and "a.txt" give "/a.txt", without a doubled
// slash. An empty path stays empty, so an option not given does not turn into the directory. Parts
// such as ".." are left as they are.
std::string absoluteFrom(const std::string& directory, const std::string& path)
{
    if (path.empty() || path[0] == '/' || directory.empty())
        return path;
    return directory + (directory.back() == '/' ? "" : "/") + path;
}

// Help and version go to stdout with status 0, a refusal to stderr with status 2. Play prints
// nothing and also returns 0, so the caller must tell it from help by the outcome, not by this
// result.
int answerCommandLine(const CommandLine& line)
{
    switch (line.outcome) {
    case CommandLine::ShowHelp:
        std::fputs(usageText().c_str(), stdout);
        return 0;
    case CommandLine::ShowVersion:
        std::printf("morlavia %s\n", programVersion());
        return 0;
    case CommandLine::Refuse:
        std::fprintf(stderr, "morlavia: %s\n%s", line.refusal.c_str(), usageText().c_str());
        return 2;
    case CommandLine::Play:
        break;
    }
    return 0;
}

const char* programVersion()
{
    return MORLAVIA_VERSION;
}

// Nothing ties this text to the code: a new option needs its row in Options, its case in
// takeOption and its lines here. The text ends with a newline, which answerCommandLine relies on,
// since it adds none.
std::string usageText()
{
    return "Usage: morlavia [OPTION]...\n"
           "Plays Morlavia, the fifteen-capture card game of the Spanish deck, against one,\n"
           "two or three computer players.\n"
           "\n"
           "  --scale N      show the 320x240 screen N times larger in its window (1 to 16;\n"
           "                 by default the largest that fits the desktop)\n"
           "  --fullscreen   start in the full screen (F11 or Alt+Enter leaves it)\n"
           "  --handheld     play as on the handheld: its 320x240 screen, no pointer shown\n"
           "  --desktop      play in a desktop window, whatever the screen's size\n"
           "  --profile DIR  keep achievements in the profile whose base directory is DIR\n"
           "                 (the one holding \"activeexp\"; by default /mnt/sd/exp)\n"
           "  --seed N       seed the deals with N (0 to 4294967295) instead of the time\n"
           "  --language L   play in L for this run, whatever the title's choice or the\n"
           "                 profile says: es (Spanish), en (English), or pseudo (each\n"
           "                 text a third longer than the longer of the two, to see what\n"
           "                 breaks)\n"
           "  --platform P   sdl (the screen or a window, by default) or null: no display,\n"
           "                 the input read from the file that --input names\n"
           "  --input FILE   the null platform's input: a key, touch, wait, ticks, frame\n"
           "                 or quit a line (see morlavia(6))\n"
           "  -h, --help     show this help and leave\n"
           "  -V, --version  show the version and leave\n"
           "\n"
           "Each option stands for an environment variable and wins over it: --scale for\n"
           "MORLAVIA_SCALE, --handheld and --desktop for MORLAVIA_DEVICE, --profile for\n"
           "MORLAVIA_EXP_DIR, --seed for MORLAVIA_SEED, --language for\n"
           "MORLAVIA_LANGUAGE. See morlavia(6).\n";
}
