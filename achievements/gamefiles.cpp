// The two text files that describe a game rather than the player's progress.
//
// "exp.title": "title=" + title and "author=" + author, each ended by "\r\n", written
// once when missing and never read. Texts of any length are written whole.
// "exp.lang": the bytes of the game's own language, nothing else (no line end). When it
// is read, its first line counts (at most 1023 bytes, nothing trimmed).
#include "achievements/internal/files.h"
#include "achievements/internal/service.h"

#include <sys/stat.h>

void writeTitleFile() {
    const ExpState& state = expState();
    const std::string path = state.gameDir + "exp.title";
    struct stat status;
    if (stat(path.c_str(), &status) == 0)
        return;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return;
    const std::string content = "title=" + state.title + "\r\n" + "author=" + state.author + "\r\n";
    std::fwrite(content.data(), 1, content.size(), file);
    std::fclose(file);
}

int readGameLanguage() {
    ExpState& state = expState();
    std::string line;
    if (!readFirstLine(state.gameDir + "exp.lang", line))
        return 0;
    state.gameLanguage = line;
    return 1;
}

void writeGameLanguage() {
    const ExpState& state = expState();
    FILE* file = std::fopen((state.gameDir + "exp.lang").c_str(), "wb");
    if (file == nullptr)
        return;
    std::fwrite(state.gameLanguage.data(), 1, state.gameLanguage.size(), file);
    std::fclose(file);
}
