// The profile files, read at sign-in and never written: "activeexp" names the active
// user's directory, that directory's "exp.cfg" holds the user's language and name.
//
// "activeexp": only the first line counts (up to the first line feed, at most 1023 bytes,
// nothing trimmed, so a carriage return stays in the name).
// "exp.cfg": lines "key=value". The separator is the first "=" from the line's second
// byte on; the key is compared exactly; trailing bytes 0x20 and below leave the value.
// Keys "lang" and "name"; others are ignored; a line over 1023 bytes ends the reading.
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

void applyConfigLine(const ConfigLine& setting) {
    if (setting.key == "lang")
        expSetLanguage(setting.value.c_str());
    else if (setting.key == "name")
        expState().userName = setting.value;
}

} // namespace

// When "activeexp" cannot be opened, no user is active: 0, and sign-in stops there.
int readActiveUser() {
    ExpState& state = expState();
    std::string line;
    if (!readFirstLine(state.baseDir + "activeexp", line))
        return 0;
    state.userDir = state.baseDir + line + "/";
    return 1;
}

int readUserConfig() {
    FILE* file = std::fopen((expState().userDir + "exp.cfg").c_str(), "rb");
    if (file == nullptr)
        return 0;
    std::string line;
    int tooLong = 0;
    while (readLine(file, line, MaxLineBytes, tooLong) && !tooLong) {
        ConfigLine setting;
        if (splitConfigLine(untilZero(line), setting))
            applyConfigLine(setting);
    }
    std::fclose(file);
    return 1;
}
