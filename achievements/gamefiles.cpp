// The two text files that describe a game rather than the player's progress.
//
// "exp.title": "title=" + title and "author=" + author, each ended by "\r\n". Written once:
// a present file is left byte for byte as it is, whatever it holds (a later sign-in with a
// differently spelled title or author that gives the same keys leaves it too). Only what
// a store cut off by a crash could leave is written again: a missing or empty file, or
// one that is not two whole lines each ended by "\r\n". Texts of any length are written
// whole; it is never read for anything else.
// "exp.lang": the bytes of the game's own language, nothing else (no line end), at most
// MaxLanguageBytes of them. When it is read, its first line counts (nothing trimmed); a
// first line longer than a language may be is damaged: kept aside and replaced by the
// next registration of a description, as when there is no file. A language that long is
// not stored either.
#include "achievements/internal/files.h"
#include "achievements/internal/service.h"

namespace {

FileRead readGameFile(const std::string& name, size_t cap)
{
    return readRegularFile(expState().gameDirectory, name, cap, Links::NotFollowed);
}

// Reads "exp.lang" into gameLanguage; `untidy` is set when the file holds more than that.
// A file that exists but cannot be read is said once and never replaced in this run.
int readGameLanguageFile(int& untidy)
{
    ExpState& state = expState();
    untidy = 0;
    if (state.gameDirectory.fd < 0)
        return 0;
    const FileRead read = readGameFile("exp.lang", FirstLineFileCap);
    if (read.status != ReadStatus::Read) {
        readableOrMissing(state.gameDirectory, "exp.lang", read);
        return 0;
    }
    const std::string language = firstLine(read.bytes, MaxLineBytes);
    if (language.size() > MaxLanguageBytes) {
        keepDamaged(state.gameDirectory, "exp.lang", "its language is longer than a language may be");
        return 0;
    }
    state.gameLanguage = language;
    untidy = read.cut || read.bytes != state.gameLanguage;
    return 1;
}

}  // namespace

std::string titleFileContent(const std::string& title, const std::string& author)
{
    return "title=" + title + "\r\n" + "author=" + author + "\r\n";
}

// Two whole lines, each ended by "\r\n", and nothing after them.
bool twoWholeLines(const std::string& bytes)
{
    size_t lines = 0;
    for (size_t at = 0; at < bytes.size(); ++at)
        if (bytes[at] == '\n') {
            if (at == 0 || bytes[at - 1] != '\r')
                return false;
            ++lines;
        }
    return lines == 2 && bytes.back() == '\n';
}

void writeTitleFile()
{
    const ExpState& state = expState();
    const std::string content = titleFileContent(state.title, state.author);
    if (state.gameDirectory.fd < 0) {
        storeFile(state.gameDirectory, "exp.title", content);  // says why it cannot
        return;
    }
    const FileRead read = readGameFile("exp.title", TitleFileCap);
    // A file longer than any this game writes was not cut short by a crash: left too.
    if (read.status == ReadStatus::Read && (read.cut || twoWholeLines(read.bytes)))
        return;
    if (readableOrMissing(state.gameDirectory, "exp.title", read))
        storeFile(state.gameDirectory, "exp.title", content);
}

int readGameLanguage()
{
    int untidy = 0;
    return readGameLanguageFile(untidy);
}

void readAndTidyGameLanguage()
{
    int untidy = 0;
    if (readGameLanguageFile(untidy) && untidy && !expState().gameLanguage.empty())
        writeGameLanguage();
}

// Only a file that was read or does not exist is replaced. Before a sign-in formed the
// game directory there is nowhere to store it.
void writeGameLanguage()
{
    const ExpState& state = expState();
    if (state.gameDir.empty())
        return;
    if (state.gameLanguage.size() > MaxLanguageBytes) {
        const std::string path = pathIn(state.gameDirectory, "exp.lang");
        reportFailure(path, "cannot store " + path + ": the game's language is longer than a language may be");
        return;
    }
    if (state.gameDirectory.fd < 0) {
        storeFile(state.gameDirectory, "exp.lang", state.gameLanguage);  // says why it cannot
        return;
    }
    if (readableOrMissing(state.gameDirectory, "exp.lang", readGameFile("exp.lang", FirstLineFileCap)))
        storeFile(state.gameDirectory, "exp.lang", state.gameLanguage);
}
