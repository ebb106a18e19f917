// Sign-in: binds the service to the active user and one game, opens the base, user and
// game directories for the run (making the game's on its first run), clears what a killed
// run left half done, counts the sign-in and loads what earlier runs stored.
#include "achievements/internal/files.h"
#include "achievements/internal/service.h"

#include <cerrno>
#include <cstring>

namespace {

// The game directory must be a real directory directly inside the user's: a key holding
// a "/", or a link or file where the directory belongs, stops the sign-in with one line on
// stderr. A missing directory is made (0700, with its "saves"); one that another copy of
// the game made at the same moment is simply opened. When it cannot be made or opened,
// one line says why; sign-in goes on, and every store says that it failed.
int openGameDirectory()
{
    ExpState& state = expState();
    const std::string name = state.authorKey + "_" + state.titleKey;
    if (name.find('/') != std::string::npos || name.size() > MaxDirectoryNameBytes) {
        reportProfileProblem(state.userDir + name, "the game's name makes no single directory name");
        return 0;
    }
    Directory& game = state.gameDirectory;
    const bool missing = entryKind(state.userDirectory, name) == EntryKind::Missing;
    if (openOrMakeDirectoryAt(state.userDirectory, name, game)) {
        if (missing) {
            Directory saves;
            openOrMakeDirectoryAt(game, "saves", saves);
            closeDirectory(saves);
        }
        return 1;
    }
    if (game.error == ELOOP || game.error == ENOTDIR) {
        reportProfileProblem(state.gameDir, "the game directory is a link or a file, not a directory");
        return 0;
    }
    const char* doing = missing ? "cannot make the game directory: " : "cannot open the game directory: ";
    reportProfileProblem(state.gameDir, doing + std::string(std::strerror(game.error)));
    return 1;
}

// Counts this sign-in and brings the records and counters together with the card's.
// 1 when "exp.dat" exists, read or not (an unreadable one is not taken for none).
int countSignInAndLoad()
{
    ExpState& state = expState();
    addToCounter(state.summary.signInCount, 1);
    state.pendingSignIns += 1;
    const ReadStatus records = syncProgress();
    return state.gameDirectory.fd >= 0 && records != ReadStatus::Missing;
}

}  // namespace

int expSignIn(const char* author, const char* title)
{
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
    if (!readActiveUser() || !openUserDirectory() || !readUserConfig())
        return 0;
    state.gameDir = state.userDir + state.authorKey + "_" + state.titleKey + "/";
    state.savesDir = state.gameDir + "saves/";
    if (!openGameDirectory())
        return 0;
    removeLeftoverTemporaries(state.gameDirectory);
    writeTitleFile();
    readAndTidyGameLanguage();
    const int hasRecords = countSignInAndLoad();
    state.signedIn = 1;
    if (!hasRecords)
        return 1;
    if (!loadDescriptions())
        expSetLanguage(state.gameLanguage.c_str());
    return 2;
}
