// The SDL back end's display: the handheld's screen or the desktop's scaled window and
// full screen: opening them, showing the canvas on them, and mapping pointer positions
// back onto the canvas.
#include "platform/sdl_display.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "draw/picturefile.h"

Display display = {false, 1, 0, 0, CanvasWidth, CanvasHeight, false, nullptr, {1, 0, 0}};

namespace {

constexpr int MaxScale = 16;

const char* displayName()
{
    const char* name = std::getenv("DISPLAY");
    return name && *name ? name : "not set";
}

// Prints the one line of a setting that cannot be used, shuts SDL down and returns false.
bool failSetting(const std::string& what)
{
    SDL_Quit();
    std::fprintf(stderr, "morlavia: %s\n", what.c_str());
    return false;
}

// Prints the one line of a failed start (what failed, SDL's error, the DISPLAY tried),
// shuts SDL down and returns false.
bool failStart(const std::string& what)
{
    std::string error = SDL_GetError();
    SDL_Quit();
    std::fprintf(stderr, "morlavia: %s%s%s (DISPLAY %s)\n", what.c_str(), error.empty() ? "" : ": ", error.c_str(),
                 displayName());
    return false;
}

// SDL falls back to drawing in the terminal (aalib, caca) when it finds no display;
// that is wanted only when the user asked for it by name.
bool textArtFallback(std::string& driver)
{
    char name[32] = "";
    SDL_VideoDriverName(name, sizeof name);
    driver = name;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool textArt = driver == "aalib" || driver == "caca";
    return textArt && !(asked && *asked);
}

// The screen's colour of every canvas pixel value, when the two differ in format.
std::vector<Uint32> videoColours;

// True when the canvas can be shown on video: 32-bit pixels, or 16-bit ones of any layout.
bool showsCanvasPixels(const SDL_Surface* video)
{
    return video->format->BytesPerPixel == 4 || video->format->BytesPerPixel == 2;
}

// Sets the video mode and fits the frame in it, black around. The handheld's screen is
// 16-bit like the canvas. A desktop keeps its own depth where its pixels are 16 or 32
// bits (the frame's colours are converted as it is scaled, saving SDL a conversion of
// the whole window at every frame); at any other depth SDL shows a 16-bit surface itself.
bool setMode(int width, int height, Uint32 flags)
{
    SDL_Surface* video = SDL_SetVideoMode(width, height, display.handheld ? 16 : 0, flags);
    if (video && !showsCanvasPixels(video))
        video = SDL_SetVideoMode(width, height, 16, flags);
    if (!video)
        return false;
    display.video = video;
    display.placement = fitCanvas(video->w, video->h);
    if (display.handheld)
        return true;  // the canvas is the screen: the first frame shows it
    makeColourTable(canvas.screen->format, video, videoColours);
    SDL_FillRect(video, nullptr, 0);
    scaleCanvas(canvas.screen, video, display.placement, videoColours);
    SDL_Flip(video);
    return true;
}

// Canvas rows firstRow to endRow - 1, each pixel repeated scale times (looked up in
// colours unless the formats are alike), written to scale rows of target: Pixel is the
// target's pixel type, Scale the factor when it is known here (0: at.scale).
template <typename Pixel, int Scale>
void copyRows(SDL_Surface* canvas, SDL_Surface* target, Placement at, const Uint32* colours, int firstCol, int endCol,
              int firstRow, int endRow)
{
    const int s = Scale > 0 ? Scale : at.scale;
    const int inPitch = canvas->pitch / 2, outPitch = target->pitch / static_cast<int>(sizeof(Pixel));
    const size_t rowBytes = static_cast<size_t>(endCol - firstCol) * s * sizeof(Pixel);
    for (int row = firstRow; row < endRow; ++row) {
        const Uint16* in = static_cast<const Uint16*>(canvas->pixels) + row * inPitch;
        Pixel* out = static_cast<Pixel*>(target->pixels) + (at.top + row * s) * outPitch + at.left + firstCol * s;
        if (s == 1 && !colours) {
            std::memcpy(out, in + firstCol, rowBytes);
            continue;
        }
        Pixel* pixel = out;
        for (int col = firstCol; col < endCol; ++col) {
            Pixel value = static_cast<Pixel>(colours ? colours[in[col]] : in[col]);
            for (int k = 0; k < s; ++k)
                *pixel++ = value;
        }
        for (int k = 1; k < s; ++k)
            std::memcpy(out + k * outPitch, out, rowBytes);
    }
}

// An empty frame where an icon could not be read: a grey edge, transparent inside.
SDL_Surface* emptyFrameIcon(int side)
{
    SDL_Surface* icon = SDL_CreateRGBSurface(SDL_SWSURFACE, side, side, 16, 0xF800, 0x07E0, 0x001F, 0);
    if (!icon)
        return nullptr;
    Uint32 clear = SDL_MapRGB(icon->format, 255, 0, 255);
    SDL_FillRect(icon, nullptr, SDL_MapRGB(icon->format, 128, 128, 128));
    SDL_Rect inside = {1, 1, static_cast<Uint16>(side - 2), static_cast<Uint16>(side - 2)};
    SDL_FillRect(icon, &inside, clear);
    SDL_SetColorKey(icon, SDL_SRCCOLORKEY, clear);
    return icon;
}

// The same, with the common window factors unrolled.
template <typename Pixel>
void copyRowsAtScale(SDL_Surface* canvas, SDL_Surface* target, Placement at, const Uint32* colours, int firstCol,
                     int endCol, int firstRow, int endRow)
{
    switch (at.scale) {
    case 1:
        return copyRows<Pixel, 1>(canvas, target, at, colours, firstCol, endCol, firstRow, endRow);
    case 2:
        return copyRows<Pixel, 2>(canvas, target, at, colours, firstCol, endCol, firstRow, endRow);
    case 3:
        return copyRows<Pixel, 3>(canvas, target, at, colours, firstCol, endCol, firstRow, endRow);
    case 4:
        return copyRows<Pixel, 4>(canvas, target, at, colours, firstCol, endCol, firstRow, endRow);
    default:
        return copyRows<Pixel, 0>(canvas, target, at, colours, firstCol, endCol, firstRow, endRow);
    }
}

// The game icon on the desktop window's title bar and task list; one that cannot be read
// is said once and shown as an empty frame.
void setWindowIcon()
{
    const char path[] = "bmps/exp.icon.bmp";
    constexpr int WindowIconSide = 64;
    std::string problem;
    SDL_Surface* icon = loadIconBmp(path, WindowIconSide, problem);
    if (!icon) {
        std::fprintf(stderr, "morlavia: cannot use the window icon %s: %s\n", path, problem.c_str());
        icon = emptyFrameIcon(24);
    }
    if (!icon)
        return;
    SDL_WM_SetIcon(icon, nullptr);
    SDL_FreeSurface(icon);
}

bool openHandheldScreen()
{
    display.windowScale = 1;
    if (!setMode(CanvasWidth, CanvasHeight, 0))
        return failStart("cannot set the 320x240 video mode");
    canvas.screen = display.video;  // drawn straight on the screen, as the console always has
    SDL_ShowCursor(SDL_DISABLE);  // a touch screen: no pointer to show
    return true;
}

bool openDesktopWindow(const std::string& setting)
{
    int scale = windowScaleFor(display.desktopWidth, display.desktopHeight);
    if (!setting.empty() && !readScaleSetting(setting.c_str(), scale))
        return failSetting("MORLAVIA_SCALE must be a whole number from 1 to 16, not \"" + setting + "\"");
    display.windowScale = scale;
    display.windowWidth = CanvasWidth * scale;
    display.windowHeight = CanvasHeight * scale;
    // The canvas has the handheld screen's 16-bit pixels (5 bits red, 6 green, 5 blue).
    canvas.screen = SDL_CreateRGBSurface(SDL_SWSURFACE, CanvasWidth, CanvasHeight, 16, 0xF800, 0x07E0, 0x001F, 0);
    if (!canvas.screen)
        return failStart("cannot make the 320x240 canvas");
    setWindowIcon();
    if (!setMode(display.windowWidth, display.windowHeight, SDL_RESIZABLE))
        return failStart("cannot open a " + std::to_string(display.windowWidth) + "x" +
                         std::to_string(display.windowHeight) + " window");
    SDL_ShowCursor(SDL_ENABLE);
    return true;
}

// Opens the window at its remembered size; when not even that works, the run ends
// (SDL_QUIT) after one line on stderr.
void openWindowOrQuit()
{
    if (setMode(display.windowWidth, display.windowHeight, SDL_RESIZABLE))
        return;
    std::fprintf(stderr, "morlavia: cannot open the %dx%d window again: %s (DISPLAY %s)\n", display.windowWidth,
                 display.windowHeight, SDL_GetError(), displayName());
    display.video = nullptr;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

int floorDivide(int value, int divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

}  // namespace

bool isHandheld(int screenWidth, int screenHeight, const char* deviceSetting, bool consoleCard)
{
    if (deviceSetting && std::strcmp(deviceSetting, "handheld") == 0)
        return true;
    if (deviceSetting && std::strcmp(deviceSetting, "desktop") == 0)
        return false;
    if (screenWidth <= 0 || screenHeight <= 0)
        return consoleCard;
    return screenWidth <= CanvasWidth && screenHeight <= CanvasHeight;
}

int windowScaleFor(int screenWidth, int screenHeight)
{
    int scale = 1;
    // within 90%: 10 * size <= 9 * screen, in whole numbers
    while (scale < MaxScale && 10 * CanvasWidth * (scale + 1) <= 9 * screenWidth &&
           10 * CanvasHeight * (scale + 1) <= 9 * screenHeight)
        ++scale;
    return scale;
}

bool readScaleSetting(const char* setting, int& scale)
{
    if (!setting || !*setting)
        return false;
    char* end = nullptr;
    long value = std::strtol(setting, &end, 10);
    if (*end != '\0' || value < 1 || value > MaxScale)
        return false;
    scale = static_cast<int>(value);
    return true;
}

Placement fitCanvas(int width, int height)
{
    int scale = std::max(1, std::min(width / CanvasWidth, height / CanvasHeight));
    return Placement{scale, (width - CanvasWidth * scale) / 2, (height - CanvasHeight * scale) / 2};
}

bool sameFormat(const SDL_PixelFormat* a, const SDL_PixelFormat* b)
{
    return a->BytesPerPixel == b->BytesPerPixel && a->Rmask == b->Rmask && a->Gmask == b->Gmask && a->Bmask == b->Bmask;
}

// The target's pixel value of each 16-bit value of format from, as SDL converts them;
// empty when SDL cannot (or the target has pixels of neither 16 nor 32 bits).
static std::vector<Uint32> convertedBySdl(const SDL_PixelFormat* from, SDL_Surface* target,
                                          const std::vector<Uint16>& values)
{
    std::vector<Uint32> colours;
    int bytes = target->format->BytesPerPixel;
    int width = static_cast<int>(std::min<size_t>(values.size(), 256));
    int height = static_cast<int>((values.size() + 255) / 256);
    if (values.empty() || (bytes != 2 && bytes != 4))
        return colours;
    SDL_Surface* some =
        SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 16, from->Rmask, from->Gmask, from->Bmask, 0);
    if (some)
        for (size_t i = 0; i < values.size(); ++i)
            static_cast<Uint16*>(some->pixels)[(i / 256) * some->pitch / 2 + i % 256] = values[i];
    SDL_Surface* converted = some ? SDL_ConvertSurface(some, target->format, SDL_SWSURFACE) : nullptr;
    if (some && converted) {
        colours.resize(values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            const Uint8* at =
                static_cast<const Uint8*>(converted->pixels) + (i / 256) * converted->pitch + (i % 256) * bytes;
            colours[i] = bytes == 4 ? *reinterpret_cast<const Uint32*>(at) : *reinterpret_cast<const Uint16*>(at);
        }
    }
    SDL_FreeSurface(converted);
    SDL_FreeSurface(some);
    return colours;
}

void makeColourTable(const SDL_PixelFormat* from, SDL_Surface* target, std::vector<Uint32>& colours)
{
    colours.clear();
    if (sameFormat(from, target->format))
        return;
    // SDL's conversion puts each channel in its own bits (and alpha, when the target has
    // it, is the same for every pixel): a pixel's colour is its red's, its green's and its
    // blue's ORed together. SDL converts those 32 + 64 + 32 values; a sample of whole pixels
    // checks the sum, and should one differ SDL converts every value itself.
    const Uint32 masks[3] = {from->Rmask, from->Gmask, from->Bmask};
    std::vector<Uint16> channels;
    for (Uint32 mask : masks)
        for (Uint32 value = 0; mask != 0 && value <= mask; value += mask & (~mask + 1))
            channels.push_back(static_cast<Uint16>(value));
    std::vector<Uint16> sample;
    for (Uint32 value = 0; value < 65536; value += 257)
        sample.push_back(static_cast<Uint16>(value));
    std::vector<Uint32> channelColours = convertedBySdl(from, target, channels);
    std::vector<Uint32> sampleColours = convertedBySdl(from, target, sample);
    if (channelColours.size() != channels.size() || sampleColours.size() != sample.size())
        return;
    std::vector<Uint32> byChannel[3];
    for (size_t i = 0, c = 0; c < 3; ++c)
        for (Uint32 value = 0; masks[c] != 0 && value <= masks[c]; value += masks[c] & (~masks[c] + 1))
            byChannel[c].push_back(channelColours[i++]);
    if (byChannel[0].empty() || byChannel[1].empty() || byChannel[2].empty())
        byChannel[0] = byChannel[1] = byChannel[2] = {0};  // no such channel: the sample check fails
    colours.resize(65536);
    const unsigned rs = from->Rshift, gs = from->Gshift, bs = from->Bshift;
    for (Uint32 value = 0; value < 65536; ++value)
        colours[value] = byChannel[0][(value & from->Rmask) >> rs] | byChannel[1][(value & from->Gmask) >> gs] |
                         byChannel[2][(value & from->Bmask) >> bs];
    for (size_t i = 0; i < sample.size(); ++i)
        if (colours[sample[i]] != sampleColours[i]) {
            std::vector<Uint16> every(65536);
            for (Uint32 value = 0; value < 65536; ++value)
                every[value] = static_cast<Uint16>(value);
            colours = convertedBySdl(from, target, every);
            return;
        }
}

void scaleCanvas(SDL_Surface* canvas, SDL_Surface* target, Placement at, const std::vector<Uint32>& colours)
{
    if (canvas)
        scaleCanvasRows(canvas, target, at, colours, 0, canvas->h);
}

void scaleCanvasRows(SDL_Surface* canvas, SDL_Surface* target, Placement at, const std::vector<Uint32>& colours,
                     int top, int bottom)
{
    const int s = at.scale;
    if (!canvas || !target || s < 1 || canvas->format->BytesPerPixel != 2)
        return;
    int bytes = target->format->BytesPerPixel;
    bool alike = sameFormat(canvas->format, target->format);
    if (!(alike || ((bytes == 2 || bytes == 4) && colours.size() == 65536)))
        return;
    // Only whole canvas pixels that land inside the target are copied.
    int firstCol = std::max(0, floorDivide(-at.left + s - 1, s));
    int endCol = std::min(canvas->w, floorDivide(target->w - at.left, s));
    int firstRow = std::max({0, top, floorDivide(-at.top + s - 1, s)});
    int endRow = std::min({canvas->h, bottom, floorDivide(target->h - at.top, s)});
    if (firstCol >= endCol || firstRow >= endRow)
        return;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) < 0)
        return;
    const Uint32* table = alike ? nullptr : colours.data();
    if (bytes == 4)
        copyRowsAtScale<Uint32>(canvas, target, at, table, firstCol, endCol, firstRow, endRow);
    else
        copyRowsAtScale<Uint16>(canvas, target, at, table, firstCol, endCol, firstRow, endRow);
    if (SDL_MUSTLOCK(target))
        SDL_UnlockSurface(target);
}

