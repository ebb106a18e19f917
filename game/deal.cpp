// The deck of a hand: built in suit and rank order, shuffled by 10000 random exchanges,
// dealt three cards a player and four to the table; refills when all hands are empty.
#include "game/deal.h"

#include <cstdlib>
#include <utility>

#include "draw/frame.h"
#include "game/state.h"

static constexpr int ShuffleExchanges = 10000;

static void clearTableAndHands()
{
    for (Card& card : game.table.slots)
        emptySlot(card);
    for (Hand& hand : game.hands)
        for (Card& card : hand.slots)
            emptySlot(card);
}

// Every per-hand counter goes back to 0; the match totals stay.
static void clearHandCounters()
{
    for (PlayerTally& tally : game.tallies) {
        int32_t total = tally.total;
        tally = PlayerTally{};
        tally.total = total;
    }
}

static void buildDeck()
{
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 10; ++rank)
            game.deck.cards[suit * 10 + rank] = Card{suit, rank, 0};
}

static void shuffleDeck()
{
    for (int i = 0; i < ShuffleExchanges; ++i) {
        int a = std::rand() % DeckSize;
        int b = std::rand() % DeckSize;
        std::swap(game.deck.cards[a], game.deck.cards[b]);
    }
}

// Three consecutive deck cards to every seated player, in turn order from currentPlayer.
static void dealThreeEach()
{
    int player = game.currentPlayer;
    for (int n = 0; n < game.settings.playerCount; ++n) {
        if (game.deck.nextCard + HandSlots > DeckSize)
            return;  // the deck divides evenly, so this never happens in play
        for (int slot = 0; slot < HandSlots; ++slot)
            game.hands[player].slots[slot] = game.deck.cards[game.deck.nextCard + slot];
        game.deck.nextCard += HandSlots;
        player = (player + 1) % game.settings.playerCount;
    }
}

static void dealTable()
{
    for (int slot = 0; slot < 4; ++slot)
        game.table.slots[slot] = game.deck.cards[game.deck.nextCard + slot];
    game.deck.nextCard += 4;
}

void newHand()
{
    game.handStart = 1;
    clearTableAndHands();
    clearHandCounters();
    buildDeck();
    shuffleDeck();
    game.deck.nextCard = 0;
    game.lastLaidSlot = NoSlot;
    game.humanDealTakes = 0;
    dealThreeEach();
    dealTable();
}

void refillHands()
{
    dealThreeEach();
    if (game.deck.nextCard >= DeckSize)
        showTimedMessage("Ultimas cartas.", 120, 110, 100);
    game.humanDealTakes = 0;
}
