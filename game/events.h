// What happened in a match, as values: the rules report every change of the game through
// an event sink, right after making it, together with the state as it then stands. The
// rules choose no text, no place on the screen and no duration: whoever listens does.
#pragma once

#include "game/captures.h"
#include "game/points.h"
#include "game/state.h"

// A move: a hand card and the table cards it takes (none: the card is laid); or a steal,
// which takes table cards with no hand card.
struct Move {
    int handSlot;  // 0-2, or StealSlot for a steal
    SlotMask taken;  // table slots taken; 0 lays the card
};

// The hand slot of a steal: table cards worth fifteen, the last laid card among them,
// taken before the turn proper by the player after the one who laid it.
constexpr int StealSlot = -1;

inline bool operator==(const Move& a, const Move& b)
{
    return a.handSlot == b.handSlot && a.taken == b.taken;
}
inline bool isSteal(const Move& move)
{
    return move.handSlot == StealSlot;
}
inline Move stealOf(SlotMask taken)
{
    return Move{StealSlot, taken};
}

enum class EventKind : int {
    MatchStarted,  // the settings, the totals at 0; the first hand follows
    HandDealt,  // a new hand shuffled and dealt: the deck as dealt, the opener to move
    CardsDealt,  // three more cards to every player; lastDeal on the hand's last deal
    DealerSweep,  // the dealt table worth fifteen, taken by the dealer (player)
    MovePlayed,  // a capture, a laid card, or a card kept on a full table
    Steal,  // a steal, before the stealer's turn proper
    LastCards,  // the table at a hand's end, given to the last capturer (player)
    HandEnd,  // the hand scored: its points, and the winner if it ends the match
    MatchEnd,  // the match is decided: the winner's side (player)
    Achievement,  // an achievement earned (1-11); repeats are for the listener to ignore
};

// One event. Every field not named for the kind keeps its default.
struct GameEvent {
    EventKind kind = EventKind::MatchStarted;
    int player = -1;  // who moved, stole, dealt a dealer's sweep, took the last
        //   cards; the winning side (MatchEnd, HandEnd), or -1
    Move move = {0, 0};  // MovePlayed, Steal: the move as applied
    Card played = {EmptySuit, 0, 0};  // MovePlayed: the hand card played
    SlotMask taken = 0;  // the table slots emptied (captures, steals, sweeps, last cards)
    Card takenCards[TableSlots] = {};  // what those slots held, by slot
    int laidSlot = -1;  // MovePlayed: the table slot a laid card went to, or -1
    bool sweep = false;  // the move or steal emptied the table
    bool lastDeal = false;  // CardsDealt: the deck is now empty
    HandPoints points = {};  // HandEnd: the points of the hand, side by side
    int totals[MaxPlayers] = {};  // HandEnd: every tally's match total with them
    int achievement = 0;  // Achievement: its number
};

// Where the events go: a function and its context. The state handed with an event is the
// game as it stands right after the change (a move's turn already passed on), so that a
// listener who keeps the state of the event before has the game before the change too.
struct EventSink {
    void (*event)(void* context, const GameState& state, const GameEvent& event);
    void* context;
};

// The sink that hears nothing.
constexpr EventSink NoEvents = {nullptr, nullptr};

inline void reportEvent(const EventSink& sink, const GameState& state, const GameEvent& event)
{
    if (sink.event)
        sink.event(sink.context, state, event);
}

// The achievements one change of the game earned, reported after the change's own event.
struct Earned {
    int numbers[8];
    int count;
};
void earn(Earned& earned, int achievement);
// Reports every earned achievement in order, and forgets them.
void reportEarned(const EventSink& sink, const GameState& state, Earned& earned);
