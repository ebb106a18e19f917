// Fuzzes the parsing of the user's "exp.cfg": whatever the lines, the settings stay
// bounded texts without zero bytes or trailing blanks; a file cut short by the reader's
// cap gives what its whole lines give.
#include "fuzz_support.h"

namespace {

void checkSetting(int has, const std::string& value)
{
    if (!has) {
        FUZZ_CHECK(value.empty());
        return;
    }
    FUZZ_CHECK(value.size() <= MaxLineBytes - 5);
    FUZZ_CHECK(!hasZeroByte(value));
    FUZZ_CHECK(value.empty() || static_cast<unsigned char>(value.back()) > 0x20);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes = bytesOf(data, size);
    const UserSettings whole = parseUserConfig(bytes, 0);
    checkSetting(whole.hasLanguage, whole.language);
    checkSetting(whole.hasName, whole.name);

    const UserSettings cut = parseUserConfig(bytes, 1);
    const size_t lastLineFeed = bytes.rfind('\n');
    const UserSettings lines =
        parseUserConfig(lastLineFeed == std::string::npos ? std::string() : bytes.substr(0, lastLineFeed + 1), 0);
    FUZZ_CHECK(cut.hasLanguage == lines.hasLanguage && cut.language == lines.language);
    FUZZ_CHECK(cut.hasName == lines.hasName && cut.name == lines.name);
    return 0;
}
