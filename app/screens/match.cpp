// The match screen's touches, hit-tested against the drawn layout, and the rules driven
// through the session's sink, whose events the presenter turns into held screens.
#include "app/screens/match.h"

#include "app/coach.h"
#include "app/presenter.h"
#include "app/saves/keeping.h"
#include "app/screens/confirm.h"
#include "app/screens/help.h"
#include "app/screens/table.h"
#include "app/view.h"
#include "draw/advice.h"
#include "draw/frame.h"
#include "draw/layout.h"
#include "draw/results.h"
#include "game/ai/hard.h"
#include "game/captures.h"
#include "game/human.h"
#include "game/triggers.h"
#include "game/turns.h"

namespace {

// A message over the game as it stands, on the human's turn (held for its time).
void tellOnTurn(Session& session, Message kind, Hold hold)
{
    Scene scene = sceneOf(session.game);
    scene.yourTurn = true;
    addLine(scene, kind, messageText(kind));
    queueScene(session, scene, hold);
}

// The human's move by touch: the touched table card toggled, then the touched hand card
// played against the selection. A card that comes back because the selection and it do
// not make fifteen is told so; the selection stays.
void playTouchedCards(Session& session, int x, int y)
{
    GameState& game = session.game;
    EventSink sink = sessionSink(session);
    presentFrom(session);
    checkLastKingHeld(game, sink);  // the human dealt and still holds a king at the end
    for (int slot = 0; slot < TouchableTableSlots; ++slot)
        if (contains(tableTouchArea(slot), x, y))
            toggleTableCard(game, slot);
    for (int slot = 0; slot < HandSlots; ++slot) {
        if (!contains(handTouchArea(slot), x, y))
            continue;
        Card touched = game.hands[0].slots[slot];
        bool tried = selectionSum(game) > 0 && isOccupied(touched);
        playHandCard(game, sink, slot);
        if (tried && isOccupied(game.hands[0].slots[slot]) && sameCard(game.hands[0].slots[slot], touched))
            tellOnTurn(session, Message::NoFifteen, Hold::NoFifteen);
    }
    // Stored when the touch played a card (or told of a king kept) and something is to be
    // shown first; otherwise the others' answer follows in this pass and is stored with it.
    if (presenting(session))
        keepMatch(session);
}

// Whether (x, y) lies on a seated player's taken pile.
bool touchesTakenPile(const GameSettings& settings, int x, int y)
{
    for (int seat = 0; seat < settings.playerCount; ++seat)
        if (contains(pileTouchArea(seatPlace(settings.playerCount, seat)), x, y))
            return true;
    return false;
}

// Whether the match screen of the game as it stands says that it is the human's move:
// the human is to play, holds cards, and nothing waits to be shown first.
bool humansMove(const Session& session)
{
    const GameState& game = session.game;
    return inputToPlay(session) && !session.matchOver && game.humanReady == 1 && handCardCount(game, 0) > 0 &&
           !presenting(session);
}

void drawMatch(Session& session)
{
    const ShellState& shell = session.shell;
    MatchLook look;
    look.tallyDetail = shell.showTallyDetail == 1;
    look.yourTurn = humansMove(session);
    look.hintSlot = shell.hintSlot;
    look.dealer = handDealer(session);
    drawMatchScreen(session.game, look);
}

// F1 opens the help, H the hint; any other key ends cards' motion at once (its end state
// shows), or goes on from a screen that waits for the player. Escape is the way back (the
// question whether to leave); the tally keys are the shell's.
bool matchKey(Session& session, int key)
{
    if (key == KeyEscape || isTallyKey(key))
        return false;
    if (key == KeyF1) {
        openHelp(session, session.passTime);
    } else if (finishMotion(session)) {
        // the motion is over: the next pass shows where the cards went
    } else if (goOnFromWaiting(session)) {
        // any other key goes on from a screen that waits for the player
    } else if (key == letterKey('h')) {
        session.shell.hintSlot = -1;
        askForHint(session);
    }
    return true;
}

void askToLeaveNow(Session& session)
{
    askToLeave(session, session.passTime);
}

void questionShows(Session& session)
{
    session.presenter.redraw = true;  // a held screen shows the question too
}

void leaveOrStay(Session& session, bool leave)
{
    if (leave)
        leaveMatch(session);
    else
        stayInMatch(session, session.passTime);
}

}  // namespace

// "¿Abandonar la partida?": "Sí", Escape or Start leaves; any other key or touch goes back
// to the match as it was.
extern const Question LeaveMatch = {
    LeaveYesButton,
    LeaveNoButton,
    true,
    {KeyEscape, KeyNone, KeyNone, KeyNone},
    {KeyNone, KeyNone, KeyNone, KeyNone},
    true,
    Question::StartAnswersYes,
    drawLeaveQuestion,
    questionShows,
    leaveOrStay,
};

// Each pass plays the match on: its held screens, then the rules.
const Screen MatchScreen = {drawMatch, matchKey, handleMatchTouch, askToLeaveNow, nullptr, nullptr, advanceMatch, true};

