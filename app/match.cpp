// The match screen's touches, hit-tested against the drawn layout, and the rules driven
// through the session's sink, whose events the presenter turns into held screens.
#include "app/match.h"

#include <SDL.h>

#include "app/presenter.h"
#include "draw/layout.h"
#include "game/ai/hard.h"
#include "game/captures.h"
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
    TurnStop stop = playNextTurn(session.game, session.seats, sessionSink(session), session.random);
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
        // One computer turn at a time, each thought out once the move before it has been
        // shown: its thinking counts in its own hold (which starts at now), as far as it
        // leaves the move on the screen for half the hold at least.
        continueMatch(session);
        uint32_t half = holdMilliseconds(Hold::ComputerMove, session.holdStepMs) / 2;
        uint32_t thought = SDL_GetTicks() - now;
        if (thought > half && thought < 0x80000000u)
            now += thought - half;
        if (!presenting(session) && !session.matchOver && inputToPlay(session))
            return;  // the human is to play, and nothing waits to be shown
    }
}

Move hintMove(const Session& session)
{
    const GameState& game = session.game;
    if (game.settings.level == HardLevel) {
        HardSearch search{session.levelPlayers.seed, session.levelPlayers.hardBudget};
        return decideHardTurn(observe(game, 0), search).move;
    }
    Capture best = findBestCapture(game, 0);
    return Move{best.handSlot, best.handSlot >= 0 ? best.taken : 0};
}

void askForHint(Session& session)
{
    GameState& game = session.game;
    if (!inputToPlay(session) || game.humanReady != 1 || screenHeld(session) || handCardCount(game, 0) == 0)
        return;
    Move hint = hintMove(session);
    if (hint.handSlot < 0) {
        Scene scene = sceneOf(game);
        addLine(scene, Message::NoCapture, messageText(Message::NoCapture));
        queueScene(session, scene, Hold::NoCapture);
        return;
    }
    selectTableCards(game, hint.taken);
    if (game.settings.level == HardLevel) {
        // The hard player's move may play another card, or lay one: its card is shown too.
        Scene scene = sceneOf(game);
        scene.state.hands[0].slots[hint.handSlot].selected = 1;
        queueScene(session, scene, Hold::Hint);
    }
}

void leaveMatch(Session& session)
{
    clearPresentations(session);
    session.shell.screenMode = Title;
}
