// The match screen's touches, hit-tested against the drawn layout, and the rules driven
// through the session's sink, whose events the presenter turns into held screens.
#include "app/match.h"

#include "app/presenter.h"
#include "draw/layout.h"
#include "game/human.h"
#include "game/triggers.h"
#include "game/turns.h"

void beginMatch(Session& session)
{
    clearPresentations(session);
    session.shell.screenMode = Playing;
    session.matchOver = false;
    presentFrom(session);
    startMatch(session.game, sessionSink(session), session.random);
    seatComputerPlayers(session);
    continueMatch(session);
}

void seatComputerPlayers(Session& session)
{
    session.levelPlayers.seed = matchSeedOf(session.record);
    session.seats = seatsAtLevel(session.game.settings.level, session.levelPlayers);
}

void handleMatchTouch(Session& session)
{
    GameState& game = session.game;
    EventSink sink = sessionSink(session);
    int x = session.shell.pointerX, y = session.shell.pointerY;
    presentFrom(session);
    checkLastKingHeld(game, sink);  // the human dealt and still holds a king at the end
    for (int slot = 0; slot < TouchableTableSlots; ++slot)
        if (contains(tableTouchArea(slot), x, y))
            toggleTableCard(game, slot);
    for (int slot = 0; slot < HandSlots; ++slot)
        if (contains(handTouchArea(slot), x, y))
            playHandCard(game, sink, slot);
}

void continueMatch(Session& session)
{
    if (session.matchOver)
        return;
    presentFrom(session);
    TurnStop stop = runTurns(session.game, session.seats, sessionSink(session), session.random);
    session.matchOver = stop == TurnStop::MatchOver;
}

void advanceMatch(Session& session, uint32_t now)
{
    for (;;) {
        if (playPresentations(session, now))
            return;
        if (session.matchOver) {
            session.shell.screenMode = Title;
            return;
        }
        continueMatch(session);
        if (!presenting(session))
            return;  // the human is to play, and nothing waits to be shown
    }
}

void askForHint(Session& session)
{
    GameState& game = session.game;
    if (!inputToPlay(session) || game.humanReady != 1 || screenHeld(session) || handCardCount(game, 0) == 0)
        return;
    if (!selectHintCapture(game)) {
        Scene scene = sceneOf(game);
        addLine(scene, Message::NoCapture, messageText(Message::NoCapture));
        queueScene(session, scene, Hold::NoCapture);
    }
}

void leaveMatch(Session& session)
{
    clearPresentations(session);
    session.shell.screenMode = Title;
}
