// The formats of the game's own files: the options, the statistics and the unfinished
// match, each written and read back whole; every way a file can be cut, spoiled, another
// program's or a newer version's is refused; and a match read back at any point of its
// play is the same game with the same record, and plays on to the same end.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/saves/options.h"
#include "app/saves/saved_match.h"
#include "app/saves/statistics.h"
#include "game/triggers.h"
#include "tests/app/match_play.h"

namespace {

// Checks, in memory and without touching a disk, that the encoders and decoders of options,
// statistics and matches agree with each other and with the spelled-out text. Good values go
// through encode, decode and encode again, and the texts are compared. Bad input is made from a
// good text by one small edit, listed in tables of this type with the verdict it must get. The
// match tests drive real play with startPlayedMatch and playOneTurn, then compare the game with
// sameGame and the record with recordDifference. A decoder's second argument says that the file
// was longer than its cap.
struct BadFile {
    const char* what;
    std::string bytes;
    FileVerdict verdict;
};

// The text of PlayOptions{3, 21, Complete, 2, 0}, with motion, coach and language at their
// defaults and so without lines. The cases below edit it by exact substrings, so a change here has
// to be carried into them.
const std::string Options = "morlavia options 1\nplayers 3\ntarget 21\nrules 1\nspeed 2\nlevel 0\n";

// Changes the first occurrence only. A substring that isn't there fails the test, since the case
// would otherwise run on an unspoiled file; the text then comes back unchanged because
// std::string::replace throws on npos.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

}  // namespace

TEST(OptionsFile, EveryChoiceIsWrittenAndReadBack)
{
    // All combinations of the looped choices: 3 * 3 * 2 * 3 * 2 * 3 = 324 files.
    for (int players : {2, 3, 4})
        for (int target : {11, 21, 31})
            for (int rules : {Simple, Complete})
                for (int pace : {0, 1, 2})
                    for (int motion : {0, 1})
                        for (int language : {-1, 0, 1}) {
                            // The level is 2 - pace, so it passes through 2, 1 and 0 without a
                            // loop of its own. The 2 after the motion is a coach never set, which
                            // leaves no line in the file.
                            PlayOptions options{players, target, rules, pace, 2 - pace, motion, 2, language};
                            OptionsRead read = decodeOptions(encodeOptions(options), false);
                            ASSERT_EQ(read.verdict, FileVerdict::Good) << read.why;
                            // Comparing texts covers the values that are written; the motion and
                            // the language are also compared as fields, because at their defaults
                            // the text has no line for them.
                            EXPECT_EQ(encodeOptions(read.options), encodeOptions(options));
                            EXPECT_EQ(read.options.motion, motion);
                            EXPECT_EQ(read.options.language, language);
                        }
    // The sixth value is the motion. Given as 0 it adds a line; left out, as in the next check, it
    // is 1 and the text stays the bare six lines.
    EXPECT_EQ(encodeOptions(PlayOptions{3, 21, Complete, 2, 0, 0}), Options + "motion 0\n")
        << "the motion's line only once it is off";
    EXPECT_EQ(encodeOptions(PlayOptions{3, 21, Complete, 2, 0}), Options);
    // The coach's line only once it is set, after the motion's.
    for (int coach : {0, 1}) {
        // The seventh value is the coach: 0 and 1 are both choices and both written, so neither
        // may be taken for "not set".
        PlayOptions set{3, 21, Complete, 2, 0, 0, coach};
        std::string bytes = Options + "motion 0\ncoach " + std::to_string(coach) + "\n";
        EXPECT_EQ(encodeOptions(set), bytes);
        OptionsRead read = decodeOptions(bytes, false);
        ASSERT_EQ(read.verdict, FileVerdict::Good) << read.why;
        EXPECT_EQ(read.options.coach, coach);
        EXPECT_EQ(read.options.motion, 0);
        // An optional line may stand without the one before it. A missing motion line then has to
        // give 1, not the 0 of the file read just above.
        OptionsRead alone = decodeOptions(Options + "coach " + std::to_string(coach) + "\n", false);
        ASSERT_EQ(alone.verdict, FileVerdict::Good) << alone.why;
        EXPECT_EQ(alone.options.motion, 1) << "the motion as a new player has it";
    }
    // 2 exists in memory only, as the meaning of a missing line; the same value written out as
    // "coach 2" is refused in the next test.
    EXPECT_EQ(decodeOptions(Options, false).options.coach, 2) << "never set";
    // The language's line only once one is chosen, last.
    EXPECT_EQ(encodeOptions(PlayOptions{3, 21, Complete, 2, 0, 1, 2, 1}), Options + "language en\n");
    // In memory the language is a number, 0 for es and 1 for en, with -1 for none chosen; in the
    // file it is the word. This is also the one text here with all three optional lines, which
    // fixes their order.
    EXPECT_EQ(encodeOptions(PlayOptions{3, 21, Complete, 2, 0, 0, 1, 0}), Options + "motion 0\ncoach 1\nlanguage es\n");
    GameSettings settings = startingGameState().settings;
    applyOptions(PlayOptions{4, 11, Complete, 0, 2}, settings);
    EXPECT_EQ(settings.playerCount, 4);
    EXPECT_EQ(settings.targetScore, 11);
    EXPECT_EQ(settings.targetChoice, 0) << "the target's picture moves with it";
    EXPECT_EQ(settings.rules, Complete);
    // The second argument differs from the settings in players, target and rules, so the result
    // shows where each comes from: 2, 31 and Simple must give way to the settings' 4, 11 and
    // Complete, while pace 0 and level 2 stay.
    PlayOptions kept = optionsOf(settings, PlayOptions{2, 31, Simple, 0, 2});
    EXPECT_EQ(encodeOptions(kept), encodeOptions(PlayOptions{4, 11, Complete, 0, 2})) << "pace and level kept";
}

