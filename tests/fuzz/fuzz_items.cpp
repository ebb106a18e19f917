// Fuzzes the parsing of "exp.dat": one record per whole 16 bytes, written back the same;
// counters set from the records at sign-in keep agreeing with them through registration
// and unlocking, whatever the records hold.
#include "fuzz_support.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > ItemFileCap)
        return 0; // such a file is not read at all
    const std::string bytes = bytesOf(data, size);
    const std::vector<ItemRecord> records = parseItems(bytes);
    FUZZ_CHECK(records.size() == size / ItemRecordBytes);
    FUZZ_CHECK(encodeItems(records) == bytes.substr(0, records.size() * ItemRecordBytes));

    expResetState();
    ExpState& state = expState();
    state.items = records;
    countRecords(state.items, state.summary);
    const unsigned number = size > 0 ? data[0] % 60 : 1;
    addItem(number, size > 1 ? static_cast<int8_t>(data[1]) * 10 : 10, 0);
    for (size_t i = 0; i < state.items.size() && i < 4; ++i)
        markUnlocked(state.items[i].number);
    markUnlocked(static_cast<int>(number));
    ExpSummary recount = state.summary;
    countRecords(state.items, recount);
    FUZZ_CHECK(std::memcmp(&recount, &state.summary, sizeof recount) == 0);
    return 0;
}
