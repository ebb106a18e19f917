// Test support: the game on the null platform in this process.
#include "tests/support/null_game.h"

#include <SDL_ttf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "achievements/internal/notifier.h"
#include "achievements/internal/service.h"
#include "app/saves/keeping.h"
#include "app/screens/achievements.h"
#include "app/shell.h"
#include "draw/canvas.h"
#include "draw/images.h"
#include "platform/null.h"

namespace {

PassAnswer passOf(void* context, uint32_t now)
{
    return runPass(*static_cast<Session*>(context), now);
}

// What a run leaves in memory of the process's one display, font and service, freed so
// that the next game in this process starts as a new program would.
void freeWhatTheRunHeld()
{
    releaseImages();
    releaseAchievementIcons();
    if (canvas.font)
        TTF_CloseFont(canvas.font);
    canvas.font = nullptr;
    notifierReset();
    expResetState();
}

}  // namespace

void makeProfile(const std::string& directory)
{
    mkdir(directory.c_str(), 0755);
    mkdir((directory + "/ana").c_str(), 0755);
    std::ofstream(directory + "/activeexp") << "ana\n";
    std::ofstream(directory + "/ana/exp.cfg") << "lang=Spanish\nname=ana\n";
}

NullGame::NullGame(const std::string& profile, unsigned seed, int holdStepMs)
{
    if (chdir(MORLAVIA_RESOURCES_DIR) != 0)
        return;
    Settings settings;
    settings.platform = "null";
    settings.directory = MORLAVIA_RESOURCES_DIR;
    settings.profile = profile.empty() ? "/nonexistent/morlavia-test-profile" : profile;
    settings.seeded = true;
    settings.seed = seed;
    settings.holdStepMs = holdStepMs;
    expResetState();
    resetNullPlatform();
    startStatus = startUp(session, settings, nullPlatform());
}

NullGame::~NullGame()
{
    if (!over)
        end();
}

int NullGame::play(const std::string& lines)
{
    return playNullScript("test script", lines, passOf, &session);
}

std::vector<Uint16> NullGame::frame() const
{
    std::vector<Uint16> pixels;
    SDL_Surface* screen = canvas.screen;
    for (int y = 0; screen && y < screen->h; ++y) {
        const Uint16* row =
            reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(screen->pixels) + y * screen->pitch);
        pixels.insert(pixels.end(), row, row + screen->w);
    }
    return pixels;
}

bool NullGame::running() const
{
    return nullRunGoesOn();
}

int NullGame::end()
{
    over = true;
    int status = started() ? shutDown(session) : startStatus;
    closeKeeping(session.keeping);  // the process's end lets go of the saves and their lock
    freeWhatTheRunHeld();
    return status;
}

void NullGame::crash()
{
    over = true;
    closeKeeping(session.keeping);  // as the killed process's descriptors close
    freeWhatTheRunHeld();
}
