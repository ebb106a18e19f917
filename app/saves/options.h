// The options a player chooses on the title screen, as the game keeps them from one run
// to the next: the number of players, the target, the rules, and the pace and the
// computer players' level (0 slow or easy, 1 normal, 2 fast or hard), whether cards
// move, the coach, and the language once the player has chosen one. The file "options" in
// the profile's saves directory holds them (its format: encodeOptions).
#pragma once

#include <string>

#include "app/saves/textfile.h"
#include "game/state.h"

constexpr int NormalChoice = 1;  // the pace and the level a new player starts with

struct PlayOptions {
    int players = 2;  // 2, 3 or 4
    int target = 31;  // 11, 21 or 31
    int rules = Simple;  // RulesVariant
    int speed = NormalChoice;  // 0 slow, 1 normal, 2 fast
    int level = NormalChoice;  // 0 easy, 1 normal, 2 hard
    int motion = 1;  // 1 cards move, 0 they jump ("Animaciones")
    int coach = 2;  // "Consejos": 0 off, 1 on, 2 never set (on at Fácil only)
    int language = -1;  // -1 none chosen (the profile decides), 0 Spanish, 1 English
};

// The options of these settings (the level is one of them), with the pace of `others`
// (the pace is the presentation's, not the rules').
PlayOptions optionsOf(const GameSettings& settings, const PlayOptions& others);
// Gives the settings the options' players, target (and the target's picture), rules and
// level.
void applyOptions(const PlayOptions& options, GameSettings& settings);
// Whether every option holds one of its values.
bool validOptions(const PlayOptions& options);

// "options", version 1: six lines, then the options a new player does not have as they
// are, each once in this order (so that a file with every option as a new player has it
// is as an older game wrote it).
//   morlavia options 1
//   players P     2, 3 or 4
//   target T      11, 21 or 31
//   rules R       0 simple, 1 complete
//   speed S       0 slow, 1 normal, 2 fast
//   level L       0 easy, 1 normal, 2 hard
//   motion M      0 off, 1 on (only when 0)
//   coach C       0 off, 1 on (only once set: never set, on at Fácil only)
//   language W    es or en (only once chosen: until then the profile decides)
constexpr int OptionsVersion = 1;
constexpr size_t OptionsFileCap = 256;  // the file is far smaller; a larger one is damaged
std::string encodeOptions(const PlayOptions& options);

struct OptionsRead {
    FileVerdict verdict = FileVerdict::Damaged;
    std::string why;  // Damaged: what is wrong
    PlayOptions options;  // Good: what the file holds
};
OptionsRead decodeOptions(const std::string& bytes, bool cut);
