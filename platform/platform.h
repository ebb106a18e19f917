// The one table through which the program meets its platform: the time, the next input
// event in the game's own terms, showing the canvas, waiting, the full screen, the caption,
// and who drives the passes. The SDL back end (the handheld's screen, the desktop's window)
// and the null back end (no display: input from a file, the script's clock) fill it; the
// shell knows no other. The canvas itself is draw/'s (canvas.screen): a back end opens it
// and shows it, drawing is not the platform's business.
#pragma once

#include <cstdint>
#include <string>

constexpr int CanvasWidth = 320;
constexpr int CanvasHeight = 240;
// A pointer position on the black border around the frame: it touches nothing.
constexpr int OffCanvas = 0xFFFF;

// The game's own key codes: a letter is its lower-case ASCII code, and so are the few
// keys that have one (Backspace, Tab, Return, Escape, Space, '+', '=', Delete); the rest
// lie above the ASCII range.
enum Key : int {
    KeyNone = 0,
    KeyBackspace = 8,
    KeyTab = 9,
    KeyReturn = 13,
    KeyEscape = 27,
    KeySpace = 32,
    KeyPlus = '+',
    KeyEquals = '=',
    KeyDelete = 127,
    KeyKeypadPlus = 256,
    KeyKeypadEnter,
    KeyUp,
    KeyDown,
    KeyRight,
    KeyLeft,
    KeyPageUp,
    KeyPageDown,
    KeyF1,
    KeyOther,  // a key the game gives no meaning (it still goes on from a waiting screen)
};
// The key of a letter 'a' to 'z'.
constexpr int letterKey(char letter)
{
    return letter;
}

// One input event, in the game's terms. Pointer positions are canvas pixels (OffCanvas
// off the frame): the back end maps them from its window.
struct InputEvent {
    enum class Kind {
        Key,  // a key pressed: key
        TouchRelease,  // the end of a touch (a left click's release) at (x, y)
        Start,  // the console's Start button
        Quit,  // the close request
        Redraw,  // the window was uncovered, came back, or changed its mode
        Resize,  // the window took a new size (already fitted): draw again
    } kind = Kind::Redraw;
    int key = KeyNone;
    int x = 0, y = 0;
};

// What start-up asks of the screen, as the settings give it (the back end checks them
// where it uses them, as it always has).
struct ScreenRequest {
    std::string device;  // "handheld", "desktop", or "" to decide from the screen
    std::string scale;  // the desktop window's factor as given ("" to fit the desktop)
    std::string input;  // the null back end's script (an absolute path)
    std::string directory;  // where the program started: the script's frames go there
};

// One pass of the program at the time `now` (milliseconds of the platform's clock): the
// shell's whole work between two waits. A pass never blocks. Its answer says whether the
// run goes on, and when a held screen's time is up (`due`, when `timed`), so that a
// native back end wakes then if that comes before its next pass.
struct PassAnswer {
    bool goOn = true;
    bool timed = false;
    uint32_t due = 0;
};
using PassFunction = PassAnswer (*)(void* context, uint32_t now);

struct Platform {
    const char* name;
    // Opens the screen or window and the canvas (canvas.screen) for the request. On
    // failure it says why in one line on stderr and returns false.
    bool (*open)(const ScreenRequest& request);
    // The console's own screen (touch only, no pointer shown, no keyboard marker), or not.
    bool (*handheld)();
    // The platform's clock, in milliseconds.
    uint32_t (*now)();
    // The pointer's position now, in canvas pixels.
    void (*pointer)(int& x, int& y);
    // The next input event waiting, into event; false when none waits.
    bool (*nextEvent)(InputEvent& event);
    // Shows the whole canvas; shows its rows top to bottom - 1 only.
    void (*present)();
    void (*presentRows)(int top, int bottom);
    // Waits until the clock reads `time` (at once when it is past): a native back end's
    // pause between passes; the null one's clock simply moves on; a browser's never waits.
    void (*waitUntil)(uint32_t time);
    // Enters or leaves the full screen (nothing where there is none).
    void (*toggleFullscreen)();
    // The window's title.
    void (*setCaption)(const char* caption);
    // Runs passes until one answers that the run ends, and returns the run's status (0, or
    // 2 for a script the null back end cannot read): a native back end runs one, waits for
    // the next (or the held screen's end), and so on; a browser's would run one at each of
    // the page's animation frames.
    int (*drive)(PassFunction pass, void* context);
    // The end of the run, once everything is stored: the handheld hands over to the
    // console's menu program (which replaces this one); elsewhere the program simply ends.
    void (*leave)();
};

// The desktop window's scale as the settings give it (--scale, MORLAVIA_SCALE): a whole
// number from 1 to 16 into scale; false for anything else.
bool readScaleSetting(const char* setting, int& scale);

// The back ends. The SDL one is the program's display; the null one plays from a script.
const Platform& sdlPlatform();
const Platform& nullPlatform();
