// What the searches of the computer players and the judge share: moves told apart by
// what they do, the worlds a seat cannot tell from the real game, and a hand played out
// to its end by the game's own computer player at every seat.
#pragma once

#include <cstdint>

#include "game/ai/generator.h"
#include "game/events.h"
#include "game/players.h"

// A move's kind: moves that play alike cards and take alike cards (the same rank, both
// coins or both not) lead to alike games, so one of each kind is weighed. A steal, which
// plays no hand card, is a kind of its own beside the captures taking the same cards.
uint64_t moveKind(const GameState& state, const Move& move);

// Offers a move to a short list of moves of distinct kinds kept by a cheap worth (a
// record with state, moves, kinds, heuristic and count): a move of a kind already listed
// stays out; into a list full at `capacity` it takes the place of the one of least worth
// after the first `pinned` (never displaced), when it is worth more. `worth()` is asked
// only of a move of a new kind.
template <typename List, typename Worth>
void offerDistinctMove(List& list, int capacity, int pinned, const Move& move, Worth worth)
{
    uint64_t kind = moveKind(*list.state, move);
    for (int i = 0; i < list.count; ++i)
        if (list.kinds[i] == kind)
            return;
    int value = worth();
    int at = list.count;
    if (at == capacity) {
        at = pinned;
        for (int i = pinned + 1; i < list.count; ++i)
            if (list.heuristic[i] < list.heuristic[at])
                at = i;
        if (list.heuristic[at] >= value)
            return;
    } else {
        list.count += 1;
    }
    list.moves[at] = move;
    list.kinds[at] = kind;
    list.heuristic[at] = value;
}

// The cards the seat has not seen: in the other hands or still in the deck.
struct Unseen {
    Card cards[DeckSize];
    int count;
};
Unseen unseenCards(const Observation& seen);
// Whether the unseen cards fill exactly the other hands and the rest of the deck.
bool fillsTheHiddenPlaces(const Observation& seen, const Unseen& unseen);
// One world the seat cannot tell from the real one: its observation with the unseen
// cards, shuffled, dealt to the other hands (as many as each holds) and the deck.
void sampleWorld(const Observation& seen, Unseen& unseen, Generator& g, GameState& world);
// Plays the hand out, every seat by the game's computer player (a steal, then the best
// capture or the card its rules lay), up to the hand's last card. The moves played.
int playOutHand(GameState& state, Generator& g);
