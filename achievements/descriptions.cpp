// Achievement titles and descriptions, one file per language, one language in memory.
//
// File "exp.desc." + language ("exp.desc.default" for the empty language): 128-byte
// records, no header. Bytes 0-3 the number (little-endian 32-bit), 4-24 the title
// (at most 20 bytes, zero-filled), 25-125 the description (at most 100 bytes,
// zero-filled), 126-127 reserved (written as zeros, ignored). Both text fields are stored
// complemented: each byte b as 255 - b. A language name holding a "/" names no file.
// A file the service did not write (a partial record, more than 50 records, a number
// outside 1..50 or twice) is damaged: its good records are taken, and it is kept aside
// before it is replaced. Every store reads the file again under the game directory's
// lock and adds what it holds, so two copies of the game lose no text; a file that
// cannot be read is never replaced.
#include "achievements/internal/files.h"
#include "achievements/internal/service.h"

#include <cstring>

namespace {

constexpr unsigned MaxItemNumber = 50;

// Copies a complemented field of the file into a plain one, or back.
void copyComplemented(char* to, const char* from, int size)
{
    for (int i = 0; i < size; ++i)
        to[i] = static_cast<char>(~static_cast<unsigned char>(from[i]));
}

// Copies at most `limit` bytes of `text` (none when null); the rest stays zero.
void copyCut(char* field, const char* text, size_t limit)
{
    if (text != nullptr)
        std::memcpy(field, text, strnlen(text, limit));
}

// A language names a file in the game directory, never a path.
bool isLanguageFileName(const std::string& langName)
{
    return langName.find('/') == std::string::npos;
}

const DescriptionRecord* findIn(const std::vector<DescriptionRecord>& records, int number)
{
    for (const DescriptionRecord& record : records)
        if (record.number == number)
            return &record;
    return nullptr;
}

const DescriptionRecord* findDescription(int number)
{
    return findIn(expState().descriptions, number);
}

std::string descriptionName(const std::string& langName)
{
    return "exp.desc." + (langName.empty() ? std::string("default") : langName);
}

// Reads the language's file: the records worth keeping, or why it cannot be read.
FileRead readDescriptionFile(const std::string& langName, CheckedDescriptions& checked)
{
    const FileRead read =
        readRegularFile(expState().gameDirectory, descriptionName(langName), DescriptionFileCap, Links::NotFollowed);
    if (read.status == ReadStatus::Read)
        checked = checkDescriptions(read.bytes, read.cut);
    return read;
}

// Merges the file as read under the lock with the list and stores the result when it
// differs; a file that cannot be read, or damaged and not kept aside, is left alone.
void mergeAndStore(const std::string& langName)
{
    ExpState& state = expState();
    const std::string name = descriptionName(langName);
    CheckedDescriptions checked;
    const FileRead read = readDescriptionFile(langName, checked);
    if (!readableOrMissing(state.gameDirectory, name, read) ||
        (checked.damage != nullptr && !keepDamaged(state.gameDirectory, name, checked.damage)))
        return;
    std::vector<DescriptionRecord> merged = checked.records;
    for (const DescriptionRecord& record : state.descriptions)
        if (findIn(merged, record.number) == nullptr)
            merged.push_back(record);
    state.descriptions = merged;
    const std::string bytes = encodeDescriptions(merged);
    if (read.status == ReadStatus::Missing || bytes != read.bytes)
        storeFile(state.gameDirectory, name, bytes);
}

}  // namespace

std::string descriptionPath(const std::string& langName)
{
    return expState().gameDir + descriptionName(langName);
}

std::vector<DescriptionRecord> parseDescriptions(const std::string& bytes)
{
    std::vector<DescriptionRecord> records;
    for (size_t at = 0; at + DescriptionRecordBytes <= bytes.size(); at += DescriptionRecordBytes) {
        DescriptionRecord record{};
        record.number = getInt32(reinterpret_cast<const unsigned char*>(bytes.data()) + at);
        copyComplemented(record.itemTitle, bytes.data() + at + ItemTitleOffset, ItemTitleBytes);
        copyComplemented(record.itemText, bytes.data() + at + ItemTextOffset, ItemTextBytes);
        records.push_back(record);
    }
    return records;
}

