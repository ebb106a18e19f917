// Self-play of whole matches: the human's seat plays like a computer player (its best
// capture, else the card the lay rules choose), in touch mode by touch events through
// the program's own pass, in core mode by moves applied to the rules directly (and, when
// asked, the match written as its saved file and read back between turns). Both modes
// play the same games for a seed; the transcript is written from each match's record.
#include "tools/selfplay/selfplay.h"

#include <SDL_ttf.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/catalogue.h"
#include "app/presenter.h"
#include "app/saves/saved_match.h"
#include "app/screens/match.h"
#include "app/shell.h"
#include "draw/canvas.h"
#include "draw/images.h"
#include "draw/layout.h"
#include "game/ai/generator.h"
#include "game/ai/levels.h"
#include "game/computer.h"
#include "game/crand.h"
#include "game/moves.h"
#include "game/triggers.h"
#include "game/turns.h"
#include "platform/null.h"
#include "tools/selfplay/invariants.h"
#include "tools/selfplay/transcript.h"

namespace {

// Where the run stands, for the summary and for a violation report.
struct Run {
    SelfPlayOptions options;
    SelfPlaySummary summary;
    int match = 0, hand = 0, move = 0;
    long humanMoves = 0;
    bool reported[32] = {};
    uint32_t matchSeed = 0;  // the match's seed (matchSeedOf), for the judge
};
Run run;

void fail(const GameState& state, const std::string& problem)
{
    const SelfPlayOptions& o = run.options;
    std::fprintf(
        stderr, "invariant violated: %s\n  seed %u, %d players, %s rules, %s mode, match %d, hand %d, move %d\n  %s\n",
        problem.c_str(), o.seed, o.players, o.rules == Complete ? "complete" : "simple",
        o.mode == SelfPlayMode::Core ? "core" : "touch", run.match, run.hand, run.move, describeState(state).c_str());
    std::exit(1);
}

// Watching the events of a match: the invariants after every move, the table's size,
// the achievements the rules reported.
void watchEvent(void*, const GameState& state, const GameEvent& event)
{
    switch (event.kind) {
    case EventKind::MovePlayed: {
        run.move += 1;
        run.humanMoves += event.player == 0 ? 1 : 0;
        std::string problem = checkInvariants(state, state.currentPlayer);
        if (!problem.empty())
            fail(state, problem);
        if (tableCardCount(state) > run.summary.largestTable)
            run.summary.largestTable = tableCardCount(state);
        break;
    }
    case EventKind::HandEnd:
        run.hand += 1;
        run.move = 0;
        break;
    case EventKind::Achievement:
        if (event.achievement > 0 && event.achievement < 32 && !run.reported[event.achievement]) {
            run.reported[event.achievement] = true;
            run.summary.achievementsReported += 1;
        }
        break;
    default:
        break;
    }
}

const EventSink Watcher = {watchEvent, nullptr};

// Core mode's sink: the match's record, and the watcher.
struct CoreMatch {
    GameState state;
    MatchRecord record;
    uint64_t match;  // its identity, for its saved file
};

void coreEvent(void* context, const GameState& state, const GameEvent& event)
{
    recordEvent(static_cast<CoreMatch*>(context)->record, state, event);
    reportEvent(Watcher, state, event);
}

// The random numbers of the run: the C library's rand seeded with the run's seed, or in
// core mode the same sequence computed inline.
CRand inlineRand;
bool inlineIsRand = false;
int cLibraryRand(void*)
{
    return std::rand();
}
int inlineCRand(void*)
{
    return nextCRand(inlineRand);
}
RandomSource seededRand = {cLibraryRand, nullptr};

// Each match starts the run's numbers afresh from its own seed, so that any match of a
// run can be played again alone, and the same seed deals the same first hand whoever
// plays.
void seedMatch(unsigned seed)
{
    std::srand(seed);
    seededRand = RandomSource{cLibraryRand, nullptr};
    if (run.options.mode == SelfPlayMode::Core && inlineIsRand) {
        inlineRand = seededCRand(seed);
        seededRand = RandomSource{inlineCRand, nullptr};
    }
}

// The human seat's choice: its best capture when every card of it can be touched (table
// slots 0-17), otherwise the card the lay rules choose.
Move chooseHumanMove(const GameState& state)
{
    Observation seen = observe(state, 0);
    Capture best = findBestCapture(seen.state, 0);
    bool touchable = best.handSlot >= 0 && (best.taken >> TouchableTableSlots) == 0;
    if (touchable)
        return Move{best.handSlot, best.taken};
    return Move{chooseCardToLay(seen, seededRand), 0};
}

// A touch released at (x, y), waiting on the null platform for the next pass.
void pushTouch(int x, int y)
{
    InputEvent release;
    release.kind = InputEvent::Kind::TouchRelease;
    release.x = x;
    release.y = y;
    queueNullEvent(release);
}

// Touches the middle of a table card's area (above the hand row), or the lower part of
// a hand card's area (below the table's third row), so each touch hits one card only.
void touchTableSlot(int slot)
{
    Area a = tableTouchArea(slot);
    pushTouch(a.left + a.width / 2, a.top + 10);
}

void touchHandSlot(int slot)
{
    Area a = handTouchArea(slot);
    pushTouch(a.left + a.width / 2, a.top + a.height - 8);
}

// Touch mode: the human's move by touches, handled by the program's next pass.
void touchHumanMove(Session& session)
{
    Move move = chooseHumanMove(session.game);
    for (int slot = 0; slot < TableSlots; ++slot)
        if ((move.taken >> slot) & 1u)
            touchTableSlot(slot);
    touchHandSlot(move.handSlot);
    long movesBefore = run.humanMoves;
    runPass(session);
    if (run.humanMoves != movesBefore + 1)
        fail(session.game, "the human's touches did not play the card in hand slot " + std::to_string(move.handSlot));
}

// Touch mode: one match, started by touching "Jugar" and played pass by pass, each pass
// as the program's own: the human's touches, the held screens (of no length here; a
// hand's summary goes on at a touch), the turn driver and a frame; from the results back
// to the title, as a player touches them.
MatchRecord playTouchMatch(Session& session)
{
    GameSettings& settings = session.game.settings;
    settings.playerCount = run.options.players;
    settings.rules = run.options.rules;
    settings.targetScore = run.options.target;
    settings.targetChoice = (run.options.target - 11) / 10;
    settings.level = run.options.levels[1];
    pushTouch(260, 180);  // the play button
    runPass(session);
    while (session.shell.screenMode == Playing) {
        if (waitingForPlayer(session)) {
            pushTouch(160, 120);  // anywhere: the summary goes on
            runPass(session);
        } else if (inputToPlay(session) && handCardCount(session.game, 0) > 0) {
            touchHumanMove(session);
        } else {
            runPass(session);
        }
    }
    if (session.shell.screenMode != Results)
        fail(session.game, "the match ended without its results");
    pushTouch(BackToTitleButton.left + 5, BackToTitleButton.top + 5);
    runPass(session);
    if (session.shell.screenMode != Title)
        fail(session.game, "the results did not go back to the title");
    return session.record;
}

// The reviewed seat's decision, judged from what it saw before it is played. The human's
// seat steals only as a level's computer player: the program has no touch for a steal.
void reviewIfAsked(const Observation& seen, const Move& move)
{
    if (seen.seat != run.options.review)
        return;
    bool steals = seen.seat != 0 || run.options.levelsGiven;
    JudgeSearch search{run.matchSeed, run.options.reviewBudget, steals};
    reviewDecision(stdout, seen, move, search, run.match, run.hand, run.summary.review);
}

// Core mode: the human's move applied to the rules, after the checks a touch makes.
void coreHumanMove(GameState& state, const EventSink& sink)
{
    Move move = chooseHumanMove(state);
    reviewIfAsked(observe(state, 0), move);
    checkLastKingHeld(state, sink);
    if (!isLegalMove(state, move))
        fail(state, "the human's move in hand slot " + std::to_string(move.handSlot) + " is not legal");
    applyMove(state, sink, move);
}

// Core mode with reloads: the match written as the program keeps it between runs and read
// back (played again from its deals and moves), which must give the very same game.
void reloadMatch(CoreMatch& match)
{
    const GameState& state = match.state;
    std::string bytes = encodeMatch(match.match, PlayOptions{}, state, match.record);
    MatchRead read = decodeMatch(bytes, false);
    if (read.verdict != FileVerdict::Good)
        fail(state, "the match written was not read back: " + verdictProblem(read.verdict, read.why));
    if (std::memcmp(&read.match.state, &state, sizeof state) != 0)
        fail(read.match.state, "the match read back is another game than the one written");
    match.state = read.match.state;
    match.record = read.match.record;
}

// A seat's player at its level, drawing its last-resort numbers (the normal player's
// random lay) from a stream of its own rather than the deals': the same seed then deals
// the same hands whichever levels play, as duplicate matches need. Every move it makes
// is checked against the rules' legal moves.
struct LevelSeat {
    SeatPlayer player;
    Generator numbers;
};

bool isLegalChoice(const Observation& seen, const Move& move)
{
    // Nothing to play (handSlot -1, nothing taken) answers an empty hand only.
    if (move.handSlot < 0 && move.taken == 0)
        return handCardCount(seen.state, seen.seat) == 0;
    return isLegalMove(seen.state, move);
}

Move chooseAtLevel(void* context, const Observation& seen, const RandomSource&)
{
    LevelSeat& seat = *static_cast<LevelSeat*>(context);
    Move move = seat.player.choose(seat.player.context, seen, randomSourceOf(seat.numbers));
    if (!isLegalChoice(seen, move))
        fail(seen.state, "seat " + std::to_string(seen.seat) + "'s move in hand slot " + std::to_string(move.handSlot) +
                             " is not legal");
    if (move.handSlot >= 0 || move.taken != 0)
        reviewIfAsked(seen, move);
    return move;
}

// Core mode: the same match with the rules alone; with levels, every seat at its level.
MatchRecord playCoreMatch()
{
    CoreMatch match{startingGameState(), {}, uint64_t(run.match)};
    GameState& state = match.state;
    EventSink sink{coreEvent, &match};
    Seats seats = humanAgainstComputers();
    LevelPlayers players;
    LevelSeat levelSeats[MaxPlayers];
    state.settings.playerCount = run.options.players;
    state.settings.rules = run.options.rules;
    state.settings.targetScore = run.options.target;
    state.settings.targetChoice = (run.options.target - 11) / 10;
    startMatch(state, sink, openingDeal(seededRand, state.settings.playerCount));
    run.matchSeed = matchSeedOf(match.record);
    if (run.options.levelsGiven) {
        players.seed = run.matchSeed;
        for (int seat = 0; seat < MaxPlayers; ++seat) {
            levelSeats[seat] = LevelSeat{levelPlayer(run.options.levels[seat], players),
                                         seededGenerator(mixHash(players.seed, static_cast<uint32_t>(seat)))};
            seats.seat[seat] = SeatPlayer{chooseAtLevel, &levelSeats[seat]};
        }
    }
    TurnStop stop = runTurns(state, seats, sink, seededRand);
    int turns = 0;
    while (stop != TurnStop::MatchOver) {
        if (stop == TurnStop::InputToPlay) {
            if (run.options.reload > 0 && ++turns % run.options.reload == 0)
                reloadMatch(match);
            coreHumanMove(state, sink);
        }
        stop = runTurns(state, seats, sink, seededRand);
    }
    return match.record;
}

void playMatch(Session* session)
{
    run.match += 1;
    run.hand = 1;
    run.move = 0;
    seedMatch(run.options.seed + static_cast<unsigned>(run.match - 1));
    MatchRecord record = session ? playTouchMatch(*session) : playCoreMatch();
    TranscriptCounts counts = writeTranscript(run.options.transcript, record, run.match);
    run.summary.moves += counts.turns;
    run.summary.sweeps += counts.sweeps;
    run.summary.hands += counts.hands;
    if (record.winner >= 0)
        run.summary.wins[record.winner] += 1;
    run.summary.winners.push_back(record.winner);
}

}  // namespace

bool openHeadlessScreen(const char* resources)
{
    // The null platform's canvas: SDL's dummy screen of the handheld's 16-bit pixels.
    if (chdir(resources) != 0 || !nullPlatform().open(ScreenRequest{}))
        return false;
    TTF_Init();
    canvas.font = TTF_OpenFont("data/pixelberry.ttf", 8);
    if (!canvas.screen || !canvas.font)
        return false;
    registerAchievements();
    return loadImages() == nullptr;
}

SelfPlaySummary playSelfMatches(const SelfPlayOptions& options)
{
    run = Run{};
    run.options = options;
    bool touch = options.mode == SelfPlayMode::Touch;
    inlineIsRand = !touch && usesSameSequenceAsRand(options.seed);
    // Touch mode's session: the program's own, with held screens of no length.
    Session session;
    session.platform = &nullPlatform();  // its clock stands still: every hold is of no length
    session.holdStepMs = 0;
    session.random = seededRand;
    session.watcher = Watcher;
    for (int m = 0; m < options.matches; ++m)
        playMatch(touch ? &session : nullptr);
    return run.summary;
}
