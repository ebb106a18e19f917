// Fuzzes the parsing of description files: one record per whole 128 bytes, every text
// ends within its field, and encoding the records gives the file's whole records back
// (reserved bytes as zeros).
#include "fuzz_support.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > DescriptionFileCap)
        return 0; // such a file is not read at all
    const std::vector<DescriptionRecord> records = parseDescriptions(bytesOf(data, size));
    FUZZ_CHECK(records.size() == size / DescriptionRecordBytes);
    for (const DescriptionRecord& record : records) {
        FUZZ_CHECK(std::strlen(record.itemTitle) <= ItemTitleBytes);
        FUZZ_CHECK(std::strlen(record.itemText) <= ItemTextBytes);
    }
    std::string expected = bytesOf(data, size - size % DescriptionRecordBytes);
    for (size_t at = 0; at < expected.size(); at += DescriptionRecordBytes)
        expected[at + 126] = expected[at + 127] = '\0';
    FUZZ_CHECK(encodeDescriptions(records) == expected);
    return 0;
}
