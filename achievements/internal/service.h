// The achievement service's state record and its file readers and writers. Only the
// service and its tests include this header; a game uses achievements/achievements.h.
//
// Every file is reached through the directories held open since sign-in (the base, the
// user's and the game's), never again by its path, and no link is followed inside the
// base. Files below the base directory ("/mnt/sd/exp/" unless MORLAVIA_EXP_DIR names another):
//   activeexp                      first line names the active user's directory
//   <user>/exp.cfg                 the user's "lang" and "name" settings
//   <user>/update                  empty marker, re-created whenever a summary is written
//   <user>/<author>_<title>/       one directory per game (keys, see makeKey)
//       exp.title, exp.lang        the game's title and author, its own language
//       exp.summary, exp.dat       five counters; the 16-byte achievement records
//       exp.desc.<lang>            128-byte description records of one language
//       001 ... 050, exp.icon      copies of the icons
//       saves/                     left to the game
#pragma once

#include "achievements/achievements.h"
#include "storage/files.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One declared achievement; on disk four little-endian 32-bit integers in this order.
struct ItemRecord {
    int32_t number;
    int32_t points;
    int32_t tag;
    int32_t unlocked;
};

// The five counters of "exp.summary", little-endian 32-bit integers in this order.
struct ExpSummary {
    int32_t unlockedCount;
    int32_t itemCount;
    int32_t unlockedPoints;
    int32_t itemPoints;
    int32_t signInCount;
};

// Sizes of a description record on disk: number, title, text, two reserved bytes.
constexpr int DescriptionRecordBytes = 128;
constexpr int ItemTitleBytes = 21;
constexpr int ItemTextBytes = 101;
constexpr int ItemTitleOffset = 4;
constexpr int ItemTextOffset = ItemTitleOffset + ItemTitleBytes;
constexpr int ItemRecordBytes = 16;
constexpr int SummaryBytes = 20;
constexpr int MaxLineBytes = 1023;
constexpr size_t MaxLanguageBytes = 99;  // "exp.lang": the game's language field holds no more

// The most bytes read of each file; see the readers for what a larger file means.
constexpr int MaxItems = 50;  // numbers 1..50
constexpr size_t ItemFileCap = MaxItems * ItemRecordBytes;  // larger: damaged
constexpr size_t DescriptionFileCap = MaxItems * DescriptionRecordBytes;  // larger: damaged
constexpr size_t SummaryFileCap = SummaryBytes;  // more is ignored
constexpr size_t FirstLineFileCap = MaxLineBytes + 1;  // only line 1 counts
constexpr size_t ConfigFileCap = 16 * 1024;  // the rest is ignored
constexpr size_t TitleFileCap = 64 * 1024;  // larger: left as it is
constexpr size_t IconFileCap = 64 * 1024;  // larger: refused
constexpr size_t BmpHeaderBytes = 26;  // width and height
constexpr size_t MaxDirectoryNameBytes = 255;

// One achievement's texts in one language. In memory the texts are plain and each field
// has one more zero byte than on disk, so a file field without a zero still ends.
struct DescriptionRecord {
    int32_t number;
    char itemTitle[ItemTitleBytes + 1];
    char itemText[ItemTextBytes + 1];
};

struct ExpState {
    NotifyCallback notifier = nullptr;
    std::vector<DescriptionRecord> descriptions;  // the texts of loadedLanguage
    std::vector<ItemRecord> items;
    ExpSummary summary{};
    int32_t signedIn = 0;
    std::string userName;
    std::string gameLanguage;
    std::string loadedLanguage;  // empty names "exp.desc.default"
    std::string language;
    std::string profileLanguage;  // as the user's "exp.cfg" names it; empty when it names none
    std::string titleKey;
    std::string authorKey;
    std::string title;
    std::string author;
    std::string savesDir;
    std::string gameDir;
    std::string userDir;
    std::string baseDir;
    // Held open from sign-in to the end of the run; the strings above name them in
    // messages and for expSavesDir.
    Directory baseDirectory;
    Directory userDirectory;
    Directory gameDirectory;
    // Sign-ins counted in `summary` but not yet stored: every store adds them to the count
    // it finds on the card, so that two copies of the game lose none.
    int32_t pendingSignIns = 0;
    // 1 while memory holds records or counters that the last store could not put on
    // the card; expStorePending tries again.
    int32_t progressWaiting = 0;
};

// The one state record of the program.
ExpState& expState();

// The base directory: "/mnt/sd/exp/", or `configured` (the value of MORLAVIA_EXP_DIR)
// with a "/" added when it lacks one; null or empty counts as not configured.
std::string baseDirFrom(const char* configured);

