// The SDL back end's display: how frames reach the player. The game always draws into
// its 320x240 16-bit canvas. On the handheld that canvas is the console's screen itself,
// exactly as it always was. On a desktop the canvas is scaled by a whole factor (sharp,
// nearest-neighbour pixels) into a window or the full screen, centred on black, with a
// visible pointer whose positions are mapped back onto the canvas, so that every touch
// lands where it would on the handheld.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/platform.h"

// Where the canvas is shown on the video surface: scaled by scale, top-left at (left, top).
struct Placement {
    int scale, left, top;
};

struct Display {
    bool handheld;  // the console's 320x240 touch screen, or a desktop
    int windowScale;  // the desktop window's whole factor (1 on the handheld)
    int desktopWidth;  // the screen's size as SDL reported it before the window
    int desktopHeight;  //   opened (0 when SDL could not tell)
    int windowWidth;  // the window's size, restored on leaving the full screen
    int windowHeight;
    bool fullscreen;
    SDL_Surface* video;  // the surface SDL shows: the canvas itself on the handheld
    Placement placement;  // where the canvas lands on it
};

// The display of the run; video stays null in programs that draw without it (tests, tools).
extern Display display;

// Handheld or desktop, decided here and nowhere else: deviceSetting ("handheld" or
// "desktop", from --handheld, --desktop or MORLAVIA_DEVICE) when given; otherwise a handheld when the screen SDL
// reports is no larger than 320x240, a desktop when it is larger. Where SDL cannot tell
// the screen's size (0x0: an SDL older than the console's usual one, or no screen at
// all), the console's SD card (consoleCard: "/mnt/sd" is there) makes it a handheld.
bool isHandheld(int screenWidth, int screenHeight, const char* deviceSetting, bool consoleCard);
// The desktop window's scale: the largest whole factor whose window fits within 90% of
// the screen's width and height; 1 when none larger fits or the screen size is unknown.
int windowScaleFor(int screenWidth, int screenHeight);
// The largest whole factor at which the canvas fits width x height (at least 1), centred.
Placement fitCanvas(int width, int height);
// The target's pixel value for every 16-bit value of a canvas in format from (as SDL
// converts them); left empty when the two formats are alike. Made from SDL's conversion
// of each channel's values, checked against its conversion of whole pixels.
void makeColourTable(const SDL_PixelFormat* from, SDL_Surface* target, std::vector<Uint32>& colours);
// Copies the 16-bit canvas onto target at placement, each pixel made a scale x scale
// square; whatever falls outside target is left out. A target of another format (16 or
// 32 bits a pixel) takes its colours from the table that makeColourTable made for it.
void scaleCanvas(SDL_Surface* canvas, SDL_Surface* target, Placement placement, const std::vector<Uint32>& colours);
// The same for the canvas's rows top to bottom - 1 only.
void scaleCanvasRows(SDL_Surface* canvas, SDL_Surface* target, Placement placement, const std::vector<Uint32>& colours,
                     int top, int bottom);
// A position on the video surface turned into canvas pixels; OffCanvas for both when it
// lies outside the frame.
void toCanvasPoint(const Placement& placement, int& x, int& y);

// Initialises SDL's video, decides handheld or desktop (the request's device), opens the
// screen or the window (at the request's scale) and the canvas (canvas.screen), and shows
// or hides the pointer. On failure it prints one line (what failed, SDL's error, the
// DISPLAY tried), shuts SDL down and returns false.
bool openDisplay(const ScreenRequest& request);
// Frees the canvas and shuts SDL's video down (the program leaves that to its exit;
// tests open the display again with other settings).
void closeDisplay();
// Shows the canvas: flips it on the handheld, scales it into the window on a desktop.
void presentCanvas();
// Shows the canvas's rows top to bottom - 1 only: updates those rows of the handheld's
// screen (SDL_UpdateRects); on a desktop scales only those rows and sends only them.
void presentCanvasRows(int top, int bottom);
// F11 and Alt+Enter on a desktop: enters or leaves the full screen. Returns false for
// every other key (and on the handheld), which the caller then handles as usual.
bool handleDisplayKey(const SDL_keysym& key);
// Enters the full screen (the desktop's size, frame centred on black) or goes back to the window.
void toggleFullscreen();
// The window was resized (by the user or the window manager): the frame is fitted anew.
void resizeWindow(int width, int height);
// The event with its pointer position in canvas pixels (only mouse events change).
SDL_Event eventOnCanvas(const SDL_Event& event);
// A pointer position sampled from SDL, turned into canvas pixels.
void pointerOnCanvas(int& x, int& y);

// The SDL back end's translation of SDL's key codes and events into the game's
// (platform/sdl.cpp): a key the game gives no meaning is KeyOther; false for an event
// the game does not read. Window events act on the display as they are translated (a
// resize fits the frame anew, F11 changes the screen mode).
int sdlKeyToGame(SDLKey key);
bool sdlEventToGame(const SDL_Event& received, InputEvent& event);
// What the game never reads stays out of SDL's event queue from the start (the filter the
// back end installs; 1 keeps the event): the pointer's motions (the game samples the
// pointer itself), the pointer crossing the window's edge, button presses (a touch acts
// on its release) and key releases. A burst of them then cannot fill the queue between
// two passes and push out a close request or a key.
int keepEventsTheGameReads(const SDL_Event* event);
// The native loop runs at most this many passes a second: after a pass that finishes
// early it sleeps until the next one is due (nextPass, in microseconds of SDL's ticks),
// or until the held screen's time the pass answered is up, if that comes first.
constexpr int PassesPerSecond = 60;
void waitForNextPass(uint64_t& nextPass, const PassAnswer& answer);
