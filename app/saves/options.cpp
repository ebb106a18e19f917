// The title's options between runs: from and to the game's settings, and the "options"
// file's lines.
#include "app/saves/options.h"

namespace {

struct OptionLine {
    const char* name;
    int PlayOptions::*field;
    int values[3];  // the option's values; -1 where it has fewer
    const char* words[3] = {};  // the words that stand for the values, where not numbers
};

// The five every file holds, then those written only when they are not as a new player
// has them: each with the values it may then hold.
const OptionLine OptionLines[] = {
    {"players", &PlayOptions::players, {2, 3, 4}},
    {"target", &PlayOptions::target, {11, 21, 31}},
    {"rules", &PlayOptions::rules, {Simple, Complete, -1}},
    {"speed", &PlayOptions::speed, {0, 1, 2}},
    {"level", &PlayOptions::level, {0, 1, 2}},
    {"motion", &PlayOptions::motion, {0, -1, -1}},  // written only when off
    {"coach", &PlayOptions::coach, {0, 1, -1}},  // written only once set
    {"language", &PlayOptions::language, {0, 1, -1}, {"es", "en", nullptr}},  // only once chosen
};
constexpr size_t OptionCount = sizeof OptionLines / sizeof OptionLines[0];
constexpr size_t AlwaysWritten = 5;

// Whether an option is written: every one of the five, the others unless as a new
// player has them.
bool written(const PlayOptions& options, size_t line)
{
    const PlayOptions fresh;
    return line < AlwaysWritten || options.*OptionLines[line].field != fresh.*OptionLines[line].field;
}

// The value's word on the option's line.
std::string valueWord(const OptionLine& line, int value)
{
    for (size_t i = 0; i < 3; ++i)
        if (line.words[i] && line.values[i] == value)
            return line.words[i];
    return std::to_string(value);
}

// Reads the value's word of a line: a number, or one of the line's words.
bool readValue(const OptionLine& line, const std::string& word, int64_t& value)
{
    if (!line.words[0])
        return numberWord(word, 99, value);
    for (size_t i = 0; i < 3; ++i)
        if (line.words[i] && word == line.words[i]) {
            value = line.values[i];
            return true;
        }
    return false;
}

bool isValueOf(const OptionLine& line, int64_t value)
{
    for (int allowed : line.values)
        if (allowed >= 0 && allowed == value)
            return true;
    return false;
}

}  // namespace

PlayOptions optionsOf(const GameSettings& settings, const PlayOptions& others)
{
    PlayOptions options = others;
    options.players = settings.playerCount;
    options.target = settings.targetScore;
    options.rules = settings.rules;
    options.level = settings.level;
    return options;  // with the motion, the coach and the language of others
}

void applyOptions(const PlayOptions& options, GameSettings& settings)
{
    settings.playerCount = options.players;
    settings.targetScore = options.target;
    settings.targetChoice = (options.target - 11) / 10;
    settings.rules = options.rules;
    settings.level = options.level;
}

bool validOptions(const PlayOptions& options)
{
    const PlayOptions fresh;
    for (const OptionLine& line : OptionLines)
        if (!isValueOf(line, options.*line.field) && options.*line.field != fresh.*line.field)
            return false;
    return true;
}

std::string encodeOptions(const PlayOptions& options)
{
    std::string bytes = headerLine("options", OptionsVersion);
    for (size_t i = 0; i < OptionCount; ++i)
        if (written(options, i))
            bytes += std::string(OptionLines[i].name) + " " + valueWord(OptionLines[i], options.*OptionLines[i].field) +
                     "\n";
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
    read.verdict = FileVerdict::Damaged;
    if (file.lines.size() < AlwaysWritten || file.lines.size() > OptionCount) {
        read.why = "it holds " + std::to_string(file.lines.size()) + " options, not " + std::to_string(AlwaysWritten) +
                   " to " + std::to_string(OptionCount);
        return read;
    }
    // The five in their order, then each further one at most once, in its order.
    size_t option = 0;
    for (size_t i = 0; i < file.lines.size(); ++i, ++option) {
        const Words& words = file.lines[i];
        while (option >= AlwaysWritten && option < OptionCount && !words.empty() &&
               words[0] != OptionLines[option].name)
            option += 1;
        int64_t value = 0;
        if (option >= OptionCount || words.size() != 2 || words[0] != OptionLines[option].name ||
            !readValue(OptionLines[option], words[1], value) || !isValueOf(OptionLines[option], value)) {
            const char* name = option < OptionCount ? OptionLines[option].name : "an option";
            read.why = "line " + std::to_string(i + 2) + " is not \"" + name + "\" and one of its values";
            return read;
        }
        read.options.*OptionLines[option].field = static_cast<int>(value);
    }
    read.verdict = FileVerdict::Good;
    return read;
}
