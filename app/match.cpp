// The match screen's touches, hit-tested against the drawn layout, and the rules driven
// through the program's view.
#include "app/match.h"

#include "app/session.h"
#include "app/view.h"
#include "draw/layout.h"
#include "game/deal.h"
#include "game/human.h"
#include "game/triggers.h"
#include "game/turns.h"

namespace {

void followStop(TurnStop stop)
{
    if (stop == TurnStop::MatchOver)
        shell.screenMode = Title;
}

} // namespace

void beginMatch()
{
    shell.screenMode = Playing;
    startMatch(game, gameView, gameRandom);
    followStop(runTurns(game, gameView, gameRandom));
}

void handleMatchTouch()
{
    int x = shell.pointerX, y = shell.pointerY;
    checkLastKingHeld(game, gameView);  // the human dealt and still holds a king at the end
    for (int slot = 0; slot < TouchableTableSlots; ++slot)
        if (contains(tableTouchArea(slot), x, y))
            toggleTableCard(game, slot);
    for (int slot = 0; slot < HandSlots; ++slot)
        if (contains(handTouchArea(slot), x, y))
            playHandCard(game, gameView, slot);
}

void continueMatch()
{
    followStop(runTurns(game, gameView, gameRandom));
}

void askForHint()
{
    if (game.currentPlayer == 0 && game.humanReady == 1 && handCardCount(game, 0) > 0)
        giveHint(game, gameView);
}
