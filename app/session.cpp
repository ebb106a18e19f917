// The session's randomness, whose turn it is, and where its presentation stands.
#include "app/session.h"

#include "game/crand.h"

RandomSource seededRandom(unsigned seed)
{
    static CRand sequence;  // the run's one sequence, where it is not the C library's rand
    return glibcRandom(sequence, seed);
}

int handDealer(const Session& session)
{
    // back() on an empty list is undefined, so the case before the first hand is answered first.
    if (session.record.hands.empty())
        return -1;
    return dealerOf(session.game, session.record.hands.back().opener);
}

bool inputToPlay(const Session& session)
{
    return session.seats.seat[session.game.currentPlayer].choose == nullptr;
}

bool presenting(const Session& session)
{
    const Presenter& p = session.presenter;
    // A deferred screen sits in waiting, outside the queue, so an empty queue alone does not mean
    // that nothing is left.
    return p.showing || p.deferred || !p.queue.empty();
}

bool screenHeld(const Session& session)
{
    const Presenter& p = session.presenter;
    if (p.showing || p.deferred)
        return true;
    // Only Show entries count: with just an Unlock or a Move queued, presenting is true but this
    // is false.
    for (const Presentation& waiting : p.queue)
        if (waiting.kind == Presentation::Kind::Show)
            return true;
    return false;
}

bool waitingForPlayer(const Session& session)
{
    const Presenter& p = session.presenter;
    return p.showing && !p.queue.empty() && p.queue.front().waits && p.queue.front().scene.waiting;
}

void requestRedraw(Session& session)
{
    // Two marks are needed: one discards the record of the last frame, the other has the presenter
    // draw its held screen again.
    session.shown.valid = false;
    session.presenter.redraw = true;
}

bool isTallyKey(int key)
{
    return key == KeyKeypadPlus || key == KeyPlus || key == KeyEquals || key == KeyTab;
}

bool holdRunning(const Session& session)
{
    const Presenter& p = session.presenter;
    return p.showing && !p.paused && !waitingForPlayer(session);
}

bool motionShowing(const Session& session)
{
    const Presenter& p = session.presenter;
    return p.showing && !p.queue.empty() && p.queue.front().kind == Presentation::Kind::Move;
}

int motionTime(const Session& session)
{
    const Presenter& p = session.presenter;
    // Unsigned subtraction stays right when the tick counter wraps; while paused, pausedAt freezes
    // the result.
    uint32_t elapsed = (p.paused ? p.pausedAt : p.now) - p.started;
    // Steps of no length would divide by zero below, so the motion counts as long past its end.
    if (session.holdStepMs <= 0)
        return 1 << 30;
    // 200 ms elapsed at 5 ms a step gives 400. The product is taken in 64 bits because it can
    // outgrow 32, then capped to fit an int.
    uint64_t motionMs = uint64_t(elapsed) * 10 / uint64_t(session.holdStepMs);
    return static_cast<int>(motionMs < (1u << 30) ? motionMs : (1u << 30));
}

bool motionOn(const Session& session)
{
    return session.presentation.motion && session.holdStepMs > 0;
}
