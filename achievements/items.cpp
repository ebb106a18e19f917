// Declared achievements and the running counters, in memory and in the game directory.
//
// "exp.dat": every ItemRecord in list order, 16 bytes each (number, points, tag,
// unlocked; little-endian 32-bit), nothing else. A trailing partial record is ignored.
// "exp.summary": the five ExpSummary counters, 20 bytes. A shorter file sets only the
// counters it holds whole; extra bytes are ignored.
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

void touchUpdateMarker() {
    FILE* marker = std::fopen((expState().userDir + "update").c_str(), "wb");
    if (marker != nullptr)
        std::fclose(marker);
}

const ItemRecord* findItem(int number) {
    for (const ItemRecord& item : expState().items)
        if (item.number == number)
            return &item;
    return nullptr;
}

} // namespace

void addToCounter(int32_t& counter, int32_t amount) {
    counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + static_cast<uint32_t>(amount));
}

int readSummary() {
    ExpState& state = expState();
    FILE* file = std::fopen((state.gameDir + "exp.summary").c_str(), "rb");
    if (file == nullptr)
        return 0;
    unsigned char bytes[4];
    for (int index = 0; index < SummaryBytes / 4 && std::fread(bytes, 1, 4, file) == 4; ++index)
        *summaryCounter(state.summary, index) = getInt32(bytes);
    std::fclose(file);
    return 1;
}

void writeSummary() {
    ExpState& state = expState();
    SafeFile out;
    if (safeOpen(out, state.gameDir + "exp.summary")) {
        unsigned char bytes[SummaryBytes];
        for (int index = 0; index < SummaryBytes / 4; ++index)
            putInt32(bytes + 4 * index, *summaryCounter(state.summary, index));
        safeWrite(out, bytes, sizeof bytes);
        safeCommit(out);
    }
    touchUpdateMarker();
}

int readItems() {
    ExpState& state = expState();
    FILE* file = std::fopen((state.gameDir + "exp.dat").c_str(), "rb");
    if (file == nullptr)
        return 0;
    unsigned char bytes[ItemRecordBytes];
    while (std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes)
        state.items.push_back(ItemRecord{getInt32(bytes), getInt32(bytes + 4), getInt32(bytes + 8), getInt32(bytes + 12)});
    std::fclose(file);
    return 1;
}

void writeItems() {
    const ExpState& state = expState();
    SafeFile out;
    if (!safeOpen(out, state.gameDir + "exp.dat"))
        return;
    for (const ItemRecord& item : state.items) {
        unsigned char bytes[ItemRecordBytes];
        putInt32(bytes, item.number);
        putInt32(bytes + 4, item.points);
        putInt32(bytes + 8, item.tag);
        putInt32(bytes + 12, item.unlocked);
        safeWrite(out, bytes, sizeof bytes);
    }
    safeCommit(out);
}

int expRegisterItem(unsigned int number, int points, int tag) {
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
