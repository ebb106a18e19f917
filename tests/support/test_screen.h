// Test support: a headless 320x240 screen with the game's font and pictures, pixel
// reading, and a few lines to stack cards on the table and in the hands.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/session.h"
#include "game/state.h"
#include "tests/support/rules_support.h"

// Opens (once per test program) the dummy-driver screen, the font and every picture,
// with the resources directory as working directory.
void openTestScreen();

// A fixture with the screen open and a session of its own (held screens of no length,
// cards that do not move),
// its game and shell at hand under their usual names.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Puts the session back into its start-up state, keeping screen, font and pictures.
    void resetForTest();
    // setTable and setHand on the session's game.
    void setTable(std::initializer_list<Card> cards);
    void setHand(int player, std::initializer_list<Card> cards);

    Session session;
    GameState& game = session.game;
    ShellState& shell = session.shell;
};

// The screen's pixel value at (x, y), and the value a colour maps to on the screen.
Uint32 pixelAt(int x, int y);
Uint32 screenColour(int r, int g, int b);
// Pixels of the rectangle whose value is exactly pixel.
int countPixels(int x, int y, int w, int h, Uint32 pixel);
// True when the screen at (x, y) shows exactly picture (a display-format surface),
// seen through its colour key when it has one.
bool showsPicture(SDL_Surface* picture, int x, int y);
// The end of a touch at (x, y): a release of the left (or another) mouse button.
SDL_Event touchRelease(int x, int y, Uint8 button = SDL_BUTTON_LEFT);
// A key pressed, as SDL reports it.
SDL_Event keyDown(SDLKey key);
// An SDL event as the SDL back end gives it to the shell (none, when the game does not
// read it), dispatched to the session.
void dispatchSdl(Session& session, const SDL_Event& event);
