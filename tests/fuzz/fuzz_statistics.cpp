// Fuzzes the reading of the game's "statistics": a file read as good is exactly the file
// the game writes for the figures it holds, and those agree with one another; counting one
// more match keeps them readable; a file longer than its cap is damaged.
#include "app/statistics.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string all = bytesOf(data, size);
    const bool cut = all.size() > StatisticsFileCap;
    const std::string bytes = all.substr(0, StatisticsFileCap);
    const StatisticsRead read = decodeStatistics(bytes, cut);
    FUZZ_CHECK(!cut || read.verdict == FileVerdict::Damaged);
    if (read.verdict != FileVerdict::Good)
        return 0;
    FUZZ_CHECK(encodeStatistics(read.statistics) == bytes);
    Statistics more = read.statistics;
    const int players = 2 + (size % 3), rules = (size / 3) % 2;
    countResult(more, MatchResult{read.statistics.counted + 1, players, rules, size % 2 == 0, size % 5 == 0,
                                  LargestFigure, 3, 2, 1, 1, 1});
    FUZZ_CHECK(decodeStatistics(encodeStatistics(more), false).verdict == FileVerdict::Good);
    return 0;
}
