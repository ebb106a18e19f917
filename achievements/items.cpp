// Declared achievements and the running counters, in memory and in the game directory.
//
// "exp.dat": every ItemRecord in list order, 16 bytes each (number, points, tag,
// unlocked; little-endian 32-bit), nothing else. A file the service did not write
// (a partial record, more than 50 records, a number outside 1..50 or twice, an unlocked
// flag other than 0 or 1) is damaged: its good records are taken, and it is kept aside
// before it is replaced.
// "exp.summary": the five ExpSummary counters, 20 bytes. A shorter file sets only the
// counters it holds whole and, like a longer one, is damaged. The four item counters are
// set from the records, which are the truth, so a store cut off between the files mends.
// "update" in the user directory: empty, re-created after every summary write.
//
// Every store reads both files again under the game directory's lock and stores the
// union of what memory and the card hold, so two copies of the game running on one
// profile lose no unlock and no sign-in; a file that cannot be read is never replaced.
#include "achievements/internal/files.h"
#include "achievements/internal/service.h"
#include "achievements/storing.h"

namespace {

constexpr unsigned MaxItemNumber = 50;
constexpr int MaxUnlockedPoints = 1000;

int32_t* summaryCounter(ExpSummary& summary, int index)
{
    int32_t* const counters[] = {&summary.unlockedCount, &summary.itemCount, &summary.unlockedPoints,
                                 &summary.itemPoints, &summary.signInCount};
    return counters[index];
}

ItemRecord* findIn(std::vector<ItemRecord>& items, int number)
{
    for (ItemRecord& item : items)
        if (item.number == number)
            return &item;
    return nullptr;
}

ItemRecord* findItem(int number)
{
    return findIn(expState().items, number);
}

const unsigned char* unsignedBytes(const std::string& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// Merges "exp.dat" as read under the lock and stores the result when it differs. 0 when
// the file could not be read (or, damaged, not kept aside) or the store failed; an
// unreadable file is not replaced, and then neither is the summary.
int storeRecords(const FileRead& read, int& readable)
{
    const ExpState& state = expState();
    readable = 0;
    const CheckedItems checked = read.status == ReadStatus::Read ? checkItems(read.bytes, read.cut) : CheckedItems{};
    if (!readableOrMissing(state.gameDirectory, "exp.dat", read) ||
        (checked.damage != nullptr && !keepDamaged(state.gameDirectory, "exp.dat", checked.damage)))
        return 0;
    readable = 1;
    mergeRecords(checked.records);
    const std::string bytes = encodeItems(state.items);
    const bool changed = read.status == ReadStatus::Missing ? !state.items.empty() : bytes != read.bytes;
    return !changed || storeFile(state.gameDirectory, "exp.dat", bytes);
}

// Stores the counters: the item counters from the merged records, the sign-in count as
// the card's plus this run's sign-ins not yet stored. 1 when stored.
int storeSummary(const FileRead& read)
{
    ExpState& state = expState();
    const char* damage = read.status == ReadStatus::Read ? summaryDamage(read.bytes, read.cut) : nullptr;
    if (!readableOrMissing(state.gameDirectory, "exp.summary", read) ||
        (damage != nullptr && !keepDamaged(state.gameDirectory, "exp.summary", damage)))
        return 0;
    ExpSummary stored = state.summary;
    addToCounter(stored.signInCount, -state.pendingSignIns);
    if (read.status == ReadStatus::Read)
        parseSummary(read.bytes, stored);
    state.summary.signInCount = stored.signInCount;
    addToCounter(state.summary.signInCount, state.pendingSignIns);
    if (!storeFile(state.gameDirectory, "exp.summary", encodeSummary(state.summary)))
        return 0;
    state.pendingSignIns = 0;
    return 1;
}

}  // namespace

void addToCounter(int32_t& counter, int32_t amount)
{
    counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + static_cast<uint32_t>(amount));
}

void parseSummary(const std::string& bytes, ExpSummary& summary)
{
    for (int index = 0; index < SummaryBytes / 4 && 4 * (static_cast<size_t>(index) + 1) <= bytes.size(); ++index)
        *summaryCounter(summary, index) = getInt32(unsignedBytes(bytes) + 4 * index);
}

const char* summaryDamage(const std::string& bytes, bool cut)
{
    if (cut)
        return "it is longer than 20 bytes";
    return bytes.size() < SummaryBytes ? "it is shorter than 20 bytes" : nullptr;
}

