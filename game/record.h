// The record of a match, kept beside its state: the settings, and for every hand the deck
// as dealt and every event after it (the dealer's sweep, each deal, every move and steal,
// the last cards, the hand's points), in order. Whatever happened can be told or counted
// from it (the self-play transcripts are written from it).
#pragma once

#include <vector>

#include "game/events.h"
#include "game/state.h"

struct HandRecord {
    Deck deal;  // the deck as shuffled and dealt
    int opener;  // who plays first in every deal of the hand
    std::vector<GameEvent> events;  // everything after the deal, in order
};

struct MatchRecord {
    GameSettings settings;
    std::vector<HandRecord> hands;
    int winner = -1;  // the winning side once the match is decided
};

// Adds an event to the record: a new match starts it afresh, a new hand opens a hand's
// record, the match's end notes the winner; every other event goes to the current hand.
void recordEvent(MatchRecord& record, const GameState& state, const GameEvent& event);
// A sink that records into record.
EventSink recordingSink(MatchRecord& record);
