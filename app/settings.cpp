// The run's settings: each environment variable read once, the command line's options
// put over them, relative paths made absolute against the directory the program started
// in (it may change its working directory to find its pictures before it uses them).
#include "app/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A variable's value, "" when it is unset.
std::string variable(EnvironmentLookup lookup, const char* name)
{
    const char* value = lookup ? lookup(name) : nullptr;
    return value ? value : "";
}

// One named setting into the record: the variables' names stand for the options too.
void put(Settings& settings, const std::string& name, const std::string& value)
{
    if (name == "MORLAVIA_DEVICE")
        settings.device = value;
    else if (name == "MORLAVIA_SCALE")
        settings.scale = value;
    else if (name == "MORLAVIA_EXP_DIR")
        settings.profile = value;
    else if (name == "MORLAVIA_SEED" && !value.empty()) {
        settings.seeded = true;
        settings.seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
    } else if (name == "MORLAVIA_SEED") {
        settings.seeded = false;
    } else if (name == "MORLAVIA_HOLD_MS" && !value.empty()) {
        settings.holdStepMs = std::max(0, std::atoi(value.c_str()));
    } else if (name == "MORLAVIA_LOOP_COUNTS") {
        settings.loopCounts = value;
    } else if (name == "MORLAVIA_QUIT_AFTER_FIRST_FRAME") {
        settings.firstFrameOnly = !value.empty() && value[0] == '1';
    } else if (name == "MORLAVIA_LANGUAGE") {
        settings.language = value;
    }
}

}  // namespace

Settings readSettings(const CommandLine& line, EnvironmentLookup lookup, const std::string& directory)
{
    Settings settings;
    settings.directory = directory;
    for (const char* name :
         {"MORLAVIA_DEVICE", "MORLAVIA_SCALE", "MORLAVIA_EXP_DIR", "MORLAVIA_SEED", "MORLAVIA_HOLD_MS",
          "MORLAVIA_LOOP_COUNTS", "MORLAVIA_QUIT_AFTER_FIRST_FRAME", "MORLAVIA_LANGUAGE"})
        put(settings, name, variable(lookup, name));
    for (const auto& option : line.settings) {
        put(settings, option.first, option.second);
        if (option.first == "MORLAVIA_EXP_DIR")
            settings.profileByOption = true;
    }
    settings.fullscreen = line.fullscreen;
    if (!line.platform.empty())
        settings.platform = line.platform;
    settings.profile = absoluteFrom(directory, settings.profile);
    settings.input = absoluteFrom(directory, line.input);
    return settings;
}

std::string profileProblem(const Settings& settings)
{
    if (settings.profile.empty())
        return "";
    std::string named = (settings.profileByOption ? "--profile " : "MORLAVIA_EXP_DIR=") + settings.profile;
    std::string why;
    struct stat status;
    if (stat(settings.profile.c_str(), &status) != 0)
        why = std::strerror(errno);
    else if (!S_ISDIR(status.st_mode))
        why = "not a directory";
    else
        return "";  // a base with no "activeexp" yet is a card with no user: said by none
    return named + ": " + why + "; the game plays without achievements or kept files";
}

std::string currentDirectory()
{
    std::vector<char> path(4096);
    while (!getcwd(path.data(), path.size())) {
        if (errno != ERANGE)
            return "";
        path.resize(path.size() * 2);
    }
    return path.data();
}
