// Making the desktop's achievement profile, through the storage layer: each directory made
// (0700) in the one above it, held open, the files stored whole under the base directory's
// lock. Nothing above the data directory (nor the data directory itself) is ever made.
#include "app/saves/desktop_profile.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/language.h"
#include "storage/faults.h"
#include "storage/files.h"
#include "storage/safewrite.h"

namespace {

const char ConsoleProfile[] = "/mnt/sd/exp";
constexpr long long ProfileLockWaitMs = 2000;  // another copy making the profile at the same moment

std::string setting(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

const passwd* userEntry()
{
    return getpwuid(geteuid());
}

std::string loginName()
{
    const passwd* user = userEntry();
    return user && user->pw_name && user->pw_name[0] ? user->pw_name : "player";
}

// The login name as "exp.cfg" may hold it: one line, no control bytes.
std::string nameForConfig(const std::string& login)
{
    std::string name;
    for (char c : login)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)
            name += c;
    return name;
}

// The new profile's "exp.cfg": the desktop's language and the login name.
std::string configFor(const std::string& login)
{
    return std::string("lang=") + serviceLanguageName(languageOfEnvironment()) + "\nname=" + nameForConfig(login) +
           "\n";
}

// Opens the directory `name` inside `at`, making it (0700) where it is missing; one that
// another copy made at the same moment is opened. A link there is followed: the path is
// the place the user's settings name.
bool openOrMakeBelow(const Directory& at, const std::string& name, Directory& next, std::string& problem)
{
    std::string path = pathIn(at, name);
    if (!openDirectory(path, next) && next.error == ENOENT) {
        bool made = storageStepAllowed("mkdir", path) && mkdirat(at.fd, name.c_str(), 0700) == 0;
        if (!made && errno != EEXIST) {
            problem = "cannot make " + path + ": " + std::strerror(errno);
            return false;
        }
        openDirectory(path, next);
    }
    if (next.fd < 0) {
        problem = "cannot open " + next.path + ": " + std::strerror(next.error);
        return false;
    }
    return true;
}

// Opens the profile's base "morlavia/exp" inside the data directory, making the two where
// missing; the data directory itself, and everything above it, must be there already.
bool openOrMakeBase(const std::string& data, Directory& out, std::string& problem)
{
    Directory at;
    if (!openDirectory(data, at)) {
        problem = "cannot open " + at.path + ": " + std::strerror(at.error);
        return false;
    }
    for (const char* name : {"morlavia", "exp"}) {
        Directory next;
        bool opened = openOrMakeBelow(at, name, next, problem);
        closeDirectory(at);
        if (!opened)
            return false;
        at = next;
    }
    out = at;
    return true;
}

// Makes the user's directory with its "exp.cfg", then "activeexp"; the base directory's
// lock keeps two copies of the game starting at once from making two profiles.
bool makeProfile(const Directory& base, std::string& problem)
{
    int error = 0;
    PatientStores patient(ProfileLockWaitMs);  // before the main loop: another copy's lock is waited for
    if (!lockDirectory(base, error)) {
        problem = lockProblem(error);
        return false;
    }
    bool made = false;
    if (entryKind(base, "activeexp") == EntryKind::Missing) {
        std::string login = loginName(), user = profileUserName(login);
        Directory userDirectory;
        if (!openOrMakeDirectoryAt(base, user, userDirectory))
            problem = "cannot make " + userDirectory.path + ": " + std::strerror(userDirectory.error);
        else if (entryKind(userDirectory, "exp.cfg") == EntryKind::Missing &&
                 !storeFile(userDirectory, "exp.cfg", configFor(login)))
            problem = "cannot store " + pathIn(userDirectory, "exp.cfg");
        else if (!storeFile(base, "activeexp", user + "\n"))
            problem = "cannot store " + pathIn(base, "activeexp");
        else
            made = true;
        closeDirectory(userDirectory);
    }
    unlockDirectory(base);
    if (made)
        std::fprintf(stderr, "morlavia: made an achievement profile in %s\n", base.path.c_str());
    return problem.empty();
}

}  // namespace

std::string desktopDataHome()
{
    std::string data = setting("XDG_DATA_HOME");
    if (data.empty() || data[0] != '/') {
        std::string home = setting("HOME");
        if (home.empty() || home[0] != '/') {
            const passwd* user = userEntry();
            home = user && user->pw_dir ? user->pw_dir : "";
        }
        if (home.empty() || home[0] != '/')
            return "";
        data = home + "/.local/share";
    }
    while (data.size() > 1 && data.back() == '/')
        data.pop_back();
    return data;
}

std::string desktopProfileBase()
{
    std::string data = desktopDataHome();
    return data.empty() ? "" : data + "/morlavia/exp";
}

std::string profileUserName(const std::string& login)
{
    std::string name;
    for (char c : login) {
        bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '_' || c == '-';
        name += kept ? c : '_';
    }
    if (name.empty() || name == "." || name == "..")
        return "player";
    return name;
}

std::string useDesktopProfile(bool handheld, const std::string& named)
{
    struct stat card;
    if (!named.empty())
        return named;
    if (handheld || (stat(ConsoleProfile, &card) == 0 && S_ISDIR(card.st_mode)))
        return "";
    std::string data = desktopDataHome(), path = desktopProfileBase(), problem;
    if (path.empty()) {
        std::fprintf(stderr, "morlavia: no home directory to keep an achievement profile in; none is used\n");
        return "";
    }
    Directory base;
    if (!openOrMakeBase(data, base, problem) || !makeProfile(base, problem)) {
        std::fprintf(stderr, "morlavia: cannot make the achievement profile in %s: %s; none is used\n", path.c_str(),
                     problem.c_str());
        closeDirectory(base);
        return "";
    }
    closeDirectory(base);
    return path;
}
