// Splitting the game's own text files into lines and words, and their first line.
#include "app/saves/textfile.h"

namespace {

// Cuts a file's bytes into lines of words and judges by the first line whether the file is this
// game's, of the wanted kind and of a readable version. readTextFile passes the first line to
// headerVerdict and keeps the others for the caller, who reads single words with numberWord and
// identityWord. Both accept just one spelling of a value, so what is read and written again keeps
// its form.
constexpr const char* Program = "morlavia";

bool printableWordByte(char c)
{
    // Bytes from 0x80 up fail whether char is signed (they are negative) or unsigned (they exceed
    // 0x7f). Tabs and carriage returns fail too, so a file with CR LF line ends is refused.
    return c > ' ' && c < 0x7f;
}

TextFile damaged(const std::string& why)
{
    TextFile file;
    file.verdict = FileVerdict::Damaged;
    file.why = why;
    return file;
}

// Splits one line (its line feed taken off) into words; false when it is not words
// parted by single spaces.
bool splitWords(const std::string& line, Words& words)
{
    words.clear();
    size_t start = 0;
    for (;;) {
        size_t end = line.find(' ', start);
        std::string word = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // An empty word means an empty line, a space at either end or two in a row: "a  b" yields
        // "a", then "".
        if (word.empty())
            return false;
        for (char c : word)
            if (!printableWordByte(c))
                return false;
        words.push_back(word);
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

FileVerdict headerVerdict(const Words& header, const char* kind, int version, int oldest, int& found, std::string& why)
{
    // Comes before the version check, so another program's file is called Foreign and not Damaged.
    if (header.size() < 2 || header[0] != Program || header[1] != kind)
        return FileVerdict::Foreign;
    int64_t number = 0;
    if (header.size() != 3 || !numberWord(header[2], 999999, number)) {
        why = "its first line is not \"morlavia " + std::string(kind) + " VERSION\"";
        return FileVerdict::Damaged;
    }
    // The limit of 999999 makes the cast to int lossless. With version 3 and oldest 1, a 4 is
    // Newer and a 0 is Damaged.
    found = static_cast<int>(number);
    if (found > version)
        return FileVerdict::Newer;
    if (found < oldest) {
        why = "version " + header[2] + " was never written";
        return FileVerdict::Damaged;
    }
    return FileVerdict::Good;
}

}  // namespace

std::string headerLine(const char* kind, int version)
{
    return std::string(Program) + " " + kind + " " + std::to_string(version) + "\n";
}

TextFile readTextFile(const std::string& bytes, bool cut, const char* kind, int version)
{
    // With oldest equal to version, only the current version is accepted.
    return readTextFile(bytes, cut, kind, version, version);
}

TextFile readTextFile(const std::string& bytes, bool cut, const char* kind, int version, int oldest)
{
    if (cut)
        return damaged("it is larger than this game ever writes it");
    if (bytes.empty())
        return damaged("it is empty");
    // This also guarantees that the loop below finds a line feed for every line, so end is never
    // npos.
    if (bytes.back() != '\n')
        return damaged("its last line is cut short");
    TextFile file;
    size_t start = 0;
    int number = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        Words words;
        number += 1;
        if (!splitWords(bytes.substr(start, end - start), words)) {
            // a first line that is no words of ours and names no file of ours is another
            // program's file
            std::string ours = std::string(Program) + " " + kind + " ";
            // "hello  world" is Foreign, but "morlavia statistics  3" begins as ours and is
            // Damaged.
            if (number == 1 && bytes.compare(0, ours.size(), ours) != 0)
                return TextFile{FileVerdict::Foreign, "", {}, 0};
            return damaged("line " + std::to_string(number) + " is not words parted by single spaces");
        }
        if (number == 1) {
            std::string why;
            FileVerdict verdict = headerVerdict(words, kind, version, oldest, file.version, why);
            // Returns before the later lines are split, so a newer version may lay them out
            // differently and still be reported as Newer.
            if (verdict != FileVerdict::Good)
                return TextFile{verdict, why, {}, 0};
        } else {
            file.lines.push_back(words);
        }
        start = end + 1;
    }
    file.verdict = FileVerdict::Good;
    return file;
}

bool numberWord(const std::string& word, int64_t largest, int64_t& value)
{
    // Eighteen digits stay below the int64_t limit, so the sum cannot overflow. "0" passes and
    // "042" does not.
    if (word.empty() || word.size() > 18 || (word.size() > 1 && word[0] == '0'))
        return false;
    int64_t number = 0;
    for (char c : word) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
    }
    if (number > largest)
        return false;
    value = number;
    return true;
}

bool identityWord(const std::string& word, uint64_t& value)
{
    if (word.size() != 16)
        return false;
    uint64_t number = 0;
    for (char c : word) {
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0)
            return false;
        // Sixteen digits of four bits fill the 64 bits exactly; capitals were refused above.
        number = number << 4 | static_cast<uint64_t>(digit);
    }
    value = number;
    return true;
}

std::string identityText(uint64_t value)
{
    static const char digits[] = "0123456789abcdef";
    std::string text(16, '0');
    // Fills from the right, lowest four bits first: 0x2f puts 'f' at 15 and '2' at 14, and the
    // rest stay '0'.
    for (int i = 15; i >= 0; --i, value >>= 4)
        text[static_cast<size_t>(i)] = digits[value & 15];
    return text;
}

std::string verdictProblem(FileVerdict verdict, const std::string& why)
{
    switch (verdict) {
    case FileVerdict::Good:
        return "";
    case FileVerdict::Damaged:
        return "it is damaged (" + why + ")";
    case FileVerdict::Foreign:
        return "it is not a file this game wrote";
    case FileVerdict::Newer:
        return "it is from a newer version of the game";
    }
    return "";
}
