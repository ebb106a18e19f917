// The searches' shared parts: move kinds, sampled worlds, hands played out.
#include "game/ai/playout.h"

#include "game/captures.h"
#include "game/computer.h"
#include "game/deal.h"
#include "game/moves.h"

namespace {

int cardsHeld(const GameState& state)
{
    int held = 0;
    for (int p = 0; p < state.settings.playerCount; ++p)
        held += handCardCount(state, p);
    return held;
}

// A move's kind, counted card by card: the non-coins of each rank in two bits, the coin
// of each rank in one, and the hand card above them.
uint64_t kindBit(const Card& c)
{
    return c.suit == Coins ? uint64_t(1) << (20 + c.rank) : uint64_t(1) << (2 * c.rank);
}

}  // namespace

uint64_t moveKind(const GameState& state, const Move& move)
{
    uint64_t kind = 0;  // a steal's hand card field
    if (!isSteal(move)) {
        const Card& played = state.hands[state.currentPlayer].slots[move.handSlot];
        kind = uint64_t(played.rank * 2 + (played.suit == Coins ? 1 : 0) + 1) << 32;
    }
    for (int slot = 0; slot < TableSlots; ++slot)
        if ((move.taken >> slot) & 1u)
            kind += kindBit(state.table.slots[slot]);
    return kind;
}

Unseen unseenCards(const Observation& seen)
{
    bool known[DeckSize];
    for (int index = 0; index < DeckSize; ++index)
        known[index] = seen.gone[index];
    for (const Card& c : seen.state.table.slots)
        if (isOccupied(c))
            known[cardIndex(c)] = true;
    for (const Card& c : seen.state.hands[seen.seat].slots)
        if (isOccupied(c))
            known[cardIndex(c)] = true;
    Unseen unseen{};
    for (int index = 0; index < DeckSize; ++index)
        if (!known[index])
            unseen.cards[unseen.count++] = Card{index / RankCount, index % RankCount, 0};
    return unseen;
}

bool fillsTheHiddenPlaces(const Observation& seen, const Unseen& unseen)
{
    int hidden = DeckSize - seen.state.deck.nextCard;
    for (int p = 0; p < seen.state.settings.playerCount; ++p)
        if (p != seen.seat)
            hidden += seen.handCounts[p];
    return hidden == unseen.count && seen.state.deck.nextCard <= DeckSize;
}

void sampleWorld(const Observation& seen, Unseen& unseen, Generator& g, GameState& world)
{
    for (int i = unseen.count - 1; i > 0; --i) {
        int j = below(g, i + 1);
        Card swapped = unseen.cards[i];
        unseen.cards[i] = unseen.cards[j];
        unseen.cards[j] = swapped;
    }
    world = seen.state;
    for (Card& c : world.table.slots)
        c.selected = 0;
    for (Card& c : world.hands[seen.seat].slots)
        c.selected = 0;
    int next = 0;
    for (int p = 0; p < world.settings.playerCount; ++p)
        if (p != seen.seat)
            for (int slot = 0; slot < seen.handCounts[p]; ++slot)
                world.hands[p].slots[slot] = unseen.cards[next++];
    for (int pos = world.deck.nextCard; pos < DeckSize; ++pos)
        world.deck.cards[pos] = unseen.cards[next++];
}

// Only the first turn looks for a steal: the move before it was the one weighed, which
// may have laid a card that makes fifteen; the computer player never does (such a card
// would have been its capture), and between two laid cards the table only loses cards.
int playOutHand(GameState& state, Generator& g)
{
    RandomSource random = randomSourceOf(g);
    int moves = 0;
    bool firstTurn = true;
    for (;;) {
        int player = state.currentPlayer;
        if (handCardCount(state, player) == 0) {
            if (state.deck.nextCard >= DeckSize)
                return moves;
            refillHands(state, NoEvents);
        }
        bool maySteal = firstTurn;
        firstTurn = false;
        if (maySteal && state.lastLaidSlot != NoSlot) {
            SlotMask steal = findSteal(state);
            if (steal != 0) {
                applyMove(state, NoEvents, stealOf(steal));
                moves += 1;
            }
        }
        Capture best = findBestCapture(state, player);
        Move move = best.handSlot >= 0 ? Move{best.handSlot, best.taken}
                                       : Move{chooseCardToLayFrom(state, player, cardsHeld(state), random), 0};
        applyMove(state, NoEvents, move);
        moves += 1;
    }
}
