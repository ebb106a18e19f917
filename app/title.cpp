// The title screen's touch areas: each row cycles its option, and the three buttons
// leave the program, start a match or show the achievements list.
#include "app/title.h"

#include "app/achievements_screen.h"
#include "app/match.h"
#include "app/session.h"
#include "draw/layout.h"

namespace {

void cyclePlayerCount(GameSettings& settings)
{
    settings.playerCount += 1;
    if (settings.playerCount > 4)
        settings.playerCount = 2;
}

// The target score and the picture that shows it move together: 11, 21, 31, 11 ...
void cycleTargetScore(GameSettings& settings)
{
    settings.targetChoice += 1;
    settings.targetScore += 10;
    if (settings.targetChoice > 2)
        settings.targetChoice = 0;
    if (settings.targetScore > 31)
        settings.targetScore = 11;
}

void cycleRules(GameSettings& settings)
{
    settings.rules += 1;
    if (settings.rules > 1)
        settings.rules = Simple;
}

} // namespace

void handleTitleTouch()
{
    int x = shell.pointerX, y = shell.pointerY;
    if (contains(ExitTouchArea, x, y))
        shell.quitRequested = 1;
    if (contains(PlayTouchArea, x, y))
        beginMatch();
    if (contains(AchievementsTouchArea, x, y))
        openAchievementsList();
    if (inTitleRow(PlayersRowY, y))
        cyclePlayerCount(game.settings);
    if (inTitleRow(PointsRowY, y))
        cycleTargetScore(game.settings);
    if (inTitleRow(RulesRowY, y))
        cycleRules(game.settings);
}
