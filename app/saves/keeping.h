// The game's own files, kept in the signed-in profile's "saves" directory as safely as the
// achievements (storage/: whole files replaced under the directory's lock, bounded reads of
// regular files, no link followed): "options" (stored when a match starts or a language
// is chosen, read at the next start), "statistics" (read, added to and stored again whenever a match is decided
// or abandoned) and "match" (the match in play, stored after every move, removed once it
// is decided or abandoned). A file that is missing, damaged, foreign or from a newer
// version is passed over with one line on stderr and replaced at the next store; one that
// cannot be read is left as it is. Without a profile nothing is stored: the options last
// for the run, the statistics count this run's matches only, and no match is offered.
#pragma once

#include <cstdint>

#include "app/session.h"

// After sign-in: opens the saves directory and takes the profile's keeping (unless another
// copy of the game holds it: this one is then a guest, that reads the options and the
// statistics and stores nothing there, and offers no match), clears what a run killed
// while storing left behind, and reads the files: the stored options become the title's,
// and a stored unfinished match is offered (one whose result is counted already is
// removed; one that was decided is counted and removed).
void openKeeping(Session& session);
// Lets the saves directory and the keeping go (the run's end does it by itself).
void closeKeeping(Keeping& keeping);
// A new match begins with the session's options: the unfinished match, if any, is
// abandoned, the options are stored, and the match gets its identity.
void keepNewMatch(Session& session);
// The player chose a language on the title (0 Spanish, 1 English): kept with the options
// as they stand, stored at once.
void keepLanguageChoice(Session& session, int language);
// Stores the match in play when its record has grown since the last store.
void keepMatch(Session& session);
// The match in play is decided: its result is counted and its file removed.
void keepDecidedMatch(Session& session);
// The match in play is left for the title: it stays unfinished, offered on the title when
// it is stored.
void keepLeftMatch(Session& session);
// The unfinished match (the one in play, or the one the title offers) is given up: counted
// as abandoned, and its file removed. Nothing happens when there is none.
void abandonMatch(Session& session);
// Takes the offered match into the session (game, record, options): true when it is now
// the match in play.
bool takeOfferedMatch(Session& session);
// Reads the statistics file again (another copy of the game may have added to it).
void refreshStatistics(Session& session);
// The statistics to show: as last read or stored, with the results still waiting.
Statistics shownStatistics(const Keeping& keeping);
// Clears every figure, in the file too.
void clearStatistics(Session& session);
// Stores the results still waiting (those the statistics file could not take yet).
void storeWaitingResults(Session& session);
// Once a pass: what a held lock or a failing card kept from the card (the match's last
// moves, results, options, a file to remove, the achievements) is tried again, never
// waiting, once its directory's wait after the failure is over (storage/reports.h).
// Meanwhile all of it is kept in memory.
void storeWhatWaits(Session& session);
// Before the program ends (under a PatientStores): what still waits is tried once more,
// and one line says what is still not stored (this run's statistics, the unfinished
// match's last moves).
void keepBeforeTheEnd(Session& session);
// How long the program's end waits in all, at most, for another copy's lock.
constexpr long long EndOfRunLockWaitMs = 1000;
// A new match's identity: never 0, and different for every match begun.
uint64_t newMatchId();

// The files' names in the saves directory.
constexpr const char* OptionsFile = "options";
constexpr const char* StatisticsFile = "statistics";
constexpr const char* MatchFile = "match";
constexpr const char* KeepingLockFile = "lock";  // empty; its lock says which copy keeps the files
