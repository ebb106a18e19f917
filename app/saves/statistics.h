// The player's statistics, kept apart for each number of players and rules, and for each
// level of the computer players (whatever the players and rules): matches played, won
// and abandoned, hands, points for and against, the player's sweeps and
// dealer's sweeps, the best winning margin and the longest winning streak. What one match
// adds is worked out from its record. The file "statistics" in the profile's saves
// directory holds them (its format: encodeStatistics).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/saves/textfile.h"
#include "game/record.h"

// One table of figures: the matches of one number of players under one rules.
struct Figures {
    int64_t played;  // matches counted: won, lost or abandoned
    int64_t won;
    int64_t abandoned;  // left unfinished for a new match
    int64_t hands;  // hands scored
    int64_t pointsFor;  // the player's side's match points
    int64_t pointsAgainst;  // every other side's match points
    int64_t sweeps;  // the player's own sweeps (captures and steals)
    int64_t dealerSweeps;  // the player's dealer's sweeps
    int64_t bestMargin;  // the widest win: the player's side's points less the best other's
    int64_t longestStreak;  // the most matches won one after another
    int64_t currentStreak;  // matches won since the last one not won
};

constexpr int FigureTables = 6;  // 2, 3 and 4 players, each under the simple and complete rules
// The table of a number of players (2-4) and rules (Simple, Complete).
inline int figureTableOf(int players, int rules)
{
    return (players - 2) * 2 + rules;
}

// The identities of the matches counted last that the statistics keep: a match counted
// is never counted again, and its file, should a run have stopped before removing it, is
// known for one counted already (any identity, 0 too, is a match's like any other).
constexpr size_t CountedKept = 16;

struct Statistics {
    std::vector<uint64_t> counted;  // the last matches counted, the latest first (CountedKept at most)
    Figures tables[FigureTables] = {};
    Figures levels[LevelCount] = {};  // by the computer players' level (Level)
};

// Whether the match of that identity is counted already.
bool wasCounted(const Statistics& statistics, uint64_t match);

// What one match adds.
struct MatchResult {
    uint64_t match = 0;  // its identity
    int players = 2;
    int rules = Simple;
    bool won = false;
    bool abandoned = false;
    int64_t hands = 0, pointsFor = 0, pointsAgainst = 0, sweeps = 0, dealerSweeps = 0;
    int64_t margin = 0;  // won: the player's side's points less the best other side's
    int level = NormalLevel;  // the computer players' level
};

// The result of a match as its record tells it: decided (its winner), or abandoned.
MatchResult resultOf(const MatchRecord& record, uint64_t match, bool abandoned);
// Adds a result to its table and to its level's and notes the match as counted; false,
// and nothing changes, when it was counted already. A table whose figures have reached
// the largest the file holds counts nothing more.
bool countResult(Statistics& statistics, const MatchResult& result);

// "statistics", version 3: eleven lines.
//   morlavia statistics 3
//   counted ID...     the identities of the last matches counted, the latest first, none
//                     to CountedKept of them (each 16 small hexadecimal digits)
//   2 simple F...     then one line per table: players, rules (simple or complete) and
//   2 complete F...   the eleven figures in the order of Figures, each 0 to 999999999,
//   3 simple F...     with won + abandoned <= played, the current streak <= the longest
//   3 complete F...   <= won, and the best margin <= the points for
//   4 simple F...
//   4 complete F...
//   easy F...         then one line per level of the computer players: easy, normal and
//   normal F...       hard, each with the eleven figures of every match at that level
//   hard F...
// Version 2 (read, and written again as 3) ends after the six tables: its levels start at
// 0. Version 1 is version 2 but for line 2, "counted ID": the one last match counted,
// 0000000000000000 for none. An older game takes a newer file for a newer game's, keeps
// it aside and starts afresh; nothing is lost.
constexpr int StatisticsVersion = 3;
constexpr int OldestStatisticsVersion = 1;
constexpr size_t StatisticsFileCap = 2048;  // the file is far smaller; a larger one is damaged
constexpr int64_t LargestFigure = 999999999;
std::string encodeStatistics(const Statistics& statistics);

struct StatisticsRead {
    FileVerdict verdict = FileVerdict::Damaged;
    std::string why;
    Statistics statistics;
};
StatisticsRead decodeStatistics(const std::string& bytes, bool cut);
