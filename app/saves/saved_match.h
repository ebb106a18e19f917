// The unfinished match, kept in the file "match" of the profile's saves directory after
// every move so that a later run can play it on from the same point. The file holds what
// cannot be worked out: the options, every hand's deck as dealt and the first hand's
// opener, and every move in order. Reading it plays the match again by the rules from
// those deals and moves, each move checked to be legal where it comes, so the game and
// its record come back exactly as they were, and a file that is not a legal match is
// refused. No SDL, no files: bytes in, a game out.
#pragma once

#include <cstdint>
#include <string>

#include "app/saves/options.h"
#include "app/saves/textfile.h"
#include "game/record.h"
#include "game/state.h"

struct SavedMatch {
    uint64_t id = 0;  // the match's identity, so that it is counted once
    PlayOptions options;  // the options it was started with (its pace and level too)
    GameState state;  // the game where the file leaves it
    MatchRecord record;  // and its record
    bool ended = false;  // the moves decide the match (it is not to be offered)
};

// "match", version 1:
//   morlavia match 1
//   id ID                 the match's identity: 16 hexadecimal digits
//   options P T R S L     players, target, rules, pace, level (as in "options")
// then for every hand, in order, two lines:
//   hand O C1 ... C40     the player who opens it, then its 40 cards in the order they were
//                         dealt, each suit * 10 + rank (0-39; coins 0-9 ...), each once
//   moves M ...           everything played in the hand, in order: "S:T" a card played from
//                         hand slot S (0-2) taking the table slots T (hexadecimal, bit n
//                         for slot n; 0 lays it), "s:T" a steal of the slots T, "k" the
//                         player touching the screen as the last dealer holding a king
// and last:
//   selected T            the table cards the player has selected (hexadecimal slots)
constexpr int MatchVersion = 1;
constexpr size_t MatchFileCap = 256 * 1024;  // a longer file is damaged
constexpr int MaxSavedHands = 400;  // a match of more hands is not kept

// The file of a match, or "" when the match is not to be kept (no hand dealt, decided
// already, more hands than a file holds, or more than MatchFileCap bytes).
std::string encodeMatch(uint64_t id, const PlayOptions& options, const GameState& state, const MatchRecord& record);

struct MatchRead {
    FileVerdict verdict = FileVerdict::Damaged;
    std::string why;
    SavedMatch match;  // Good: the match played again up to where the file leaves it
};
MatchRead decodeMatch(const std::string& bytes, bool cut);
