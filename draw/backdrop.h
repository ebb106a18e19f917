// Backdrops: the parts of a screen that stay the same frame after frame (the black
// ground, the felt and the seats' panels; the title screen's pictures), drawn once into
// a surface of the screen's format and copied onto the screen whole at every frame. One
// backdrop serves every screen: a new key (another screen, other seats) redraws it.
// The still screens (the results, the statistics, the help, the achievements list) have
// a backdrop of their own, redrawn when what they show changes.
// Also rows of the screen kept aside, to be put back under something that moves.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

struct Backdrop {
    SDL_Surface* surface = nullptr;
    SDL_Surface* screen = nullptr;  // the screen and font it was drawn with
    void* font = nullptr;
    bool drawn = false;
    uint64_t key = 0;  // what it shows; another key redraws it
    std::string what;  // for a still screen, the texts and figures it shows (a key's detail)
};

// Copies the backdrop for key onto the screen; when the backdrop shows something else,
// first clears it and runs draw(), whose drawing goes into the backdrop, not the screen.
template <typename Draw>
void showBackdrop(uint64_t key, Draw draw);
// The screens with a backdrop, the top part of their keys.
enum BackdropScreen : uint32_t {
    TitleBackdrop = 1,
    MatchBackdrop = 2,
    ResultsBackdrop = 3,
    StatisticsBackdrop = 4,
    HelpBackdrop = 5,
    ListBackdrop = 6
};
// The backdrop of the run.
Backdrop& screenBackdrop();
// A still screen: one that covers the whole screen and changes only with what it shows,
// `what` (every text and figure it is drawn from, as bytes). Drawn by draw() into the
// still screens' backdrop when screen or `what` differ from the last time, and copied
// onto the screen at every frame.
template <typename Draw>
void showStillScreen(BackdropScreen screen, const std::string& what, Draw draw);
Backdrop& stillBackdrop();
// Appends a figure or a text (with its end) to a still screen's `what`.
void addToWhat(std::string& what, long long figure);
void addToWhat(std::string& what, const char* text);
// The backdrop of the current player's panel: every seat's panel in the turn's colour,
// copied panel by panel over the screen's backdrop.
Backdrop& turnBackdrop();
// Makes sure backdrop shows what key (and what) say, drawing it with draw() when it
// shows something else; false when no backdrop can be made.
template <typename Draw>
bool drawnBackdrop(Backdrop& backdrop, uint64_t key, Draw draw, const std::string& what = std::string());
// Copies the area of the backdrop onto the same area of the screen.
void copyBackdropArea(const Backdrop& backdrop, SDL_Rect area);

// Makes sure the backdrop is a surface like the screen, for the screen and font of now
// (drawn false when it had to be made anew); false when none can be made.
bool prepareBackdrop(Backdrop& backdrop);
// Points the drawing at the backdrop (true) or back at the screen (false).
void drawIntoBackdrop(Backdrop& backdrop, bool into);
// Copies the backdrop onto the screen.
void copyBackdrop(const Backdrop& backdrop);
// Fills the whole screen with black.
void clearScreen();
// Frees a backdrop (its next use draws it anew).
void forgetBackdrop(Backdrop& backdrop);

// Rows of the screen kept aside: the frame under something that moves over it, or the
// rows as they were last shown.
struct KeptRows {
    SDL_Surface* screen = nullptr;  // the screen they were kept from
    int top = 0, bottom = 0;  // rows top to bottom - 1
    std::vector<Uint8> pixels;
};
// Keeps the screen's rows from top to bottom - 1 (within the screen).
void keepRows(KeptRows& rows, int top, int bottom);
// Puts kept rows back on the screen; false, and nothing done, when they were kept from
// another screen or none are kept.
bool restoreRows(const KeptRows& rows);
// Whether the screen's rows are those kept.
bool sameAsKeptRows(const KeptRows& rows);

template <typename Draw>
bool drawnBackdrop(Backdrop& backdrop, uint64_t key, Draw draw, const std::string& what)
{
    if (!prepareBackdrop(backdrop))
        return false;
    if (!backdrop.drawn || backdrop.key != key || backdrop.what != what) {
        drawIntoBackdrop(backdrop, true);
        draw();
        drawIntoBackdrop(backdrop, false);
        backdrop.key = key;
        backdrop.what = what;
        backdrop.drawn = true;
    }
    return true;
}

template <typename Draw>
void showBackdrop(uint64_t key, Draw draw)
{
    Backdrop& backdrop = screenBackdrop();
    if (!drawnBackdrop(backdrop, key, draw)) {
        clearScreen();  // no room for a backdrop: draw straight onto the cleared screen
        draw();
        return;
    }
    copyBackdrop(backdrop);
}

template <typename Draw>
void showStillScreen(BackdropScreen screen, const std::string& what, Draw draw)
{
    Backdrop& backdrop = stillBackdrop();
    if (!drawnBackdrop(backdrop, screen, draw, what)) {
        clearScreen();  // no room for a backdrop: drawn straight onto the cleared screen
        draw();
        return;
    }
    copyBackdrop(backdrop);
}
