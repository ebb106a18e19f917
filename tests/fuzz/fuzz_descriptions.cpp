// Fuzzes the reader of description files: one record per whole 128 bytes, every text
// ends within its field, and writing the list back reproduces the file's whole records
// (reserved bytes as zeros) while the list in memory stays plain.
#include "fuzz_support.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzReset();
    writeInput("exp.desc.default", data, size);
    ExpState& state = expState();
    FUZZ_CHECK(loadDescriptions() == 1);
    FUZZ_CHECK(state.descriptions.size() == size / DescriptionRecordBytes);
    for (const DescriptionRecord& record : state.descriptions) {
        FUZZ_CHECK(std::strlen(record.itemTitle) <= ItemTitleBytes);
        FUZZ_CHECK(std::strlen(record.itemText) <= ItemTextBytes);
        FUZZ_CHECK(expTitle(record.number) != nullptr && expDescription(record.number) != nullptr);
    }
    const std::vector<DescriptionRecord> plain = state.descriptions;
    writeDescriptions("");
    FUZZ_CHECK(state.descriptions.size() == plain.size());
    for (size_t i = 0; i < plain.size(); ++i)
        FUZZ_CHECK(std::memcmp(&state.descriptions[i], &plain[i], sizeof(DescriptionRecord)) == 0);

    std::string expected(reinterpret_cast<const char*>(data), size - size % DescriptionRecordBytes);
    for (size_t at = 0; at < expected.size(); at += DescriptionRecordBytes)
        expected[at + 126] = expected[at + 127] = '\0';
    FUZZ_CHECK(readWhole("exp.desc.default") == expected);
    return 0;
}
