// Test support for the kept files: whole matches played by the rules with the player's
// seat answered from outside (its best capture, else the card the lay rules choose; now
// and then a capture missed, which the next player may steal; and touches that tell of a
// king kept), stopping wherever a test asks; and comparisons of games and records, field
// by field. No SDL.
#pragma once

#include <functional>
#include <string>

#include "game/record.h"
#include "game/state.h"
#include "tests/support/rules_support.h"

// A match under way: its game, record and randomness (copied whole, so that a copy plays
// on exactly as the original does).
struct PlayedMatch {
    GameState state = startingGameState();
    MatchRecord record;
    SeededRandom random{1};
    bool over = false;
};

// Starts a match of `players` under `rules` to `target`, up to the player's first move.
PlayedMatch startPlayedMatch(int players, int rules, int target, unsigned seed);
// Plays the player's move (after touches telling of a king kept, where one is), then the
// other seats up to the player's next move, a new hand, or the match's end. `afterMove`,
// when given, is called right after the player's move, before the others play.
void playOneTurn(PlayedMatch& match, const std::function<void(const PlayedMatch&)>& afterMove = nullptr);
// Whether the player is to move (the rules stopped for input, the player holding cards).
bool playerToMove(const PlayedMatch& match);
// Plays on to the match's end.
void playToTheEnd(PlayedMatch& match);

// Every field of two games, and of two records (each event field by field).
bool sameGame(const GameState& a, const GameState& b);
std::string recordDifference(const MatchRecord& a, const MatchRecord& b);  // "" when the same