// Name keys: stripBlanks drops every byte 0x20 or below, lowerAscii lowers A-Z only.
std::string stripBlanks(const std::string& text);
std::string lowerAscii(const std::string& text);
std::string makeKey(const char* text);

// Profile (sign-in only): userDir from "activeexp"; user name and language from "exp.cfg".
// A name in "activeexp" must be one directory directly inside the base directory:
// userDirectoryNameProblem says why a name is not (null when it is). Every refusal but a
// missing "activeexp" (no profile on this machine) says one line on stderr.
const char* userDirectoryNameProblem(const std::string& name);
int openBaseDirectory();
int readActiveUser();
int openUserDirectory();
int readUserConfig();

// The settings of an "exp.cfg" held in memory; `cut` tells that the file went on past
// `bytes`, so that a last line without its line feed is not whole and is not applied.
struct UserSettings {
    int hasLanguage = 0;
    std::string language;
    int hasName = 0;
    std::string name;
};
UserSettings parseUserConfig(const std::string& bytes, int cut);

// "exp.title" (written once; only a file a crash could have left, missing, empty or not
// two whole "\r\n" lines, is written again) and "exp.lang". A file that exists but cannot
// be read is left as it is.
std::string titleFileContent(const std::string& title, const std::string& author);
void writeTitleFile();
int readGameLanguage();
void writeGameLanguage();
// Sign-in's reading of "exp.lang": as readGameLanguage, then a file that holds more than
// the language (a line end, more lines) is rewritten as the language alone.
void readAndTidyGameLanguage();

// "exp.summary" (and the "update" marker) and "exp.dat". Counters wrap around at 32
// bits, whatever value a file gave them.
void addToCounter(int32_t& counter, int32_t amount);
void parseSummary(const std::string& bytes, ExpSummary& summary);  // whole counters only
// Why a summary file is damaged (not 20 bytes), or null.
const char* summaryDamage(const std::string& bytes, bool cut);
std::string encodeSummary(const ExpSummary& summary);
std::vector<ItemRecord> parseItems(const std::string& bytes);  // whole records only
// The records of an "exp.dat" worth keeping (numbers 1..50, each once, locked or
// unlocked) and why the file is damaged when it held anything else (null when not).
struct CheckedItems {
    std::vector<ItemRecord> records;
    const char* damage = nullptr;
};
CheckedItems checkItems(const std::string& bytes, bool cut);
std::string encodeItems(const std::vector<ItemRecord>& items);
// Sets the item and unlocked counts and points from the records; the sign-in count stays.
void countRecords(const std::vector<ItemRecord>& items, ExpSummary& summary);
// Takes into `items` every record `stored` holds (first, in its order, with its points),
// then those only memory holds; an unlock on either side counts. Sets the item counters.
void mergeRecords(const std::vector<ItemRecord>& stored);
// Brings memory and the card together under the game directory's lock: reads "exp.dat"
// and "exp.summary" again, takes every record and unlock either side has (the card's
// record first), adds this run's sign-ins not yet stored to the card's count, and stores
// what changed, then re-creates "update". A file that cannot be read is left as it is and
// what memory holds waits for a later store. Returns how "exp.dat" was read.
ReadStatus syncProgress();
// Registration and unlocking in memory only; 1 when the list changed.
int addItem(unsigned number, int points, int tag);
int markUnlocked(int number);

// Description files: on disk the texts are complemented, in memory they are plain.
std::string descriptionPath(const std::string& langName);
std::vector<DescriptionRecord> parseDescriptions(const std::string& bytes);
// The records of a description file worth keeping (numbers 1..50, each once) and why
// the file is damaged when it held anything else (null when not).
struct CheckedDescriptions {
    std::vector<DescriptionRecord> records;
    const char* damage = nullptr;
};
CheckedDescriptions checkDescriptions(const std::string& bytes, bool cut);
std::string encodeDescriptions(const std::vector<DescriptionRecord>& records);
int loadDescriptions();
void writeDescriptions(const std::string& langName);

// Reads the width (offset 18) and height (offset 22) of a BMP file; each is left as it
// was when the file does not open or is too short to hold it.
void parseBmpSize(const std::string& bytes, int& width, int& height);
void readBmpSize(const char* path, int& width, int& height);

// Test hooks: back to the start-up state (the directories closed), another base
// directory, and user and game directories opened by their paths as sign-in would.
void expResetState();
void expSetBaseDir(const std::string& dir);
void expUseDirectories(const std::string& userDir, const std::string& gameDir);
