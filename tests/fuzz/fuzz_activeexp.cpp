// Fuzzes the reading of "activeexp": the name is the first line (at most 1023 bytes, cut
// at a zero byte), and only a name of one directory directly inside the base is accepted.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes = bytesOf(data, size);
    const std::string name = firstLine(bytes.substr(0, FirstLineFileCap), MaxLineBytes);
    FUZZ_CHECK(name.size() <= MaxLineBytes);
    FUZZ_CHECK(!hasZeroByte(name) && name.find('\n') == std::string::npos);
    FUZZ_CHECK(bytes.compare(0, name.size(), name) == 0);
    if (userDirectoryNameProblem(name) == nullptr) {
        FUZZ_CHECK(!name.empty() && name != "." && name != "..");
        FUZZ_CHECK(name.find('/') == std::string::npos);
        FUZZ_CHECK(name.size() <= MaxDirectoryNameBytes);
    }
    return 0;
}
