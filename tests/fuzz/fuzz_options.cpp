// Fuzzes the reading of the game's "options": a file read as good is exactly the file the
// game writes for the options it holds, and those are options the title offers; a file
// longer than its cap is damaged, whatever its first bytes.
#include "app/saves/options.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string all = bytesOf(data, size);
    const bool cut = all.size() > OptionsFileCap;
    const std::string bytes = all.substr(0, OptionsFileCap);
    const OptionsRead read = decodeOptions(bytes, cut);
    FUZZ_CHECK(!cut || read.verdict == FileVerdict::Damaged);
    if (read.verdict == FileVerdict::Good) {
        FUZZ_CHECK(validOptions(read.options));
        FUZZ_CHECK(encodeOptions(read.options) == bytes);
    }
    FUZZ_CHECK((read.verdict == FileVerdict::Damaged) == !read.why.empty());
    return 0;
}
