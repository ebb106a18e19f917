// Test support: the dummy screen with font and pictures, pixel access, card stacking.
#include "tests/support/test_screen.h"

#include <SDL_ttf.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/images.h"
#include "app/shell.h"
#include "draw/frame.h"

void resetForTest()
{
    resetGameState();
    shell.pointerX = shell.pointerY = 0;
    shell.quitRequested = 0;
    shell.screenMode = Title;
    shell.showTallyDetail = 0;
    holdStepMs = 0;
    messageObserver = nullptr;
    for (Card& slot : game.table.slots)
        emptySlot(slot);
    for (Hand& hand : game.hands)
        for (Card& slot : hand.slots)
            emptySlot(slot);
}

void openTestScreen()
{
    static bool opened = false;
    if (!opened) {
        opened = true;
        setenv("SDL_VIDEODRIVER", "dummy", 1);  // headless, whatever the caller's display
        if (chdir(MORLAVIA_RESOURCES_DIR) != 0 || SDL_Init(SDL_INIT_VIDEO) < 0) {
            std::fprintf(stderr, "cannot open the test screen in %s\n", MORLAVIA_RESOURCES_DIR);
            std::abort();
        }
        shell.screen = SDL_SetVideoMode(320, 240, 16, 0);
        TTF_Init();
        shell.font = TTF_OpenFont("data/pixelberry.ttf", 8);
        if (!shell.screen || !shell.font || loadImages() != nullptr) {
            std::fprintf(stderr, "cannot load the screen, font or pictures\n");
            std::abort();
        }
    }
    resetForTest();
}

static Uint32 surfacePixel(SDL_Surface* surface, int x, int y)
{
    return static_cast<Uint16*>(surface->pixels)[y * surface->pitch / 2 + x];
}

Uint32 pixelAt(int x, int y)
{
    return surfacePixel(shell.screen, x, y);
}

Uint32 screenColour(int r, int g, int b)
{
    return SDL_MapRGB(shell.screen->format, static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b));
}

int countPixels(int x, int y, int w, int h, Uint32 pixel)
{
    int count = 0;
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col)
            count += pixelAt(col, row) == pixel ? 1 : 0;
    return count;
}

bool showsPicture(SDL_Surface* picture, int x, int y)
{
    bool keyed = (picture->flags & SDL_SRCCOLORKEY) != 0;
    for (int row = 0; row < picture->h; ++row)
        for (int col = 0; col < picture->w; ++col) {
            Uint32 value = surfacePixel(picture, col, row);
            if (keyed && value == picture->format->colorkey)
                continue;
            if (pixelAt(x + col, y + row) != value)
                return false;
        }
    return true;
}

Card card(int suit, int value)
{
    return Card{suit, value - 1, 0};
}

void setTable(std::initializer_list<Card> cards)
{
    for (Card& slot : game.table.slots)
        emptySlot(slot);
    int slot = 0;
    for (const Card& c : cards)
        game.table.slots[slot++] = c;
}

void setHand(int player, std::initializer_list<Card> cards)
{
    for (Card& slot : game.hands[player].slots)
        emptySlot(slot);
    int slot = 0;
    for (const Card& c : cards)
        game.hands[player].slots[slot++] = c;
}

SDL_Event touchRelease(int x, int y, Uint8 button)
{
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONUP;
    event.button.button = button;
    event.button.state = SDL_RELEASED;
    event.button.x = static_cast<Uint16>(x);
    event.button.y = static_cast<Uint16>(y);
    return event;
}

static std::string describeCard(const Card& c)
{
    if (!isOccupied(c))
        return "--";
    char text[16];
    std::snprintf(text, sizeof text, "%c%d%s", "OCEB"[c.suit], c.rank + 1, c.selected ? "*" : "");
    return text;
}

std::string describeGame()
{
    std::string text = "table:";
    for (const Card& c : game.table.slots)
        if (isOccupied(c))
            text += " " + describeCard(c);
    for (int player = 0; player < game.settings.playerCount; ++player) {
        text += " | hand " + std::to_string(player) + ":";
        for (const Card& c : game.hands[player].slots)
            text += " " + describeCard(c);
    }
    return text;
}
