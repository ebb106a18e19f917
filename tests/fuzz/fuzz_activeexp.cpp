// Fuzzes the reader of "activeexp": the user directory is the base directory, the first
// line (at most 1023 bytes, cut at a zero byte) and "/".
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzReset();
    writeInput("activeexp", data, size);
    FUZZ_CHECK(readActiveUser() == 1);
    const std::string& userDir = expState().userDir;
    const std::string& base = expState().baseDir;
    FUZZ_CHECK(userDir.compare(0, base.size(), base) == 0);
    FUZZ_CHECK(userDir.size() <= base.size() + MaxLineBytes + 1);
    FUZZ_CHECK(userDir.back() == '/');
    FUZZ_CHECK(!hasZeroByte(userDir));
    const std::string line(reinterpret_cast<const char*>(data), size);
    FUZZ_CHECK(line.compare(0, userDir.size() - base.size() - 1, userDir, base.size(), userDir.size() - base.size() - 1) == 0);
    return 0;
}
