// Achievement titles and descriptions, one file per language, one language in memory.
//
// File "exp.desc." + language ("exp.desc.default" for the empty language): 128-byte
// records, no header. Bytes 0-3 the number (little-endian 32-bit), 4-24 the title
// (at most 20 bytes, zero-filled), 25-125 the description (at most 100 bytes,
// zero-filled), 126-127 reserved (written as zeros, ignored). Both text fields are stored
// complemented: each byte b as 255 - b. A trailing partial record is ignored.
#include "achievements/internal/files.h"
#include "achievements/internal/service.h"

#include <cstring>

namespace {

constexpr unsigned MaxItemNumber = 50;

void complement(char* field, int size) {
    for (int i = 0; i < size; ++i)
        field[i] = static_cast<char>(~static_cast<unsigned char>(field[i]));
}

DescriptionRecord decodeDescription(const unsigned char* bytes) {
    DescriptionRecord record{};
    record.number = getInt32(bytes);
    std::memcpy(record.itemTitle, bytes + ItemTitleOffset, ItemTitleBytes);
    std::memcpy(record.itemText, bytes + ItemTextOffset, ItemTextBytes);
    return record;
}

// Encodes a record as it stands in memory (its texts already complemented for writing).
void encodeDescription(const DescriptionRecord& record, unsigned char* bytes) {
    std::memset(bytes, 0, DescriptionRecordBytes);
    putInt32(bytes, record.number);
    std::memcpy(bytes + ItemTitleOffset, record.itemTitle, ItemTitleBytes);
    std::memcpy(bytes + ItemTextOffset, record.itemText, ItemTextBytes);
}

// Copies at most `limit` bytes of `text` (none when null); the rest stays zero.
void copyCut(char* field, const char* text, size_t limit) {
    if (text != nullptr)
        std::memcpy(field, text, strnlen(text, limit));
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

void flipDescriptionText() {
    for (DescriptionRecord& record : expState().descriptions) {
        complement(record.itemTitle, ItemTitleBytes);
        complement(record.itemText, ItemTextBytes);
    }
}

int loadDescriptions() {
    ExpState& state = expState();
    state.descriptions.clear();
    FILE* file = std::fopen(descriptionPath(state.loadedLanguage).c_str(), "rb");
    if (file == nullptr)
        return 0;
    unsigned char bytes[DescriptionRecordBytes];
    while (std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes)
        state.descriptions.push_back(decodeDescription(bytes));
    flipDescriptionText();
    std::fclose(file);
    return 1;
}

void writeDescriptions(const std::string& langName) {
    const std::string path = descriptionPath(langName);
    flipDescriptionText();
    SafeFile out;
    if (safeOpen(out, path)) {
        unsigned char bytes[DescriptionRecordBytes];
        for (const DescriptionRecord& record : expState().descriptions) {
            encodeDescription(record, bytes);
            safeWrite(out, bytes, sizeof bytes);
        }
        safeCommit(out);
    }
    flipDescriptionText();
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
    if (expHasDescription(static_cast<int>(number)))
        return 0;
    if (state.gameLanguage.empty()) {
        state.gameLanguage = langName == nullptr ? "default" : langName;
        writeGameLanguage();
    }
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
