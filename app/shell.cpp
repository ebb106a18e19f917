// Start-up, the main loop's pass with its event dispatch, and the exit.
#include "app/shell.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "achievements/achievements.h"
#include "achievements/storing.h"
#include "app/catalogue.h"
#include "app/language.h"
#include "app/loop_counts.h"
#include "app/presenter.h"
#include "app/resources.h"
#include "app/saves/desktop_profile.h"
#include "app/saves/keeping.h"
#include "app/screens/achievements.h"
#include "app/screens/table.h"
#include "app/view.h"
#include "draw/canvas.h"
#include "draw/fontfile.h"
#include "draw/images.h"
#include "draw/texts.h"
#include "platform/null.h"
#include "storage/safewrite.h"

namespace {

// The seed of the deals and the computer's choices: the settings' (the end-to-end tests
// replay one match at two window scales), or the time.
unsigned randomSeed(const Settings& settings)
{
    return settings.seeded ? settings.seed : static_cast<unsigned>(std::time(nullptr));
}

// The time of the pass running, for the achievement banner's motion: the one clock a
// pass runs by.
uint32_t passClock = 0;
uint32_t passTimeNow()
{
    return passClock;
}

// What the native back end's loop (or a page's animation frame) runs: one pass of the
// session handed to it, ended after the first frame when the settings ask.
struct Run {
    Session* session;
    bool firstFrameOnly;
};

PassAnswer runOnePass(void* context, uint32_t now)
{
    Run& run = *static_cast<Run*>(context);
    PassAnswer answer = runPass(*run.session, now);
    if (run.firstFrameOnly)
        answer.goOn = false;
    return answer;
}

}  // namespace

int startUp(Session& session, const Settings& settings, const Platform& platform)
{
    session.platform = &platform;
    writeLoopCountsTo(settings.loopCounts);
    ScreenRequest request{settings.device, settings.scale, settings.input, settings.directory};
    // The game plays no sound: the audio device is never opened.
    if (!enterResourceDirectory() || !platform.open(request))
        return 1;
    session.random = seededRandom(randomSeed(settings));
    platform.setCaption(text(Text::WindowCaption));
    TTF_Init();
    std::string fontProblem;
    canvas.font = openGameFont(8, fontProblem);
    if (!canvas.font) {
        std::fprintf(stderr, "morlavia: cannot open the font %s: %s\n", GameFontPath, fontProblem.c_str());
        return 1;
    }
    // A desktop without a profile gets one; the service uses the profile chosen.
    std::string profile = useDesktopProfile(platform.handheld(), settings.profile);
    if (!profile.empty())
        expUseBaseDirectory(profile.c_str());
    notifierSetClock(passTimeNow);
    declareAchievements();
    openKeeping(session);  // the options, statistics and unfinished match of the profile
    speakLanguage(
        startingLanguage(session, settings.language));  // the run's, the title's kept choice, or the profile's
    installBanners();  // the login greeting in that language
    if (const char* missing = loadImages()) {
        std::fprintf(stderr, "morlavia: cannot load the picture %s: %s\n", missing, whyImageRefused());
        releaseImages();
        return 1;
    }
    session.holdStepMs = settings.holdStepMs;
    session.shell.quitRequested = 0;
    return -1;
}

void dispatchEvent(Session& session, const InputEvent& event)
{
    switch (event.kind) {
    case InputEvent::Kind::Key:
        screenKey(session, event.key);
        break;
    case InputEvent::Kind::TouchRelease:
        screenTouch(session, event.x, event.y);
        break;
    case InputEvent::Kind::Start:
        screenBack(session);  // as Escape, but on the title
        break;
    case InputEvent::Kind::Quit:
        session.shell.quitRequested = 1;
        break;
    case InputEvent::Kind::Redraw:
    case InputEvent::Kind::Resize:
        requestRedraw(session);  // a new window or screen mode shows nothing yet
        break;
    }
}

PassAnswer runPass(Session& session, uint32_t now)
{
    ShellState& shell = session.shell;
    const Platform& platform = *session.platform;
    session.passTime = passClock = now;
    platform.pointer(shell.pointerX, shell.pointerY);
    // Every event is taken every pass, also while a held screen shows: none can pile up
    // in the platform's queue and push out the ones that follow (a close request, a key).
    InputEvent event;
    while (platform.nextEvent(event))
        dispatchEvent(session, event);
    const Screen& screen = screenOf(shell.screenMode);
    if (screen.advance && shell.quitRequested == 0)
        screen.advance(session, now);
    storeWhatWaits(session);  // what a held lock or a failing card kept back, when due
    refreshFrame(session);
    PassAnswer answer;
    answer.goOn = shell.quitRequested == 0;
    answer.timed = holdRunning(session);
    answer.due = session.presenter.due;
    return answer;
}

PassAnswer runPass(Session& session)
{
    return runPass(session, session.platform->now());
}

int runGame(const Settings& settings)
{
    const Platform& platform = settings.platform == "null" ? nullPlatform() : sdlPlatform();
    Session session;  // the run's one session, handed to every part of the shell
    int status = startUp(session, settings, platform);
    if (status >= 0)
        return status;
    if (settings.fullscreen)
        platform.toggleFullscreen();  // as F11 does; nothing on the handheld
    Run run{&session, settings.firstFrameOnly};
    status = platform.drive(runOnePass, &run);
    int left = shutDown(session);
    return status != 0 ? status : left;
}

int shutDown(Session& session)
{
    clearPresentations(session);  // achievements still waiting their turn go to the service
    PatientStores lastStores(EndOfRunLockWaitMs);  // another copy's lock: waited for a moment
    expStorePending();  // what a full card or another copy kept waiting, stored now
    keepBeforeTheEnd(session);  // and the statistics of this run
    releaseImages();
    releaseAchievementIcons();
    session.platform->leave();  // the console's menu takes over where there is one
    return 0;
}