// Three kinds of refusal are told apart. A first line of another kind is Foreign, the right kind
// with a higher version is Newer, and the right kind and version with anything amiss is Damaged.
TEST(OptionsFile, AnythingElseIsRefusedAndSaidWhy)
{
    // The reader takes only what the writer would produce, so "03", "-0", a doubled space and a
    // default written out ("motion 1") are refused though their meaning is plain. The newer file
    // also has an unknown line, yet its version decides before that line can count as damage. The
    // strings with a zero byte or binary content are built with a length of 8, as a plain C string
    // would end at its first zero.
    const BadFile cases[] = {
        {"empty", "", FileVerdict::Damaged},
        {"cut short", Options.substr(0, Options.size() - 3), FileVerdict::Damaged},
        {"no last line feed", Options.substr(0, Options.size() - 1), FileVerdict::Damaged},
        {"a value no option has", replaced(Options, "players 3", "players 5"), FileVerdict::Damaged},
        {"a target between", replaced(Options, "target 21", "target 20"), FileVerdict::Damaged},
        {"a leading zero", replaced(Options, "players 3", "players 03"), FileVerdict::Damaged},
        {"a sign", replaced(Options, "level 0", "level -0"), FileVerdict::Damaged},
        {"two spaces", replaced(Options, "rules 1", "rules  1"), FileVerdict::Damaged},
        {"a space at the end", replaced(Options, "speed 2", "speed 2 "), FileVerdict::Damaged},
        {"carriage returns", replaced(Options, "\nplayers", "\r\nplayers"), FileVerdict::Damaged},
        {"lines in another order", replaced(replaced(Options, "speed 2", "level X"), "level 0", "speed 2"),
         FileVerdict::Damaged},
        {"a line missing", replaced(Options, "level 0\n", ""), FileVerdict::Damaged},
        {"a line more", Options + "sound 1\n", FileVerdict::Damaged},
        {"a motion no one writes", Options + "motion 1\n", FileVerdict::Damaged},
        {"a coach never set, written", Options + "coach 2\n", FileVerdict::Damaged},
        {"the coach before the motion", Options + "coach 1\nmotion 0\n", FileVerdict::Damaged},
        {"the coach twice", Options + "coach 1\ncoach 0\n", FileVerdict::Damaged},
        {"a motion of no value", Options + "motion 2\n", FileVerdict::Damaged},
        {"two lines more", Options + "motion 0\nmotion 0\n", FileVerdict::Damaged},
        {"a zero byte", replaced(Options, "rules 1", std::string("rules 1\0", 8)), FileVerdict::Damaged},
        {"no version", replaced(Options, "options 1", "options"), FileVerdict::Damaged},
        {"a version never written", replaced(Options, "options 1", "options 0"), FileVerdict::Damaged},
        {"another kind", replaced(Options, "options 1", "statistics 1"), FileVerdict::Foreign},
        {"another program's", "[display]\nscale=3\n", FileVerdict::Foreign},
        {"binary", std::string("\x89PNG\r\n\x1a\n", 8), FileVerdict::Foreign},
        {"a newer version", replaced(Options, "options 1", "options 3") + "volume 3\n", FileVerdict::Newer},
        {"a language the game has not", Options + "language fr\n", FileVerdict::Damaged},
        {"a language by number", Options + "language 1\n", FileVerdict::Damaged},
        {"the language before the coach", Options + "language en\ncoach 1\n", FileVerdict::Damaged},
        {"the language's line misnamed", Options + "idioma en\n", FileVerdict::Damaged},
    };
    for (const BadFile& c : cases) {
        OptionsRead read = decodeOptions(c.bytes, false);
        EXPECT_EQ(read.verdict, c.verdict) << c.what;
        // Only a damaged file owes a reason here; for Foreign and Newer the verdict alone is
        // checked.
        if (c.verdict == FileVerdict::Damaged) {
            EXPECT_FALSE(read.why.empty()) << c.what;
        }
    }
    // The bytes are a good file, so the flag by itself must cause the refusal.
    EXPECT_EQ(decodeOptions(Options, true).verdict, FileVerdict::Damaged) << "a file longer than its cap";
}

