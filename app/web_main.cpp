// The page's entry point (web/): the settings the page passes (its address's MORLAVIA_*
// values, as the environment), the desktop profile kept on IndexedDB under /profile, the
// game started on the browser back end and run at the page's animation frames; and what
// leaving the page stores, since a closed tab ends no function of the game's.
#include <emscripten.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "achievements/storing.h"
#include "app/command_line.h"
#include "app/presenter.h"
#include "app/saves/keeping.h"
#include "app/settings.h"
#include "app/shell.h"
#include "platform/browser.h"
#include "storage/safewrite.h"

namespace {

EM_JS(void, pageFailed, (), { Module.morlaviaFailed(); });

Session* running = nullptr;  // the run's session, from start-up to the run's end

const char* environmentVariable(const char* name)
{
    return std::getenv(name);
}

PassAnswer runOnePass(void* session, uint32_t now)
{
    return runPass(*static_cast<Session*>(session), now);
}

void endTheRun()
{
    Session* session = running;
    running = nullptr;
    shutDown(*session);
}

}  // namespace

int main(int argc, char* argv[])
{
    // The pictures and the font where the page preloads them (the working directory, as
    // on the handheld); the desktop profile, made at the first visit, in the directory
    // page.js mounts.
    if (chdir("/resources") != 0)
        std::perror("morlavia: /resources");
    setenv("XDG_DATA_HOME", "/profile", 1);
    CommandLine options = readCommandLine(argc, argv);
    if (options.outcome != CommandLine::Play)
        return answerCommandLine(options);
    static Session session;  // outlives main: the passes run after it has returned
    int status = startUp(session, readSettings(options, environmentVariable, "/resources"), browserPlatform());
    if (status >= 0) {
        pageFailed();
        return status;
    }
    running = &session;
    browserWhenEnded(endTheRun);
    return browserPlatform().drive(runOnePass, &session);
}

extern "C" EMSCRIPTEN_KEEPALIVE void morlavia_page_hidden()
{
    // What the end of a run keeps, kept with the run going on: the achievements that wait
    // their turn, what a refused store kept waiting, this run's statistics. The page may be
    // gone before the next pass: tried now, whatever the wait after a failure, never
    // waiting for a lock (no other copy stores here).
    if (!running)
        return;
    PatientStores leaving(0);
    unlockWaitingAchievements(*running);
    expStorePending();
    storeWhatWaits(*running);
}
