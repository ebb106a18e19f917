// The run's settings: the environment variables and the command line read into one
// record, handed to start-up. Nothing is written back into the environment.
#pragma once

#include <string>

#include "app/command_line.h"

struct Settings {
    std::string platform = "sdl";  // --platform: "sdl" (the screen or window) or "null"
    std::string input;  // --input FILE: the null platform's script (absolute)
    std::string directory;  // the working directory the program was started in
    std::string device;  // --handheld, --desktop, MORLAVIA_DEVICE ("": decided)
    std::string scale;  // --scale, MORLAVIA_SCALE ("": the largest that fits)
    bool fullscreen = false;  // --fullscreen
    std::string profile;  // --profile, MORLAVIA_EXP_DIR, absolute ("": none given)
    bool profileByOption = false;  // the profile was named by --profile, not the variable
    bool seeded = false;  // --seed, MORLAVIA_SEED: the seed of the deals instead
    unsigned seed = 0;  //   of the time
    int holdStepMs = 10;  // MORLAVIA_HOLD_MS: one step of a held screen (tests: 1)
    std::string loopCounts;  // MORLAVIA_LOOP_COUNTS: the file the loop's counts go to
    bool firstFrameOnly = false;  // MORLAVIA_QUIT_AFTER_FIRST_FRAME=1: leave after it
    std::string language;  // --language, MORLAVIA_LANGUAGE: es, en or pseudo ("": none)
};

// Where a setting's variable is read: std::getenv in the program, a table in tests.
using EnvironmentLookup = const char* (*)(const char* name);

// The settings of the environment (read through lookup), with the command line's options
// over them; relative paths (the profile, the script) are taken from directory.
Settings readSettings(const CommandLine& line, EnvironmentLookup lookup, const std::string& directory);
// Why the profile the settings name cannot be used: "" when none is named, or when it is
// a directory (one without an "activeexp" is a profile with no user yet, as a console's
// empty card); else the one line that says so, naming the option or the variable.
std::string profileProblem(const Settings& settings);
// The working directory now ("" when it cannot be told).
std::string currentDirectory();
