// The statistics: a match's result from its record, its place among the figures, and the
// "statistics" file's lines.
#include "app/saves/statistics.h"

#include <algorithm>

namespace {

// Turns a match's record into one result, adds that to running figures, and carries the figures to
// and from text. resultOf reads the record's events; countResult refuses an identity it still
// remembers, then adds the result to two separate tables, one by players and rules, one by level.
// encodeStatistics and decodeStatistics both walk this array of member pointers, so its order is
// the order of the figures in the file. addResult keeps the inequalities that figuresAgree demands
// on reading, so the two have to change together.
constexpr int64_t Figures::*FigureFields[] = {
    &Figures::played,     &Figures::won,           &Figures::abandoned,     &Figures::hands,
    &Figures::pointsFor,  &Figures::pointsAgainst, &Figures::sweeps,        &Figures::dealerSweeps,
    &Figures::bestMargin, &Figures::longestStreak, &Figures::currentStreak,
};
constexpr size_t FigureCount = sizeof FigureFields / sizeof FigureFields[0];

const char* rulesWord(int rules)
{
    return rules == Complete ? "complete" : "simple";
}

const char* const LevelWords[LevelCount] = {"easy", "normal", "hard"};

// Stops at LargestFigure because numberWord refuses anything larger when the file is read:
// 999999990 + 21 becomes 999999999.
void add(int64_t& figure, int64_t amount)
{
    figure = std::min(LargestFigure, figure + amount);
}

// Each figure has passed numberWord's limit before this runs, so the sum cannot overflow.
bool figuresAgree(const Figures& f)
{
    return f.won + f.abandoned <= f.played && f.currentStreak <= f.longestStreak && f.longestStreak <= f.won &&
           f.bestMargin <= f.pointsFor;
}

// The last hand's totals: the player's side's points, and the others' sum and best.
void countPoints(const MatchRecord& record, MatchResult& result)
{
    // Totals run on from hand to hand, so the points come from the last HandEnd alone, while every
    // HandEnd counts as a hand. With none, the result keeps its zeros.
    const GameEvent* last = nullptr;
    for (const HandRecord& hand : record.hands)
        for (const GameEvent& event : hand.events)
            if (event.kind == EventKind::HandEnd) {
                result.hands += 1;
                last = &event;
            }
    if (!last)
        return;
    int own = sideOf(record.settings, 0), best = 0;
    for (int side = 0; side < sideCount(record.settings); ++side) {
        // A total below zero counts as 0, since the file holds no negative figures. Own total 21
        // against 15 and -2 gives 21 points for, 15 against and a margin of 21 - 15 = 6.
        int points = std::max(0, last->totals[side]);
        if (side == own) {
            result.pointsFor = points;
        } else {
            result.pointsAgainst += points;
            best = std::max(best, points);
        }
    }
    result.margin = std::max<int64_t>(0, result.pointsFor - best);
}

// Goes through every event, so sweeps in a hand that never reached its HandEnd count too, though
// that hand does not.
void countSweeps(const MatchRecord& record, MatchResult& result)
{
    for (const HandRecord& hand : record.hands)
        for (const GameEvent& event : hand.events) {
            bool played = event.kind == EventKind::MovePlayed || event.kind == EventKind::Steal;
            if (played && event.player == 0 && event.sweep)
                result.sweeps += 1;
            if (event.kind == EventKind::DealerSweep && event.player == 0)
                result.dealerSweeps += 1;
        }
}

// Adds a result to one table's figures, unless the table is full to the file's largest
// figure (it then stays as it is).
void addResult(Figures& f, const MatchResult& result)
{
    // Stopping the whole table keeps won + abandoned <= played: were only played held at its
    // limit, the other two could grow past it and the file would be refused as damaged.
    if (f.played >= LargestFigure)
        return;
    bool won = result.won && !result.abandoned;  // an abandoned match is never won
    add(f.played, 1);
    add(f.won, won ? 1 : 0);
    add(f.abandoned, result.abandoned ? 1 : 0);
    add(f.hands, result.hands);
    add(f.pointsFor, result.pointsFor);
    add(f.pointsAgainst, result.pointsAgainst);
    add(f.sweeps, result.sweeps);
    add(f.dealerSweeps, result.dealerSweeps);
    if (won) {
        // Runs after pointsFor has grown, and the inner min keeps bestMargin <= pointsFor whatever
        // margin the result brings.
        f.bestMargin = std::max(f.bestMargin, std::min(result.margin, f.pointsFor));
        add(f.currentStreak, 1);
        // The current streak grows first, so the longest is never behind it. Both rise by at most
        // one per win, which keeps them within won.
        f.longestStreak = std::max(f.longestStreak, f.currentStreak);
    } else {
        f.currentStreak = 0;
    }
}

// The identities line: "counted" and the identities, as the file's version writes them.
bool readCounted(const Words& words, int version, std::vector<uint64_t>& counted)
{
    if (words.empty() || words[0] != "counted")
        return false;
    if (version == 1) {
        uint64_t last = 0;
        if (words.size() != 2 || !identityWord(words[1], last))
            return false;
        // Only version 1 gives 0 this meaning; in later versions it is an identity like any other
        // and is kept.
        if (last != 0)  // version 1 wrote 0 for none
            counted.push_back(last);
        return true;
    }
    if (words.size() > 1 + CountedKept)
        return false;
    for (size_t i = 1; i < words.size(); ++i) {
        uint64_t match = 0;
        if (!identityWord(words[i], match))
            return false;
        counted.push_back(match);
    }
    return true;
}

}  // namespace

