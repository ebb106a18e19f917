// The profile files, read at sign-in and never written: "activeexp" names the active
// user's directory, that directory's "exp.cfg" holds the user's language and name.
//
// Both are read through the base and user directories held open since sign-in began, as
// regular files only, never through a link.
// "activeexp": only the first line counts (up to the first line feed, at most 1023
// bytes, nothing trimmed, so a carriage return stays in the name). It must name one directory
// directly inside the base directory: not empty, ".", "..", nor holding a "/".
// "exp.cfg": lines "key=value". The separator is the first "=" from the line's second
// byte on; the key is compared exactly; trailing bytes 0x20 and below leave the value.
// Keys "lang" and "name"; others are ignored; a line over 1023 bytes ends the reading,
// and so does the end of the first 16 KiB (a line cut there is not applied).
#include "achievements/internal/files.h"
#include "achievements/internal/service.h"

#include <cerrno>
#include <cstring>

namespace {

struct ConfigLine {
    std::string key;
    std::string value;
};

std::string trimTrailingBlanks(const std::string& text)
{
    size_t end = text.size();
    while (end > 0 && static_cast<unsigned char>(text[end - 1]) <= 0x20)
        --end;
    return text.substr(0, end);
}

// Splits a line at its separator; 0 when the line has none.
int splitConfigLine(const std::string& line, ConfigLine& out)
{
    const size_t separator = line.find('=', 1);
    if (separator == std::string::npos)
        return 0;
    out.key = line.substr(0, separator);
    out.value = trimTrailingBlanks(line.substr(separator + 1));
    return 1;
}

void takeSetting(const ConfigLine& setting, UserSettings& settings)
{
    if (setting.key == "lang") {
        settings.hasLanguage = 1;
        settings.language = setting.value;
    } else if (setting.key == "name") {
        settings.hasName = 1;
        settings.name = setting.value;
    }
}

}  // namespace

const char* userDirectoryNameProblem(const std::string& name)
{
    if (name.empty())
        return "names no user directory (the first line is empty)";
    if (name == "." || name == "..")
        return "names no user directory inside the base directory";
    if (name.find('/') != std::string::npos)
        return "names a path, not one user directory inside the base directory";
    if (name.size() > MaxDirectoryNameBytes)
        return "names a user directory longer than a directory name can be";
    return nullptr;
}

int openBaseDirectory()
{
    ExpState& state = expState();
    if (state.baseDirectory.fd >= 0)
        return 1;
    if (openDirectory(state.baseDir, state.baseDirectory))
        return 1;
    if (state.baseDirectory.error != ENOENT)  // no card, no profile: nothing to say
        reportProfileProblem(state.baseDir, std::strerror(state.baseDirectory.error));
    return 0;
}

// When "activeexp" does not exist, no user is active: 0, and sign-in stops there. When it
// exists but cannot be read, or its name leaves the base directory, one line says so.
int readActiveUser()
{
    ExpState& state = expState();
    if (!openBaseDirectory())
        return 0;
    const std::string path = state.baseDir + "activeexp";
    const FileRead read = readRegularFile(state.baseDirectory, "activeexp", FirstLineFileCap, Links::NotFollowed);
    if (read.status != ReadStatus::Read) {
        if (read.status != ReadStatus::Missing)
            reportProfileProblem(path, "cannot be read: " + readProblem(read) + "; no profile is used");
        return 0;
    }
    const std::string name = firstLine(read.bytes, MaxLineBytes);
    if (const char* problem = userDirectoryNameProblem(name)) {
        reportProfileProblem(path, problem);
        return 0;
    }
    state.userDir = state.baseDir + name + "/";
    return 1;
}

// The user directory named by "activeexp", opened directly inside the base directory,
// never through a link.
int openUserDirectory()
{
    ExpState& state = expState();
    const size_t nameBytes = state.userDir.size() - state.baseDir.size() - 1;
    const std::string name = state.userDir.substr(state.baseDir.size(), nameBytes);
    if (openDirectoryAt(state.baseDirectory, name, state.userDirectory))
        return 1;
    const int error = state.userDirectory.error;
    if (error == ENOENT)
        reportProfileProblem(state.userDir, "the user directory named in activeexp does not exist; no profile is used");
    else if (error == ELOOP || error == ENOTDIR)
        reportProfileProblem(state.userDir, "the user directory is a link or a file, not a directory");
    else
        reportProfileProblem(state.userDir, std::string("cannot open the user directory: ") + std::strerror(error));
    return 0;
}

UserSettings parseUserConfig(const std::string& bytes, int cut)
{
    UserSettings settings;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find('\n', start);
        if (end == std::string::npos && cut)
            break;  // the line goes on past what was read
        const size_t length = (end == std::string::npos ? bytes.size() : end) - start;
        if (length > MaxLineBytes)
            break;
        ConfigLine setting;
        if (splitConfigLine(untilZero(bytes.substr(start, length)), setting))
            takeSetting(setting, settings);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return settings;
}

// Any "exp.cfg" that cannot be read, missing or not, ends the sign-in with one line.
int readUserConfig()
{
    ExpState& state = expState();
    const FileRead read = readRegularFile(state.userDirectory, "exp.cfg", ConfigFileCap, Links::NotFollowed);
    if (read.status != ReadStatus::Read) {
        const std::string why = read.status == ReadStatus::Missing ? "the user directory has no exp.cfg"
                                                                   : "cannot be read: " + readProblem(read);
        reportProfileProblem(state.userDir + "exp.cfg", why + "; no profile is used");
        return 0;
    }
    const UserSettings settings = parseUserConfig(read.bytes, read.cut);
    state.profileLanguage = settings.hasLanguage ? settings.language : "";
    if (settings.hasLanguage)
        expSetLanguage(settings.language.c_str());
    if (settings.hasName)
        state.userName = settings.name;
    return 1;
}
