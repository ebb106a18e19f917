// The null back end: no display and no window. The canvas is a surface of SDL's dummy
// video driver; the input is a script, one event or command a line; the clock is the
// script's, so that a run with a fixed seed plays the same every time:
//   key NAME     a key: Return, KP_Enter, Escape, F1, space, Tab, BackSpace, Delete, Left,
//                Right, Up, Down, Prior, Next, plus, equal, KP_Add, a letter, or Start
//                (the console's Start button)
//   touch X Y    a touch released at canvas pixel (X, Y)
//   wait         until no held screen runs its time (the game waits for the player)
//   ticks N      the clock moves N ms, passes running as they would on the handheld
//   frame FILE   the current frame, written as a binary PPM
//   quit         the close request
// Blank lines and lines beginning with '#' say nothing. A line that is none of these ends
// the run with status 2 and a message naming it; the end of the script is a close request.
#include "platform/null.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <sstream>
#include <vector>

#include "draw/canvas.h"
#include "platform/platform.h"
#include "storage/files.h"

namespace {

constexpr size_t ScriptCap = 16 << 20;
// The native pace the script's clock keeps between two passes (1/60 s, in whole ms).
constexpr uint32_t PassMilliseconds = 16;
// A wait that would run longer than this many passes is a fault of the game, not of the
// script: it is said and the run ends.
constexpr long WaitPassCap = 1000000;

struct Command {
    enum class Kind { Key, Touch, Wait, Ticks, Frame, Quit } kind;
    int key = KeyNone;
    bool start = false;  // the console's Start button
    int x = 0, y = 0;
    uint32_t ticks = 0;
    std::string file;
    int line = 0;
};

struct NullState {
    bool handheld = false;
    uint32_t clock = 0;
    int pointerX = 0, pointerY = 0;
    std::deque<InputEvent> events;
    std::string input, directory;
    bool started = false;  // the first pass has run
    PassAnswer last;  // the last pass's answer
};

NullState& state()
{
    static NullState null;
    return null;
}

struct KeyName {
    const char* name;
    int key;
};

const KeyName KeyNames[] = {
    {"Return", KeyReturn},
    {"KP_Enter", KeyKeypadEnter},
    {"Escape", KeyEscape},
    {"F1", KeyF1},
    {"space", KeySpace},
    {"Tab", KeyTab},
    {"BackSpace", KeyBackspace},
    {"Delete", KeyDelete},
    {"Left", KeyLeft},
    {"Right", KeyRight},
    {"Up", KeyUp},
    {"Down", KeyDown},
    {"Prior", KeyPageUp},
    {"Next", KeyPageDown},
    {"plus", KeyPlus},
    {"equal", KeyEquals},
    {"KP_Add", KeyKeypadPlus},
};

bool readKeyName(const std::string& name, Command& command)
{
    if (name == "Start") {
        command.start = true;
        return true;
    }
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        command.key = letterKey(name[0]);
        return true;
    }
    for (const KeyName& known : KeyNames)
        if (name == known.name) {
            command.key = known.key;
            return true;
        }
    return false;
}

// A whole number of decimal digits alone, from 0 to most.
bool readNumber(const std::string& text, long most, long& value)
{
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::strtol(text.c_str(), nullptr, 10);
    return value <= most;
}

// One line of the script into command; false with why set when it is none the back end knows.
bool readCommand(const std::string& line, Command& command, std::string& why)
{
    std::istringstream words(line);
    std::string verb, first, second, extra;
    words >> verb >> first >> second >> extra;
    auto arguments = [&](int count) {
        bool right = (count >= 1) == !first.empty() && (count >= 2) == !second.empty() && extra.empty();
        if (!right)
            why = verb + " takes " + (count == 0 ? "nothing" : count == 1 ? "one word" : "two numbers");
        return right;
    };
    long x = 0, y = 0, ticks = 0;
    if (verb == "key") {
        command.kind = Command::Kind::Key;
        if (!arguments(1))
            return false;
        if (!readKeyName(first, command))
            why = "no key is called \"" + first + "\"";
        return why.empty();
    }
    if (verb == "touch") {
        command.kind = Command::Kind::Touch;
        if (!arguments(2))
            return false;
        if (!readNumber(first, CanvasWidth - 1, x) || !readNumber(second, CanvasHeight - 1, y)) {
            why = "a touch lies within the canvas: X from 0 to 319, Y from 0 to 239";
            return false;
        }
        command.x = static_cast<int>(x);
        command.y = static_cast<int>(y);
        return true;
    }
    if (verb == "ticks") {
        command.kind = Command::Kind::Ticks;
        if (!arguments(1))
            return false;
        if (!readNumber(first, 86400000, ticks)) {
            why = "ticks takes a whole number of milliseconds, at most 86400000";
            return false;
        }
        command.ticks = static_cast<uint32_t>(ticks);
        return true;
    }
    if (verb == "frame") {
        command.kind = Command::Kind::Frame;
        command.file = first;
        return arguments(1);
    }
    if (verb == "wait" || verb == "quit") {
        command.kind = verb == "wait" ? Command::Kind::Wait : Command::Kind::Quit;
        return arguments(0);
    }
    why = "no command is called \"" + verb + "\" (key, touch, wait, ticks, frame, quit)";
    return false;
}

