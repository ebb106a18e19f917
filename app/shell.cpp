// Start-up, the main loop's pass with its event dispatch, and the exit.
#include "app/shell.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "achievements/achievements.h"
#include "achievements/storing.h"
#include "app/achievements_screen.h"
#include "app/catalogue.h"
#include "app/desktop_profile.h"
#include "app/help_screen.h"
#include "app/keeping.h"
#include "app/loop_counts.h"
#include "app/match.h"
#include "app/presenter.h"
#include "app/resources.h"
#include "app/results_screen.h"
#include "app/review_screen.h"
#include "app/statistics_screen.h"
#include "app/title.h"
#include "app/view.h"
#include "draw/canvas.h"
#include "draw/fontfile.h"
#include "draw/images.h"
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

// Escape and the console's Start button: the title screen is left, a match asks first
// whether to leave it (and leaves at the second), the help goes back where it was
// opened, the list, the statistics and the results go back to the title.
void goBack(Session& session, uint32_t now)
{
    ShellState& shell = session.shell;
    switch (shell.screenMode) {
    case Playing:
        askToLeave(session, now);
        break;
    case Help:
        closeHelp(session, now);
        break;
    case Results:
        leaveResults(session);
        break;
    case ReviewScreen:
        leaveReview(session);
        break;
    case AchievementsList:
    case StatisticsScreen:
        shell.screenMode = Title;
        break;
    case Title:
        shell.leaveAsked = 0;  // the question before a new match: answered no
        break;
    default:
        break;
    }
}

bool isTallyKey(int key)
{
    // keypad plus, and for keyboards without a keypad '+' ('=' on its key) and Tab
    return key == KeyKeypadPlus || key == KeyPlus || key == KeyEquals || key == KeyTab;
}

void handleKey(Session& session, int key)
{
    ShellState& shell = session.shell;
    uint32_t now = session.passTime;
    if (shell.screenMode == StatisticsScreen && handleStatisticsKey(session, key))
        return;
    if (shell.screenMode == Help) {
        handleHelpKey(session, key, now);
        return;
    }
    if (shell.screenMode == Results && key != KeyEscape && !isTallyKey(key)) {
        handleResultsKey(session, key);
        return;
    }
    if (shell.screenMode == ReviewScreen && key != SDLK_ESCAPE && !isTallyKey(key)) {
        handleReviewKey(session, key);
        return;
    }
    if (shell.screenMode == Title && answerTitleQuestion(session, key))
        return;  // Escape too keeps the match rather than leaving the program
    if (key == KeyEscape) {
        if (shell.screenMode == Title)
            shell.quitRequested = 1;
        else
            goBack(session, now);
    } else if (shell.screenMode == Playing && shell.leaveAsked) {
        stayInMatch(session, now);  // any other key: back to the match as it was
    } else if (key == KeyF1 && (shell.screenMode == Title || shell.screenMode == Playing)) {
        openHelp(session, now);
    } else if (isTallyKey(key)) {
        shell.showTallyDetail = toggled(shell.showTallyDetail);
        requestRedraw(session);  // a held screen shows them (or not) at once too
    } else if (shell.screenMode == Playing && goOnFromWaiting(session)) {
        // any other key goes on from a screen that waits for the player
    } else if (key == letterKey('l') && shell.screenMode == Title) {
        openAchievementsList(shell);
    } else if (key == letterKey('s') && shell.screenMode == Title) {
        openStatistics(session);
    } else if (key == letterKey('c') && shell.screenMode == Title) {
        resumeMatch(session);  // when an unfinished match is offered
    } else if (key == letterKey('h') && shell.screenMode == Playing) {
        shell.hintSlot = -1;
        askForHint(session);
    } else if (shell.screenMode == Title) {
        handleTitleKey(session, key);
    }
}

// The end of a touch. It acts where the finger left the screen: the release's own
// position, not the pass's sample. On the match screen a touch released while a held
// screen shows is dropped (handleMatchTouch): it was made against a table the player had
// not seen yet.
void handleTouchRelease(Session& session, int x, int y)
{
    ShellState& shell = session.shell;
    shell.pointerX = x;
    shell.pointerY = y;
    switch (shell.screenMode) {
    case AchievementsList:
        shell.screenMode = Title;  // any touch leaves the list
        break;
    case StatisticsScreen:
        handleStatisticsTouch(session);
        break;
    case Title:
        handleTitleTouch(session);
        break;
    case Playing:
        handleMatchTouch(session);
        break;
    case Help:
        handleHelpTouch(session, session.passTime);
        break;
    case Results:
        handleResultsTouch(session);
        break;
    case ReviewScreen:
        handleReviewTouch(session);
        break;
    default:
        break;
    }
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

} // namespace

int startUp(Session& session, const Settings& settings, const Platform& platform)
{
    session.platform = &platform;
    writeLoopCountsTo(settings.loopCounts);
    ScreenRequest request{settings.device, settings.scale, settings.input, settings.directory};
    // The game plays no sound: the audio device is never opened.
    if (!enterResourceDirectory() || !platform.open(request))
        return 1;
    session.random = seededRandom(randomSeed(settings));
    platform.setCaption("Morlavia");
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
    registerAchievements();
    openKeeping(session);  // the options, statistics and unfinished match of the profile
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
        handleKey(session, event.key);
        break;
    case InputEvent::Kind::TouchRelease:
        handleTouchRelease(session, event.x, event.y);
        break;
    case InputEvent::Kind::Start:
        goBack(session, session.passTime);  // as Escape, but on the title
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
    if (shell.screenMode == Playing && shell.quitRequested == 0)
        advanceMatch(session, now);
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
