// Finding the pictures and the font wherever the program was started from.
#include "app/resources.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// The search builds an ordered list of candidates from the working directory and the program's own
// location, then moves the process into the first one holding both subdirectories. Relative paths
// opened afterwards resolve against that directory. Building the list only handles strings; the
// disk is touched when a candidate is probed or entered.
bool isDirectory(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The directory of the running program ("" when the system does not tell).
std::string programDirectory()
{
    char path[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the returned length.
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return "";
    std::string program(path, static_cast<size_t>(length));
    size_t slash = program.rfind('/');
    // A slash at index 0 is kept: "/usr/bin/x" gives "/usr/bin", but "/x" gives "/" rather than an
    // empty string.
    return slash == std::string::npos ? "" : program.substr(0, slash == 0 ? 1 : slash);
}

std::string workingDirectory()
{
    char path[PATH_MAX];
    return getcwd(path, sizeof path) ? path : ".";
}

// directory joined with a relative path, each leading "../" taking one directory off.
std::string joined(std::string directory, std::string relative)
{
    // "/usr/bin" with "../share/x" becomes "/usr/share/x". A lone "/bin" is not stripped, so there
    // the result is "/bin/../share/x", left for the system to resolve.
    while (relative.compare(0, 3, "../") == 0 && directory.rfind('/') != std::string::npos &&
           directory.rfind('/') > 0) {
        directory.erase(directory.rfind('/'));
        relative.erase(0, 3);
    }
    return directory + "/" + relative;
}

void add(std::vector<std::string>& directories, const std::string& directory)
{
    // Paths are compared as text, and the earlier place in the order wins.
    for (const std::string& known : directories)
        if (known == directory)
            return;
    directories.push_back(directory);
}

}  // namespace

std::vector<std::string> resourceDirectories(const std::string& workingDirectory, const std::string& programDirectory)
{
    std::vector<std::string> directories{workingDirectory};
    if (!programDirectory.empty()) {
        add(directories, programDirectory + "/resources");  // the build tree
        add(directories,
            joined(programDirectory, MORLAVIA_DATA_FROM_BINARY));  // <prefix>/bin -> <prefix>/share/morlavia
    }
    add(directories, MORLAVIA_INSTALLED_DATA);  // where this build installs them
    return directories;
}

bool holdsResources(const std::string& directory)
{
    return isDirectory(directory + "/bmps") && isDirectory(directory + "/data");
}

bool enterResourceDirectory()
{
    std::vector<std::string> tried = resourceDirectories(workingDirectory(), programDirectory());
    for (const std::string& directory : tried) {
        if (!holdsResources(directory))
            continue;
        // The front entry is where the process already stands, so it needs no chdir. A chdir that
        // fails ends the search without trying later candidates.
        if (directory == tried.front() || chdir(directory.c_str()) == 0)
            return true;
        std::fprintf(stderr, "morlavia: cannot enter %s: %s\n", directory.c_str(), std::strerror(errno));
        return false;
    }
    std::string list;
    for (const std::string& directory : tried)
        list += (list.empty() ? "" : ", ") + directory;
    std::fprintf(stderr, "morlavia: cannot find the game's pictures and font (bmps/ and data/) in %s\n", list.c_str());
    return false;
}