// Every command of the script's text, or false after one line naming the first line that
// is none.
bool readScript(const std::string& name, const std::string& text, std::vector<Command>& commands)
{
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        Command command{};
        std::string why;
        if (line.find('\0') != std::string::npos || !readCommand(line, command, why)) {
            std::fprintf(stderr, "morlavia: %s:%d: cannot read \"%s\": %s\n", name.c_str(), number,
                         line.substr(0, 80).c_str(), why.empty() ? "it holds a zero byte" : why.c_str());
            return false;
        }
        command.line = number;
        commands.push_back(command);
    }
    return true;
}

bool loadScript(std::vector<Command>& commands)
{
    NullState& null = state();
    if (null.input.empty()) {
        std::fprintf(stderr, "morlavia: the null platform plays from a script: give it with --input FILE\n");
        return false;
    }
    FileRead read = readRegularFile(workingDirectory(), null.input, ScriptCap, Links::Followed);
    if (read.status != ReadStatus::Read || read.cut) {
        std::fprintf(stderr, "morlavia: cannot read the input %s: %s\n", null.input.c_str(),
                     read.status == ReadStatus::Read ? "it is larger than 16 MiB" : readProblem(read).c_str());
        return false;
    }
    return readScript(null.input, read.bytes, commands);
}

bool openNull(const ScreenRequest& request)
{
    NullState& null = state();
    const std::string& device = request.device;
    if (!device.empty() && device != "handheld" && device != "desktop") {
        std::fprintf(stderr, "morlavia: MORLAVIA_DEVICE must be handheld or desktop, not \"%s\"\n", device.c_str());
        return false;
    }
    null.handheld = device == "handheld";
    null.input = request.input;
    null.directory = request.directory;
    // SDL's dummy driver gives the pictures a screen format to be converted to, and the
    // canvas: the handheld's 16-bit pixels, nothing shown anywhere. SDL takes the name of
    // its driver from its environment alone (Debian's SDL 1.2 offers the dummy driver
    // only when it is named there), so the one variable set is SDL's own.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        std::fprintf(stderr, "morlavia: cannot start SDL's dummy video: %s\n", SDL_GetError());
        SDL_Quit();
        return false;
    }
    std::atexit(SDL_Quit);
    canvas.screen = SDL_SetVideoMode(CanvasWidth, CanvasHeight, 16, SDL_SWSURFACE);
    if (!canvas.screen) {
        std::fprintf(stderr, "morlavia: cannot make the 320x240 canvas: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

bool handheldNull()
{
    return state().handheld;
}

uint32_t nowNull()
{
    return state().clock;
}

void pointerNull(int& x, int& y)
{
    x = state().pointerX;
    y = state().pointerY;
}

bool nextEventNull(InputEvent& event)
{
    std::deque<InputEvent>& events = state().events;
    if (events.empty())
        return false;
    event = events.front();
    events.pop_front();
    return true;
}

// The script's clock moves on to the time waited for; the script's own commands say when.
void waitUntilNull(uint32_t time)
{
    NullState& null = state();
    if (int32_t(time - null.clock) > 0)
        null.clock = time;
}

void presentNothing() {}
void presentNoRows(int, int) {}
void noFullscreen() {}
void noCaption(const char*) {}
void leaveNull() {}

std::string absolute(const std::string& directory, const std::string& path)
{
    if (path.empty() || path[0] == '/' || directory.empty())
        return path;
    return directory + (directory.back() == '/' ? "" : "/") + path;
}

bool writeFrame(const Command& command)
{
    std::string path = absolute(state().directory, command.file);
    std::string bytes = canvasAsPpm();
    FILE* file = std::fopen(path.c_str(), "wb");
    bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (file && std::fclose(file) != 0)
        written = false;
    if (!written)
        std::fprintf(stderr, "morlavia: line %d: cannot write the frame %s: %s\n", command.line, path.c_str(),
                     std::strerror(errno));
    return written;
}

// Runs the commands, a pass after each, until the run ends; 0, or 1 for a fault of the
// game (a screen held for ever) or of the frame's file.
int runCommands(const std::vector<Command>& commands, PassFunction pass, void* context)
{
    NullState& null = state();
    PassAnswer& answer = null.last;
    auto passAt = [&](uint32_t time) {
        null.clock = time;
        answer = pass(context, null.clock);
    };
    auto send = [&](const InputEvent& event) {
        null.events.push_back(event);
        passAt(null.clock);
    };
    if (!null.started) {
        null.started = true;
        passAt(null.clock);  // the first frame, as the program starts
    }
    for (const Command& command : commands) {
        if (!answer.goOn)
            return 0;
        switch (command.kind) {
        case Command::Kind::Key: {
            InputEvent event;
            event.kind = command.start ? InputEvent::Kind::Start : InputEvent::Kind::Key;
            event.key = command.key;
            send(event);
            break;
        }
        case Command::Kind::Touch: {
            InputEvent event;
            event.kind = InputEvent::Kind::TouchRelease;
            event.x = null.pointerX = command.x;
            event.y = null.pointerY = command.y;
            send(event);
            break;
        }
        case Command::Kind::Quit: {
            InputEvent event;
            event.kind = InputEvent::Kind::Quit;
            send(event);
            break;
        }
        case Command::Kind::Ticks: {
            // Passes as the native loop runs them: 1/60 s apart, and at a held screen's end.
            uint32_t end = null.clock + command.ticks;
            while (answer.goOn && null.clock != end) {
                uint32_t next = end - null.clock > PassMilliseconds ? null.clock + PassMilliseconds : end;
                if (answer.timed && int32_t(answer.due - null.clock) > 0 && int32_t(answer.due - next) < 0)
                    next = answer.due;
                passAt(next);
            }
            break;
        }
        case Command::Kind::Wait: {
            long passes = 0;
            while (answer.goOn && answer.timed) {
                if (++passes > WaitPassCap) {
                    std::fprintf(stderr, "morlavia: line %d: the game still holds a screen after %ld passes\n",
                                 command.line, WaitPassCap);
                    return 1;
                }
                passAt(int32_t(answer.due - null.clock) > 0 ? answer.due : null.clock);
            }
            break;
        }
        case Command::Kind::Frame:
            if (!writeFrame(command))
                return 1;
            break;
        }
    }
    return 0;
}

// The script of --input, then the close request its end stands for.
int driveNull(PassFunction pass, void* context)
{
    std::vector<Command> commands;
    if (!loadScript(commands))
        return 2;
    int status = runCommands(commands, pass, context);
    if (status == 0 && state().last.goOn) {
        Command quit{};
        quit.kind = Command::Kind::Quit;
        commands.assign(1, quit);
        status = runCommands(commands, pass, context);  // closed as a close request would
    }
    return status;
}

// A channel of a pixel widened to 8 bits as the desktop window shows it (SDL's conversion
// of the canvas into a 24- or 32-bit window: the bits shifted up, the low ones zero), so
// that a frame written here equals a screenshot of the window.
Uint8 channelOf(Uint16 pixel, const SDL_PixelFormat& format, int channel)
{
    const Uint32 masks[3] = {format.Rmask, format.Gmask, format.Bmask};
    const Uint8 shifts[3] = {format.Rshift, format.Gshift, format.Bshift};
    const Uint8 losses[3] = {format.Rloss, format.Gloss, format.Bloss};
    return static_cast<Uint8>(((pixel & masks[channel]) >> shifts[channel]) << losses[channel]);
}

const Platform Null = {
    "null",        openNull,      handheldNull, nowNull,   pointerNull, nextEventNull, presentNothing,
    presentNoRows, waitUntilNull, noFullscreen, noCaption, driveNull,   leaveNull,
};

}  // namespace

int playNullScript(const std::string& name, const std::string& text, PassFunction pass, void* context)
{
    std::vector<Command> commands;
    if (!readScript(name, text, commands))
        return 2;
    return runCommands(commands, pass, context);
}

void queueNullEvent(const InputEvent& event)
{
    NullState& null = state();
    if (event.kind == InputEvent::Kind::TouchRelease) {
        null.pointerX = event.x;
        null.pointerY = event.y;
    }
    null.events.push_back(event);
}

void resetNullPlatform()
{
    NullState& null = state();
    null.clock = 0;
    null.pointerX = null.pointerY = 0;
    null.events.clear();
    null.started = false;
    null.last = PassAnswer{};
}

bool nullRunGoesOn()
{
    return state().last.goOn;
}

std::string canvasAsPpm()
{
    std::string bytes = "P6\n" + std::to_string(CanvasWidth) + " " + std::to_string(CanvasHeight) + "\n255\n";
    SDL_Surface* screen = canvas.screen;
    if (!screen || screen->format->BytesPerPixel != 2)
        return bytes + std::string(size_t(CanvasWidth) * CanvasHeight * 3, '\0');
    bytes.reserve(bytes.size() + size_t(CanvasWidth) * CanvasHeight * 3);
    for (int y = 0; y < CanvasHeight; ++y) {
        const Uint16* row =
            reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(screen->pixels) + y * screen->pitch);
        for (int x = 0; x < CanvasWidth; ++x)
            for (int channel = 0; channel < 3; ++channel)
                bytes += static_cast<char>(channelOf(row[x], *screen->format, channel));
    }
    return bytes;
}

const Platform& nullPlatform()
{
    return Null;
}
