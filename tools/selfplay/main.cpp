// morlavia-selfplay: whole matches played headless with the game's invariants checked
// after every move; prints a summary and can write a transcript of every move.
//
//   morlavia-selfplay [--seed N] [--matches M] [--players 2|3|4] [--rules simple|complete]
//                     [--target 11|21|31] [--levels L0,L1[,L2,L3]] [--mode touch|core]
//                     [--transcript FILE] [--resources DIR] [--profile DIR] [--reload N]
//                     [--review SEAT] [--review-budget MOVES]
//
// --mode touch (the default) plays the human's seat by touches through the program's
// own main-loop pass and draws every frame on a dummy screen; --mode core plays the same
// matches with the rules alone. Match m of a run is played from seed N + m - 1.
// --levels gives every seat a level (easy, normal or hard; seat 0 is the human's): in
// core mode each seat, the human's too, is that level's computer player; in touch mode
// the human's seat plays by touches and the others' level, one for all, is the match's
// (as the title sets it). The summary ends with the winning side of every match. --profile names the achievement base directory (as
// MORLAVIA_EXP_DIR does for the game); a touch-mode run signs in there and unlocks what
// the matches earn. --reload N (core mode) writes the match as the program's saved file
// and reads it back (playing its deals and moves again) at every N-th turn of the human's
// seat: the same game must come back, and the transcript must be the same. --review SEAT
// (core mode) judges every decision of the seat from what it saw: a line each (the hand,
// the move played, the best, the loss in hand points, the grade and what the loss is
// about), then the count, the mean loss and the count of each grade; --review-budget
// sets the moves a judgement may simulate (the game's own by default).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "achievements/achievements.h"
#include "draw/images.h"
#include "game/state.h"
#include "tools/selfplay/selfplay.h"

namespace {

struct Arguments {
    SelfPlayOptions play;
    const char* transcript = nullptr;
    const char* resources = MORLAVIA_RESOURCES_DIR;
    const char* profile = nullptr;
};

int levelNamed(const std::string& name)
{
    static const char* const names[LevelCount] = {"easy", "normal", "hard"};
    for (int level = 0; level < LevelCount; ++level)
        if (name == names[level])
            return level;
    return -1;
}

// "L0,L1[,L2,L3]": one level a seat, as many as the players.
bool parseLevels(const char* text, SelfPlayOptions& play)
{
    std::string list = text;
    int count = 0;
    size_t start = 0;
    for (;;) {
        size_t comma = list.find(',', start);
        std::string name = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int level = levelNamed(name);
        if (level < 0 || count == MaxPlayers)
            return false;
        play.levels[count++] = level;
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    play.levelsGiven = true;
    return count == play.players;
}

// In touch mode the computer seats play at one level, the match's.
bool levelsFitTheMode(const SelfPlayOptions& play)
{
    if (!play.levelsGiven || play.mode == SelfPlayMode::Core)
        return true;
    for (int seat = 2; seat < play.players; ++seat)
        if (play.levels[seat] != play.levels[1])
            return false;
    return true;
}

bool parseArguments(int argc, char** argv, Arguments& args)
{
    const char* levels = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--seed")
            args.play.seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        else if (name == "--matches")
            args.play.matches = std::atoi(value);
        else if (name == "--players")
            args.play.players = std::atoi(value);
        else if (name == "--rules")
            args.play.rules = std::strcmp(value, "complete") == 0 ? Complete : Simple;
        else if (name == "--target")
            args.play.target = std::atoi(value);
        else if (name == "--levels")
            levels = value;
        else if (name == "--mode" && (std::strcmp(value, "core") == 0 || std::strcmp(value, "touch") == 0))
            args.play.mode = std::strcmp(value, "core") == 0 ? SelfPlayMode::Core : SelfPlayMode::Touch;
        else if (name == "--transcript")
            args.transcript = value;
        else if (name == "--resources")
            args.resources = value;
        else if (name == "--profile")
            args.profile = value;
        else if (name == "--reload")
            args.play.reload = std::atoi(value);
        else if (name == "--review")
            args.play.review = std::atoi(value);
        else if (name == "--review-budget")
            args.play.reviewBudget = std::atoi(value);
        else
            return false;
    }
    bool valid = argc % 2 == 1 && args.play.players >= 2 && args.play.players <= 4 && args.play.matches > 0 &&
                 args.play.reload >= 0 &&
                 (args.play.target == 11 || args.play.target == 21 || args.play.target == 31) &&
                 args.play.review >= -1 && args.play.review < args.play.players && args.play.reviewBudget >= 0 &&
                 (args.play.review < 0 || args.play.mode == SelfPlayMode::Core);
    if (valid && levels)
        valid = parseLevels(levels, args.play);
    return valid && levelsFitTheMode(args.play);
}

// The winning side of every match, in order (-1 for none).
void printWinners(const SelfPlaySummary& s)
{
    std::printf("winners:");
    for (int winner : s.winners)
        std::printf(" %d", winner);
    std::printf("\n");
}

void printSummary(const Arguments& args, const SelfPlaySummary& s, double seconds)
{
    int matches = args.play.matches;
    std::printf("matches %d, hands %ld, moves %ld, sweeps %ld, average hands per match %.2f\n", matches, s.hands,
                s.moves, s.sweeps, double(s.hands) / matches);
    std::printf("wins per seat:");
    for (int p = 0; p < args.play.players; ++p)
        std::printf(" %d", s.wins[p]);
    std::printf("\nlargest table %d cards; %.0f moves per second; ", s.largestTable,
                seconds > 0 ? s.moves / seconds : 0.0);
    if (args.play.mode == SelfPlayMode::Core) {
        std::printf("achievements reported %d\n", s.achievementsReported);
        printWinners(s);
        return;
    }
    int unlocked = 0;
    for (int number = 1; number <= 11; ++number)
        unlocked += expIsUnlocked(number);
    std::printf("achievements unlocked %d\n", unlocked);
    printWinners(s);
}

}  // namespace

int main(int argc, char** argv)
{
    Arguments args;
    if (!parseArguments(argc, argv, args)) {
        std::fprintf(stderr, "usage: morlavia-selfplay [--seed N] [--matches M] [--players 2|3|4] "
                             "[--rules simple|complete] [--target 11|21|31] [--levels L0,L1[,L2,L3]] "
                             "[--mode touch|core] [--transcript FILE] [--resources DIR] [--profile DIR] "
                             "[--reload N] [--review SEAT] [--review-budget MOVES]\n"
                             "  levels: easy, normal or hard, one a seat (seat 0 is the human's); in touch mode\n"
                             "  the other seats play at one level; --review judges a seat's decisions (core mode)\n");
        return 2;
    }
    if (args.transcript && !(args.play.transcript = std::fopen(args.transcript, "w"))) {
        std::fprintf(stderr, "cannot write %s\n", args.transcript);
        return 2;
    }
    if (args.profile)
        setenv("MORLAVIA_EXP_DIR", args.profile, 1);
    bool touch = args.play.mode == SelfPlayMode::Touch;
    if (touch && !openHeadlessScreen(args.resources)) {
        std::fprintf(stderr, "cannot open the headless screen, font or pictures in %s\n", args.resources);
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    SelfPlaySummary summary = playSelfMatches(args.play);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (args.play.review >= 0)
        printReviewSummary(stdout, args.play.review, summary.review);
    printSummary(args, summary, seconds);
    if (args.play.transcript)
        std::fclose(args.play.transcript);
    if (touch)
        releaseImages();
    return 0;
}