void beginMatch(Session& session)
{
    clearPresentations(session);
    keepNewMatch(session);  // an unfinished match is abandoned; the options are stored
    // Every match starts from the same fresh game: nothing of an earlier one carries over.
    GameSettings settings = session.game.settings;
    session.game = startingGameState();
    session.game.settings = settings;
    showScreen(session, Playing);
    session.shell.question = NoQuestion;
    session.shell.hintSlot = -1;
    session.matchOver = false;
    presentFrom(session);
    // The program's deals come from the C library's rand, seeded once at start-up.
    startMatch(session.game, sessionSink(session), openingDeal(session.random, settings.playerCount));
    seatComputerPlayers(session);
    startCoaching(session);
    continueMatch(session);
}

void seatComputerPlayers(Session& session)
{
    session.levelPlayers.seed = matchSeedOf(session.record);
    session.seats = seatsAtLevel(session.game.settings.level, session.levelPlayers);
}

void handleMatchTouch(Session& session)
{
    ShellState& shell = session.shell;
    int x = shell.pointerX, y = shell.pointerY;
    if (contains(MatchHelpControl, x, y)) {
        openHelp(session, session.passTime);
        return;
    }
    if (touchesTakenPile(session.game.settings, x, y)) {
        // As the tally key, at any moment: it changes what shows, not the game.
        shell.showTallyDetail = toggled(shell.showTallyDetail);
        requestRedraw(session);
        return;
    }
    if (goOnFromWaiting(session))
        return;
    // A touch while cards move ends the motion at once, and no more: it was made against
    // cards still on their way (a computer's move, or the deal, whose hand cards may not
    // have landed under the finger yet), so it plays nothing.
    if (finishMotion(session))
        return;
    // A message over the table as it was does not take the touch: the touch acts and the
    // message goes. A touch released while any other held screen shows is dropped: it was
    // made against a table the player had not seen yet.
    dismissTableMessage(session);
    if (screenHeld(session) || !inputToPlay(session) || session.game.humanReady != 1)
        return;
    shell.hintSlot = -1;  // the hint's mark lasts until the next touch
    if (contains(HintControl, x, y))
        askForHint(session);
    else
        playTouchedCards(session, x, y);
}

void continueMatch(Session& session)
{
    if (session.matchOver)
        return;
    presentFrom(session);
    TurnStop stop = playNextTurn(session.game, session.seats, sessionSink(session), session.random);
    session.matchOver = stop == TurnStop::MatchOver;
    if (session.matchOver)
        keepDecidedMatch(session);  // counted, and no longer kept to be continued
    else
        keepMatch(session);
}

void advanceMatch(Session& session, uint32_t now)
{
    if (session.shell.question == LeaveMatchQuestion)
        return;
    coachWhileReading(session, now);  // the human's move judged while it shows
    for (;;) {
        if (playPresentations(session, now))
            return;
        if (session.matchOver) {
            showScreen(session, Results);
            return;
        }
        // The coach speaks before the next player moves.
        if (adviseOnLatestMove(session))
            continue;
        // One computer turn at a time, each thought out once the move before it has been
        // shown: its thinking counts in its own hold (which starts at now), as far as it
        // leaves the move on the screen for half the hold at least. The thinking is the
        // one span the platform's clock measures inside a pass (the null platform's
        // clock, the script's, says it takes no time).
        continueMatch(session);
        uint32_t half = holdMilliseconds(Hold::ComputerMove, session.holdStepMs) / 2;
        uint32_t thought = session.platform->now() - now;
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
    return hintMove(game);
}

void askForHint(Session& session)
{
    GameState& game = session.game;
    if (!inputToPlay(session) || game.humanReady != 1 || screenHeld(session) || handCardCount(game, 0) == 0)
        return;
    Move hint = hintMove(session);
    if (hint.handSlot < 0) {
        tellOnTurn(session, Message::NoCapture, Hold::NoCapture);
        return;
    }
    selectTableCards(game, hint.taken);
    session.shell.hintSlot = hint.handSlot;
    // Why, over the marked cards; a touch acts at once and the words go.
    std::string reason = hintReason(game, hint);
    Scene scene = sceneOf(game);
    scene.yourTurn = true;
    scene.hintSlot = hint.handSlot;
    const char* words[1] = {reason.c_str()};
    addAdvice(scene, words, 1);
    queueScene(session, scene, Hold::Hint);
}

void askToLeave(Session& session, uint32_t now)
{
    if (session.shell.question == LeaveMatchQuestion) {
        leaveMatch(session);
        return;
    }
    pausePresentations(session, now);
    ask(session, LeaveMatchQuestion);
}

void stayInMatch(Session& session, uint32_t now)
{
    session.shell.question = NoQuestion;
    resumePresentations(session, now);
}

void leaveMatch(Session& session)
{
    clearPresentations(session);
    keepLeftMatch(session);  // unfinished: the title offers to continue it
    session.shell.question = NoQuestion;
    session.shell.hintSlot = -1;
    showScreen(session, Title);
}

bool resumeMatch(Session& session)
{
    if (!takeOfferedMatch(session))
        return false;
    clearPresentations(session);
    seatComputerPlayers(session);  // the match's level, and its seed from its record
    startCoaching(session);  // its moves so far judged as it goes on
    showScreen(session, Playing);
    session.shell.question = NoQuestion;
    session.shell.hintSlot = -1;
    session.matchOver = false;
    continueMatch(session);
    return true;
}
