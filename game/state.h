// The card game's records (cards, deck, table, hands, tallies, settings, the whole game)
// and the small operations on them that every rule shares.
#pragma once

#include <cstdint>

// Suits of the Spanish deck. Only Coins ("oros") matters to the rules; the other
// three are never told apart. EmptySuit marks a slot without a card.
enum Suit : int32_t { Coins = 0, Cups = 1, Swords = 2, Clubs = 3, EmptySuit = 9 };

constexpr int SuitCount = 4;
constexpr int RankCount = 10;
constexpr int DeckSize = SuitCount * RankCount;
constexpr int TableSlots = 21;  // the table never holds more than 21 cards
constexpr int HandSlots = 3;
constexpr int MaxPlayers = 4;
constexpr int NoSlot = 99;  // lastLaidSlot when no card has been laid this hand
constexpr int SevenRank = 6;  // rank index of the seven (capture value 7)
constexpr int KingRank = 9;  // rank index of the king (capture value 10)
constexpr int CaptureSum = 15;

// One card, or one slot that can hold a card.
struct Card {
    int32_t suit;  // 0-3, or EmptySuit for an empty slot
    int32_t rank;  // 0-9; the capture value is rank + 1
    int32_t selected;  // highlight: table selection, or the card being played
};

struct Deck {
    Card cards[DeckSize];  // the shuffled deck in dealing order; dealing copies, never clears
    int nextCard;  // position of the next card to deal; DeckSize means exhausted
};

struct Table {
    Card slots[TableSlots];  // a laid card takes the lowest empty slot; taking moves no card
};

struct Hand {
    Card slots[HandSlots];
};

// One player's counters. With four players the pair's points go to tallies 0 and 1.
struct PlayerTally {
    int32_t cards;  // cards taken this hand
    int32_t coins;  // coins among them
    int32_t sevens;  // sevens among them
    int32_t sevenOfCoins;  // 1 when the seven of coins is among them
    int32_t sweeps;  // sweeps this hand
    int32_t total;  // match points
};

enum RulesVariant : int { Simple = 0, Complete = 1 };

// How well the computer players play: every computer seat of a match plays at the
// match's level. NormalLevel is the game's own computer player.
enum Level : int { EasyLevel = 0, NormalLevel = 1, HardLevel = 2 };
constexpr int LevelCount = 3;

// The options of the title screen; not stored between runs.
struct GameSettings {
    int playerCount;  // 2, 3 or 4 (four play in pairs 0+2 against 1+3)
    int targetScore;  // 11, 21 or 31
    int targetChoice;  // 0, 1, 2: which target picture shows (11, 21, 31)
    int rules;  // RulesVariant: Complete doubles some points
    int level = NormalLevel;  // Level of every computer seat
};

// A whole game: plain data, copied and compared freely. The program keeps one.
struct GameState {
    GameSettings settings;
    Deck deck;
    Table table;
    Hand hands[MaxPlayers];  // indexed by player; player 0 is the human
    PlayerTally tallies[MaxPlayers];
    int currentPlayer;  // whose turn it is
    int lastCapturer;  // who captured last with a played card; gets the table at hand end
    int lastLaidSlot;  // table slot of the last card laid without capturing, or NoSlot
    int handStart;  // 1 while a hand is being dealt, until its dealer's sweep is tested
    int humanDealTakes;  // cards the human took since the last deal (achievement 11)
    int humanMatchSweeps;  // the human's sweeps over the match (achievement 7)
    int humanReady;  // 0 only while a human move is being resolved
    int dealDue;  // 1 once a hand is scored and the match goes on, until the next
        //   hand is dealt from the deal the rules are given
};

// The start-up state: two players, target 31, the simple rules, the normal level, every
// slot empty.
GameState startingGameState();

inline bool isOccupied(const Card& card)
{
    return card.suit >= 0 && card.suit < SuitCount;
}
inline int cardValue(const Card& card)
{
    return card.rank + 1;
}
inline bool isSevenOfCoins(const Card& card)
{
    return card.suit == Coins && card.rank == SevenRank;
}
// An empty slot keeps nothing of the card that left it: no rank, no highlight.
inline void emptySlot(Card& card)
{
    card = Card{EmptySuit, 0, 0};
}
// Position 0-39 of a card in a deck built in suit and rank order (and of its picture).
inline int cardIndex(const Card& card)
{
    return card.suit * RankCount + card.rank;
}
// The same card of the deck, whatever its highlight.
inline bool sameCard(const Card& a, const Card& b)
{
    return a.suit == b.suit && a.rank == b.rank;
}
// A toggle turns 0 into 1 and anything else into 0.
inline int32_t toggled(int32_t flag)
{
    return flag == 0 ? 1 : 0;
}

// Counts one taken card into a player's tally; the caller then empties its slot.
void countTakenCard(GameState& state, int player, const Card& card);
// Number of occupied table slots, 0-21.
int tableCardCount(const GameState& state);
// Sum of the capture values of the table cards.
int tableSum(const GameState& state);
// Lowest empty table slot, or -1 when all 21 are occupied.
int firstFreeSlot(const GameState& state);
// Passes the turn to the next seat, wrapping to 0.
void advanceTurn(GameState& state);
// Cards held by one player.
int handCardCount(const GameState& state, int player);
// Who deals the hand that opener opens: the player before it.
int dealerOf(const GameState& state, int opener);

// Sides: who plays for whom. The one place that knows it; scoring, the searches and the
// drawing all ask here. With two or three players every seat is its own side; with four,
// seats 0 and 2 are side 0 and seats 1 and 3 side 1. A side's match points are kept in
// the tally of the seat with its number (tally 0 or 1 for the pairs).
inline bool playsInPairs(const GameSettings& settings)
{
    return settings.playerCount == 4;
}
// The number of sides: the players, or the two pairs.
inline int sideCount(const GameSettings& settings)
{
    return playsInPairs(settings) ? 2 : settings.playerCount;
}
// The side seat plays for.
inline int sideOf(const GameSettings& settings, int seat)
{
    return playsInPairs(settings) ? seat % 2 : seat;
}
// The seat's partner (the seat opposite, playing in pairs), or -1 without one.
inline int partnerOf(const GameSettings& settings, int seat)
{
    return playsInPairs(settings) ? (seat + 2) % 4 : -1;
}
// A side's count of one counter: the sum over the seats that play for it.
inline int sideCounter(const GameState& state, int side, int32_t PlayerTally::*counter)
{
    int partner = partnerOf(state.settings, side);
    return state.tallies[side].*counter + (partner >= 0 ? state.tallies[partner].*counter : 0);
}
