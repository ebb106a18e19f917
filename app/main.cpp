// Morlavia's entry point: the command line and the environment read into the run's
// settings, then the game run on the platform they name.
// MORLAVIA_QUIT_AFTER_FIRST_FRAME=1 leaves right after the first frame, to measure
// start-up (scripts/measure-program).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/command_line.h"
#include "app/settings.h"
#include "app/shell.h"

namespace {

const char* environmentVariable(const char* name)
{
    return std::getenv(name);
}

}  // namespace

int main(int argc, char* argv[])
{
    CommandLine options = readCommandLine(argc, argv);  // --help, --version, the settings
    if (options.outcome != CommandLine::Play)
        return answerCommandLine(options);
    Settings settings = readSettings(options, environmentVariable, currentDirectory());
    std::string problem = profileProblem(settings);  // the game plays on without it
    if (!problem.empty())
        std::fprintf(stderr, "morlavia: %s\n", problem.c_str());
    return runGame(settings);
}