std::string encodeSummary(const ExpSummary& summary)
{
    ExpSummary copy = summary;
    unsigned char bytes[SummaryBytes];
    for (int index = 0; index < SummaryBytes / 4; ++index)
        putInt32(bytes + 4 * index, *summaryCounter(copy, index));
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

std::vector<ItemRecord> parseItems(const std::string& bytes)
{
    std::vector<ItemRecord> items;
    for (size_t at = 0; at + ItemRecordBytes <= bytes.size(); at += ItemRecordBytes) {
        const unsigned char* record = unsignedBytes(bytes) + at;
        items.push_back(
            ItemRecord{getInt32(record), getInt32(record + 4), getInt32(record + 8), getInt32(record + 12)});
    }
    return items;
}

CheckedItems checkItems(const std::string& bytes, bool cut)
{
    CheckedItems checked;
    if (cut)
        checked.damage = "it holds more than 50 records";
    else if (bytes.size() % ItemRecordBytes != 0)
        checked.damage = "it ends inside a record";
    for (const ItemRecord& record : parseItems(bytes)) {
        const char* problem = nullptr;
        if (static_cast<uint32_t>(record.number) - 1 > MaxItemNumber - 1)
            problem = "a record's number is not 1 to 50";
        else if (findIn(checked.records, record.number) != nullptr)
            problem = "two records have one number";
        else if (record.unlocked != 0 && record.unlocked != 1)
            problem = "a record is neither locked nor unlocked";
        if (problem == nullptr)
            checked.records.push_back(record);
        else if (checked.damage == nullptr)
            checked.damage = problem;
    }
    return checked;
}

std::string encodeItems(const std::vector<ItemRecord>& items)
{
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

void countRecords(const std::vector<ItemRecord>& items, ExpSummary& summary)
{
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

void mergeRecords(const std::vector<ItemRecord>& stored)
{
    ExpState& state = expState();
    std::vector<ItemRecord> merged = stored;
    for (const ItemRecord& item : state.items) {
        ItemRecord* same = findIn(merged, item.number);
        if (same == nullptr)
            merged.push_back(item);
        else if (item.unlocked != 0 && same->unlocked == 0)
            same->unlocked = item.unlocked;
    }
    state.items = merged;
    countRecords(state.items, state.summary);
}

ReadStatus syncProgress()
{
    ExpState& state = expState();
    const Directory& game = state.gameDirectory;
    int error = 0;
    if (state.gameDir.empty())
        return ReadStatus::Missing;  // no sign-in formed a game directory: nowhere to store
    state.progressWaiting = 1;
    if (!lockDirectory(game, error)) {
        const std::string key = game.fd < 0 ? game.path : pathIn(game, "exp.dat");
        reportFailure(key, "cannot store " + pathIn(game, "exp.dat") + ": " + lockProblem(error));
        touchEmptyFile(state.userDirectory, "update");
        return ReadStatus::Failed;
    }
    const FileRead items = readRegularFile(game, "exp.dat", ItemFileCap, Links::NotFollowed);
    int readable = 0;
    const int recordsStored = storeRecords(items, readable);
    if (readable) {
        const int summaryStored =
            storeSummary(readRegularFile(game, "exp.summary", SummaryFileCap, Links::NotFollowed));
        state.progressWaiting = !(recordsStored && summaryStored);
    }
    unlockDirectory(game);
    touchEmptyFile(state.userDirectory, "update");
    return items.status;
}

int addItem(unsigned int number, int points, int tag)
{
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

int markUnlocked(int number)
{
    ExpState& state = expState();
    ItemRecord* item = findItem(number);
    if (item == nullptr || item->unlocked != 0)
        return 0;
    item->unlocked = 1;
    addToCounter(state.summary.unlockedCount, 1);
    addToCounter(state.summary.unlockedPoints, item->points);
    return 1;
}

int expRegisterItem(unsigned int number, int points, int tag)
{
    if (!addItem(number, points, tag))
        return 0;
    syncProgress();
    return 1;
}

int expIsRegistered(int number)
{
    return findItem(number) != nullptr;
}

int expPoints(int number)
{
    const ItemRecord* item = findItem(number);
    return item == nullptr ? 0 : item->points;
}

int expIsUnlocked(int number)
{
    const ItemRecord* item = findItem(number);
    return item == nullptr ? 0 : item->unlocked;
}

int expStorePending()
{
    ExpState& state = expState();
    if (!state.signedIn || !state.progressWaiting)
        return 1;
    PatientStores patient(PendingLockWaitMs);  // nothing comes after it: another copy's lock is waited for
    syncProgress();
    if (!state.progressWaiting)
        return 1;
    std::fprintf(stderr, "morlavia: the achievements of this run are not all stored in %s\n", state.gameDir.c_str());
    return 0;
}

void expStoreWaiting()
{
    const ExpState& state = expState();
    if (state.signedIn && state.progressWaiting && storeDue(state.gameDirectory))
        syncProgress();
}
