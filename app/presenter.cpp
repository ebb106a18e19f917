// From the rules' events to held screens: what each shows, for how long, and in which
// order with the achievements it earned; and the queue that the main loop plays out.
#include "app/presenter.h"

#include <algorithm>

#include "achievements/achievements.h"
#include "app/loop_counts.h"
#include "app/motions.h"
#include "app/view.h"

namespace {

Presentation showing(const Scene& scene, Hold hold)
{
    return Presentation{Presentation::Kind::Show, scene, hold, 0, false};
}

Presentation unlocking(int achievement)
{
    return Presentation{Presentation::Kind::Unlock, Scene{}, Hold::ComputerMove, achievement, false};
}

// A screen that stays until the player goes on: its foot says so once a touch is taken.
Presentation waitingFor(const Scene& scene)
{
    Presentation shown = showing(scene, Hold::Waiting);
    shown.waits = true;
    return shown;
}

// A held screen waiting for its event's achievements goes into the queue after them.
void flushDeferred(Presenter& p)
{
    if (p.deferred)
        p.queue.push_back(p.waiting);
    p.deferred = false;
}

// A held screen shows the deck by the dealer of the hand it is of.
Presentation dealtBy(const Presenter& p, Presentation shown)
{
    if (shown.scene.dealer < 0)
        shown.scene.dealer = p.dealer;
    return shown;
}

void showNow(Presenter& p, const Scene& scene, Hold hold)
{
    p.queue.push_back(dealtBy(p, showing(scene, hold)));
}

void deferAfterAchievements(Presenter& p, const Presentation& shown)
{
    flushDeferred(p);
    p.waiting = dealtBy(p, shown);
    p.deferred = true;
}

void showAfterAchievements(Presenter& p, const Scene& scene, Hold hold)
{
    deferAfterAchievements(p, showing(scene, hold));
}

void addMessage(Scene& scene, Message kind)
{
    addLine(scene, kind, messageText(kind));
}

// The game as a move shows it: the mover's panel lit, whoever is to move next.
Scene moveScene(const GameState& state, int player)
{
    Scene scene = sceneOf(state);
    scene.state.currentPlayer = player;
    return scene;
}

void markTable(Scene& scene, SlotMask slots)
{
    for (int slot = 0; slot < TableSlots; ++slot)
        if ((slots >> slot) & 1u)
            scene.state.table.slots[slot].selected = 1;
}

Scene summaryScene(const GameState& state, const HandPoints& points)
{
    Scene scene = sceneOf(state);
    scene.summary = true;
    scene.points = points;
    return scene;
}

bool playedByComputer(const Session& session, int seat)
{
    return seat >= 0 && seat < MaxPlayers && session.seats.seat[seat].choose != nullptr;
}

// With motion on, the event's cards move over the game as the event left it, in the time
// its held screen would have taken (or their flight's, when longer): the cards of a move
// rest marked on the table for what is left of the hold. A line may be written over it
// ("Escoba.", "Escoba de mano."). False when the event moves nothing (or motion is off).
bool showMotion(Session& session, const GameState& state, const GameEvent& event, Hold hold,
                const Message* line = nullptr)
{
    Presenter& p = session.presenter;
    if (!motionOn(session))
        return false;
    int speed = session.presentation.speed;
    MotionShow show;
    if (!motionOfEvent(p.before, state, event, p.dealer, speed, 0, show))
        return false;
    int held = static_cast<int>(holdMilliseconds(hold, 10, speed));
    if (held > show.motion.lengthMs)
        motionOfEvent(p.before, state, event, p.dealer, speed, held - show.motion.lengthMs, show);
    if (line)
        addMessage(show.still, *line);
    Presentation moving = showing(show.still, hold);
    moving.kind = Presentation::Kind::Move;
    moving.motion = show.motion;
    p.queue.push_back(dealtBy(p, moving));
    return true;
}

// A move shows with its cards marked before they go: a capture or steal its table cards
// (a computer player's hand card face up, the human's shaded), a laid card where it
// lies, its player's panel lit. A computer player's move stays for its hold; the human's
// own for a shorter one, so that it is seen before the next player's. A sweep is
// announced over the swept table: the human's after what it earned, a computer
// player's on its move.
void presentMove(Session& session, const GameState& state, const GameEvent& event)
{
    Presenter& p = session.presenter;
    bool computer = playedByComputer(session, event.player);
    Hold hold = computer ? Hold::ComputerMove : Hold::OwnMove;
    Message sweep = Message::Sweep;
    if (showMotion(session, state, event, hold, event.sweep && computer ? &sweep : nullptr)) {
        // shown moving
    } else if (event.taken != 0) {
        Scene scene = moveScene(p.before, event.player);
        if (event.kind == EventKind::MovePlayed)
            scene.state.hands[event.player].slots[event.move.handSlot].selected = 1;
        markTable(scene, event.taken);
        if (event.sweep && computer)
            addMessage(scene, Message::Sweep);
        showNow(p, scene, hold);
    } else if (event.laidSlot >= 0) {
        Scene scene = moveScene(state, event.player);
        scene.state.table.slots[event.laidSlot].selected = 1;
        showNow(p, scene, hold);
    }
    if (event.sweep && !computer) {
        Scene scene = moveScene(state, event.player);
        addMessage(scene, Message::Sweep);
        showAfterAchievements(p, scene, Hold::Sweep);
    }
}

// A move of the human's seat, noted for the coach and the review with the game before
// it; judged in its turn (app/coach.h).
void noteForReview(Session& session, const GameState& before, const GameEvent& event)
{
    if (event.kind != EventKind::MovePlayed || playedByComputer(session, event.player) || session.record.hands.empty())
        return;
    noteDecision(session.review, before, event.move, static_cast<int>(session.record.hands.size()) - 1);
    session.coachDue = true;
}

void sessionEvent(void* context, const GameState& state, const GameEvent& event)
{
    Session& session = *static_cast<Session*>(context);
    recordEvent(session.record, state, event);
    noteForReview(session, session.presenter.before, event);
    presentEvent(session, state, event);
    reportEvent(session.watcher, state, event);
}

}  // namespace