std::string encodeDescriptions(const std::vector<DescriptionRecord>& records)
{
    std::string bytes(records.size() * DescriptionRecordBytes, '\0');
    for (size_t i = 0; i < records.size(); ++i) {
        char* out = &bytes[i * DescriptionRecordBytes];
        putInt32(reinterpret_cast<unsigned char*>(out), records[i].number);
        copyComplemented(out + ItemTitleOffset, records[i].itemTitle, ItemTitleBytes);
        copyComplemented(out + ItemTextOffset, records[i].itemText, ItemTextBytes);
    }
    return bytes;
}

CheckedDescriptions checkDescriptions(const std::string& bytes, bool cut)
{
    CheckedDescriptions checked;
    if (cut)
        checked.damage = "it holds more than 50 records";
    else if (bytes.size() % DescriptionRecordBytes != 0)
        checked.damage = "it ends inside a record";
    for (const DescriptionRecord& record : parseDescriptions(bytes)) {
        const char* problem = nullptr;
        if (static_cast<uint32_t>(record.number) - 1 > MaxItemNumber - 1)
            problem = "a record's number is not 1 to 50";
        else if (findIn(checked.records, record.number) != nullptr)
            problem = "two records have one number";
        if (problem == nullptr)
            checked.records.push_back(record);
        else if (checked.damage == nullptr)
            checked.damage = problem;
    }
    return checked;
}

// 1 when the file was read (its good records taken, even from a damaged file); before
// sign-in has opened the game directory nothing is read.
int loadDescriptions()
{
    ExpState& state = expState();
    state.descriptions.clear();
    if (!isLanguageFileName(state.loadedLanguage) || state.gameDirectory.fd < 0)
        return 0;
    CheckedDescriptions checked;
    const FileRead read = readDescriptionFile(state.loadedLanguage, checked);
    if (read.status != ReadStatus::Read) {
        readableOrMissing(state.gameDirectory, descriptionName(state.loadedLanguage), read);
        return 0;
    }
    state.descriptions = checked.records;
    return 1;
}

// Before a sign-in formed the game directory there is nowhere to store the list.
void writeDescriptions(const std::string& langName)
{
    ExpState& state = expState();
    const std::string path = descriptionPath(langName);
    int error = 0;
    if (state.gameDir.empty())
        return;
    if (!isLanguageFileName(langName)) {
        reportFailure(path, "cannot store " + path + ": a language name cannot hold a \"/\"");
        return;
    }
    if (!lockDirectory(state.gameDirectory, error)) {
        const std::string& key = state.gameDirectory.fd < 0 ? state.gameDir : path;
        reportFailure(key, "cannot store " + path + ": " + lockProblem(error));
        return;
    }
    mergeAndStore(langName);
    unlockDirectory(state.gameDirectory);
}

int expSetLanguage(const char* name)
{
    ExpState& state = expState();
    state.language = name == nullptr ? "default" : name;
    state.loadedLanguage = state.language;
    loadDescriptions();
    return 1;
}

int expDescribe(unsigned int number, const char* title, const char* text, const char* langName)
{
    ExpState& state = expState();
    if (number - 1 > MaxItemNumber - 1)
        return 0;
    const std::string language = langName == nullptr ? "" : langName;
    if (language != state.loadedLanguage) {
        state.loadedLanguage = language;
        loadDescriptions();
    }
    // The first registration fixes the game's language; an "exp.lang" that was lost or
    // left empty is written again by the next registration, even a refused one.
    if (state.gameLanguage.empty()) {
        state.gameLanguage = langName == nullptr ? "default" : langName;
        writeGameLanguage();
    }
    if (expHasDescription(static_cast<int>(number)))
        return 0;
    DescriptionRecord record{};
    record.number = static_cast<int32_t>(number);
    copyCut(record.itemTitle, title, ItemTitleBytes - 1);
    copyCut(record.itemText, text, ItemTextBytes - 1);
    state.descriptions.push_back(record);
    writeDescriptions(language);
    return 1;
}

int expHasDescription(int number)
{
    return findDescription(number) != nullptr;
}

const char* expTitle(int number)
{
    const DescriptionRecord* record = findDescription(number);
    return record == nullptr ? nullptr : record->itemTitle;
}

const char* expDescription(int number)
{
    const DescriptionRecord* record = findDescription(number);
    return record == nullptr ? nullptr : record->itemText;
}
