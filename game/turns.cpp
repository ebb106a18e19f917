// The turn driver: a match started, and whenever the current player's hand is empty the
// deal is over: deal again, or end the hand, score it and maybe the match, or deal the
// next hand, whose dealer's sweep (the four table cards worth fifteen go to the dealer)
// is part of its deal. Computer turns follow one another until the human is to play.
#include "game/turns.h"

#include "game/computer.h"
#include "game/deal.h"
#include "game/moves.h"
#include "game/scoring.h"
#include "game/triggers.h"

namespace {

constexpr int MessageSteps = 100;
constexpr int HandEndSteps = 150;
constexpr int WinnerSteps = 150;
constexpr int DealtTableSlots = 4;

// The dealer takes the four cards just dealt to the table, shown marked first.
void takeDealtTable(GameState& state, const GameView& view)
{
    SlotMask dealt = 0;
    for (int slot = 0; slot < DealtTableSlots; ++slot)
        if (isOccupied(state.table.slots[slot])) {
            state.table.slots[slot].selected = 1;
            dealt |= 1u << slot;
        }
    viewShowMessage(view, state, Message::DealerSweep, "Escoba de mano.", MessageSteps);
    takeCards(state, view, dealerOf(state, state.currentPlayer), dealt, -1, Taking::DealerSweep);
}

// The winner as the player sees the table: the human, or a seat (or the rival pair).
const char* winnerLine(const GameState& state, int winner)
{
    int players = state.settings.playerCount;
    if (winner == 0)
        return "Has ganado la partida.";
    if (players == 4)
        return "Ha ganado la pareja rival.";
    if (players == 3 && winner == 1)
        return "Ha ganado el jugador de la derecha.";
    return "Ha ganado el jugador de arriba.";
}

void announceWinner(const GameState& state, const GameView& view, int winner)
{
    // Written over the screen as it stands: the hand's summary, still showing.
    viewWriteOver(view, Message::Winner, winnerLine(state, winner));
    if (winner == 0)
        reportMatchWin(state, view);
    viewHold(view, WinnerSteps);
}

// The last deal has been played: score the hand, then end the match or deal anew.
TurnStop endHand(GameState& state, const GameView& view, const RandomSource& random)
{
    checkCleanDeal(state, view);
    awardLastCards(state, view);
    HandPoints points = scoreHand(state, view);
    int winner = findMatchWinner(state);
    // The hand's points, and the new hand announced only when one follows.
    viewShowHandEnd(view, state, points, winner >= 0 ? nullptr : "Nueva mano. Barajando...", HandEndSteps);
    if (winner >= 0) {
        announceWinner(state, view, winner);
        return TurnStop::MatchOver;
    }
    // The finished hand's opener deals the next one, which the following player opens.
    newHand(state, random);
    advanceTurn(state);
    takeDealerSweep(state, view);
    return TurnStop::HandDealt;
}

} // namespace

void startMatch(GameState& state, const GameView& view, const RandomSource& random)
{
    state.humanMatchSweeps = 0;
    state.currentPlayer = nextRandom(random) % state.settings.playerCount;
    newHand(state, random);
    for (int player = 0; player < state.settings.playerCount; ++player)
        state.tallies[player].total = 0;
    takeDealerSweep(state, view);
}

void takeDealerSweep(GameState& state, const GameView& view)
{
    if (tableSum(state) == CaptureSum)
        takeDealtTable(state, view);
    state.handStart = 0;
}

TurnStop advanceToMove(GameState& state, const GameView& view, const RandomSource& random)
{
    if (handCardCount(state, state.currentPlayer) == 0) {
        if (state.deck.nextCard >= DeckSize)
            return endHand(state, view, random);
        checkCleanDeal(state, view);
        refillHands(state, view);
    }
    return TurnStop::PlayerToMove;
}

TurnStop runTurns(GameState& state, const GameView& view, const RandomSource& random)
{
    for (;;) {
        TurnStop stop = advanceToMove(state, view, random);
        if (stop != TurnStop::PlayerToMove)
            return stop;
        if (state.currentPlayer == 0)
            return TurnStop::HumanToPlay;
        int player = state.currentPlayer;
        viewBeforeTurn(view, state, player);
        playComputerTurn(state, view, random, player);
        viewAfterTurn(view, state, player);
        advanceTurn(state);
    }
}
