// Morlavia's entry point: start up, run passes of the main loop until a quit, leave.
// MORLAVIA_QUIT_AFTER_FIRST_FRAME=1 leaves right after the first frame, to measure
// start-up (scripts/measure-program).
#include <cstdlib>

#include "app/command_line.h"
#include "app/display.h"
#include "app/shell.h"

int main(int argc, char* argv[])
{
    CommandLine options = readCommandLine(argc, argv);  // --help, --version, the settings
    if (options.outcome != CommandLine::Play)
        return answerCommandLine(options);
    applySettings(options);
    Session session;  // the run's one session, handed to every part of the shell
    int status = startUp(session);
    if (status >= 0)
        return status;
    if (options.fullscreen)
        toggleFullscreen();  // as F11 does; nothing on the handheld
    const char* once = std::getenv("MORLAVIA_QUIT_AFTER_FIRST_FRAME");
    bool firstFrameOnly = once && *once == '1';
    do {
        runPass(session);
        if (firstFrameOnly)
            break;
        waitForNextPass(session);
    } while (session.shell.quitRequested == 0);
    return shutDown(session);
}
