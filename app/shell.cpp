// Start-up, the main loop's pass with its event dispatch, and the exit to the console menu.
#include "app/shell.h"

#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "achievements/storing.h"
#include "app/achievements_screen.h"
#include "app/catalogue.h"
#include "app/desktop_profile.h"
#include "app/display.h"
#include "app/help_screen.h"
#include "app/keeping.h"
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
#include "storage/safewrite.h"

namespace {

const char MenuDirectory[] = "/usr/gp2x";
const char MenuProgram[] = "/usr/gp2x/gp2xmenu";

// MORLAVIA_SEED, when set, replaces the time as the seed of the deals and the computer's
// choices: the end-to-end tests replay one match at two window scales.
unsigned randomSeed()
{
    const char* setting = std::getenv("MORLAVIA_SEED");
    if (setting && *setting)
        return static_cast<unsigned>(std::strtoul(setting, nullptr, 10));
    return static_cast<unsigned>(std::time(nullptr));
}

// MORLAVIA_HOLD_MS, when set, replaces the 10 ms of each held step (0 holds nothing):
// end-to-end tests play whole matches with it.
void useHoldStepSetting(Session& session)
{
    const char* setting = std::getenv("MORLAVIA_HOLD_MS");
    if (setting && *setting)
        session.holdStepMs = std::max(0, std::atoi(setting));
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

bool isTallyKey(SDLKey key)
{
    // keypad plus, and for keyboards without a keypad '+' ('=' on its key) and Tab
    return key == SDLK_KP_PLUS || key == SDLK_PLUS || key == SDLK_EQUALS || key == SDLK_TAB;
}

void handleKey(Session& session, SDLKey key)
{
    ShellState& shell = session.shell;
    uint32_t now = SDL_GetTicks();
    if (shell.screenMode == StatisticsScreen && handleStatisticsKey(session, key))
        return;
    if (shell.screenMode == Help) {
        handleHelpKey(session, key, now);
        return;
    }
    if (shell.screenMode == Results && key != SDLK_ESCAPE && !isTallyKey(key)) {
        handleResultsKey(session, key);
        return;
    }
    if (shell.screenMode == ReviewScreen && key != SDLK_ESCAPE && !isTallyKey(key)) {
        handleReviewKey(session, key);
        return;
    }
    if (shell.screenMode == Title && answerTitleQuestion(session, key))
        return;  // Escape too keeps the match rather than leaving the program
    if (key == SDLK_ESCAPE) {
        if (shell.screenMode == Title)
            shell.quitRequested = 1;
        else
            goBack(session, now);
    } else if (shell.screenMode == Playing && shell.leaveAsked) {
        stayInMatch(session, now);  // any other key: back to the match as it was
    } else if (key == SDLK_F1 && (shell.screenMode == Title || shell.screenMode == Playing)) {
        openHelp(session, now);
    } else if (isTallyKey(key)) {
        shell.showTallyDetail = toggled(shell.showTallyDetail);
        requestRedraw(session);  // a held screen shows them (or not) at once too
    } else if (shell.screenMode == Playing && goOnFromWaiting(session)) {
        // any other key goes on from a screen that waits for the player
    } else if (key == SDLK_l && shell.screenMode == Title) {
        openAchievementsList(shell);
    } else if (key == SDLK_s && shell.screenMode == Title) {
        openStatistics(session);
    } else if (key == SDLK_c && shell.screenMode == Title) {
        resumeMatch(session);  // when an unfinished match is offered
    } else if (key == SDLK_h && shell.screenMode == Playing) {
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
void handleTouchRelease(Session& session, const SDL_MouseButtonEvent& release)
{
    ShellState& shell = session.shell;
    shell.pointerX = release.x;
    shell.pointerY = release.y;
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
        handleHelpTouch(session, SDL_GetTicks());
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

} // namespace

int keepEventsTheGameReads(const SDL_Event* event)
{
    switch (event->type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_KEYUP:
        return 0;
    case SDL_ACTIVEEVENT:
        return (event->active.state & (SDL_APPACTIVE | SDL_APPINPUTFOCUS)) != 0 ? 1 : 0;
    default:
        return 1;
    }
}

int startUp(Session& session)
{
    // The game plays no sound: the audio device is never opened.
    if (!enterResourceDirectory() || !openDisplay())
        return 1;
    SDL_SetEventFilter(keepEventsTheGameReads);
    std::atexit(SDL_Quit);
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);  // the console's buttons; a desktop may have none
    SDL_JoystickOpen(0);
    session.random = seededRandom(randomSeed());
    SDL_WM_SetCaption("Morlavia", "Morlavia");
    TTF_Init();
    std::string fontProblem;
    canvas.font = openGameFont(8, fontProblem);
    if (!canvas.font) {
        std::fprintf(stderr, "morlavia: cannot open the font %s: %s\n", GameFontPath, fontProblem.c_str());
        return 1;
    }
    useDesktopProfile(display.handheld);  // a desktop without a profile gets one
    registerAchievements();
    openKeeping(session);  // the options, statistics and unfinished match of the profile
    if (const char* missing = loadImages()) {
        std::fprintf(stderr, "morlavia: cannot load the picture %s: %s\n", missing, whyImageRefused());
        releaseImages();
        return 1;
    }
    useHoldStepSetting(session);
    session.shell.quitRequested = 0;
    return -1;
}

void dispatchEvent(Session& session, const SDL_Event& received)
{
    SDL_Event event = eventOnCanvas(received);  // pointer positions in the canvas's pixels
    switch (event.type) {
    case SDL_KEYDOWN:
        if (handleDisplayKey(event.key.keysym))
            requestRedraw(session);  // a new window or screen mode shows nothing yet
        else
            handleKey(session, event.key.keysym.sym);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            handleTouchRelease(session, event.button);
        break;
    case SDL_JOYBUTTONDOWN:
        if (event.jbutton.button == 8)  // the console's Start button, as Escape but on the title
            goBack(session, SDL_GetTicks());
        break;
    case SDL_QUIT:
        session.shell.quitRequested = 1;
        break;
    case SDL_VIDEORESIZE:
        resizeWindow(event.resize.w, event.resize.h);
        requestRedraw(session);
        break;
    case SDL_VIDEOEXPOSE:
    case SDL_ACTIVEEVENT:
        requestRedraw(session);  // the window was uncovered or came back
        break;
    default:
        break;
    }
}

void runPass(Session& session)
{
    ShellState& shell = session.shell;
    SDL_GetMouseState(&shell.pointerX, &shell.pointerY);
    pointerOnCanvas(shell.pointerX, shell.pointerY);
    // Every event is taken every pass, also while a held screen shows: none can pile up
    // in SDL's queue and push out the ones that follow (a close request, a key).
    SDL_Event event;
    while (SDL_PollEvent(&event))
        dispatchEvent(session, event);
    if (shell.screenMode == Playing && shell.quitRequested == 0)
        advanceMatch(session, SDL_GetTicks());
    storeWhatWaits(session);  // what a held lock or a failing card kept back, when due
    refreshFrame(session);
}

void waitForNextPass(Session& session)
{
    // The passes keep to ticks 1/60 s apart; one that ran late starts the count afresh.
    // A held screen whose time is up sooner wakes the loop then, so that it lasts its
    // time to the millisecond.
    constexpr Uint64 PassMicroseconds = 1000000 / PassesPerSecond;
    Uint64& nextPass = session.nextPassMicroseconds;
    Uint64 now = Uint64(SDL_GetTicks()) * 1000;
    nextPass += PassMicroseconds;
    if (nextPass + PassMicroseconds < now || nextPass > now + 2 * PassMicroseconds)
        nextPass = now + PassMicroseconds;
    Uint64 wake = nextPass;
    if (holdRunning(session)) {
        Uint64 due = Uint64(session.presenter.due) * 1000;
        if (due < wake)
            wake = due;
    }
    if (wake > now)
        SDL_Delay(static_cast<Uint32>((wake - now + 999) / 1000));
}

int shutDown(Session& session)
{
    clearPresentations(session);  // achievements still waiting their turn go to the service
    PatientStores lastStores(EndOfRunLockWaitMs);  // another copy's lock: waited for a moment
    expStorePending();  // what a full card or another copy kept waiting, stored now
    keepBeforeTheEnd(session);  // and the statistics of this run
    releaseImages();
    releaseAchievementIcons();
    if (chdir(MenuDirectory) != 0) {
        // the menu program is started by its full path all the same
    }
    execl(MenuProgram, MenuProgram, static_cast<char*>(nullptr));
    return 0;  // no console menu here: the program simply ends
}
