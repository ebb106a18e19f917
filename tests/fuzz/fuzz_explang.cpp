// Fuzzes the reader of "exp.lang": the game's language is the first line, at most 1023
// bytes, ending at a zero byte.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzReset();
    writeInput("exp.lang", data, size);
    FUZZ_CHECK(readGameLanguage() == 1);
    const std::string& language = expState().gameLanguage;
    FUZZ_CHECK(language.size() <= MaxLineBytes);
    FUZZ_CHECK(!hasZeroByte(language));
    FUZZ_CHECK(language.find('\n') == std::string::npos);
    FUZZ_CHECK(std::string(reinterpret_cast<const char*>(data), size).compare(0, language.size(), language) == 0);
    return 0;
}
