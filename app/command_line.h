// The command line: --help, --version, the options that stand for the environment
// variables the program reads at start-up (MORLAVIA_SCALE, MORLAVIA_DEVICE,
// MORLAVIA_EXP_DIR, MORLAVIA_SEED, MORLAVIA_LANGUAGE; an option wins over its variable),
// and the platform (--platform null --input FILE: no display, input from a script).
// app/settings.h reads them into the run's settings.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct CommandLine {
    enum Outcome { Play, ShowHelp, ShowVersion, Refuse };
    Outcome outcome = Play;
    std::string refusal;  // Refuse: the one line saying what was wrong
    bool fullscreen = false;  // --fullscreen: start in the full screen (on a desktop)
    std::string platform;  // --platform: "sdl" or "null" ("": the screen or window)
    std::string input;  // --input FILE: the null platform's script, as given
    // The environment variables the options stand for, in the order given: name, value.
    std::vector<std::pair<std::string, std::string>> settings;
};

// Reads argv[1..argc-1] with getopt_long (which may reorder argv). The first bad option
// or value, or any argument that is not an option, makes the outcome Refuse.
CommandLine readCommandLine(int argc, char* argv[]);
// Help, version or refusal: prints the answer (help and version on stdout, a refusal and
// the usage on stderr) and returns the exit status (0, or 2 for a refusal).
int answerCommandLine(const CommandLine& line);

// The program's version, as the build system gives it.
const char* programVersion();
// The usage text that --help prints.
std::string usageText();
// PATH made absolute against the working directory DIRECTORY (an absolute PATH as it is).
std::string absoluteFrom(const std::string& directory, const std::string& path);
