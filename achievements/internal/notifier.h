// The notification overlay's state and its drawing helpers. Only the service and its
// tests include this header; a game uses achievements/achievements.h.
#pragma once

#include "achievements/achievements.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <vector>

// One queued banner. The ...End fields are milliseconds after `start`.
struct Notification {
    int number = 0;
    int points = 0;
    std::string heading;
    std::string line1;
    std::string line2;
    uint32_t start = 0;
    uint32_t riseEnd = 0;
    uint32_t growEnd = 0;
    uint32_t titleEnd = 0;
    uint32_t textEnd = 0;
    uint32_t sinkEnd = 0;
};

// A text line of a banner as rendered: kept while the banner is drawn frame after frame,
// with the pixels it was last blended over and the same pixels with it blended in (both
// in the target's format): drawn again over those pixels, it is a copy of rows.
struct RenderedNotifierLine {
    TTF_Font* font = nullptr;
    std::string text;
    uint32_t colour = 0;
    SDL_Surface* surface = nullptr;
    SDL_PixelFormat blendFormat = {};
    std::vector<uint8_t> under;
    std::vector<uint8_t> blended;
};

struct NotifierState {
    TTF_Font* font = nullptr;
    SDL_Surface* badge = nullptr;
    SDL_Surface* cap = nullptr;
    SDL_Surface* target = nullptr;
    int started = 0;
    int visible = 1;
    std::vector<Notification> queue;  // the front one is drawn
    std::vector<RenderedNotifierLine> lines;  // the last few lines rendered, oldest first
};

NotifierState& notifierState();

void notifierSetVisible(int value);
void notifierRelease();

// Splits a description into two display lines at the last blank among positions 48 down
// to 1; texts of at most 48 bytes stay on line 1; without such a blank both are empty.
void splitDescription(const char* text, std::string& line1, std::string& line2);

// Renders `text` blended in (r, g, b) and blits it with its top-left corner at (x, y);
// a line drawn again is drawn from the surface rendered the first time, and over the
// same pixels as the last time, as a copy of its blend there.
void drawNotifierText(SDL_Surface* surface, const char* text, int x, int y, uint8_t r, uint8_t g, uint8_t b,
                      TTF_Font* font);

// Test hook: a return to the start-up state that also frees the surfaces and the font
// (the overlay's clock, notifierSetClock, is in achievements/achievements.h).
void notifierReset();
