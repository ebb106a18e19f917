// The state of a run: its platform and the time of the pass running, the shell's record
// (pointer sample, screen mode, display options),
// the game with its match record and its seats, the held screens waiting to show, and
// what the profile keeps of the game (options, statistics, the unfinished match).
// The program keeps one, made in main and handed to every part of the shell; tests and
// tools make their own.
#pragma once

#include <cstdint>
#include <deque>

#include "app/holds.h"
#include "app/saves/keeping_state.h"
#include "draw/motion.h"
#include "draw/scene.h"
#include "game/ai/levels.h"
#include "game/ai/review.h"
#include "game/computer.h"
#include "game/events.h"
#include "game/players.h"
#include "game/random.h"
#include "game/record.h"
#include "game/state.h"
#include "platform/platform.h"

enum ScreenMode : int {
    Title = 0,
    Playing = 1,
    AchievementsList = 2,
    StatisticsScreen = 3,
    Help = 4,
    Results = 5,
    ReviewScreen = 6
};

struct ShellState {
    int pointerX;  // pointer position sampled at the start of each pass, and
    int pointerY;  //   replaced by a touch release's own position when it is handled
    int quitRequested;  // the loop ends after the pass in which this becomes 1
    int screenMode;  // ScreenMode: title screen, a match, the achievements list, the
        //   statistics, the help, or a finished match's results
    int showTallyDetail;  // 1: the match screen also shows every side's counters
    int titleRow;  // the title screen's option row chosen with the keys (0 players,
        //   1 points, 2 rules, 3 speed, 4 level), marked on a desktop; -1
        //   until a key is used
    int helpPage = 0;  // the help's page on show
    int helpFrom = Title;  // the screen the help returns to (the title, or a match)
    int question = 0;  // the question standing over the screen (app/screens/confirm.h): 0
        //   none, or whether to leave the match or clear the statistics
    int hintSlot = -1;  // the hand card the hint marks, until the next touch; -1 none
    int reviewPage = 0;  // the review's page on show (0 the hands' summary)
};

// One thing a match shows in its turn: a held screen, cards that move, or an achievement
// handed to the service (whose banner then moves over whatever shows).
struct Presentation {
    enum class Kind { Show, Unlock, Move } kind;
    Scene scene;  // Show: what the screen shows; Move: the still picture under the cards
    Hold hold;  // Show: for how long (a screen that waits: at least how long)
    int achievement;  // Unlock: its number
    bool waits = false;  // Show: it stays, once its hold is over, until a touch or a key
    Animation motion = {};  // Move: the cards that move over the scene, and for how long
};

// What the rules' events have asked to show, played out by the main loop in order.
struct Presenter {
    std::deque<Presentation> queue;
    bool showing = false;  // the queue's first held screen is on the screen
    uint32_t due = 0;  // and stays until this tick
    bool redraw = false;  // draw it again (the window was uncovered, a key changed it)
    bool deferred = false;  // a held screen that waits for the achievements its event
    Presentation waiting = {};  //   earned, which are handed over first
    GameState before = {};  // the game as the last event left it
    HandPoints lastPoints = {};  // the last hand's points, for the winner's screen
    bool paused = false;  // the match stands still (the help, or the question whether
    uint32_t pausedAt = 0;  //   to leave it, shows): its held screen's time stops too
    int dealer = -1;  // the dealer of the hand the events are of, for their screens
    uint32_t started = 0;  // when the motion showing started
    uint32_t now = 0;  // the time of the pass that played the queue last
};

// What the frame on the screen was drawn from, to skip drawing the same frame again.
struct ShownFrame {
    bool valid;
    bool banner;  // a banner was moving on it
    GameState game;
    ShellState shell;  // its screen mode and every choice of the shell it shows
    int speed;
    int coach;
    bool motion;
};

// The run's random source, glibc's rand sequence from seed on every platform, so that a
// seed deals the same cards everywhere (the program seeds it once at start-up). There is
// one sequence: seeding again restarts it for every source made before.
RandomSource seededRandom(unsigned seed);

struct Session {
    ShellState shell = {0, 0, 0, Title, 0, -1};
    GameState game = startingGameState();
    MatchRecord record;  // the match being played, event by event
    Seats seats = humanAgainstComputers();
    LevelPlayers levelPlayers;  // what the seats at the match's level share (its seed)
    RandomSource random = seededRandom(1);  // as rand is before it is seeded
    int holdStepMs = 10;  // one step of a held screen: 10 ms in play
    PresentationSettings presentation;  // the pace chosen on the title screen
    bool matchOver = false;  // decided: the results show once its last screen has shown
    Presenter presenter;
    ShownFrame shown = {};
    const Platform* platform = &sdlPlatform();  // what the run meets its platform through
    uint32_t passTime = 0;  // the time of the pass running (the platform's clock),
        //   taken once as it starts and read by all it does
    EventSink watcher = NoEvents;  // hears every event too (self-play checks and notes)
    Keeping keeping;  // the options, statistics and unfinished match kept
    ReviewWork review;  // the human's moves of the match, judged as it goes
    MatchReview matchReview;  // their review, once the review screen is opened
    bool coachDue = false;  // the human's latest move waits for its judgement
    uint32_t judgeMs = 0;  // how long the last judgement took (ms)
};

// Who deals the hand in play (the player before its opener), from the match's record; -1
// before a hand is dealt.
int handDealer(const Session& session);
// Whether the player to move is the one the program's input answers.
bool inputToPlay(const Session& session);
// Whether anything waits to be shown or handed over.
bool presenting(const Session& session);
// Whether a held screen shows or waits to be shown: a touch then belongs to no turn (it
// was made against a table the player had not seen yet).
bool screenHeld(const Session& session);
// Whether the screen shown waits for the player, its least time over: a touch or a key
// then goes on (app/presenter.h).
bool waitingForPlayer(const Session& session);
// Whether a held screen is running its time (neither paused nor waiting for the player).
bool holdRunning(const Session& session);
// Whether cards are moving on the screen now, and how far their motion has gone at the
// last pass, in milliseconds of motion (steps of other than 10 ms scale it as they scale
// the holds; the motion's clock stops while the match stands still).
bool motionShowing(const Session& session);
int motionTime(const Session& session);
// Whether the match's events are shown as cards that move: the player's choice, and held
// screens that take time (a run with holds of no length shows none).
bool motionOn(const Session& session);
// The next frame is drawn afresh even if nothing seems to have changed (the window was
// uncovered, resized, or a key changed what the screen shows).
void requestRedraw(Session& session);
// The keys that show or hide every side's counters: keypad plus, and for keyboards
// without a keypad '+' ('=' on its key) and Tab.
bool isTallyKey(int key);
