// Fuzzes the parsing of "exp.summary": exactly the whole counters the file holds are
// taken, the rest keep their values; encoding them gives those bytes again.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes = bytesOf(data, size).substr(0, SummaryFileCap);
    ExpSummary s{-7, -7, -7, -7, -7};
    parseSummary(bytes, s);
    const int32_t counters[5] = {s.unlockedCount, s.itemCount, s.unlockedPoints, s.itemPoints, s.signInCount};
    for (size_t i = 0; i < 5; ++i)
        FUZZ_CHECK(counters[i] == (4 * (i + 1) <= size ? getInt32(data + 4 * i) : -7));
    const std::string encoded = encodeSummary(s);
    FUZZ_CHECK(encoded.size() == SummaryBytes);
    const size_t whole = bytes.size() - bytes.size() % 4;
    FUZZ_CHECK(encoded.compare(0, whole, bytes, 0, whole) == 0);
    return 0;
}