void toCanvasPoint(const Placement& placement, int& x, int& y)
{
    int s = std::max(1, placement.scale);
    int cx = floorDivide(x - placement.left, s), cy = floorDivide(y - placement.top, s);
    if (cx < 0 || cy < 0 || cx >= CanvasWidth || cy >= CanvasHeight) {
        x = y = OffCanvas;
        return;
    }
    x = cx;
    y = cy;
}

// Starts SDL's video under the C locale: the game reads no typed text, and the X input
// method of a UTF-8 locale would load compose tables that cost two thirds of the start-up.
// The user's locale is put back at once for everything else (and for the console menu
// the program hands over to).
static int initVideoInCLocale()
{
    const char* previous = std::getenv("LC_ALL");
    std::string saved = previous ? previous : "";
    setenv("LC_ALL", "C", 1);
    int result = SDL_Init(SDL_INIT_VIDEO);
    if (previous)
        setenv("LC_ALL", saved.c_str(), 1);
    else
        unsetenv("LC_ALL");
    return result;
}

bool openDisplay(const ScreenRequest& request)
{
    if (initVideoInCLocale() < 0)
        return failStart("cannot start SDL's video");
    std::string driver;
    if (textArtFallback(driver))
        return failStart("cannot open a window: no graphical display answers, and SDL would draw in the terminal "
                         "with its \"" +
                         driver + "\" driver");
    const std::string& device = request.device;
    if (!device.empty() && device != "handheld" && device != "desktop")
        return failSetting("MORLAVIA_DEVICE must be handheld or desktop, not \"" + device + "\"");
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    display.desktopWidth = info ? info->current_w : 0;
    display.desktopHeight = info ? info->current_h : 0;
    display.fullscreen = false;
    struct stat card;
    bool consoleCard = stat("/mnt/sd", &card) == 0 && S_ISDIR(card.st_mode);
    display.handheld =
        isHandheld(display.desktopWidth, display.desktopHeight, device.empty() ? nullptr : device.c_str(), consoleCard);
    return display.handheld ? openHandheldScreen() : openDesktopWindow(request.scale);
}

