// Achievement titles and descriptions, one file per language, one language in memory.
//
// File "exp.desc." + language ("exp.desc.default" for the empty language): 128-byte
// records, no header. Bytes 0-3 the number (little-endian 32-bit), 4-24 the title
// (at most 20 bytes, zero-filled), 25-125 the description (at most 100 bytes,
// zero-filled), 126-127 reserved (written as zeros, ignored). Both text fields are stored
// complemented: each byte b as 255 - b. A trailing partial record is ignored. A language
// name holding a "/" names no file.
#include "achievements/internal/files.h"
#include "achievements/internal/service.h"

#include <cstring>

namespace {

constexpr unsigned MaxItemNumber = 50;

// Copies a complemented field of the file into a plain one, or back.
void copyComplemented(char* to, const char* from, int size) {
    for (int i = 0; i < size; ++i)
        to[i] = static_cast<char>(~static_cast<unsigned char>(from[i]));
}

// Copies at most `limit` bytes of `text` (none when null); the rest stays zero.
void copyCut(char* field, const char* text, size_t limit) {
    if (text != nullptr)
        std::memcpy(field, text, strnlen(text, limit));
}

// A language names a file in the game directory, never a path.
bool isLanguageFileName(const std::string& langName) {
    return langName.find('/') == std::string::npos;
}

const DescriptionRecord* findDescription(int number) {
    for (const DescriptionRecord& record : expState().descriptions)
        if (record.number == number)
            return &record;
    return nullptr;
}

} // namespace

std::string descriptionPath(const std::string& langName) {
    return expState().gameDir + "exp.desc." + (langName.empty() ? std::string("default") : langName);
}

std::vector<DescriptionRecord> parseDescriptions(const std::string& bytes) {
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

std::string encodeDescriptions(const std::vector<DescriptionRecord>& records) {
    std::string bytes(records.size() * DescriptionRecordBytes, '\0');
    for (size_t i = 0; i < records.size(); ++i) {
        char* out = &bytes[i * DescriptionRecordBytes];
        putInt32(reinterpret_cast<unsigned char*>(out), records[i].number);
        copyComplemented(out + ItemTitleOffset, records[i].itemTitle, ItemTitleBytes);
        copyComplemented(out + ItemTextOffset, records[i].itemText, ItemTextBytes);
    }
    return bytes;
}

// A file larger than 50 records is not one the service wrote: it counts as damaged and
// is not read (0, an empty list), so the next description stored replaces it.
int loadDescriptions() {
    ExpState& state = expState();
    state.descriptions.clear();
    std::string bytes;
    int cut = 0;
    if (!isLanguageFileName(state.loadedLanguage) ||
        !readCapped(descriptionPath(state.loadedLanguage), DescriptionFileCap, bytes, cut) || cut)
        return 0;
    state.descriptions = parseDescriptions(bytes);
    return 1;
}

void writeDescriptions(const std::string& langName) {
    if (!isLanguageFileName(langName)) {
        reportStoreFailure(descriptionPath(langName), "a language name cannot hold a \"/\"");
        return;
    }
    storeFile(descriptionPath(langName), encodeDescriptions(expState().descriptions));
}

int expSetLanguage(const char* name) {
    ExpState& state = expState();
    state.language = name == nullptr ? "default" : name;
    state.loadedLanguage = state.language;
    loadDescriptions();
    return 1;
}

int expDescribe(unsigned int number, const char* title, const char* text, const char* langName) {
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

int expHasDescription(int number) {
    return findDescription(number) != nullptr;
}

const char* expTitle(int number) {
    const DescriptionRecord* record = findDescription(number);
    return record == nullptr ? nullptr : record->itemTitle;
}

const char* expDescription(int number) {
    const DescriptionRecord* record = findDescription(number);
    return record == nullptr ? nullptr : record->itemText;
}
