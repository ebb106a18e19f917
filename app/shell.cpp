// Start-up, the main loop's pass with its event dispatch, and the exit to the console menu.
#include "app/shell.h"

#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "app/achievements_screen.h"
#include "app/catalogue.h"
#include "app/display.h"
#include "app/loop_counts.h"
#include "app/match.h"
#include "app/resources.h"
#include "app/title.h"
#include "app/view.h"
#include "draw/canvas.h"
#include "draw/images.h"

namespace {

const char FontPath[] = "data/pixelberry.ttf";
const char MenuDirectory[] = "/usr/gp2x";
const char MenuProgram[] = "/usr/gp2x/gp2xmenu";

// MORLAVIA_SEED, when set, replaces the time as the seed of the C library's rand: the
// end-to-end tests replay one match at two window scales.
unsigned randomSeed()
{
    const char* setting = std::getenv("MORLAVIA_SEED");
    if (setting && *setting)
        return static_cast<unsigned>(std::strtoul(setting, nullptr, 10));
    return static_cast<unsigned>(std::time(nullptr));
}

// MORLAVIA_HOLD_MS, when set, replaces the 10 ms of each held step (0 holds nothing):
// end-to-end tests play whole matches with it.
void useHoldStepSetting()
{
    const char* setting = std::getenv("MORLAVIA_HOLD_MS");
    if (setting && *setting)
        holdStepMs = std::max(0, std::atoi(setting));
}

void returnToTitle()
{
    shell.screenMode = Title;
}

void handleKey(SDLKey key)
{
    if (key == SDLK_ESCAPE) {
        if (shell.screenMode == Title)
            shell.quitRequested = 1;
        else
            returnToTitle();
    } else if (key == SDLK_KP_PLUS || key == SDLK_PLUS || key == SDLK_EQUALS || key == SDLK_TAB) {
        // keypad plus, and for keyboards without a keypad '+' ('=' on its key) and Tab
        shell.showTallyDetail = toggled(shell.showTallyDetail);
    } else if (key == SDLK_l && shell.screenMode == Title) {
        openAchievementsList();
    } else if (key == SDLK_h && shell.screenMode == Playing) {
        askForHint();
    } else if (shell.screenMode == Title) {
        handleTitleKey(key);
    }
}

// The end of a touch. It acts where the finger left the screen: the release's own
// position, not the pass's earlier sample, which may be stale after a held screen.
void handleTouchRelease(const SDL_MouseButtonEvent& release)
{
    shell.pointerX = release.x;
    shell.pointerY = release.y;
    if (shell.screenMode == AchievementsList) {
        returnToTitle();  // any touch leaves the list
        return;
    }
    if (shell.screenMode == Title)
        handleTitleTouch();
    if (shell.screenMode == Playing && game.currentPlayer == 0 && game.humanReady == 1)
        handleMatchTouch();
}

} // namespace

int startUp()
{
    // The game plays no sound: the audio device is never opened.
    if (!enterResourceDirectory() || !openDisplay())
        return 1;
    std::atexit(SDL_Quit);
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);  // the console's buttons; a desktop may have none
    SDL_JoystickOpen(0);
    std::srand(randomSeed());
    SDL_WM_SetCaption("Morlavia", "Morlavia");
    TTF_Init();
    canvas.font = TTF_OpenFont(FontPath, 8);
    if (!canvas.font) {
        std::fprintf(stderr, "morlavia: cannot open the font %s: %s\n", FontPath, TTF_GetError());
        return 1;
    }
    registerAchievements();
    if (const char* missing = loadImages()) {
        std::fprintf(stderr, "morlavia: cannot load the picture %s: %s\n", missing, whyImageRefused());
        releaseImages();
        return 1;
    }
    useHoldStepSetting();
    shell.quitRequested = 0;
    return -1;
}

void dispatchEvent(const SDL_Event& received)
{
    SDL_Event event = eventOnCanvas(received);  // pointer positions in the canvas's pixels
    switch (event.type) {
    case SDL_KEYDOWN:
        if (handleDisplayKey(event.key.keysym))
            requestRedraw();  // a new window or screen mode shows nothing yet
        else
            handleKey(event.key.keysym.sym);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            handleTouchRelease(event.button);
        break;
    case SDL_JOYBUTTONDOWN:
        if (event.jbutton.button == 8)  // the console's Start button
            returnToTitle();
        break;
    case SDL_QUIT:
        shell.quitRequested = 1;
        break;
    case SDL_VIDEORESIZE:
        resizeWindow(event.resize.w, event.resize.h);
        requestRedraw();
        break;
    case SDL_VIDEOEXPOSE:
    case SDL_ACTIVEEVENT:
        requestRedraw();  // the window was uncovered or came back
        break;
    default:
        break;
    }
}

void runPass()
{
    SDL_GetMouseState(&shell.pointerX, &shell.pointerY);
    pointerOnCanvas(shell.pointerX, shell.pointerY);
    SDL_Event event;
    while (SDL_PollEvent(&event))
        dispatchEvent(event);
    if (shell.screenMode == Playing)
        continueMatch();
    refreshFrame(game);
    countPass();
}

void waitForNextPass()
{
    // The passes keep to ticks 1/60 s apart; one that ran late starts the count afresh.
    constexpr Uint64 PassMicroseconds = 1000000 / PassesPerSecond;
    static Uint64 nextPass = 0;
    Uint64 now = Uint64(SDL_GetTicks()) * 1000;
    nextPass += PassMicroseconds;
    if (nextPass + PassMicroseconds < now || nextPass > now + 2 * PassMicroseconds)
        nextPass = now + PassMicroseconds;
    if (nextPass > now)
        SDL_Delay(static_cast<Uint32>((nextPass - now) / 1000));
}

int shutDown()
{
    releaseImages();
    releaseAchievementIcons();
    if (chdir(MenuDirectory) != 0) {
        // the menu program is started by its full path all the same
    }
    execl(MenuProgram, MenuProgram, static_cast<char*>(nullptr));
    return 0;  // no console menu here: the program simply ends
}
