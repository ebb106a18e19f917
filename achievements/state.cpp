// The service's state record, the base directory, the name keys of a game directory,
// the queries about the profile, and the game's saves directory.
#include "achievements/internal/files.h"
#include "achievements/internal/service.h"
#include "achievements/saves.h"

#include <cerrno>
#include <cstdlib>

namespace {

// Read once, at the first use of the state.
const std::string& startupBaseDir()
{
    // The environment is read on the first call alone. expResetState comes back to this same
    // value, so a change to the variable during the run has no effect.
    static const std::string dir = baseDirFrom(std::getenv("MORLAVIA_EXP_DIR"));
    return dir;
}

ExpState freshState()
{
    ExpState state;
    state.baseDir = startupBaseDir();
    return state;
}

void closeDirectories(ExpState& state)
{
    closeDirectory(state.baseDirectory);
    closeDirectory(state.userDirectory);
    closeDirectory(state.gameDirectory);
}

}  // namespace

// The result ends in "/", since other paths are made by appending names to it: "/a" gives "/a/",
// and "/a/" stays as it is. Null and empty both give the default, which also keeps back() below
// from being called on an empty string.
std::string baseDirFrom(const char* configured)
{
    if (configured == nullptr || configured[0] == '\0')
        return "/mnt/sd/exp/";
    std::string dir = configured;
    if (dir.back() != '/')
        dir += '/';
    return dir;
}

ExpState& expState()
{
    static ExpState state = freshState();
    return state;
}

void expResetState()
{
    // The directories are closed while the old record still holds them; the assignment on the next
    // line overwrites it.
    closeDirectories(expState());
    expState() = freshState();
    forgetReports();
}

void expSetBaseDir(const std::string& dir)
{
    // The directory held open belongs to the old path, so it is closed before the path changes.
    // The path is stored as given; expUseBaseDirectory is the way in that adds the final "/".
    closeDirectory(expState().baseDirectory);
    expState().baseDir = dir;
}

void expUseBaseDirectory(const char* base)
{
    expSetBaseDir(baseDirFrom(base));
}

// Sets neither signedIn nor savesDir, so expOpenSavesDirectory still answers 0 after this call
// alone.
void expUseDirectories(const std::string& userDir, const std::string& gameDir)
{
    ExpState& state = expState();
    state.userDir = userDir;
    state.gameDir = gameDir;
    openDirectory(userDir, state.userDirectory);
    openDirectory(gameDir, state.gameDirectory);
}

std::string stripBlanks(const std::string& text)
{
    std::string kept;
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and accented
    // letters would be dropped along with the blanks.
    for (char c : text)
        if (static_cast<unsigned char>(c) > 0x20)
            kept += c;
    return kept;
}

std::string lowerAscii(const std::string& text)
{
    std::string lowered = text;
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 0x20);
    return lowered;
}

// "My Game" becomes "mygame". Text of blanks alone gives an empty key, which expSignIn refuses.
// The text must not be null, because a std::string is built from it.
std::string makeKey(const char* text)
{
    return lowerAscii(stripBlanks(text));
}

const char* expLanguage()
{
    return expState().language.c_str();
}

const char* expProfileLanguage()
{
    return expState().profileLanguage.c_str();
}

const char* expUserName()
{
    return expState().userName.c_str();
}

const char* expSavesDir()
{
    const ExpState& state = expState();
    return state.savesDir.empty() ? nullptr : state.savesDir.c_str();
}

int expOpenSavesDirectory(Directory& saves)
{
    const ExpState& state = expState();
    if (!state.signedIn) {
        closeDirectory(saves);
        saves.error = ENOENT;
        return 0;
    }
    // A game directory made before "saves" was (or whose "saves" was removed) gets it now.
    return openOrMakeDirectoryAt(state.gameDirectory, "saves", saves);
}
