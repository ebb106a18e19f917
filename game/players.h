// The players at the seats: each seat's player is asked for its move and sees only what
// that seat may know, through an observation made for it.
#pragma once

#include "game/events.h"
#include "game/random.h"
#include "game/state.h"

// The game as one seat may know it: its own hand, the table, every tally, the turn and
// the settings, how many cards each player holds and how many the deck has left, and
// which cards have left play this hand (each was seen on the table or when played).
// Other players' cards and the undealt cards are not in it at all: state holds them as
// empty slots, so that a player cannot read a hidden card even by mistake.
struct Observation {
    int seat;
    GameState state;  // hands other than seat's empty, deck.cards empty
    int handCounts[MaxPlayers];  // cards each player holds
    bool gone[DeckSize];  // by cardIndex: taken this hand
};

// What seat may know of the game.
Observation observe(const GameState& state, int seat);

// A seat's player: its move for what it sees (a steal first, when it wants one; it is
// asked again for its turn proper after it). A seat whose choose is null is answered by
// input from outside the rules: the turn driver stops when that seat is to play.
struct SeatPlayer {
    Move (*choose)(void* context, const Observation& seen, const RandomSource& random);
    void* context;
};

// The seat answered by input (the program's human, by touch).
constexpr SeatPlayer InputPlayer = {nullptr, nullptr};

struct Seats {
    SeatPlayer seat[MaxPlayers];
};
