// Fuzzes the reading of "exp.dat": one record per whole 16 bytes, written back the same;
// only good records are kept (numbers 1..50, each once, locked or unlocked: the first
// such record of a number) and anything else says the file is damaged; merging what the
// card holds with what memory holds keeps every record and every unlock of both, and the
// counters agree with the records.
#include "fuzz_support.h"

#include <cstring>
#include <set>

namespace {

const ItemRecord* findIn(const std::vector<ItemRecord>& items, int32_t number)
{
    for (const ItemRecord& item : items)
        if (item.number == number)
            return &item;
    return nullptr;
}

// The first record of `number` in the file that is locked or unlocked, nothing else.
const ItemRecord* firstGood(const std::vector<ItemRecord>& items, int32_t number)
{
    for (const ItemRecord& item : items)
        if (item.number == number && (item.unlocked == 0 || item.unlocked == 1))
            return &item;
    return nullptr;
}

void checkKept(const CheckedItems& checked, const std::vector<ItemRecord>& all, bool cut, size_t size)
{
    std::set<int32_t> numbers;
    for (const ItemRecord& record : checked.records) {
        FUZZ_CHECK(record.number >= 1 && record.number <= MaxItems);
        FUZZ_CHECK(record.unlocked == 0 || record.unlocked == 1);
        FUZZ_CHECK(numbers.insert(record.number).second);
        const ItemRecord* first = firstGood(all, record.number);
        FUZZ_CHECK(first != nullptr && std::memcmp(first, &record, sizeof record) == 0);
    }
    const bool whole = !cut && size % ItemRecordBytes == 0 && checked.records.size() == all.size();
    FUZZ_CHECK((checked.damage == nullptr) == whole);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes = bytesOf(data, size);
    const bool cut = bytes.size() > ItemFileCap;
    const std::string read = bytes.substr(0, ItemFileCap);  // as the reader's cap leaves it
    const std::vector<ItemRecord> all = parseItems(read);
    FUZZ_CHECK(all.size() == read.size() / ItemRecordBytes);
    FUZZ_CHECK(encodeItems(all) == read.substr(0, all.size() * ItemRecordBytes));
    const CheckedItems stored = checkItems(read, cut);
    checkKept(stored, all, cut, read.size());

    // Memory: the records of the same bytes one record on, some of them unlocked since.
    expResetState();
    ExpState& state = expState();
    state.items = checkItems(read.size() > ItemRecordBytes ? read.substr(ItemRecordBytes) : "", false).records;
    for (size_t i = 0; i < state.items.size() && i < size; i += 2)
        markUnlocked(state.items[i].number);
    const std::vector<ItemRecord> memory = state.items;
    mergeRecords(stored.records);
    for (size_t i = 0; i < stored.records.size(); ++i) {
        FUZZ_CHECK(state.items[i].number == stored.records[i].number);  // the card's first, in order
        FUZZ_CHECK(state.items[i].points == stored.records[i].points);
    }
    for (const std::vector<ItemRecord>* side : {&stored.records, &memory})
        for (const ItemRecord& record : *side) {
            const ItemRecord* merged = findIn(state.items, record.number);
            FUZZ_CHECK(merged != nullptr);
            FUZZ_CHECK(record.unlocked == 0 || merged->unlocked != 0);
        }
    ExpSummary recount{};
    countRecords(state.items, recount);
    recount.signInCount = state.summary.signInCount;
    FUZZ_CHECK(std::memcmp(&recount, &state.summary, sizeof recount) == 0);
    return 0;
}
