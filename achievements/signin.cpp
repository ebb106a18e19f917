// Sign-in: binds the service to the active user and one game, creates the game's
// directory on its first run, clears what a killed run left half done, counts the sign-in
// and loads what earlier runs stored.
#include "achievements/internal/files.h"
#include "achievements/internal/service.h"

namespace {

// The game directory must be a real directory directly inside the user's: a key holding
// a "/", or a link or file where the directory belongs, stops the sign-in with one line on
// stderr. A missing directory is made (with its "saves"); when that fails the stores that
// follow fail and say so.
int prepareGameDirectory() {
    const ExpState& state = expState();
    const std::string name = state.authorKey + "_" + state.titleKey;
    if (name.find('/') != std::string::npos || name.size() > MaxDirectoryNameBytes) {
        reportProfileProblem(state.userDir + name, "the game's name makes no single directory name");
        return 0;
    }
    if (pathKind(state.gameDir) == PathKind::Missing && makeDirectory(state.gameDir))
        makeDirectory(state.savesDir);
    const PathKind kind = pathKind(state.gameDir);
    if (kind == PathKind::Link || kind == PathKind::Other) {
        reportProfileProblem(state.gameDir, "the game directory is a link or a file, not a directory");
        return 0;
    }
    return 1;
}

// Reads the summary and the records; the records are the truth for the item counters.
// 1 when "exp.dat" was read.
int readCountersAndRecords() {
    ExpState& state = expState();
    readSummary();
    const int hasRecords = readItems();
    countRecords(state.items, state.summary);
    addToCounter(state.summary.signInCount, 1);
    writeSummary();
    return hasRecords;
}

} // namespace

int expSignIn(const char* author, const char* title) {
    ExpState& state = expState();
    state.notifier = nullptr;
    if (author == nullptr || title == nullptr)
        return 0;
    state.author = author;
    state.title = title;
    state.authorKey = makeKey(author);
    if (state.authorKey.empty())
        return 0;
    state.titleKey = makeKey(title);
    if (state.titleKey.empty())
        return 0;
    if (!readActiveUser() || !readUserConfig())
        return 0;
    state.gameDir = state.userDir + state.authorKey + "_" + state.titleKey + "/";
    state.savesDir = state.gameDir + "saves/";
    if (!prepareGameDirectory())
        return 0;
    removeLeftoverTemporaries(state.gameDir);
    writeTitleFile();
    readAndTidyGameLanguage();
    const int hasRecords = readCountersAndRecords();
    state.signedIn = 1;
    if (!hasRecords)
        return 1;
    if (!loadDescriptions())
        expSetLanguage(state.gameLanguage.c_str());
    return 2;
}
