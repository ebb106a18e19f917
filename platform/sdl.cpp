// The SDL 1.2 back end: the handheld's screen and the desktop's window (platform/
// sdl_display.cpp), SDL's events in the game's terms, its clock, the passes kept to 60 a
// second, and the hand-over to the console's menu at the end.
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/platform.h"
#include "platform/sdl_display.h"

namespace {

const char MenuDirectory[] = "/usr/gp2x";
const char MenuProgram[] = "/usr/gp2x/gp2xmenu";

bool openSdl(const ScreenRequest& request)
{
    if (!openDisplay(request))
        return false;
    SDL_SetEventFilter(keepEventsTheGameReads);
    std::atexit(SDL_Quit);
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);  // the console's buttons; a desktop may have none
    SDL_JoystickOpen(0);
    return true;
}

bool handheldSdl()
{
    return display.handheld;
}

uint32_t nowSdl()
{
    return SDL_GetTicks();
}

void pointerSdl(int& x, int& y)
{
    SDL_GetMouseState(&x, &y);
    pointerOnCanvas(x, y);
}

// One SDL event in the game's terms; false for one the game does not read.
bool translate(const SDL_Event& received, InputEvent& event)
{
    SDL_Event mapped = eventOnCanvas(received);  // pointer positions in the canvas's pixels
    switch (mapped.type) {
    case SDL_KEYDOWN:
        if (handleDisplayKey(mapped.key.keysym)) {
            event.kind = InputEvent::Kind::Redraw;  // a new window or screen mode shows nothing yet
            return true;
        }
        event.kind = InputEvent::Kind::Key;
        event.key = sdlKeyToGame(mapped.key.keysym.sym);
        return true;
    case SDL_MOUSEBUTTONUP:
        if (mapped.button.button != SDL_BUTTON_LEFT)
            return false;
        event.kind = InputEvent::Kind::TouchRelease;
        event.x = mapped.button.x;
        event.y = mapped.button.y;
        return true;
    case SDL_JOYBUTTONDOWN:
        if (mapped.jbutton.button != 8)  // the console's Start button
            return false;
        event.kind = InputEvent::Kind::Start;
        return true;
    case SDL_QUIT:
        event.kind = InputEvent::Kind::Quit;
        return true;
    case SDL_VIDEORESIZE:
        resizeWindow(mapped.resize.w, mapped.resize.h);
        event.kind = InputEvent::Kind::Resize;
        event.x = mapped.resize.w;
        event.y = mapped.resize.h;
        return true;
    case SDL_VIDEOEXPOSE:
    case SDL_ACTIVEEVENT:
        event.kind = InputEvent::Kind::Redraw;  // the window was uncovered or came back
        return true;
    default:
        return false;
    }
}

bool nextEventSdl(InputEvent& event)
{
    SDL_Event received;
    while (SDL_PollEvent(&received)) {
        event = InputEvent{};
        if (translate(received, event))
            return true;
    }
    return false;
}

void waitUntilSdl(uint32_t time)
{
    uint32_t now = SDL_GetTicks();
    if (int32_t(time - now) > 0)
        SDL_Delay(time - now);
}

void setCaptionSdl(const char* caption)
{
    SDL_WM_SetCaption(caption, caption);
}

int driveSdl(PassFunction pass, void* context)
{
    uint64_t nextPass = 0;
    for (;;) {
        PassAnswer answer = pass(context, SDL_GetTicks());
        if (!answer.goOn)
            return 0;
        waitForNextPass(nextPass, answer);
    }
}

void leaveSdl()
{
    if (chdir(MenuDirectory) != 0) {
        // the menu program is started by its full path all the same
    }
    execl(MenuProgram, MenuProgram, static_cast<char*>(nullptr));
    // no console menu here: the program simply ends
}

const Platform Sdl = {
    "sdl",        openSdl,          handheldSdl,   nowSdl,   pointerSdl, nextEventSdl, presentCanvas, presentCanvasRows,
    waitUntilSdl, toggleFullscreen, setCaptionSdl, driveSdl, leaveSdl,
};

}  // namespace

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

void waitForNextPass(uint64_t& nextPass, const PassAnswer& answer)
{
    // The passes keep to ticks 1/60 s apart; one that ran late starts the count afresh.
    // A held screen whose time is up sooner wakes the loop then, so that it lasts its
    // time to the millisecond.
    constexpr Uint64 PassMicroseconds = 1000000 / PassesPerSecond;
    Uint64 now = Uint64(SDL_GetTicks()) * 1000;
    nextPass += PassMicroseconds;
    if (nextPass + PassMicroseconds < now || nextPass > now + 2 * PassMicroseconds)
        nextPass = now + PassMicroseconds;
    Uint64 wake = nextPass;
    if (answer.timed) {
        Uint64 due = Uint64(answer.due) * 1000;
        if (due < wake)
            wake = due;
    }
    if (wake > now)
        SDL_Delay(static_cast<Uint32>((wake - now + 999) / 1000));
}

int sdlKeyToGame(SDLKey key)
{
    if (key >= SDLK_a && key <= SDLK_z)
        return letterKey(static_cast<char>('a' + (key - SDLK_a)));
    switch (key) {
    case SDLK_BACKSPACE:
        return KeyBackspace;
    case SDLK_TAB:
        return KeyTab;
    case SDLK_RETURN:
        return KeyReturn;
    case SDLK_ESCAPE:
        return KeyEscape;
    case SDLK_SPACE:
        return KeySpace;
    case SDLK_PLUS:
        return KeyPlus;
    case SDLK_EQUALS:
        return KeyEquals;
    case SDLK_DELETE:
        return KeyDelete;
    case SDLK_KP_PLUS:
        return KeyKeypadPlus;
    case SDLK_KP_ENTER:
        return KeyKeypadEnter;
    case SDLK_UP:
        return KeyUp;
    case SDLK_DOWN:
        return KeyDown;
    case SDLK_RIGHT:
        return KeyRight;
    case SDLK_LEFT:
        return KeyLeft;
    case SDLK_PAGEUP:
        return KeyPageUp;
    case SDLK_PAGEDOWN:
        return KeyPageDown;
    case SDLK_F1:
        return KeyF1;
    default:
        return KeyOther;
    }
}

const Platform& sdlPlatform()
{
    return Sdl;
}

bool sdlEventToGame(const SDL_Event& received, InputEvent& event)
{
    event = InputEvent{};
    return translate(received, event);
}