EventSink sessionSink(Session& session)
{
    return EventSink{sessionEvent, &session};
}

void presentEvent(Session& session, const GameState& state, const GameEvent& event)
{
    Presenter& p = session.presenter;
    if (event.kind != EventKind::Achievement)
        flushDeferred(p);
    p.dealer = handDealer(session);  // the record holds the event already
    switch (event.kind) {
    case EventKind::Achievement:
        p.queue.push_back(unlocking(event.achievement));
        break;
    case EventKind::HandDealt:
        showMotion(session, state, event, Hold::OwnMove);  // the deal lasts its own time
        break;
    case EventKind::DealerSweep: {
        Message line = Message::DealerSweep;
        if (showMotion(session, state, event, Hold::DealerSweep, &line))
            break;
        Scene scene = sceneOf(p.before);  // the table as dealt
        markTable(scene, event.taken);
        addMessage(scene, Message::DealerSweep);
        showNow(p, scene, Hold::DealerSweep);
        break;
    }
    case EventKind::LastCards:
        showMotion(session, state, event, Hold::OwnMove);
        break;
    case EventKind::CardsDealt:
        showMotion(session, state, event, Hold::OwnMove);
        if (event.lastDeal) {
            Scene scene = sceneOf(state);
            addMessage(scene, Message::LastDeal);
            showAfterAchievements(p, scene, Hold::LastDeal);
        }
        break;
    case EventKind::Steal:
    case EventKind::MovePlayed:
        presentMove(session, state, event);
        break;
    case EventKind::HandEnd: {
        // The summary waits for the player. The new hand is announced under it when one
        // follows; the match's last hand shows with its winner instead (MatchEnd).
        p.lastPoints = event.points;
        if (event.player < 0) {
            Scene scene = summaryScene(state, event.points);
            addMessage(scene, Message::NewHand);
            deferAfterAchievements(p, waitingFor(scene));
        }
        break;
    }
    case EventKind::MatchEnd: {
        // The winner is named over the last hand's summary, which waits for the player.
        Scene scene = summaryScene(state, p.lastPoints);
        addLine(scene, Message::Winner, winnerText(state.settings, event.player));
        deferAfterAchievements(p, waitingFor(scene));
        break;
    }
    default:
        break;
    }
    p.before = state;
}

void presentFrom(Session& session)
{
    session.presenter.before = session.game;
}

void queueScene(Session& session, const Scene& scene, Hold hold)
{
    flushDeferred(session.presenter);
    session.presenter.dealer = handDealer(session);
    showNow(session.presenter, scene, hold);
}