void presentCanvas()
{
    if (!display.video || display.video == canvas.screen) {
        SDL_Flip(canvas.screen);
        return;
    }
    const Placement& at = display.placement;
    scaleCanvas(canvas.screen, display.video, at, videoColours);
    SDL_UpdateRect(display.video, at.left, at.top, CanvasWidth * at.scale, CanvasHeight * at.scale);
}

void presentCanvasRows(int top, int bottom)
{
    SDL_Surface* screen = canvas.screen;
    if (!screen)
        return;
    top = std::max(top, 0);
    bottom = std::min(bottom, screen->h);
    if (top >= bottom)
        return;
    if (!display.video || display.video == screen) {
        SDL_Rect rows = {0, Sint16(top), Uint16(screen->w), Uint16(bottom - top)};
        SDL_UpdateRects(screen, 1, &rows);
        return;
    }
    const Placement& at = display.placement;
    scaleCanvasRows(screen, display.video, at, videoColours, top, bottom);
    // The rows as they land on the window, within it.
    int left = std::max(at.left, 0), right = std::min(at.left + CanvasWidth * at.scale, display.video->w);
    int first = std::max(at.top + top * at.scale, 0), end = std::min(at.top + bottom * at.scale, display.video->h);
    if (left < right && first < end) {
        SDL_Rect rows = {Sint16(left), Sint16(first), Uint16(right - left), Uint16(end - first)};
        SDL_UpdateRects(display.video, 1, &rows);
    }
}

