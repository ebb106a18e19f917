// Declared achievements and the running counters, in memory and in the game directory.
//
// "exp.dat": every ItemRecord in list order, 16 bytes each (number, points, tag,
// unlocked; little-endian 32-bit), nothing else. A trailing partial record is ignored; a
// file of more than 50 records (800 bytes) is not one the service wrote, counts as
// damaged and is not read, so the next store replaces it.
// "exp.summary": the five ExpSummary counters, 20 bytes. A shorter file sets only the
// counters it holds whole; extra bytes are ignored. Sign-in sets the four item counters
// from the records, which are the truth, so a store cut off between the two files mends.
// "update" in the user directory: empty, re-created after every summary write.
#include "achievements/internal/files.h"
#include "achievements/internal/service.h"

namespace {

constexpr unsigned MaxItemNumber = 50;
constexpr int MaxUnlockedPoints = 1000;

int32_t* summaryCounter(ExpSummary& summary, int index) {
    int32_t* const counters[] = {&summary.unlockedCount, &summary.itemCount, &summary.unlockedPoints,
                                 &summary.itemPoints, &summary.signInCount};
    return counters[index];
}

ItemRecord* findItem(int number) {
    for (ItemRecord& item : expState().items)
        if (item.number == number)
            return &item;
    return nullptr;
}

const unsigned char* unsignedBytes(const std::string& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

} // namespace

void addToCounter(int32_t& counter, int32_t amount) {
    counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + static_cast<uint32_t>(amount));
}

void parseSummary(const std::string& bytes, ExpSummary& summary) {
    for (int index = 0; index < SummaryBytes / 4 && 4 * (static_cast<size_t>(index) + 1) <= bytes.size(); ++index)
        *summaryCounter(summary, index) = getInt32(unsignedBytes(bytes) + 4 * index);
}

std::string encodeSummary(const ExpSummary& summary) {
    ExpSummary copy = summary;
    unsigned char bytes[SummaryBytes];
    for (int index = 0; index < SummaryBytes / 4; ++index)
        putInt32(bytes + 4 * index, *summaryCounter(copy, index));
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

std::vector<ItemRecord> parseItems(const std::string& bytes) {
    std::vector<ItemRecord> items;
    for (size_t at = 0; at + ItemRecordBytes <= bytes.size(); at += ItemRecordBytes) {
        const unsigned char* record = unsignedBytes(bytes) + at;
        items.push_back(ItemRecord{getInt32(record), getInt32(record + 4), getInt32(record + 8), getInt32(record + 12)});
    }
    return items;
}

std::string encodeItems(const std::vector<ItemRecord>& items) {
    std::string bytes(items.size() * ItemRecordBytes, '\0');
    unsigned char* out = reinterpret_cast<unsigned char*>(&bytes[0]);
    for (const ItemRecord& item : items) {
        putInt32(out, item.number);
        putInt32(out + 4, item.points);
        putInt32(out + 8, item.tag);
        putInt32(out + 12, item.unlocked);
        out += ItemRecordBytes;
    }
    return bytes;
}

void countRecords(const std::vector<ItemRecord>& items, ExpSummary& summary) {
    summary.unlockedCount = summary.itemCount = summary.unlockedPoints = summary.itemPoints = 0;
    for (const ItemRecord& item : items) {
        addToCounter(summary.itemCount, 1);
        addToCounter(summary.itemPoints, item.points);
        if (item.unlocked != 0) {
            addToCounter(summary.unlockedCount, 1);
            addToCounter(summary.unlockedPoints, item.points);
        }
    }
}

int readSummary() {
    ExpState& state = expState();
    std::string bytes;
    int cut = 0;
    if (!readCapped(state.gameDir + "exp.summary", SummaryFileCap, bytes, cut))
        return 0;
    parseSummary(bytes, state.summary);
    return 1;
}

void writeSummary() {
    const ExpState& state = expState();
    storeFile(state.gameDir + "exp.summary", encodeSummary(state.summary));
    touchEmptyFile(state.userDir + "update");
}

int readItems() {
    ExpState& state = expState();
    std::string bytes;
    int cut = 0;
    if (!readCapped(state.gameDir + "exp.dat", ItemFileCap, bytes, cut) || cut)
        return 0;
    const std::vector<ItemRecord> records = parseItems(bytes);
    state.items.insert(state.items.end(), records.begin(), records.end());
    return 1;
}

void writeItems() {
    const ExpState& state = expState();
    storeFile(state.gameDir + "exp.dat", encodeItems(state.items));
}

int addItem(unsigned int number, int points, int tag) {
    ExpState& state = expState();
    if (number - 1 > MaxItemNumber - 1)
        return 0;
    if (expIsRegistered(static_cast<int>(number)))
        return 0;
    if (static_cast<int64_t>(points) + state.summary.unlockedPoints > MaxUnlockedPoints)
        return 0;
    state.items.push_back(ItemRecord{static_cast<int32_t>(number), points, tag, 0});
    addToCounter(state.summary.itemPoints, points);
    addToCounter(state.summary.itemCount, 1);
    return 1;
}

int markUnlocked(int number) {
    ExpState& state = expState();
    ItemRecord* item = findItem(number);
    if (item == nullptr || item->unlocked != 0)
        return 0;
    item->unlocked = 1;
    addToCounter(state.summary.unlockedCount, 1);
    addToCounter(state.summary.unlockedPoints, item->points);
    return 1;
}

int expRegisterItem(unsigned int number, int points, int tag) {
    if (!addItem(number, points, tag))
        return 0;
    writeItems();
    writeSummary();
    return 1;
}

int expIsRegistered(int number) {
    return findItem(number) != nullptr;
}

int expPoints(int number) {
    const ItemRecord* item = findItem(number);
    return item == nullptr ? 0 : item->points;
}

int expIsUnlocked(int number) {
    const ItemRecord* item = findItem(number);
    return item == nullptr ? 0 : item->unlocked;
}
