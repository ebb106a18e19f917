// Test support: the dummy screen with font and pictures, pixel access, card stacking.
#include "tests/support/test_screen.h"

#include <SDL_ttf.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/shell.h"
#include "draw/canvas.h"
#include "draw/images.h"
#include "platform/sdl_display.h"

// Opens one headless 16-bit screen for the whole test process and gives each test a fresh session
// on it. The screen comes first, then the session is reset; what an earlier test drew stays on the
// shared canvas until something draws over it. The pixel helpers read that canvas, and dispatchSdl
// passes hand-made SDL events through the back end's translation before the shell gets them.
void ScreenTest::SetUp()
{
    openTestScreen();
    resetForTest();
}

void ScreenTest::resetForTest()
{
    // Assigned in place rather than replaced, because the fixture's game and shell are references
    // into this object.
    session = Session{};
    session.holdStepMs = 0;
    session.presentation.motion = false;  // the held screens as they always were, unless a test moves cards
}

void ScreenTest::setTable(std::initializer_list<Card> cards)
{
    ::setTable(game, cards);
}

void ScreenTest::setHand(int player, std::initializer_list<Card> cards)
{
    ::setHand(game, player, cards);
}

void openTestScreen()
{
    static bool opened = false;
    if (!opened) {
        opened = true;
        // Must come before SDL_Init, which picks the video driver from the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);  // headless, whatever the caller's display
        if (chdir(MORLAVIA_RESOURCES_DIR) != 0 || SDL_Init(SDL_INIT_VIDEO) < 0) {
            std::fprintf(stderr, "cannot open the test screen in %s\n", MORLAVIA_RESOURCES_DIR);
            std::abort();
        }
        canvas.screen = SDL_SetVideoMode(320, 240, 16, 0);
        TTF_Init();
        canvas.font = TTF_OpenFont("data/pixelberry.ttf", 8);
        if (!canvas.screen || !canvas.font || loadImages() != nullptr) {
            std::fprintf(stderr, "cannot load the screen, font or pictures\n");
            std::abort();
        }
    }
}

static Uint32 surfacePixel(SDL_Surface* surface, int x, int y)
{
    // The pitch counts bytes, so half of it is a row in 16-bit pixels: with a pitch of 640, (3, 2)
    // is index 643. Nothing checks the range, so callers stay inside the surface.
    return static_cast<Uint16*>(surface->pixels)[y * surface->pitch / 2 + x];
}

Uint32 pixelAt(int x, int y)
{
    return surfacePixel(canvas.screen, x, y);
}

Uint32 screenColour(int r, int g, int b)
{
    return SDL_MapRGB(canvas.screen->format, static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b));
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
            // A pixel in the key colour is see-through, so the screen may show anything there.
            if (keyed && value == picture->format->colorkey)
                continue;
            if (pixelAt(x + col, y + row) != value)
                return false;
        }
    return true;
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

SDL_Event keyDown(SDLKey key)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
}

void dispatchSdl(Session& session, const SDL_Event& received)
{
    InputEvent event;
    if (sdlEventToGame(received, event))
        dispatchEvent(session, event);
}