bool handleDisplayKey(const SDL_keysym& key)
{
    if (display.handheld)
        return false;
    bool alt = (key.mod & KMOD_ALT) != 0;
    if (key.sym != SDLK_F11 && !(alt && (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER)))
        return false;
    toggleFullscreen();
    return true;
}

void toggleFullscreen()
{
    if (!display.video || display.handheld)
        return;
    if (!display.fullscreen) {
        int width = display.desktopWidth > 0 ? display.desktopWidth : display.windowWidth;
        int height = display.desktopHeight > 0 ? display.desktopHeight : display.windowHeight;
        if (setMode(width, height, SDL_FULLSCREEN)) {
            display.fullscreen = true;
            return;
        }
    }
    display.fullscreen = false;
    openWindowOrQuit();
}

void resizeWindow(int width, int height)
{
    if (!display.video || display.handheld || display.fullscreen)
        return;
    display.windowWidth = std::max(width, CanvasWidth);
    display.windowHeight = std::max(height, CanvasHeight);
    openWindowOrQuit();
}

SDL_Event eventOnCanvas(const SDL_Event& event)
{
    SDL_Event mapped = event;
    if (display.handheld)
        return mapped;  // the touch screen's positions are the canvas's own
    int x, y;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        x = event.button.x, y = event.button.y;
        toCanvasPoint(display.placement, x, y);
        mapped.button.x = static_cast<Uint16>(x);
        mapped.button.y = static_cast<Uint16>(y);
        break;
    case SDL_MOUSEMOTION:
        x = event.motion.x, y = event.motion.y;
        toCanvasPoint(display.placement, x, y);
        mapped.motion.x = static_cast<Uint16>(x);
        mapped.motion.y = static_cast<Uint16>(y);
        break;
    default:
        break;
    }
    return mapped;
}

void pointerOnCanvas(int& x, int& y)
{
    if (!display.handheld)
        toCanvasPoint(display.placement, x, y);
}

void closeDisplay()
{
    if (canvas.screen && canvas.screen != display.video)
        SDL_FreeSurface(canvas.screen);
    canvas.screen = nullptr;
    videoColours.clear();
    display.video = nullptr;
    display.fullscreen = false;
    display.placement = Placement{1, 0, 0};
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
