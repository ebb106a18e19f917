// The game's own files (the options, the statistics, the unfinished match) are small text
// files of one shape: lines of words, each word printable ASCII, words parted by one space,
// every line ended by a line feed; the first line names the file's kind and the version of
// its format, "morlavia KIND VERSION". Reading is strict: anything this game does not write
// makes the file damaged, a first line of another kind makes it foreign, and a higher
// version makes it a newer game's. No SDL, no files: bytes in, words out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a reader made of a file's bytes.
enum class FileVerdict {
    Good,  // every line as this game writes it
    Damaged,  // cut short, too long, or a line this game never writes
    Foreign,  // not a file of this kind (another program's, or another kind's)
    Newer,  // a file of this kind from a newer version of the game
};

using Words = std::vector<std::string>;

struct TextFile {
    FileVerdict verdict = FileVerdict::Damaged;
    std::string why;  // Damaged: what is wrong, as a few words
    std::vector<Words> lines;  // Good: the words of every line after the first
    int version = 0;  // Good: the version of its format
};

// The first line of a file of `kind` in format `version`, with its line feed.
std::string headerLine(const char* kind, int version);
// Splits `bytes` (`cut`: the file went on past them) into lines of words and checks the
// first line against `kind` and `version`; with `oldest`, any version from `oldest` to
// `version` is read (TextFile::version says which).
TextFile readTextFile(const std::string& bytes, bool cut, const char* kind, int version);
TextFile readTextFile(const std::string& bytes, bool cut, const char* kind, int version, int oldest);
// A number word: decimal digits without sign or leading zero, at most `largest` (which
// is below 10^18). False, `value` untouched, for anything else.
bool numberWord(const std::string& word, int64_t largest, int64_t& value);
// An identity word: exactly 16 small hexadecimal digits.
bool identityWord(const std::string& word, uint64_t& value);
std::string identityText(uint64_t value);
// What a verdict means, for the line on stderr: "it is damaged (WHY)", "it is not ...".
std::string verdictProblem(FileVerdict verdict, const std::string& why);
