// Fuzzes the reader of the user's "exp.cfg": whatever the lines, the settings stay
// bounded texts without zero bytes or trailing blanks, and the loaded language follows.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzReset();
    writeInput("exp.cfg", data, size);
    FUZZ_CHECK(readUserConfig() == 1);
    const ExpState& state = expState();
    FUZZ_CHECK(state.userName.size() <= MaxLineBytes - 5);
    FUZZ_CHECK(state.language.size() <= MaxLineBytes - 5);
    FUZZ_CHECK(!hasZeroByte(state.userName) && !hasZeroByte(state.language));
    FUZZ_CHECK(state.userName.empty() || static_cast<unsigned char>(state.userName.back()) > 0x20);
    FUZZ_CHECK(state.language.empty() || static_cast<unsigned char>(state.language.back()) > 0x20);
    FUZZ_CHECK(state.loadedLanguage == state.language);
    return 0;
}