void queueWaitingScene(Session& session, const Scene& scene)
{
    flushDeferred(session.presenter);
    session.presenter.queue.push_back(dealtBy(session.presenter, waitingFor(scene)));
}

bool playPresentations(Session& session, uint32_t now)
{
    Presenter& p = session.presenter;
    flushDeferred(p);
    p.now = now;
    if (p.paused)
        return p.showing;
    while (!p.queue.empty()) {
        if (p.showing) {
            if (static_cast<int32_t>(now - p.due) < 0)
                return true;
            Presentation& front = p.queue.front();
            if (front.waits) {
                if (!front.scene.waiting) {  // from now on a touch or a key goes on
                    front.scene.waiting = true;
                    p.redraw = true;
                }
                return true;
            }
            p.queue.pop_front();
            p.showing = false;
            continue;
        }
        const Presentation& next = p.queue.front();
        if (next.kind == Presentation::Kind::Unlock) {
            expUnlock(next.achievement);
            p.queue.pop_front();
            continue;
        }
        if (next.kind == Presentation::Kind::Move) {
            // Its frames are drawn pass by pass with the pass's frame, the first over its
            // still picture drawn anew; a step of 10 ms is a millisecond of motion in ten.
            p.showing = true;
            p.redraw = true;
            p.started = now;
            uint32_t length = motionMilliseconds(session, next.motion.lengthMs);
            p.due = now + length;
            countHeldMilliseconds(length);
            return true;
        }
        p.showing = true;
        p.redraw = true;  // drawn with the pass's frame (app/view.cpp), the one place frames are made
        uint32_t length = holdMilliseconds(next.hold, session.holdStepMs, session.presentation.speed);
        p.due = now + length;
        countHeldMilliseconds(length);
    }
    return false;
}

bool goOnFromWaiting(Session& session)
{
    Presenter& p = session.presenter;
    if (!waitingForPlayer(session) || p.paused)
        return false;
    p.queue.pop_front();
    p.showing = false;
    session.shown.valid = false;
    return true;
}

bool dismissTableMessage(Session& session)
{
    Presenter& p = session.presenter;
    flushDeferred(p);
    auto tableAsItWas = [](const Presentation& shown) {
        return shown.kind == Presentation::Kind::Show &&
               (shown.hold == Hold::NoFifteen || shown.hold == Hold::NoCapture || shown.hold == Hold::Hint);
    };
    if (p.paused || p.queue.empty() || !tableAsItWas(p.queue.front()))
        return false;
    p.queue.pop_front();
    p.showing = false;
    session.shown.valid = false;
    return true;
}

bool finishMotion(Session& session)
{
    Presenter& p = session.presenter;
    if (!motionShowing(session) || p.paused)
        return false;
    p.queue.pop_front();
    p.showing = false;
    session.shown.valid = false;
    return true;
}

uint32_t motionMilliseconds(const Session& session, int motionMs)
{
    return static_cast<uint32_t>(std::max(motionMs, 0)) * static_cast<uint32_t>(std::max(session.holdStepMs, 0)) / 10;
}

void pausePresentations(Session& session, uint32_t now)
{
    Presenter& p = session.presenter;
    if (p.paused)
        return;
    p.paused = true;
    p.pausedAt = now;
}

void resumePresentations(Session& session, uint32_t now)
{
    Presenter& p = session.presenter;
    if (!p.paused)
        return;
    p.paused = false;
    if (p.showing) {
        p.due += now - p.pausedAt;  // the held screen gets the time it had left
        p.started += now - p.pausedAt;
    }
    p.redraw = true;
}

void clearPresentations(Session& session)
{
    Presenter& p = session.presenter;
    flushDeferred(p);
    for (const Presentation& waiting : p.queue)
        if (waiting.kind == Presentation::Kind::Unlock)
            expUnlock(waiting.achievement);
    p.queue.clear();
    p.showing = false;
    p.redraw = false;
    p.paused = false;
    session.shown.valid = false;
}

void unlockWaitingAchievements(Session& session)
{
    std::deque<Presentation>& queue = session.presenter.queue;
    for (auto waiting = queue.begin(); waiting != queue.end();) {
        if (waiting->kind == Presentation::Kind::Unlock) {
            expUnlock(waiting->achievement);
            waiting = queue.erase(waiting);
        } else {
            ++waiting;
        }
    }
}
