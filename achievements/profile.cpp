// The profile files, read at sign-in and never written: "activeexp" names the active
// user's directory, that directory's "exp.cfg" holds the user's language and name.
//
// "activeexp": only the first line counts (up to the first line feed, at most 1023 bytes,
// nothing trimmed, so a carriage return stays in the name). It must name one directory
// directly inside the base directory: not empty, ".", "..", nor holding a "/".
// "exp.cfg": lines "key=value". The separator is the first "=" from the line's second
// byte on; the key is compared exactly; trailing bytes 0x20 and below leave the value.
// Keys "lang" and "name"; others are ignored; a line over 1023 bytes ends the reading,
// and so does the end of the first 16 KiB (a line cut there is not applied).
#include "achievements/internal/files.h"
#include "achievements/internal/service.h"

namespace {

struct ConfigLine {
    std::string key;
    std::string value;
};

std::string trimTrailingBlanks(const std::string& text) {
    size_t end = text.size();
    while (end > 0 && static_cast<unsigned char>(text[end - 1]) <= 0x20)
        --end;
    return text.substr(0, end);
}

// Splits a line at its separator; 0 when the line has none.
int splitConfigLine(const std::string& line, ConfigLine& out) {
    const size_t separator = line.find('=', 1);
    if (separator == std::string::npos)
        return 0;
    out.key = line.substr(0, separator);
    out.value = trimTrailingBlanks(line.substr(separator + 1));
    return 1;
}

void takeSetting(const ConfigLine& setting, UserSettings& settings) {
    if (setting.key == "lang") {
        settings.hasLanguage = 1;
        settings.language = setting.value;
    } else if (setting.key == "name") {
        settings.hasName = 1;
        settings.name = setting.value;
    }
}

} // namespace

const char* userDirectoryNameProblem(const std::string& name) {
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

// When "activeexp" cannot be read, no user is active: 0, and sign-in stops there. A name
// that leaves the base directory, or a user directory that is a link or a file, is
// refused with one line on stderr.
int readActiveUser() {
    ExpState& state = expState();
    const std::string path = state.baseDir + "activeexp";
    std::string bytes;
    int cut = 0;
    if (!readCapped(path, FirstLineFileCap, bytes, cut))
        return 0;
    const std::string name = firstLine(bytes, MaxLineBytes);
    if (const char* problem = userDirectoryNameProblem(name)) {
        reportProfileProblem(path, problem);
        return 0;
    }
    const std::string userDir = state.baseDir + name + "/";
    const PathKind kind = pathKind(userDir);
    if (kind == PathKind::Link || kind == PathKind::Other) {
        reportProfileProblem(userDir, "the user directory is a link or a file, not a directory");
        return 0;
    }
    state.userDir = userDir;
    return 1;
}

UserSettings parseUserConfig(const std::string& bytes, int cut) {
    UserSettings settings;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find('\n', start);
        if (end == std::string::npos && cut)
            break; // the line goes on past what was read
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

int readUserConfig() {
    ExpState& state = expState();
    std::string bytes;
    int cut = 0;
    if (!readCapped(state.userDir + "exp.cfg", ConfigFileCap, bytes, cut))
        return 0;
    const UserSettings settings = parseUserConfig(bytes, cut);
    if (settings.hasLanguage)
        expSetLanguage(settings.language.c_str());
    if (settings.hasName)
        state.userName = settings.name;
    return 1;
}
