// The turn driver: a match started, and whenever the current player's hand is empty the
// deal is over: deal again, or end the hand, score it and maybe the match, then deal the
// next hand from the deal given, whose dealer's sweep (the four table cards worth fifteen
// go to the dealer) is part of its deal. The seats' players are asked for their moves in turn until a seat
// answered by input is to play.
#include "game/turns.h"

#include "game/deal.h"
#include "game/moves.h"
#include "game/scoring.h"
#include "game/triggers.h"

namespace {

constexpr int DealtTableSlots = 4;

void reportHandDealt(const GameState& state, const EventSink& sink)
{
    GameEvent event;
    event.kind = EventKind::HandDealt;
    event.player = state.currentPlayer;
    reportEvent(sink, state, event);
}

// The dealer takes the four cards just dealt to the table.
void takeDealtTable(GameState& state, const EventSink& sink)
{
    SlotMask dealt = 0;
    for (int slot = 0; slot < DealtTableSlots; ++slot)
        if (isOccupied(state.table.slots[slot]))
            dealt |= 1u << slot;
    GameEvent event;
    event.kind = EventKind::DealerSweep;
    event.player = dealerOf(state, state.currentPlayer);
    Earned earned{};
    takeCards(state, event.player, dealt, -1, Taking::DealerSweep, event, earned);
    state.handStart = 0;
    reportEvent(sink, state, event);
    reportEarned(sink, state, earned);
}

// The last deal has been played: score the hand, then end the match or ask for a deal.
TurnStop endHand(GameState& state, const EventSink& sink)
{
    Earned earned{};
    checkCleanDeal(state, earned);
    reportEarned(sink, state, earned);
    awardLastCards(state, sink);
    GameEvent handEnd;
    handEnd.kind = EventKind::HandEnd;
    handEnd.points = scoreHand(state, earned);
    handEnd.player = findMatchWinner(state);
    for (int player = 0; player < MaxPlayers; ++player)
        handEnd.totals[player] = state.tallies[player].total;
    reportEvent(sink, state, handEnd);
    reportEarned(sink, state, earned);
    if (handEnd.player >= 0) {
        GameEvent matchEnd;
        matchEnd.kind = EventKind::MatchEnd;
        matchEnd.player = handEnd.player;
        if (handEnd.player == sideOf(state.settings, 0))
            checkMatchWin(state, earned);
        reportEvent(sink, state, matchEnd);
        reportEarned(sink, state, earned);
        return TurnStop::MatchOver;
    }
    state.dealDue = 1;  // this hand is not scored again
    return TurnStop::DealDue;
}

}  // namespace

HandDeal openingDeal(const RandomSource& random, int playerCount)
{
    HandDeal deal;
    deal.opener = nextRandom(random) % playerCount;
    deal.deck = shuffledDeck(random);
    return deal;
}

HandDeal nextDeal(const GameState& state, const RandomSource& random)
{
    return HandDeal{shuffledDeck(random), nextOpener(state)};
}

int nextOpener(const GameState& state)
{
    return (state.currentPlayer + 1) % state.settings.playerCount;
}

void startMatch(GameState& state, const EventSink& sink, const HandDeal& deal)
{
    state.humanMatchSweeps = 0;
    state.dealDue = 0;
    for (int player = 0; player < state.settings.playerCount; ++player)
        state.tallies[player].total = 0;
    GameEvent started;
    started.kind = EventKind::MatchStarted;
    reportEvent(sink, state, started);
    state.currentPlayer = deal.opener;
    newHand(state, deal.deck);
    reportHandDealt(state, sink);
    takeDealerSweep(state, sink);
}

bool dealIsDue(const GameState& state)
{
    return state.dealDue == 1;
}

bool dealNextHand(GameState& state, const EventSink& sink, const HandDeal& deal)
{
    if (!dealIsDue(state) || deal.opener != nextOpener(state) || !isWholeDeck(deal.deck))
        return false;
    // The finished hand's opener deals the next one, which the following player opens.
    state.dealDue = 0;
    newHand(state, deal.deck);
    advanceTurn(state);
    reportHandDealt(state, sink);
    takeDealerSweep(state, sink);
    return true;
}

void takeDealerSweep(GameState& state, const EventSink& sink)
{
    if (tableSum(state) == CaptureSum)
        takeDealtTable(state, sink);
    state.handStart = 0;
}

TurnStop advanceToMove(GameState& state, const EventSink& sink)
{
    if (dealIsDue(state))
        return TurnStop::DealDue;
    if (handCardCount(state, state.currentPlayer) == 0) {
        if (state.deck.nextCard >= DeckSize)
            return endHand(state, sink);
        Earned earned{};
        checkCleanDeal(state, earned);
        reportEarned(sink, state, earned);
        refillHands(state, sink);
    }
    return TurnStop::PlayerToMove;
}

void playTurn(GameState& state, const SeatPlayer& player, const EventSink& sink, const RandomSource& random)
{
    int seat = state.currentPlayer;
    Move move = player.choose(player.context, observe(state, seat), random);
    // Every steal takes the last laid card with it, so no second one follows.
    while (isSteal(move) && move.taken != 0) {
        applyMove(state, sink, move);
        move = player.choose(player.context, observe(state, seat), random);
    }
    if (move.handSlot >= 0)
        applyMove(state, sink, move);
    else
        advanceTurn(state);  // nothing to play (an empty hand): the turn passes all the same
}

TurnStop runTurns(GameState& state, const Seats& seats, const EventSink& sink, const RandomSource& random)
{
    for (;;) {
        TurnStop stop = playNextTurn(state, seats, sink, random);
        if (stop != TurnStop::SeatPlayed)
            return stop;
    }
}

TurnStop playNextTurn(GameState& state, const Seats& seats, const EventSink& sink, const RandomSource& random)
{
    TurnStop stop = advanceToMove(state, sink);
    if (stop == TurnStop::DealDue) {
        dealNextHand(state, sink, nextDeal(state, random));
        return TurnStop::HandDealt;
    }
    if (stop != TurnStop::PlayerToMove)
        return stop;
    const SeatPlayer& player = seats.seat[state.currentPlayer];
    if (!player.choose)
        return TurnStop::InputToPlay;
    playTurn(state, player, sink, random);
    return TurnStop::SeatPlayed;
}