namespace {

// A record of a decided match told by hand: the player's sweeps and dealer's sweep, and
// the totals of its last hand.
MatchRecord recordOf(int players, int rules, std::initializer_list<int> totals, int winner)
{
    MatchRecord record;
    record.settings = startingGameState().settings;
    record.settings.playerCount = players;
    record.settings.rules = rules;
    record.winner = winner;
    // Two hands with the same totals: a result that added the hands up would show 42 points where
    // 21 is right.
    for (int h = 0; h < 2; ++h) {
        HandRecord hand{};
        GameEvent sweep;
        sweep.kind = EventKind::MovePlayed;
        sweep.player = h;  // the player's sweep in the first hand, another's in the second
        sweep.sweep = true;
        // The dealer's sweep is given player 0 and the sweep flag on purpose. A count that looked
        // at those two and not at the event's kind would find 3 sweeps of the player's in a record
        // that has 1.
        GameEvent dealer;
        dealer.kind = EventKind::DealerSweep;
        dealer.player = 0;
        dealer.sweep = true;
        GameEvent end;
        end.kind = EventKind::HandEnd;
        // Sides are filled from 0 up in the order of the list, and those beyond it keep the
        // event's default. The list holds one total for each side, so a match in pairs gives two.
        int side = 0;
        for (int total : totals)
            end.totals[side++] = total;
        hand.events = {dealer, sweep, end};
        record.hands.push_back(hand);
    }
    return record;
}

}  // namespace

