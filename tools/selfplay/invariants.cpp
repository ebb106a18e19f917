// Invariant checks for self-play: the 40 cards, the counters, the hands, the table.
#include "tools/selfplay/invariants.h"

#include <cstdio>

namespace {

// Adds up the undealt, table, hand and taken cards, which must make DeckSize: with nextCard 10, 30
// undealt, 4 on the table and 6 in the hands give 40. Taken cards are known only by their number
// in the tallies, so a duplicate can be named only among the table, the hands and the undealt
// deck.
std::string checkCardsInOnePlace(const GameState& game)
{
    int seen[DeckSize] = {};
    int players = game.settings.playerCount;
    int counted = DeckSize - game.deck.nextCard;
    auto place = [&](const Card& c) {
        if (!isOccupied(c))
            return;
        counted += 1;
        // A rank outside 0 to 9 still counts towards the sum but is kept away from seen, where it
        // could index a wrong entry.
        if (c.rank >= 0 && c.rank < 10)
            seen[cardIndex(c)] += 1;
    };
    for (const Card& c : game.table.slots)
        place(c);
    for (int p = 0; p < MaxPlayers; ++p)
        for (const Card& c : game.hands[p].slots) {
            if (p >= players && isOccupied(c))
                return "a hand of a player not in play holds a card";
            place(c);
        }
    for (int p = 0; p < players; ++p)
        counted += game.tallies[p].cards;
    for (int i = 0; i < DeckSize; ++i)
        if (seen[i] > 1)
            return "card " + cardName(i / RankCount, i % RankCount) + " lies in two places";
    // Runs after the table and hands have filled seen; the cards from nextCard on are those not
    // yet dealt.
    for (int pos = game.deck.nextCard; pos < DeckSize; ++pos) {
        const Card& c = game.deck.cards[pos];
        if (seen[cardIndex(c)] > 0)
            return "undealt card " + cardName(c.suit, c.rank) + " is already in play";
    }
    if (counted != DeckSize)
        return "the cards add up to " + std::to_string(counted) + ", not " + std::to_string(DeckSize);
    return "";
}

// These are upper limits only, as cards still in the deck, in hands or on the table are in no
// tally yet. The sums run over all players in play, so two players with 6 coins each are caught
// although neither exceeds 10 alone.
std::string checkCounters(const GameState& game)
{
    int coins = 0, sevens = 0, sevenOfCoins = 0;
    for (int p = 0; p < game.settings.playerCount; ++p) {
        coins += game.tallies[p].coins;
        sevens += game.tallies[p].sevens;
        sevenOfCoins += game.tallies[p].sevenOfCoins;
    }
    if (coins > 10 || sevens > 4 || sevenOfCoins > 1)
        return "counters beyond the deck: coins " + std::to_string(coins) + ", sevens " + std::to_string(sevens) +
               ", seven of coins " + std::to_string(sevenOfCoins);
    return "";
}

// In turn order from the next player the hands hold k, ..., k, k-1, ..., k-1 cards.
std::string checkHandSizes(const GameState& game, int nextToMove)
{
    int players = game.settings.playerCount;
    int previous = handCardCount(game, nextToMove);
    int top = previous;
    for (int n = 1; n < players; ++n) {
        int held = handCardCount(game, (nextToMove + n) % players);
        // Sizes may drop once, by one, and never rise: 3, 2, 2 passes, 2, 3 fails the first test
        // and 3, 2, 1 fails the second.
        if (held > previous || top - held > 1)
            return "hand sizes out of turn order from player " + std::to_string(nextToMove);
        previous = held;
    }
    return "";
}

// Holds between moves, when no card may be left selected; NoSlot is accepted for lastLaidSlot
// beside the real slots.
std::string checkSlotsAndSelections(const GameState& game)
{
    if (game.lastLaidSlot != NoSlot && (game.lastLaidSlot < 0 || game.lastLaidSlot >= TableSlots))
        return "lastLaidSlot " + std::to_string(game.lastLaidSlot) + " is no slot";
    for (const Card& c : game.table.slots)
        if (isOccupied(c) && c.selected)
            return "a table card is still selected";
    for (const Hand& h : game.hands)
        for (const Card& c : h.slots)
            if (isOccupied(c) && c.selected)
                return "a hand card is still selected";
    return "";
}

}  // namespace

// Suit and rank count from 0, so suit 2 with rank 6 gives "E7". A suit outside 0 to 3 gives "--",
// whatever the rank.
std::string cardName(int suit, int rank)
{
    if (suit < 0 || suit > 3)
        return "--";
    return std::string(1, "OCEB"[suit]) + std::to_string(rank + 1);
}

// Returns the first problem found, or an empty string if all the rules hold. All four checks run
// before the loop starts, since the list is built first; their order only decides which problem is
// reported.
std::string checkInvariants(const GameState& game, int nextToMove)
{
    for (const std::string& problem : {checkCardsInOnePlace(game), checkCounters(game),
                                       checkHandSizes(game, nextToMove), checkSlotsAndSelections(game)})
        if (!problem.empty())
            return problem;
    return "";
}

std::string describeState(const GameState& game)
{
    std::string text = "current " + std::to_string(game.currentPlayer) + ", nextCard " +
                       std::to_string(game.deck.nextCard) + ", lastLaidSlot " + std::to_string(game.lastLaidSlot) +
                       "\n  table:";
    for (const Card& c : game.table.slots)
        if (isOccupied(c))
            text += " " + cardName(c.suit, c.rank) + (c.selected ? "*" : "");
    for (int p = 0; p < game.settings.playerCount; ++p) {
        const PlayerTally& t = game.tallies[p];
        char counters[96];
        // snprintf cuts the text to fit the buffer if the numbers are very long.
        std::snprintf(counters, sizeof counters, "  [cards %d coins %d sevens %d velo %d sweeps %d total %d]", t.cards,
                      t.coins, t.sevens, t.sevenOfCoins, t.sweeps, t.total);
        text += "\n  player " + std::to_string(p) + ":";
        // Unlike the table, a hand shows its empty slots: suit -1 makes cardName return "--", so
        // each card's position stays readable. A star marks a selected card.
        for (const Card& c : game.hands[p].slots)
            text += " " + cardName(isOccupied(c) ? c.suit : -1, c.rank) + (isOccupied(c) && c.selected ? "*" : "");
        text += counters;
    }
    return text;
}
