// The two text files that describe a game rather than the player's progress.
//
// "exp.title": "title=" + title and "author=" + author, each ended by "\r\n". Sign-in
// rewrites it whenever it is not exactly that (missing, empty, cut short, edited), so a
// store that was cut off mends itself. It is never read for anything else. Texts of any
// length are written whole.
// "exp.lang": the bytes of the game's own language, nothing else (no line end). When it
// is read, its first line counts (at most 1023 bytes, nothing trimmed).
#include "achievements/internal/files.h"
#include "achievements/internal/service.h"

namespace {

// Reads "exp.lang" into gameLanguage; `untidy` is set when the file holds more than that.
int readGameLanguageFile(int& untidy) {
    ExpState& state = expState();
    std::string bytes;
    int cut = 0;
    untidy = 0;
    if (!readCapped(state.gameDir + "exp.lang", FirstLineFileCap, bytes, cut))
        return 0;
    state.gameLanguage = firstLine(bytes, MaxLineBytes);
    untidy = cut || bytes != state.gameLanguage;
    return 1;
}

} // namespace

std::string titleFileContent(const std::string& title, const std::string& author) {
    return "title=" + title + "\r\n" + "author=" + author + "\r\n";
}

void writeTitleFile() {
    const ExpState& state = expState();
    const std::string path = state.gameDir + "exp.title";
    const std::string content = titleFileContent(state.title, state.author);
    std::string bytes;
    int cut = 0;
    if (readCapped(path, content.size(), bytes, cut) && !cut && bytes == content)
        return;
    storeFile(path, content);
}

int readGameLanguage() {
    int untidy = 0;
    return readGameLanguageFile(untidy);
}

void readAndTidyGameLanguage() {
    int untidy = 0;
    if (readGameLanguageFile(untidy) && untidy && !expState().gameLanguage.empty())
        writeGameLanguage();
}

void writeGameLanguage() {
    const ExpState& state = expState();
    storeFile(state.gameDir + "exp.lang", state.gameLanguage);
}
