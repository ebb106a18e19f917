// Fuzzes the reading of description files: one record per whole 128 bytes, every text
// ends within its field, and encoding the records gives the file's whole records back
// (reserved bytes as zeros); only good records are kept (numbers 1..50, each once) and
// anything else says the file is damaged.
#include "fuzz_support.h"

#include <cstring>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const bool cut = size > DescriptionFileCap;
    const std::string read = bytesOf(data, size).substr(0, DescriptionFileCap);  // as the reader's cap leaves it
    const std::vector<DescriptionRecord> records = parseDescriptions(read);
    FUZZ_CHECK(records.size() == read.size() / DescriptionRecordBytes);
    for (const DescriptionRecord& record : records) {
        FUZZ_CHECK(std::strlen(record.itemTitle) <= ItemTitleBytes);
        FUZZ_CHECK(std::strlen(record.itemText) <= ItemTextBytes);
    }
    std::string expected = read.substr(0, read.size() - read.size() % DescriptionRecordBytes);
    for (size_t at = 0; at < expected.size(); at += DescriptionRecordBytes)
        expected[at + 126] = expected[at + 127] = '\0';
    FUZZ_CHECK(encodeDescriptions(records) == expected);

    const CheckedDescriptions checked = checkDescriptions(read, cut);
    std::set<int32_t> numbers;
    for (const DescriptionRecord& record : checked.records) {
        FUZZ_CHECK(record.number >= 1 && record.number <= MaxItems);
        FUZZ_CHECK(numbers.insert(record.number).second);
    }
    const bool whole = !cut && read.size() % DescriptionRecordBytes == 0 && checked.records.size() == records.size();
    FUZZ_CHECK((checked.damage == nullptr) == whole);
    return 0;
}