bool wasCounted(const Statistics& statistics, uint64_t match)
{
    return std::find(statistics.counted.begin(), statistics.counted.end(), match) != statistics.counted.end();
}

MatchResult resultOf(const MatchRecord& record, uint64_t match, bool abandoned)
{
    MatchResult result;
    result.match = match;
    result.players = record.settings.playerCount;
    result.rules = record.settings.rules;
    result.level = record.settings.level;
    result.abandoned = abandoned;
    // Player 0 is the one the statistics are about, and a win belongs to the whole side. A
    // negative winner means undecided, which is no win.
    result.won = !abandoned && record.winner >= 0 && record.winner == sideOf(record.settings, 0);
    countPoints(record, result);
    // Has to follow countPoints, which works out a margin for whoever leads, even in a match then
    // abandoned.
    if (!result.won)
        result.margin = 0;
    countSweeps(record, result);
    return result;
}

bool countResult(Statistics& statistics, const MatchResult& result)
{
    if (wasCounted(statistics, result.match))
        return false;
    // The newest goes in front so that pop_back drops the oldest once there are more than
    // CountedKept.
    statistics.counted.insert(statistics.counted.begin(), result.match);
    if (statistics.counted.size() > CountedKept)
        statistics.counted.pop_back();
    // Guards the array index: five players would give (5 - 2) * 2 = 6 or more, past the six
    // tables. Such a result is still noted as counted, and may still count for its level.
    if (result.players >= 2 && result.players <= 4 && (result.rules == Simple || result.rules == Complete))
        addResult(statistics.tables[figureTableOf(result.players, result.rules)], result);
    if (result.level >= 0 && result.level < LevelCount)
        addResult(statistics.levels[result.level], result);
    return true;
}

std::string encodeStatistics(const Statistics& statistics)
{
    std::string bytes = headerLine("statistics", StatisticsVersion);
    bytes += "counted";
    for (uint64_t match : statistics.counted)
        bytes += " " + identityText(match);
    bytes += "\n";
    // The loops follow figureTableOf's numbering, which decodeStatistics uses to find each table's
    // line.
    for (int players = 2; players <= 4; ++players)
        for (int rules : {Simple, Complete}) {
            const Figures& f = statistics.tables[figureTableOf(players, rules)];
            bytes += std::to_string(players) + " " + rulesWord(rules);
            for (auto field : FigureFields)
                bytes += " " + std::to_string(f.*field);
            bytes += "\n";
        }
    for (int level = 0; level < LevelCount; ++level) {
        bytes += LevelWords[level];
        for (auto field : FigureFields)
            bytes += " " + std::to_string(statistics.levels[level].*field);
        bytes += "\n";
    }
    return bytes;
}

StatisticsRead decodeStatistics(const std::string& bytes, bool cut)
{
    StatisticsRead read;
    TextFile file = readTextFile(bytes, cut, "statistics", StatisticsVersion, OldestStatisticsVersion);
    read.verdict = file.verdict;
    read.why = file.why;
    if (file.verdict != FileVerdict::Good)
        return read;
    // Every early return from here on refuses the file; only the last step makes it Good. After a
    // refusal the statistics may be partly filled.
    read.verdict = FileVerdict::Damaged;
    // One identities line and six tables make 7 lines; version 3 adds three levels for 10, the
    // header not included.
    size_t lines = 1 + FigureTables + (file.version >= 3 ? LevelCount : 0);  // the levels since version 3
    if (file.lines.size() != lines) {
        read.why =
            "it holds " + std::to_string(file.lines.size()) + " lines after the first, not " + std::to_string(lines);
        return read;
    }
    if (!readCounted(file.lines[0], file.version, read.statistics.counted)) {
        read.why = file.version == 1 ? "line 2 is not \"counted\" and a match's identity"
                                     : "line 2 is not \"counted\" and the identities of the matches counted last";
        return read;
    }
    for (int players = 2; players <= 4; ++players)
        for (int rules : {Simple, Complete}) {
            int table = figureTableOf(players, rules);
            const Words& words = file.lines[1 + static_cast<size_t>(table)];
            Figures& f = read.statistics.tables[table];
            bool whole =
                words.size() == 2 + FigureCount && words[0] == std::to_string(players) && words[1] == rulesWord(rules);
            // Testing whole first keeps the index inside a line with too few words and stops at
            // the first bad figure.
            for (size_t i = 0; whole && i < FigureCount; ++i)
                whole = numberWord(words[2 + i], LargestFigure, f.*FigureFields[i]);
            if (!whole || !figuresAgree(f)) {
                read.why = "line " + std::to_string(table + 3) + " is not the figures of " + std::to_string(players) +
                           " players, " + rulesWord(rules) + " rules";
                return read;
            }
        }
    // With 7 lines the test 0 + 1 + 6 < 7 fails at once and the levels stay at zero; with 10 it
    // runs for levels 0 to 2.
    for (size_t level = 0; level + 1 + FigureTables < lines; ++level) {
        const Words& words = file.lines[1 + FigureTables + level];
        Figures& f = read.statistics.levels[level];
        bool whole = words.size() == 1 + FigureCount && words[0] == LevelWords[level];
        for (size_t i = 0; whole && i < FigureCount; ++i)
            whole = numberWord(words[1 + i], LargestFigure, f.*FigureFields[i]);
        if (!whole || !figuresAgree(f)) {
            read.why = "line " + std::to_string(level + 3 + FigureTables) + " is not the figures of the " +
                       LevelWords[level] + " level";
            return read;
        }
    }
    read.verdict = FileVerdict::Good;
    return read;
}
