// The command line: --help, --version, and the options that stand for the environment
// variables the program reads at start-up (MORLAVIA_SCALE, MORLAVIA_DEVICE,
// MORLAVIA_EXP_DIR, MORLAVIA_SEED); an option wins over its variable.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct CommandLine {
    enum Outcome { Play, ShowHelp, ShowVersion, Refuse };
    Outcome outcome = Play;
    std::string refusal;      // Refuse: the one line saying what was wrong
    bool fullscreen = false;  // --fullscreen: start in the full screen (on a desktop)
    // The environment variables the options set, in the order given: name, value.
    std::vector<std::pair<std::string, std::string>> settings;
};

// Reads argv[1..argc-1] with getopt_long (which may reorder argv). The first bad option
// or value, or any argument that is not an option, makes the outcome Refuse.
CommandLine readCommandLine(int argc, char* argv[]);
// Sets the environment variables the options stand for, replacing what was there, and
// makes a relative MORLAVIA_EXP_DIR absolute: the program may change its working
// directory to find its pictures before it opens the profile. A profile named (by
// --profile or MORLAVIA_EXP_DIR) that cannot be used is said in one line on stderr.
void applySettings(const CommandLine& line);
// Why the profile named by MORLAVIA_EXP_DIR cannot be used: "" when none is named, or when
// it is a directory (one without an "activeexp" is a profile with no user yet, as a
// console's empty card); else the one line that says so, naming the option when
// `fromOption`.
std::string profileProblem(bool fromOption);
// Help, version or refusal: prints the answer (help and version on stdout, a refusal and
// the usage on stderr) and returns the exit status (0, or 2 for a refusal).
int answerCommandLine(const CommandLine& line);

// The program's version, as the build system gives it.
const char* programVersion();
// The usage text that --help prints.
std::string usageText();
// PATH made absolute against the working directory DIRECTORY (an absolute PATH as it is).
std::string absoluteFrom(const std::string& directory, const std::string& path);