TEST(StatisticsFile, AMatchAddsItsResultToItsTable)
{
    Statistics s;
    // The margin is 21 - 14 = 7, against the better of the two others, while the points against
    // are their sum, 9 + 14 = 23.
    MatchResult won = resultOf(recordOf(3, Complete, {21, 9, 14}, 0), 7, false);
    EXPECT_TRUE(won.won);
    EXPECT_EQ(won.hands, 2);
    EXPECT_EQ(won.pointsFor, 21);
    EXPECT_EQ(won.pointsAgainst, 23);
    EXPECT_EQ(won.margin, 7) << "over the best other side";
    EXPECT_EQ(won.sweeps, 1) << "only the player's own";
    EXPECT_EQ(won.dealerSweeps, 2);
    // Matches are told apart by identity alone (0 is one like any other).
    MatchResult again = won;
    // The comma expression sets the new identity and then passes the whole result, so the same win
    // is counted as two different matches. These are the streak of 2 checked below.
    for (uint64_t match : {7u, 0u})
        EXPECT_TRUE(countResult(s, (again.match = match, again)));
    // Lost by 30 to 31, which ends the streak at 2. The win numbered 70 then starts a new streak
    // of 1, and the abandoned match 9 brings it to 0.
    EXPECT_TRUE(countResult(s, resultOf(recordOf(3, Complete, {30, 31, 0}, 1), 8, false)));
    EXPECT_TRUE(countResult(s, (again.match = 70, again)));
    EXPECT_TRUE(countResult(s, resultOf(recordOf(3, Complete, {12, 4, 3}, -1), 9, true)));
    // A copy to compare with: a match refused as counted already must leave no trace in any table
    // or in the list.
    Statistics before = s;
    for (uint64_t match : {7u, 0u, 9u})
        EXPECT_FALSE(countResult(s, (again.match = match, again))) << "counted already: " << match;
    EXPECT_EQ(encodeStatistics(s), encodeStatistics(before));
    const Figures& f = s.tables[figureTableOf(3, Complete)];
    // Five matches were taken, numbered 7, 0, 8, 70 and 9, of two hands each, hence 10 hands; the
    // three wins are 7, 0 and 70.
    EXPECT_EQ(f.played, 5);
    EXPECT_EQ(f.won, 3);
    EXPECT_EQ(f.abandoned, 1);
    EXPECT_EQ(f.hands, 10);
    EXPECT_EQ(f.pointsFor, 21 * 3 + 30 + 12);
    // The abandoned match stood at 12 to 4, a margin of 8, and still doesn't become the best one.
    EXPECT_EQ(f.bestMargin, 7);
    EXPECT_EQ(f.longestStreak, 2);
    EXPECT_EQ(f.currentStreak, 0) << "an abandoned match ends a streak";
    // Newest first. The order matters because the oldest identities are dropped when the list is
    // full.
    EXPECT_EQ(s.counted, (std::vector<uint64_t>{9, 70, 8, 0, 7}));
    // Done on a copy, so the figures checked further down still belong to the five matches. As
    // many new matches as the list holds push out all the older identities, 9 among them.
    Statistics many = s;
    for (uint64_t match = 100; match < 100 + CountedKept; ++match)
        countResult(many, MatchResult{match, 2, Simple, false, true, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(many.counted.size(), CountedKept) << "the latest are kept";
    EXPECT_EQ(many.counted.front(), 100 + CountedKept - 1);
    EXPECT_FALSE(wasCounted(many, 9));
    for (int table = 0; table < FigureTables; ++table)
        if (table != figureTableOf(3, Complete)) {
            EXPECT_EQ(s.tables[table].played, 0);
        }
    // Every match counts at its level too, whatever its players and rules.
    EXPECT_EQ(s.levels[NormalLevel].played, 5) << "the records' level: the normal one";
    // The same five matches as in the table above: each match is entered twice, once by players
    // and rules and once by level.
    EXPECT_EQ(s.levels[NormalLevel].won, 3);
    EXPECT_EQ(s.levels[EasyLevel].played + s.levels[HardLevel].played, 0);
    // A match at another level and in another table must add to exactly one of each, so the normal
    // level stays at 5.
    MatchRecord hard = recordOf(2, Simple, {31, 20}, 0);
    hard.settings.level = HardLevel;
    ASSERT_TRUE(countResult(s, resultOf(hard, 11, false)));
    EXPECT_EQ(s.levels[HardLevel].played, 1);
    EXPECT_EQ(s.levels[HardLevel].won, 1);
    EXPECT_EQ(s.levels[NormalLevel].played, 5);
    EXPECT_EQ(s.tables[figureTableOf(2, Simple)].played, 1);
    // In pairs the player's side is the first pair.
    MatchResult pairs = resultOf(recordOf(4, Simple, {11, 6}, 0), 10, false);
    // Four players make two sides, so the record has two totals and the margin is 11 - 6 = 5.
    EXPECT_EQ(pairs.pointsFor, 11);
    EXPECT_EQ(pairs.pointsAgainst, 6);
    EXPECT_EQ(pairs.margin, 5);
}

TEST(StatisticsFile, FiguresAreWrittenAndReadBackAndSpoiledOnesRefused)
{
    Statistics s;
    // An identity is written as 16 hexadecimal digits. The first needs its leading zero, the
    // second is zero throughout, and the third has the top bit set, which a signed 64-bit number
    // could not hold.
    s.counted = {0x0123456789abcdefu, 0, 0xfedcba9876543210u};
    // The first figure differs from table to table, and between tables and levels, so two lines
    // exchanged by the writer or the reader would show in the text.
    for (int table = 0; table < FigureTables; ++table)
        s.tables[table] = Figures{100 + table, 50, 10, 400, 3000, 2900, 77, 3, 20, 9, 2};
    // The largest figure must itself be readable; the end of the test counts one more match into
    // this table.
    s.tables[5].played = LargestFigure;
    for (int level = 0; level < LevelCount; ++level)
        s.levels[level] = Figures{200 + level, 60, 10, 400, 3000, 2900, 77, 3, 20, 9, 2};
    std::string bytes = encodeStatistics(s);
    StatisticsRead read = decodeStatistics(bytes, false);
    ASSERT_EQ(read.verdict, FileVerdict::Good) << read.why;
    EXPECT_EQ(encodeStatistics(read.statistics), bytes);
    EXPECT_EQ(read.statistics.counted, s.counted);
    // The text is spelled out here, since a change made to the writer and the reader alike would
    // pass the round trip above and still make players' existing files unreadable.
    EXPECT_EQ(bytes.substr(0, bytes.find("3 simple")),
              "morlavia statistics 3\ncounted 0123456789abcdef 0000000000000000 fedcba9876543210\n"
              "2 simple 100 50 10 400 3000 2900 77 3 20 9 2\n2 complete 101 50 10 400 3000 2900 77 3 20 9 2\n");

    EXPECT_NE(bytes.find("\neasy 200 60 10 400 3000 2900 77 3 20 9 2\nnormal 201 "), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.rfind("\nhard")), "\nhard 202 60 10 400 3000 2900 77 3 20 9 2\n")
        << "the hard level last";

    // An earlier game's file reads: version 2 without the levels, version 1 also with the
    // one last match counted (0 for none).
    std::string tables = bytes.substr(bytes.find("2 simple"));
    // Cut before the levels, this leaves the table lines alone, which have the same form in all
    // three versions and can be put under an older heading.
    tables = tables.substr(0, tables.find("easy"));
    // What an older file has to give: the same tables, with each level's figures at zero.
    Statistics noLevels = s;
    for (Figures& f : noLevels.levels)
        f = Figures{};
    // The whole counted line with its line feed, since version 2 has the same list of identities
    // as version 3.
    std::string counted = bytes.substr(bytes.find("counted"), bytes.find("2 simple") - bytes.find("counted"));
    StatisticsRead second = decodeStatistics("morlavia statistics 2\n" + counted + tables, false);
    ASSERT_EQ(second.verdict, FileVerdict::Good) << second.why;
    EXPECT_EQ(encodeStatistics(second.statistics), encodeStatistics(noLevels)) << "the levels start at 0";
    // Zero means "no match" in version 1 only. From version 2 on an empty list says that, and zero
    // is an identity like any other.
    for (const char* last : {"0123456789abcdef", "0000000000000000"}) {
        StatisticsRead old =
            decodeStatistics(std::string("morlavia statistics 1\ncounted ") + last + "\n" + tables, false);
        ASSERT_EQ(old.verdict, FileVerdict::Good) << old.why;
        // Both identities begin with 0, so the second digit tells them apart: "01" is the real
        // one, which must be read as a list of one, and "00" must give an empty list.
        EXPECT_EQ(
            old.statistics.counted,
            (last[0] == '0' && last[1] == '0' ? std::vector<uint64_t>{} : std::vector<uint64_t>{0x0123456789abcdefu}));
        // The list of identities differs by design, so it is made equal before the texts are
        // compared; what is left to differ is the figures.
        Statistics same = old.statistics;
        same.counted = s.counted;
        EXPECT_EQ(encodeStatistics(same), encodeStatistics(noLevels)) << "the same tables";
    }
    Statistics none;
    // 22 characters of heading and 8 of the counted line: an empty list leaves no space after the
    // word.
    EXPECT_EQ(encodeStatistics(none).substr(0, 30), "morlavia statistics 3\ncounted\n");
    EXPECT_EQ(decodeStatistics(encodeStatistics(none), false).verdict, FileVerdict::Good);
    std::string seventeen = "counted";
    // The <= makes it one identity more than is kept, the smallest list that has to be refused.
    for (size_t i = 0; i <= CountedKept; ++i)
        seventeen += " 0123456789abcdef";

    // The figures are checked against each other as well as for their form: 50 won of 40 played,
    // or a streak of 60 with 50 wins, can't come from real matches. A version must also match its
    // content, so this file headed as version 2 is refused for its levels, and headed as version 1
    // for its list of identities too.
    const BadFile cases[] = {
        {"more won than played", replaced(bytes, "2 simple 100 50", "2 simple 40 50"), FileVerdict::Damaged},
        {"a streak longer than the wins", replaced(bytes, "20 9 2\n2 complete", "20 60 2\n2 complete"),
         FileVerdict::Damaged},
        {"a figure too large", replaced(bytes, "2 simple 100", "2 simple 1000000000"), FileVerdict::Damaged},
        {"tables out of order", replaced(bytes, "2 simple", "3 simple"), FileVerdict::Damaged},
        {"a short identity", replaced(bytes, "0123456789abcdef", "123456789abcdef"), FileVerdict::Damaged},
        {"an identity that is no word", replaced(bytes, "0000000000000000 ", "0000000000000000  "),
         FileVerdict::Damaged},
        {"more identities than kept",
         replaced(bytes, "counted 0123456789abcdef 0000000000000000 fedcba9876543210", seventeen),
         FileVerdict::Damaged},
        {"version 1 with two identities", replaced(bytes, "statistics 3", "statistics 1"), FileVerdict::Damaged},
        {"version 2 with the levels", replaced(bytes, "statistics 3", "statistics 2"), FileVerdict::Damaged},
        {"version 0", replaced(bytes, "statistics 3", "statistics 0"), FileVerdict::Damaged},
        {"the levels out of order", replaced(bytes, "easy 200", "hard 200"), FileVerdict::Damaged},
        {"a level missing", bytes.substr(0, bytes.rfind("hard")), FileVerdict::Damaged},
        {"a level's streak longer than its wins",
         replaced(bytes, "easy 200 60 10 400 3000 2900 77 3 20 9", "easy 200 60 10 400 3000 2900 77 3 20 90"),
         FileVerdict::Damaged},
        {"capital digits", replaced(bytes, "abcdef", "ABCDEF"), FileVerdict::Damaged},
        {"a table missing", bytes.substr(0, bytes.rfind("4 complete")), FileVerdict::Damaged},
        {"a newer version", replaced(bytes, "statistics 3", "statistics 7"), FileVerdict::Newer},
        {"the options", Options, FileVerdict::Foreign},
    };
    for (const BadFile& c : cases)
        EXPECT_EQ(decodeStatistics(c.bytes, false).verdict, c.verdict) << c.what;
    // A table at the largest figure counts no more, so the file always reads back.
    countResult(s, MatchResult{1, 4, Complete, true, false, 1, 1, 1, 1, 1, 1});
    // Had the figure gone one past the limit, the next line's reading would refuse the file and
    // the player would lose all the statistics.
    EXPECT_EQ(s.tables[5].played, LargestFigure);
    EXPECT_EQ(decodeStatistics(encodeStatistics(s), false).verdict, FileVerdict::Good);
}

namespace {

// Writes under a fixed identity, 0x5eed, which expectSameMatch looks for after reading. An empty
// text is how encodeMatch declines a match, so it is reported here before the decoder sees it.
MatchRead roundTrip(const PlayedMatch& match, const PlayOptions& options = PlayOptions{})
{
    std::string bytes = encodeMatch(0x5eed, options, match.state, match.record);
    EXPECT_FALSE(bytes.empty());
    return decodeMatch(bytes, false);
}

// The match read back is the game and record it was written from.
void expectSameMatch(const PlayedMatch& match, const std::string& when)
{
    MatchRead read = roundTrip(match);
    // ASSERT leaves this helper only, not the test that called it; the caller has to look for a
    // failure itself if it wants to stop.
    ASSERT_EQ(read.verdict, FileVerdict::Good) << when << ": " << read.why;
    EXPECT_TRUE(sameGame(read.match.state, match.state)) << when << ":\n"
                                                         << describeGame(read.match.state) << "\nnot\n"
                                                         << describeGame(match.state);
    EXPECT_EQ(recordDifference(read.match.record, match.record), "") << when;
    EXPECT_EQ(read.match.id, 0x5eedu);
    // The callers come here with matches still being played, so a replay that ends the match has
    // gone too far.
    EXPECT_FALSE(read.match.ended) << when;
}

// Both the kind and the achievement must be equal. With the default of 0 this counts events that
// carry no achievement, as the steals are counted below.
int eventsOf(const MatchRecord& record, EventKind kind, int achievement = 0)
{
    int count = 0;
    for (const HandRecord& hand : record.hands)
        for (const GameEvent& event : hand.events)
            count += event.kind == kind && event.achievement == achievement ? 1 : 0;
    return count;
}

struct MatchCase {
    int players, rules, target;
    unsigned seed;
};
// Between them these have two, three and four players, both sets of rules and all three targets.
// The seeds are fixed, and the minimum counts asked for in the tests below depend on the play they
// give.
const MatchCase Matches[] = {{2, Simple, 21, 31}, {3, Complete, 21, 32}, {4, Simple, 31, 33}, {2, Complete, 11, 34}};

}  // namespace

// Read back wherever it was written: after every move of the player (before the others
// answer, as the program stores it) and wherever the rules stop for the player or after
// a new deal; mid-deal and just before each hand's end among them.
TEST(MatchFile, ReadBackAtEveryPointOfAMatchIsTheSameGameAndRecord)
{
    // These counters guard the test itself: without them it would still pass if the seeds stopped
    // producing the rare moments it is meant to cover.
    int stops = 0, kings = 0, steals = 0, lastMoves = 0;
    for (const MatchCase& c : Matches) {
        SCOPED_TRACE(std::to_string(c.players) + " players, seed " + std::to_string(c.seed));
        PlayedMatch match = startPlayedMatch(c.players, c.rules, c.target, c.seed);
        while (!match.over) {
            expectSameMatch(match, "the player to move");
            // No card left to deal and one in the player's hand: the coming move is the player's
            // last of this hand.
            bool lastOfHand = match.state.deck.nextCard >= DeckSize && handCardCount(match.state, 0) == 1;
            lastMoves += lastOfHand ? 1 : 0;
            // The callback sees the match between the player's move and the others' answers, a
            // point the loop can't reach from outside.
            playOneTurn(match, [&](const PlayedMatch& moved) { expectSameMatch(moved, "after the player's move"); });
            stops += 2;
            // One fault would otherwise be reported again at each later turn, with two whole games
            // described each time.
            if (::testing::Test::HasFailure())
                return;
        }
        kings += eventsOf(match.record, EventKind::Achievement, LastKingKept);
        steals += eventsOf(match.record, EventKind::Steal);
        // The loop has just played the match to its end, so the writer must return nothing
        // whatever the options.
        EXPECT_EQ(encodeMatch(1, PlayOptions{}, match.state, match.record), "") << "a decided match is not kept";
    }
    EXPECT_GT(stops, 200);
    EXPECT_GT(lastMoves, 4) << "stops just before a hand's end";
    EXPECT_GT(kings, 0) << "some touches told of a king kept";
    EXPECT_GT(steals, 0) << "some captures missed were stolen";
}

// Stopped, written, read back and played on with the same randomness: the same match to
// the same end as the one that never stopped.
TEST(MatchFile, AMatchReadBackPlaysOnToTheSameEnd)
{
    for (const MatchCase& c : Matches) {
        SCOPED_TRACE(std::to_string(c.players) + " players, seed " + std::to_string(c.seed));
        PlayedMatch whole = startPlayedMatch(c.players, c.rules, c.target, c.seed);
        // Whole copies, randomness included, taken while the match goes on; the original isn't
        // disturbed by them.
        std::vector<PlayedMatch> stops;
        int turn = 0;
        while (!whole.over) {
            bool midDeal = whole.record.hands.size() == 2 && handCardCount(whole.state, 0) == 2;
            bool beforeHandEnd = whole.state.deck.nextCard >= DeckSize && handCardCount(whole.state, 0) == 1;
            // The order of the conditions matters: turn goes up only when the player is to move
            // and neither special moment applies. So every 17th ordinary turn is kept, besides the
            // stops in the middle of a deal and before a hand's end.
            if (playerToMove(whole) && (midDeal || beforeHandEnd || ++turn % 17 == 0))
                stops.push_back(whole);
            playOneTurn(whole);
        }
        ASSERT_GT(stops.size(), 3u);
        for (const PlayedMatch& stop : stops) {
            MatchRead read = roundTrip(stop);
            ASSERT_EQ(read.verdict, FileVerdict::Good) << read.why;
            PlayedMatch resumed = stop;  // the same randomness from here on
            // Only the game and the record come from the file. The randomness is the stop's own,
            // so any difference at the end is due to what was read.
            resumed.state = read.match.state;
            resumed.record = read.match.record;
            playToTheEnd(resumed);
            EXPECT_EQ(recordDifference(resumed.record, whole.record), "");
            EXPECT_TRUE(sameGame(resumed.state, whole.state));
        }
    }
}

// A file that stops where a computer player's move has decided the match reads back as
// decided (the program never keeps one so, but another copy of the game might be cut
// there): such a match is counted, not offered.
TEST(MatchFile, MovesThatDecideTheMatchReadBackAsDecided)
{
    int decided = 0;
    // Which seeds end on a computer player's move isn't known beforehand, so they are tried in
    // turn until three have been found.
    for (unsigned seed = 1; seed < 30 && decided < 3; ++seed) {
        PlayedMatch match = startPlayedMatch(2, Simple, 11, seed);
        // Overwritten after each move of the player, so at the end it holds the file as it stood
        // after the last one. The decided match can't be written directly, as encodeMatch returns
        // nothing for it.
        std::string lastWritten;
        while (!match.over)
            playOneTurn(match, [&](const PlayedMatch& moved) {
                lastWritten = encodeMatch(3, PlayOptions{}, moved.state, moved.record);
            });
        std::string after;  // the others' moves after the player's last one
        // Starting afresh at each of the player's moves leaves only the moves that followed the
        // last one.
        for (const GameEvent& event : match.record.hands.back().events) {
            if (event.kind == EventKind::MovePlayed && event.player == 0)
                after.clear();
            // The longest token is a space, 11 characters of number, a colon, 8 hexadecimal digits
            // and the closing zero: 22 of the 24 bytes.
            char token[24];
            // A move is its hand slot and the table cards taken as bits, so " 1:5" plays slot 1
            // and takes table slots 0 and 2. A steal has only the cards; its format uses the first
            // argument and printf ignores the other.
            std::snprintf(token, sizeof token, event.kind == EventKind::Steal ? " s:%x" : " %d:%x",
                          event.kind == EventKind::Steal ? event.move.taken : unsigned(event.move.handSlot),
                          event.move.taken);
            if ((event.kind == EventKind::MovePlayed && event.player != 0) || event.kind == EventKind::Steal)
                after += token;
        }
        if (after.empty())
            continue;  // the player's own move decided it
        // Put in before the line feed that precedes "selected", the tokens continue the last line
        // of moves, as if the file had been written later.
        MatchRead read = decodeMatch(replaced(lastWritten, "\nselected", after + "\nselected"), false);
        ASSERT_EQ(read.verdict, FileVerdict::Good) << read.why;
        EXPECT_TRUE(read.match.ended);
        EXPECT_EQ(recordDifference(read.match.record, match.record), "");
        EXPECT_TRUE(sameGame(read.match.state, match.state));
        decided += 1;
    }
    // Without this the test would pass having checked nothing, if no seed gave such an ending.
    EXPECT_EQ(decided, 3);
}

namespace {

// A match of two players at its fifth move of the player, written out.
std::string writtenMatch(PlayedMatch& match)
{
    // The caller gets the match as well as its text. The fixed seed keeps the deal the same, and
    // the refusal cases are edits of this one text.
    match = startPlayedMatch(2, Simple, 21, 99);
    for (int turn = 0; turn < 5; ++turn)
        playOneTurn(match);
    // Identity 42 is written as 000000000000002a, the line that the "no identity" case takes out.
    return encodeMatch(42, PlayOptions{}, match.state, match.record);
}

// Gives the line of the hand counted from 0, without its line feeds. Searching with the line feed
// in front finds "hand" only at the start of a line. The hand must be in the file: npos + 1 wraps
// round to 0 and would give the file's first line instead.
std::string handLineOf(const std::string& bytes, int hand)
{
    size_t at = 0;
    for (int h = 0; h <= hand; ++h)
        at = bytes.find("\nhand ", at + 1);
    return bytes.substr(at + 1, bytes.find('\n', at + 1) - at - 1);
}

}  // namespace

TEST(MatchFile, AFileThatIsNoLegalMatchIsRefused)
{
    PlayedMatch match;
    std::string bytes = writtenMatch(match);
    // The unspoiled text has to be good first, or the refusals below would prove nothing.
    ASSERT_EQ(decodeMatch(bytes, false).verdict, FileVerdict::Good);
    std::string hand = handLineOf(bytes, 0);
    std::string moves = bytes.substr(bytes.find("\nmoves") + 1);
    moves = moves.substr(0, moves.find('\n'));
    // In a hand's line the opener is the single digit at index 5 and the cards begin at index 7,
    // separated by spaces.
    std::string firstCard = hand.substr(7, hand.find(' ', 7) - 7);
    std::string secondCard = hand.substr(hand.find(' ', 7) + 1);
    secondCard = secondCard.substr(0, secondCard.find(' '));
    int opener = hand[5] - '0';

    // Reading replays the moves by the rules, so a line of perfect form is still refused if the
    // move isn't legal. Cards run from 0 to 39, making 40 the first bad one, and a hand has slots
    // 0 to 2. Table cards are bits: 1fffff takes all of slots 0 to 20, and 200000 is slot 21, past
    // the table. The second card is replaced with its spaces around it, so that a 3 isn't found
    // inside a 13.
    const BadFile cases[] = {
        {"a card twice", replaced(bytes, hand, replaced(hand, " " + secondCard + " ", " " + firstCard + " ")),
         FileVerdict::Damaged},
        {"39 cards", replaced(bytes, hand, hand.substr(0, hand.rfind(' '))), FileVerdict::Damaged},
        {"a card past the deck", replaced(bytes, hand, replaced(hand, " " + secondCard + " ", " 40 ")),
         FileVerdict::Damaged},
        {"an opener past the players", replaced(bytes, "hand " + std::to_string(opener), "hand 2"),
         FileVerdict::Damaged},
        {"a move that takes nothing worth fifteen", replaced(bytes, moves, moves + " 0:1fffff"), FileVerdict::Damaged},
        {"a steal of the player's", replaced(bytes, moves, "moves s:3"), FileVerdict::Damaged},
        {"a king kept that is not", replaced(bytes, moves, moves + " k"), FileVerdict::Damaged},
        {"a hand slot past the hand", replaced(bytes, moves, moves + " 3:0"), FileVerdict::Damaged},
        {"a slot past the table", replaced(bytes, moves, moves + " 0:200000"), FileVerdict::Damaged},
        {"a second hand before the first ends", replaced(bytes, "selected", hand + "\nmoves\nselected"),
         FileVerdict::Damaged},
        {"an empty table card selected", replaced(bytes, "selected 0", "selected 100000"), FileVerdict::Damaged},
        {"options no title offers", replaced(bytes, "options 2 21 0", "options 5 21 0"), FileVerdict::Damaged},
        {"no identity", replaced(bytes, "id 000000000000002a\n", ""), FileVerdict::Damaged},
        {"no hand at all", bytes.substr(0, bytes.find("hand")) + "selected 0\n", FileVerdict::Damaged},
        {"the statistics", encodeStatistics(Statistics{}), FileVerdict::Foreign},
        {"a newer version", replaced(bytes, "match 1", "match 2"), FileVerdict::Newer},
    };
    for (const BadFile& c : cases) {
        MatchRead read = decodeMatch(c.bytes, false);
        EXPECT_EQ(read.verdict, c.verdict) << c.what;
        if (c.verdict == FileVerdict::Damaged) {
            EXPECT_FALSE(read.why.empty()) << c.what;
        }
    }
    EXPECT_EQ(decodeMatch(bytes, true).verdict, FileVerdict::Damaged) << "longer than a match file may be";
}

TEST(MatchFile, TheDealsAndMovesDecideTheGameAndAHandEndsOnlyWhenItsCardsArePlayed)
{
    // The whole first hand and a second just dealt, written; with the second hand's line
    // gone, the first hand's end finds no deck for the next.
    PlayedMatch match = startPlayedMatch(2, Simple, 31, 5);
    // Stops at the first turn that brings the second hand, so the file holds one hand played out
    // and the next deal.
    while (match.record.hands.size() < 2)
        playOneTurn(match);
    std::string bytes = encodeMatch(1, PlayOptions{}, match.state, match.record);
    MatchRead read = decodeMatch(bytes, false);
    ASSERT_EQ(read.verdict, FileVerdict::Good) << read.why;
    EXPECT_TRUE(sameGame(read.match.state, match.state));
    std::string second = handLineOf(bytes, 1);
    std::string noSecond = replaced(bytes, second + "\n", "");
    // The second hand's moves have to go with its deal, or they would be read as belonging to the
    // first; the cut also takes the "selected" line, which is put back.
    noSecond = noSecond.substr(0, noSecond.rfind("moves")) + "selected 0\n";
    int lastPlayer = -1;
    // Keeps the player of the latest move, so after the loop it names who played the hand's last
    // card.
    for (const GameEvent& event : match.record.hands[0].events)
        lastPlayer = event.kind == EventKind::MovePlayed ? event.player : lastPlayer;
    // The player's last card left the hand to end with the others' next turn: a file may
    // stop there. After a computer player's last card the hand ends at once, and the
    // next one is dealt: without it the file is no match.
    EXPECT_EQ(decodeMatch(noSecond, false).verdict, lastPlayer == 0 ? FileVerdict::Good : FileVerdict::Damaged)
        << "the last card of the hand was player " << lastPlayer << "'s";
    // The second hand's opener is the rules' to say, not the file's.
    int opener = second[5] - '0';
    // With two players, 1 - opener is the other one. The line is well formed and names a real
    // player, so only the rules can refuse it.
    std::string otherOpener = replaced(
        bytes, second, replaced(second, "hand " + std::to_string(opener), "hand " + std::to_string(1 - opener)));
    EXPECT_EQ(decodeMatch(otherOpener, false).verdict, FileVerdict::Damaged);
    // Another order of the second deck is another deal: read back as that deal.
    Words words;
    // Splits at single spaces. The last word ends at the text's size, since min turns npos into
    // that; at then goes one past it and the loop ends.
    for (size_t at = 0; at <= second.size();) {
        size_t end = std::min(second.find(' ', at), second.size());
        words.push_back(second.substr(at, end - at));
        at = end + 1;
    }
    // Words 0 and 1 are "hand" and the opener, so these are the deck's first two cards. Exchanging
    // them keeps all 40 cards, and the deal stays legal.
    std::swap(words[2], words[3]);
    std::string swapped = words[0];
    for (size_t i = 1; i < words.size(); ++i)
        swapped += " " + words[i];
    MatchRead otherDeal = decodeMatch(replaced(bytes, second, swapped), false);
    ASSERT_EQ(otherDeal.verdict, FileVerdict::Good) << otherDeal.why;
    // The cards of the deck come back in the file's order: the first is the second of the match
    // played, and the other way round.
    EXPECT_TRUE(sameCard(otherDeal.match.state.deck.cards[0], match.state.deck.cards[1]));
    EXPECT_TRUE(sameCard(otherDeal.match.state.deck.cards[1], match.state.deck.cards[0]));
}
