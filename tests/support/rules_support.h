// Test support for the rules alone: stacking cards on a game state, a view that records
// what the rules show and report, and seeded random sources. No SDL.
#pragma once

#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "game/random.h"
#include "game/state.h"
#include "game/view.h"

// A card from its suit and capture value (1-10).
Card card(int suit, int value);
// Empties table and hands, then lays the given cards from table slot 0 on.
void setTable(GameState& state, std::initializer_list<Card> cards);
// Gives a player exactly these cards in hand slots 0, 1, 2 (the rest empty).
void setHand(GameState& state, int player, std::initializer_list<Card> cards);
// Where the table's cards and hands stand, as text for failure messages.
std::string describeGame(const GameState& state);

// Everything the rules sent through the view, in order: "frame", "hold 150",
// "message Escoba de mano. 100", "write ...", "report 9", "before 1", "after 1",
// "hand end Nueva mano. Barajando... 150" ("hand end - 150" without a line).
struct Recorder {
    std::vector<std::string> events;
    std::vector<std::string> messages;  // the texts of shown and written messages
    std::vector<int> reports;           // achievement numbers, repeats included
    std::vector<GameState> frames;      // the state at every frame shown
    std::vector<HandPoints> handEnds;   // the points of every hand-end summary shown
    GameView view();
    std::string joinedMessages() const;  // "[text][text]"
    std::string firstReports() const;    // "5 6 9": each number once, in order of first report
};

// A random source from a seeded engine, to shuffle deterministically.
struct SeededRandom {
    explicit SeededRandom(unsigned seed) : engine(seed) {}
    std::mt19937 engine;
    RandomSource source();
};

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
    GameView view = seen.view();
    SeededRandom seeded{1};
    RandomSource random = seeded.source();
};
