// Test support for the rules alone: stacking cards on a game state, a recorder of the
// events the rules report, and seeded and scripted random sources. No SDL.
#pragma once

#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "game/events.h"
#include "game/players.h"
#include "game/random.h"
#include "game/state.h"

// A card from its suit and capture value (1-10).
Card card(int suit, int value);
// Empties table and hands, then lays the given cards from table slot 0 on.
void setTable(GameState& state, std::initializer_list<Card> cards);
// Gives a player exactly these cards in hand slots 0, 1, 2 (the rest empty).
void setHand(GameState& state, int player, std::initializer_list<Card> cards);
// Where the table's cards and hands stand, as text for failure messages.
std::string describeGame(const GameState& state);

// Everything the rules reported, in order, with the state each event came with.
struct Recorder {
    std::vector<GameEvent> events;
    std::vector<GameState> states;  // the state handed with each event
    std::vector<int> reports;  // achievement numbers, repeats included
    EventSink sink();
    // Each event as a short text: "move 1", "steal 1", "dealer sweep 0", "hand dealt 1",
    // "dealt", "last deal", "last cards 0", "hand end", "match end 0", "achievement 9",
    // "match started"; a sweep adds " sweep".
    std::vector<std::string> told() const;
    // How many events of the kind there were, and the first of them (null when none).
    int count(EventKind kind) const;
    const GameEvent* first(EventKind kind) const;
    std::string firstReports() const;  // "5 6 9": each number once, in order of first report
};

// A random source from a seeded engine, to shuffle deterministically.
struct SeededRandom {
    explicit SeededRandom(unsigned seed) : engine(seed) {}
    std::mt19937 engine;
    RandomSource source();
};

// One whole turn of player, played by the computer player (the turn passes).
void playComputerTurn(GameState& state, const EventSink& sink, const RandomSource& random, int player);

// A random source that gives these numbers in order, then 0 for ever.
struct ScriptedRandom {
    std::vector<int> numbers;
    size_t next = 0;
    RandomSource source();
};
// The numbers that make a hand's shuffle put these cards first in the deck, in this order:
// its exchanges bring them into place one by one, and the rest exchange a position with
// itself. The cards after them are left in the order the exchanges leave them.
std::vector<int> shuffleBringingFirst(const std::vector<Card>& first);

#include <gtest/gtest.h>

// A fixture with one game in its start-up state, a recording view and seeded randomness.
class RulesTest : public ::testing::Test {
protected:
    GameState game = startingGameState();
    Recorder seen;
    EventSink sink = seen.sink();
    SeededRandom seeded{1};
    RandomSource random = seeded.source();
};
