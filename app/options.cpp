// The title's options between runs: from and to the game's settings, and the "options"
// file's lines.
#include "app/options.h"

namespace {

struct OptionLine {
    const char* name;
    int PlayOptions::*field;
    int values[3];  // the option's values; -1 where it has fewer
};

// This one table drives checking, writing and reading. Its order is the order of the file's lines,
// and "motion" must stay last, because AlwaysWritten leaves out the final entry.
const OptionLine OptionLines[] = {
    {"players", &PlayOptions::players, {2, 3, 4}},
    {"target", &PlayOptions::target, {11, 21, 31}},
    {"rules", &PlayOptions::rules, {Simple, Complete, -1}},
    {"speed", &PlayOptions::speed, {0, 1, 2}},
    {"level", &PlayOptions::level, {0, 1, 2}},
    {"motion", &PlayOptions::motion, {0, 1, -1}},  // written only when off
};
constexpr size_t OptionCount = sizeof OptionLines / sizeof OptionLines[0];
constexpr size_t AlwaysWritten = OptionCount - 1;

bool isValueOf(const OptionLine& line, int64_t value)
{
    // The test for allowed >= 0 keeps the -1 filler from making -1 a valid value.
    for (int allowed : line.values)
        if (allowed >= 0 && allowed == value)
            return true;
    return false;
}

} // namespace

PlayOptions optionsOf(const GameSettings& settings, const PlayOptions& others)
{
    // Starting from `others` keeps what the game's settings are not asked for here, the speed and
    // the motion.
    PlayOptions options = others;
    options.players = settings.playerCount;
    options.target = settings.targetScore;
    options.rules = settings.rules;
    options.level = settings.level;
    return options;
}

void applyOptions(const PlayOptions& options, GameSettings& settings)
{
    settings.playerCount = options.players;
    settings.targetScore = options.target;
    // The target's place among its choices: 11 gives 0, 21 gives 1, 31 gives 2. It holds only for
    // targets that validOptions accepts.
    settings.targetChoice = (options.target - 11) / 10;
    settings.rules = options.rules;
    settings.level = options.level;
}

bool validOptions(const PlayOptions& options)
{
    for (const OptionLine& line : OptionLines)
        if (!isValueOf(line, options.*line.field))
            return false;
    return true;
}

std::string encodeOptions(const PlayOptions& options)
{
    std::string bytes = headerLine("options", OptionsVersion);
    size_t lines = options.motion == 1 ? AlwaysWritten : OptionCount;
    for (size_t i = 0; i < lines; ++i)
        bytes += std::string(OptionLines[i].name) + " " + std::to_string(options.*OptionLines[i].field) + "\n";
    return bytes;
}

OptionsRead decodeOptions(const std::string& bytes, bool cut)
{
    OptionsRead read;
    TextFile file = readTextFile(bytes, cut, "options", OptionsVersion);
    read.verdict = file.verdict;
    read.why = file.why;
    if (file.verdict != FileVerdict::Good)
        return read;
    // Counts as damaged until every line has passed, so each early return below already carries
    // the right verdict.
    read.verdict = FileVerdict::Damaged;
    // Five lines are a file without "motion", which then keeps the value a new OptionsRead starts
    // with; six include it.
    if (file.lines.size() != OptionCount && file.lines.size() != AlwaysWritten) {
        read.why = "it holds " + std::to_string(file.lines.size()) + " options, not " + std::to_string(AlwaysWritten) +
                   " or " + std::to_string(OptionCount);
        return read;
    }
    for (size_t i = 0; i < file.lines.size(); ++i) {
        const OptionLine& line = OptionLines[i];
        const Words& words = file.lines[i];
        int64_t value = 0;
        // Lines are matched by position, so the right options in another order are refused.
        if (words.size() != 2 || words[0] != line.name || !numberWord(words[1], 99, value) || !isValueOf(line, value)) {
            read.why = "line " + std::to_string(i + 2) + " is not \"" + line.name + "\" and one of its values";
            return read;
        }
        // Options read before a bad line stay filled in, so the verdict must be looked at before
        // them.
        read.options.*line.field = static_cast<int>(value);
    }
    read.verdict = FileVerdict::Good;
    return read;
}
