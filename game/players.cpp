// Observations of the game seat by seat.
#include "game/players.h"

// Works on a full copy and blanks the other hands and the whole deck in it; cards are looked up in
// the untouched original, so hidden ones still count as present.
Observation observe(const GameState& state, int seat)
{
    Observation seen{};
    seen.seat = seat;
    seen.state = state;
    bool present[DeckSize] = {};
    for (int player = 0; player < MaxPlayers; ++player) {
        seen.handCounts[player] = handCardCount(state, player);
        for (const Card& c : state.hands[player].slots)
            if (isOccupied(c))
                present[cardIndex(c)] = true;
        if (player != seat)
            for (Card& c : seen.state.hands[player].slots)
                emptySlot(c);
    }
    for (const Card& c : state.table.slots)
        if (isOccupied(c))
            present[cardIndex(c)] = true;
    // Starts at nextCard because dealing leaves dealt cards in the deck; from 0, no card would
    // ever count as gone.
    for (int pos = state.deck.nextCard; pos < DeckSize; ++pos)
        if (isOccupied(state.deck.cards[pos]))
            present[cardIndex(state.deck.cards[pos])] = true;
    for (Card& c : seen.state.deck.cards)
        emptySlot(c);
    for (int index = 0; index < DeckSize; ++index)
        seen.gone[index] = !present[index];
    return seen;
}
