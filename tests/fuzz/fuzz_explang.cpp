// Fuzzes the reading of "exp.lang": the game's language is the first line, at most 1023
// bytes, ending at a zero byte; written back it is exactly those bytes.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes = bytesOf(data, size);
    const std::string language = firstLine(bytes.substr(0, FirstLineFileCap), MaxLineBytes);
    FUZZ_CHECK(language.size() <= MaxLineBytes);
    FUZZ_CHECK(!hasZeroByte(language));
    FUZZ_CHECK(language.find('\n') == std::string::npos);
    FUZZ_CHECK(bytes.compare(0, language.size(), language) == 0);
    FUZZ_CHECK(firstLine(language, MaxLineBytes) == language);  // the rewritten file reads back the same
    return 0;
}
