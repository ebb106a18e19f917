// The browser back end (the game built with emcc for the page, web/): the canvas is a
// surface of SDL's dummy video driver, shown by copying its rows to the page's HTML canvas
// (web/page.js); touches, clicks and keys come from the page, already in canvas pixels
// and key names; the clock is the page's; the passes run one at each of the page's
// animation frames, and a pass never waits. Each store the game makes is written to the
// browser's database before it counts as kept (storage/durable.h).
#include "platform/browser.h"

#include <SDL.h>
#include <emscripten.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "draw/canvas.h"
#include "platform/platform.h"
#include "storage/durable.h"

namespace {

// The page's side (web/page.js): copying rows to the HTML canvas, the full screen, the
// title, the database write after a store, and the page's last word when the game ends.
EM_JS(void, pagePresent, (const void* pixels, int pitch, int top, int bottom),
      { Module.morlaviaPresent(pixels, pitch, top, bottom); });
EM_JS(void, pageToggleFullscreen, (), { Module.morlaviaToggleFullscreen(); });
EM_JS(void, pageSetTitle, (const char* title), { document.title = UTF8ToString(title); });
EM_JS(int, pageStored, (), { return Module.morlaviaStored(); });
EM_JS(void, pageEnded, (), { Module.morlaviaEnded(); });

// Events waiting beyond this many are dropped (a page that sends without end).
constexpr size_t EventCap = 256;
// Passes closer than this are skipped: 60 a second at most, with a frame's jitter allowed.
constexpr uint32_t ShortestPassGapMs = 1000 / 60 - 2;

struct BrowserState {
    double start = 0;  // the page's clock when the back end opened, in ms
    int pointerX = OffCanvas, pointerY = OffCanvas;
    std::deque<InputEvent> events;
    PassFunction pass = nullptr;
    void* context = nullptr;
    void (*ended)() = nullptr;
    bool open = false;
    bool passed = false;  // a pass has run, at lastPass
    uint32_t lastPass = 0;
};

BrowserState& state()
{
    static BrowserState browser;
    return browser;
}

void queue(const InputEvent& event)
{
    BrowserState& browser = state();
    if (browser.open && browser.events.size() < EventCap)
        browser.events.push_back(event);
}

int storedInDatabase(const std::string&)
{
    return pageStored() == 0 ? 0 : ENOSPC;
}

bool openBrowser(const ScreenRequest&)
{
    // SDL's dummy driver gives the pictures a screen format to be converted to, and the
    // canvas: the handheld's 16-bit pixels, which present() copies to the page. SDL offers
    // that driver only when its variable names it.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        std::fprintf(stderr, "morlavia: cannot start SDL's video: %s\n", SDL_GetError());
        return false;
    }
    canvas.screen = SDL_SetVideoMode(CanvasWidth, CanvasHeight, 16, SDL_SWSURFACE);
    if (!canvas.screen) {
        std::fprintf(stderr, "morlavia: cannot make the 320x240 canvas: %s\n", SDL_GetError());
        return false;
    }
    BrowserState& browser = state();
    browser.start = emscripten_get_now();
    browser.open = true;
    storageSetDurableHook(storedInDatabase);
    return true;
}

// The page is played with a mouse, a touch screen or keys alike: it is no handheld (whose
// screen shows no pointer and whose profile is the SD card's).
bool handheldBrowser()
{
    return false;
}

uint32_t nowBrowser()
{
    return static_cast<uint32_t>(emscripten_get_now() - state().start);
}

void pointerBrowser(int& x, int& y)
{
    x = state().pointerX;
    y = state().pointerY;
}

bool nextEventBrowser(InputEvent& event)
{
    BrowserState& browser = state();
    if (browser.events.empty())
        return false;
    event = browser.events.front();
    browser.events.pop_front();
    return true;
}

void presentBrowserRows(int top, int bottom)
{
    SDL_Surface* screen = canvas.screen;
    if (top < 0)
        top = 0;
    if (bottom > screen->h)
        bottom = screen->h;
    if (top < bottom)
        pagePresent(screen->pixels, screen->pitch, top, bottom);
}

void presentBrowser()
{
    presentBrowserRows(0, canvas.screen->h);
}

void setCaptionBrowser(const char* caption)
{
    pageSetTitle(caption);
}

