// The title screen: pictures of the current options, and the touch areas that change
// them, leave the program or start a match.
#include "app/title.h"

#include <cstdlib>

#include "app/images.h"
#include "app/shell.h"
#include "draw/text.h"
#include "game/deal.h"
#include "game/state.h"
#include "game/turns.h"

namespace {

void blitAt(SDL_Surface* target, SDL_Surface* picture, int x, int y)
{
    SDL_Rect place = makeRect(x, y, 0, 0);
    SDL_BlitSurface(picture, nullptr, target, &place);
}

bool inside(int x, int y, int left, int right, int top, int bottom)
{
    return left <= x && x <= right && top <= y && y <= bottom;
}

void cyclePlayerCount()
{
    GameSettings& settings = game.settings;
    settings.playerCount += 1;
    if (settings.playerCount > 4)
        settings.playerCount = 2;
}

// The target score and the picture that shows it move together: 11, 21, 31, 11 ...
void cycleTargetScore()
{
    GameSettings& settings = game.settings;
    settings.targetChoice += 1;
    settings.targetScore += 10;
    if (settings.targetChoice > 2)
        settings.targetChoice = 0;
    if (settings.targetScore > 31)
        settings.targetScore = 11;
}

void cycleRules()
{
    game.settings.rules += 1;
    if (game.settings.rules > 1)
        game.settings.rules = Simple;
}

} // namespace

void drawTitleScreen(SDL_Surface* target)
{
    const GameSettings& settings = game.settings;
    SDL_FillRect(target, nullptr, 0);
    blitAt(target, images.menuTitle, 160 - images.menuTitle->w / 2, 25);
    blitAt(target, images.menuPlayersLabel, 100, 75);
    blitAt(target, images.menuPlayerCounts[settings.playerCount - 2], 200, 75);
    blitAt(target, images.menuPointsLabel, 100, 100);
    blitAt(target, images.menuTargetScores[settings.targetChoice], 200, 100);
    blitAt(target, images.menuRulesLabel, 100, 125);
    blitAt(target, images.menuRules[settings.rules], 200, 125);
    blitAt(target, images.menuExit, 25, 175);
    blitAt(target, images.menuPlay, 225, 175);
    drawText(target, "Velmor 2026 - Morlavia", 150, 220, 255, 255, 255);
}

void handleTitleTouch()
{
    int x = shell.pointerX, y = shell.pointerY;
    if (inside(x, y, 25, 90, 175, 185))
        shell.quitRequested = 1;
    if (inside(x, y, 225, 300, 175, 185))
        startMatch();
    if (75 <= y && y <= 95)
        cyclePlayerCount();
    if (100 <= y && y <= 120)
        cycleTargetScore();
    if (125 <= y && y <= 145)
        cycleRules();
}

void startMatch()
{
    shell.screenMode = Playing;
    game.humanMatchSweeps = 0;
    game.currentPlayer = std::rand() % game.settings.playerCount;
    newHand();
    for (int player = 0; player < game.settings.playerCount; ++player)
        game.tallies[player].total = 0;
    runTurns();
}
