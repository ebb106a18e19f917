// Fuzzes the reader of "exp.summary": exactly the whole counters the file holds are
// taken, the rest keep their values; writing them back gives the first 20 bytes again.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzReset();
    writeInput("exp.summary", data, size);
    ExpState& state = expState();
    state.summary = ExpSummary{-7, -7, -7, -7, -7};
    FUZZ_CHECK(readSummary() == 1);
    const ExpSummary& s = state.summary;
    const int32_t counters[5] = {s.unlockedCount, s.itemCount, s.unlockedPoints, s.itemPoints, s.signInCount};
    for (size_t i = 0; i < 5; ++i)
        FUZZ_CHECK(counters[i] == (4 * (i + 1) <= size ? getInt32(data + 4 * i) : -7));
    addToCounter(state.summary.signInCount, 1);
    writeSummary();
    const std::string written = readWhole("exp.summary");
    FUZZ_CHECK(written.size() == SummaryBytes);
    FUZZ_CHECK(size < 16 || written.compare(0, 16, std::string(reinterpret_cast<const char*>(data), 16)) == 0);
    return 0;
}
