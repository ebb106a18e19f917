// The deck of a hand: built in suit and rank order, shuffled by 10000 random exchanges,
// dealt three cards a player and four to the table; refills when all hands are empty.
#include "game/deal.h"

#include <utility>

namespace {

// Each exchange takes two draws, so changing this count changes the cards every seed deals.
constexpr int ShuffleExchanges = 10000;
// Leaves 36 of the 40 cards for the hands: with two players, six deals of three each.
constexpr int OpeningTableCards = 4;

// Empties the hands of unseated players as well, so no card of an earlier hand stays behind.
void clearTableAndHands(GameState& state)
{
    for (Card& card : state.table.slots)
        emptySlot(card);
    for (Hand& hand : state.hands)
        for (Card& card : hand.slots)
            emptySlot(card);
}

// Every per-hand counter goes back to 0; the match totals stay.
void clearHandCounters(GameState& state)
{
    for (PlayerTally& tally : state.tallies) {
        int32_t total = tally.total;
        // A fresh tally resets every field, so any other value that must outlast the hand has to
        // be saved and restored as total is.
        tally = PlayerTally{};
        tally.total = total;
    }
}

// The starting order must stay fixed: the shuffle only exchanges positions, so the same draws give
// the same deal only from the same order.
void buildDeck(Deck& deck)
{
    for (int suit = 0; suit < SuitCount; ++suit)
        for (int rank = 0; rank < RankCount; ++rank) {
            Card card{suit, rank, 0};
            deck.cards[cardIndex(card)] = card;
        }
}

// Three consecutive deck cards to every seated player, in turn order from currentPlayer.
void dealThreeEach(GameState& state)
{
    int player = state.currentPlayer;
    for (int n = 0; n < state.settings.playerCount; ++n) {
        if (state.deck.nextCard + HandSlots > DeckSize)
            return;  // the deck divides evenly, so this never happens in play
        for (int slot = 0; slot < HandSlots; ++slot)
            state.hands[player].slots[slot] = state.deck.cards[state.deck.nextCard + slot];
        state.deck.nextCard += HandSlots;
        player = (player + 1) % state.settings.playerCount;
    }
}

// Writes slots 0 to 3 without looking at them, so the table must have been cleared first.
void dealTable(GameState& state)
{
    for (int slot = 0; slot < OpeningTableCards; ++slot)
        state.table.slots[slot] = state.deck.cards[state.deck.nextCard + slot];
    state.deck.nextCard += OpeningTableCards;
}

}  // namespace

Deck shuffledDeck(const RandomSource& random)
{
    Deck deck{};
    buildDeck(deck);
    for (int i = 0; i < ShuffleExchanges; ++i) {
        // Two separate statements fix which draw is a and which is b; equal positions simply leave
        // the deck as it is.
        int a = nextRandom(random) % DeckSize;
        int b = nextRandom(random) % DeckSize;
        std::swap(deck.cards[a], deck.cards[b]);
    }
    deck.nextCard = 0;
    return deck;
}

bool isWholeDeck(const Deck& deck)
{
    bool seen[DeckSize] = {};
    for (const Card& c : deck.cards) {
        // The rank is checked before cardIndex is used to index seen. With no repeat among 40
        // entries, none of the 40 cards can be missing, so no final count is needed.
        if (!isOccupied(c) || c.rank < 0 || c.rank >= RankCount || c.selected != 0 || seen[cardIndex(c)])
            return false;
        seen[cardIndex(c)] = true;
    }
    return true;
}

void newHand(GameState& state, const Deck& deck)
{
    state.handStart = 1;
    clearTableAndHands(state);
    clearHandCounters(state);
    state.deck = deck;
    state.deck.nextCard = 0;
    state.lastLaidSlot = NoSlot;
    state.humanDealTakes = 0;
    // currentPlayer must already be the opener. With two players and player 1 opening, cards 0-2
    // go to player 1, 3-5 to player 0 and 6-9 to the table.
    dealThreeEach(state);
    dealTable(state);
}

void refillHands(GameState& state, const EventSink& sink)
{
    // Overwrites the hand slots, so the hands must be empty. Dealing comes before the event so
    // that lastDeal sees the new position: with two players it goes from 10 to 40 in five refills.
    dealThreeEach(state);
    state.humanDealTakes = 0;
    GameEvent event;
    event.kind = EventKind::CardsDealt;
    event.lastDeal = state.deck.nextCard >= DeckSize;
    reportEvent(sink, state, event);
}

int lastKingSlot(const GameState& state, int player)
{
    // Counts the real hands, whereas a caller that sees only hand counts passes their sum to
    // lastKingSlotOf directly.
    int held = 0;
    for (int p = 0; p < state.settings.playerCount; ++p)
        held += handCardCount(state, p);
    return lastKingSlotOf(state.hands[player], held, state.settings.playerCount, state.deck.nextCard);
}

int lastKingSlotOf(const Hand& hand, int cardsHeld, int playerCount, int nextCard)
{
    // With two kings in hand, the higher slot wins.
    int kingSlot = -1;
    for (int slot = 0; slot < HandSlots; ++slot) {
        const Card& c = hand.slots[slot];
        if (isOccupied(c) && c.rank == KingRank)
            kingSlot = slot;
    }
    // Each turn uses one card, so four players go from 12 cards to 5 after seven turns, leaving
    // two with the dealer. That count recurs in every deal, hence the test for a used-up deck.
    bool lastDealDealerTurn = cardsHeld == playerCount + 1 && nextCard >= DeckSize;
    return lastDealDealerTurn ? kingSlot : -1;
}
