// Sign-in: binds the service to the active user and one game, creates the game's
// directory on its first run, counts the sign-in and loads what earlier runs stored.
#include "achievements/internal/service.h"

#include <sys/stat.h>

namespace {

// Directories are created readable and writable by all, less the process's umask.
constexpr mode_t NewDirectoryMode = 0777;

void makeGameDirectories() {
    const ExpState& state = expState();
    struct stat status;
    if (stat(state.gameDir.c_str(), &status) == 0)
        return;
    mkdir(state.gameDir.c_str(), NewDirectoryMode);
    mkdir(state.savesDir.c_str(), NewDirectoryMode);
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
    makeGameDirectories();
    writeTitleFile();
    readGameLanguage();
    readSummary();
    addToCounter(state.summary.signInCount, 1);
    writeSummary();
    state.signedIn = 1;
    if (!readItems())
        return 1;
    if (!loadDescriptions())
        expSetLanguage(state.gameLanguage.c_str());
    return 2;
}
