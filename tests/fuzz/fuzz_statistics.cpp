// Fuzzes the reading of the game's "statistics": a file read as good is exactly the file
// the game writes for the figures it holds (an earlier version's reads back the same once
// written again), and those agree with one another; counting one more match keeps them
// readable; a file longer than its cap is damaged.
#include "app/saves/statistics.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string all = bytesOf(data, size);
    const bool cut = all.size() > StatisticsFileCap;
    const std::string bytes = all.substr(0, StatisticsFileCap);
    const StatisticsRead read = decodeStatistics(bytes, cut);
    FUZZ_CHECK(!cut || read.verdict == FileVerdict::Damaged);
    if (read.verdict != FileVerdict::Good)
        return 0;
    const std::string written = encodeStatistics(read.statistics);
    const bool current = bytes.compare(0, headerLine("statistics", StatisticsVersion).size(),
                                       headerLine("statistics", StatisticsVersion)) == 0;
    FUZZ_CHECK(!current || written == bytes);
    FUZZ_CHECK(encodeStatistics(decodeStatistics(written, false).statistics) == written);
    Statistics more = read.statistics;
    const int players = 2 + (size % 3), rules = (size / 3) % 2;
    const uint64_t match = read.statistics.counted.empty() ? size : read.statistics.counted.front() + 1;
    countResult(more, MatchResult{match, players, rules, size % 2 == 0, size % 5 == 0, LargestFigure, 3, 2, 1, 1, 1});
    FUZZ_CHECK(decodeStatistics(encodeStatistics(more), false).verdict == FileVerdict::Good);
    return 0;
}
