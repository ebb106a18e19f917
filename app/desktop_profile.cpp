// Making the desktop's achievement profile, through the storage layer: each directory made
// in the one above it, held open, the files stored whole under the base directory's lock.
#include "app/desktop_profile.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "storage/files.h"
#include "storage/safewrite.h"

namespace {

const char ConsoleProfile[] = "/mnt/sd/exp";

std::string setting(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The entry lives in storage the C library owns and a later lookup may overwrite, so use it at
// once; it is null when the user has none.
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
    // Bytes from 0x80 up are kept, so UTF-8 letters stay whole; the cast keeps them from comparing
    // as negative where char is signed.
    for (char c : login)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)
            name += c;
    return name;
}

// Opens (making where missing) each directory of the absolute path `path` in turn.
bool openOrMake(const std::string& path, Directory& out, std::string& problem)
{
    Directory at;
    if (!openDirectory("/", at)) {
        problem = std::strerror(at.error);
        return false;
    }
    size_t start = 1;
    // Takes one component at a time: for "/a//b" start goes 1, 3, 4 and the names are "a", "" and
    // "b". Empty names are skipped, so doubled or trailing slashes change nothing.
    while (start < path.size()) {
        size_t end = path.find('/', start);
        std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? path.size() : end + 1;
        if (name.empty() || name == ".")
            continue;
        Directory next;
        // The path is the place the user's settings name: links along it are followed.
        if (!openDirectory(pathIn(at, name), next) && next.error == ENOENT) {
            // EEXIST is no failure here: another process may have made the directory since the
            // open above. The second open decides, and its error is the one reported.
            if (!makeDirectoryAt(at, name) && errno != EEXIST) {
                problem = "cannot make " + pathIn(at, name) + ": " + std::strerror(errno);
                closeDirectory(at);
                return false;
            }
            openDirectory(pathIn(at, name), next);
        }
        closeDirectory(at);
        if (next.fd < 0) {
            problem = "cannot open " + next.path + ": " + std::strerror(next.error);
            return false;
        }
        // The open descriptor passes to `at`; clearing next.fd leaves it one owner, closed by the
        // next round or by the caller.
        at = next;
        next.fd = -1;
    }
    out = at;
    return true;
}

// Makes the user's directory with its "exp.cfg", then "activeexp"; the base directory's
// lock keeps two copies of the game starting at once from making two profiles.
bool makeProfile(const Directory& base, std::string& problem)
{
    int error = 0;
    if (!lockDirectory(base, error)) {
        problem = lockProblem(error);
        return false;
    }
    bool made = false;
    // Looked for only once the lock is held, so a copy that gets the lock later finds what the
    // first one made. When the entry exists nothing is touched, problem stays empty and the result
    // is true.
    if (entryKind(base, "activeexp") == EntryKind::Missing) {
        std::string login = loginName(), user = profileUserName(login);
        Directory userDirectory;
        // The chain stops at the first step that fails. "activeexp" is stored last, so an earlier
        // failure leaves it missing and the next start tries again, accepting a directory already
        // there and keeping an existing "exp.cfg".
        if (!makeDirectoryAt(base, user) && errno != EEXIST)
            problem = "cannot make " + pathIn(base, user) + ": " + std::strerror(errno);
        else if (!openDirectoryAt(base, user, userDirectory))
            problem = "cannot open " + userDirectory.path + ": " + std::strerror(userDirectory.error);
        else if (entryKind(userDirectory, "exp.cfg") == EntryKind::Missing &&
                 !storeFile(userDirectory, "exp.cfg", "lang=Spanish\nname=" + nameForConfig(login) + "\n"))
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

} // namespace

std::string desktopProfileBase()
{
    std::string data = setting("XDG_DATA_HOME");
    // Relative values are passed over because openOrMake walks from the root. XDG_DATA_HOME is
    // tried first, then HOME, then the password entry's directory; with none absolute the result
    // is empty and no profile is made.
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
    // "/data/" ends as "/data/morlavia/exp". A lone "/" is left as it is, and openOrMake skips the
    // doubled slash that follows from it.
    while (data.size() > 1 && data.back() == '/')
        data.pop_back();
    return data + "/morlavia/exp";
}

std::string profileUserName(const std::string& login)
{
    std::string name;
    for (char c : login) {
        bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '_' || c == '-';
        // Works byte by byte, so the two bytes of a UTF-8 "é" give two underscores: "josé" becomes
        // "jos__". A slash is replaced too, which keeps the result a single directory name.
        name += kept ? c : '_';
    }
    // "." and ".." pass the filter above but would name the base directory itself or its parent.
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
    std::string path = desktopProfileBase(), problem;
    if (path.empty()) {
        std::fprintf(stderr, "morlavia: no home directory to keep an achievement profile in; none is used\n");
        return "";
    }
    Directory base;
    if (!openOrMake(path, base, problem) || !makeProfile(base, problem)) {
        std::fprintf(stderr, "morlavia: cannot make the achievement profile in %s: %s; none is used\n",
                     path.c_str(), problem.c_str());
        closeDirectory(base);
        return "";
    }
    closeDirectory(base);
    return path;
}
