// Fuzzes the reader of "exp.dat": one record per whole 16 bytes; the records survive
// registration and unlocking, and what is written back reads back the same.
#include "fuzz_support.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzReset();
    writeInput("exp.dat", data, size);
    ExpState& state = expState();
    FUZZ_CHECK(readItems() == 1);
    FUZZ_CHECK(state.items.size() == size / ItemRecordBytes);
    state.signedIn = 1;
    const unsigned number = size > 0 ? data[0] % 60 : 1;
    expRegisterItem(number, size > 1 ? static_cast<int8_t>(data[1]) * 10 : 10, 0);
    for (size_t i = 0; i < state.items.size() && i < 4; ++i)
        expUnlock(state.items[i].number);
    const std::vector<ItemRecord> memory = state.items;
    state.items.clear();
    FUZZ_CHECK(readItems() == 1);
    FUZZ_CHECK(state.items.size() == memory.size());
    for (size_t i = 0; i < memory.size(); ++i)
        FUZZ_CHECK(std::memcmp(&state.items[i], &memory[i], sizeof(ItemRecord)) == 0);
    return 0;
}
