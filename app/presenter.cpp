// From the rules' events to held screens: what each shows, for how long, and in which
// order with the achievements it earned; and the queue that the main loop plays out.
#include "app/presenter.h"

#include "achievements/achievements.h"
#include "app/view.h"

namespace {

Presentation showing(const Scene& scene, Hold hold)
{
    return Presentation{Presentation::Kind::Show, scene, hold, 0};
}

Presentation unlocking(int achievement)
{
    return Presentation{Presentation::Kind::Unlock, Scene{}, Hold::ComputerMove, achievement};
}

// A held screen waiting for its event's achievements goes into the queue after them.
void flushDeferred(Presenter& p)
{
    if (p.deferred)
        p.queue.push_back(p.waiting);
    p.deferred = false;
}

void showNow(Presenter& p, const Scene& scene, Hold hold)
{
    p.queue.push_back(showing(scene, hold));
}

void showAfterAchievements(Presenter& p, const Scene& scene, Hold hold)
{
    flushDeferred(p);
    p.waiting = showing(scene, hold);
    p.deferred = true;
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

// A computer player's capture or steal shows its cards marked before they go (its hand
// card face up); its laid card shows marked where it lies. The human's own moves show
// nothing, but a sweep is announced over the swept table.
void presentMove(Session& session, const GameState& state, const GameEvent& event)
{
    Presenter& p = session.presenter;
    if (!playedByComputer(session, event.player)) {
        if (event.sweep) {
            Scene scene = moveScene(state, event.player);
            addMessage(scene, Message::Sweep);
            showAfterAchievements(p, scene, Hold::Sweep);
        }
        return;
    }
    if (event.taken != 0) {
        Scene scene = moveScene(p.before, event.player);
        if (event.kind == EventKind::MovePlayed)
            scene.state.hands[event.player].slots[event.move.handSlot].selected = 1;
        markTable(scene, event.taken);
        if (event.sweep)
            addMessage(scene, Message::Sweep);
        showNow(p, scene, Hold::ComputerMove);
    } else if (event.laidSlot >= 0) {
        Scene scene = moveScene(state, event.player);
        scene.state.table.slots[event.laidSlot].selected = 1;
        showNow(p, scene, Hold::ComputerMove);
    }
}

void sessionEvent(void* context, const GameState& state, const GameEvent& event)
{
    Session& session = *static_cast<Session*>(context);
    recordEvent(session.record, state, event);
    presentEvent(session, state, event);
    reportEvent(session.watcher, state, event);
}

} // namespace

EventSink sessionSink(Session& session)
{
    return EventSink{sessionEvent, &session};
}

void presentEvent(Session& session, const GameState& state, const GameEvent& event)
{
    Presenter& p = session.presenter;
    if (event.kind != EventKind::Achievement)
        flushDeferred(p);
    switch (event.kind) {
    case EventKind::Achievement:
        p.queue.push_back(unlocking(event.achievement));
        break;
    case EventKind::DealerSweep: {
        Scene scene = sceneOf(p.before);  // the table as dealt
        markTable(scene, event.taken);
        addMessage(scene, Message::DealerSweep);
        showNow(p, scene, Hold::DealerSweep);
        break;
    }
    case EventKind::CardsDealt:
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
        // The new hand is announced only when one follows.
        p.lastPoints = event.points;
        Scene scene = summaryScene(state, event.points);
        if (event.player < 0)
            addMessage(scene, Message::NewHand);
        showAfterAchievements(p, scene, Hold::HandSummary);
        break;
    }
    case EventKind::MatchEnd: {
        // The winner is named over the last hand's summary.
        Scene scene = summaryScene(state, p.lastPoints);
        addLine(scene, Message::Winner, winnerText(state.settings, event.player));
        showAfterAchievements(p, scene, Hold::Winner);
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
    showNow(session.presenter, scene, hold);
}

bool playPresentations(Session& session, uint32_t now)
{
    Presenter& p = session.presenter;
    flushDeferred(p);
    while (!p.queue.empty()) {
        if (p.showing) {
            if (static_cast<int32_t>(now - p.due) < 0)
                return true;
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
        showScene(session, next.scene);
        p.showing = true;
        p.redraw = false;
        p.due = now + holdMilliseconds(next.hold, session.holdStepMs);
    }
    return false;
}

bool presenting(const Session& session)
{
    const Presenter& p = session.presenter;
    return p.showing || p.deferred || !p.queue.empty();
}

bool screenHeld(const Session& session)
{
    const Presenter& p = session.presenter;
    if (p.showing || p.deferred)
        return true;
    for (const Presentation& waiting : p.queue)
        if (waiting.kind == Presentation::Kind::Show)
            return true;
    return false;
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
    session.shown.valid = false;
}