// One pass at each of the page's animation frames, 60 a second at most (a 120 Hz screen
// runs one at every other frame), as natively; the held screens' times are kept to within
// a frame.
void animationFrame()
{
    BrowserState& browser = state();
    uint32_t now = nowBrowser();
    if (browser.passed && now - browser.lastPass < ShortestPassGapMs)
        return;
    browser.passed = true;
    browser.lastPass = now;
    PassAnswer answer = browser.pass(browser.context, now);
    if (answer.goOn)
        return;
    emscripten_cancel_main_loop();
    browser.open = false;
    if (browser.ended)
        browser.ended();
    pageEnded();
}

// Never returns: the page's animation frames drive the passes from here on, and whatever
// the run keeps at its end is kept by the function browserWhenEnded names.
int driveBrowser(PassFunction pass, void* context)
{
    BrowserState& browser = state();
    browser.pass = pass;
    browser.context = context;
    emscripten_set_main_loop(animationFrame, 0, 1);
    return 0;
}

// A page never waits: its next animation frame runs the next pass.
void waitUntilNever(uint32_t) {}

void leaveBrowser()
{
    // the page says that the game has ended (pageEnded)
}

const Platform Browser = {
    "browser",         openBrowser,    handheldBrowser,    nowBrowser,     pointerBrowser,
    nextEventBrowser,  presentBrowser, presentBrowserRows, waitUntilNever, pageToggleFullscreen,
    setCaptionBrowser, driveBrowser,   leaveBrowser,
};

struct KeyName {
    const char* name;
    int key;
};

// KeyboardEvent.key values (the keypad's prefixed "Numpad" by the page).
const KeyName KeyNames[] = {
    {"Enter", KeyReturn},
    {"NumpadEnter", KeyKeypadEnter},
    {"Escape", KeyEscape},
    {"F1", KeyF1},
    {" ", KeySpace},
    {"Tab", KeyTab},
    {"Backspace", KeyBackspace},
    {"Delete", KeyDelete},
    {"ArrowLeft", KeyLeft},
    {"ArrowRight", KeyRight},
    {"ArrowUp", KeyUp},
    {"ArrowDown", KeyDown},
    {"PageUp", KeyPageUp},
    {"PageDown", KeyPageDown},
    {"+", KeyPlus},
    {"=", KeyEquals},
    {"Numpad+", KeyKeypadPlus},
};

// A position from the page: a canvas pixel, or OffCanvas for anything else.
void clampToCanvas(int& x, int& y)
{
    if (x < 0 || y < 0 || x >= CanvasWidth || y >= CanvasHeight)
        x = y = OffCanvas;
}

}  // namespace

const Platform& browserPlatform()
{
    return Browser;
}

void browserWhenEnded(void (*ended)())
{
    state().ended = ended;
}

int browserKey(const char* name)
{
    size_t length = std::strlen(name);
    if (length == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z')))
        return letterKey(static_cast<char>(name[0] | 0x20));
    if (std::strncmp(name, "Numpad", 6) == 0 && length == 7 && name[6] >= '0' && name[6] <= '9')
        return KeyOther;  // a keypad digit
    for (const KeyName& known : KeyNames)
        if (std::strcmp(name, known.name) == 0)
            return known.key;
    return KeyOther;
}

extern "C" {

// The page's calls (web/page.js), exported by name.
EMSCRIPTEN_KEEPALIVE void morlavia_touch(int x, int y)
{
    clampToCanvas(x, y);
    InputEvent event;
    event.kind = InputEvent::Kind::TouchRelease;
    event.x = x;
    event.y = y;
    state().pointerX = x;
    state().pointerY = y;
    queue(event);
}

EMSCRIPTEN_KEEPALIVE void morlavia_pointer(int x, int y)
{
    clampToCanvas(x, y);
    state().pointerX = x;
    state().pointerY = y;
}

EMSCRIPTEN_KEEPALIVE void morlavia_key(const char* name)
{
    InputEvent event;
    event.kind = InputEvent::Kind::Key;
    event.key = browserKey(name);
    queue(event);
}

EMSCRIPTEN_KEEPALIVE void morlavia_redraw()
{
    InputEvent event;
    event.kind = InputEvent::Kind::Redraw;
    queue(event);
}

// The canvas's pixels (320x240 RGB565, 640 bytes a row), for the page's tests.
EMSCRIPTEN_KEEPALIVE const void* morlavia_frame()
{
    return canvas.screen ? canvas.screen->pixels : nullptr;
}

}  // extern "C"
