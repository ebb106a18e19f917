// The judge in the shell: when each of the human's moves is judged, and what the coach
// says after a mistake.
#include "app/coach.h"

#include <string>
#include <vector>

#include "app/presenter.h"
#include "draw/advice.h"
#include "game/ai/levels.h"

namespace {

// The table as it was before the mistake, the better move's cards marked, the coach's
// words over it; it waits for a touch.
void queueAdvice(Session& session, const Decision& decision, const Judgement& judgement)
{
    std::vector<std::string> lines = adviceLines(decision.before, judgement);
    if (lines.empty())
        return;
    Scene scene = sceneOf(decision.before);
    scene.yourTurn = true;
    const Move& best = judgement.moves[judgement.best].move;
    for (int slot = 0; slot < TableSlots; ++slot) {
        scene.state.table.slots[slot].selected = (best.taken >> slot) & 1u;
        if (!isOccupied(scene.state.table.slots[slot]))
            scene.state.table.slots[slot].selected = 0;
    }
    for (Card& c : scene.state.hands[0].slots)
        c.selected = 0;
    scene.hintSlot = best.handSlot;  // framed as the hint frames its card
    const char* words[2] = {lines[0].c_str(), lines.size() > 1 ? lines[1].c_str() : ""};
    addAdvice(scene, words, lines.size() > 1 ? 2 : 1);
    queueWaitingScene(session, scene);
}

bool isMistake(const Judgement& judgement)
{
    return judgement.judged && judgement.grade != Grade::Forced &&
           static_cast<int>(judgement.grade) >= static_cast<int>(Grade::Mistake);
}

}  // namespace

bool coachOn(const Session& session)
{
    return coachShownOn(session.presentation, session.game.settings.level);
}

void toggleCoach(Session& session)
{
    session.presentation.coach = coachOn(session) ? CoachOff : CoachOn;
}

void startCoaching(Session& session)
{
    session.review = startReview(session.record, 0, matchSeedOf(session.record), false);
    session.coachDue = false;
}

bool adviseOnLatestMove(Session& session)
{
    if (!session.coachDue || !coachOn(session))
        return false;
    session.coachDue = false;
    ReviewWork& review = session.review;
    uint32_t start = session.platform->now();
    judgeLatestDecision(review);
    session.judgeMs = session.platform->now() - start;
    const Judgement* judged = lastJudgement(review);
    if (judged && isMistake(*judged))
        queueAdvice(session, review.decisions.back(), *judged);
    return true;
}

void coachWhileReading(Session& session, uint32_t now)
{
    // The latest move once it shows on the screen: the judging takes from its own hold.
    if (session.presenter.showing && adviseOnLatestMove(session))
        return;
    // A move not judged yet, while the screen showing has time for it.
    const Presenter& p = session.presenter;
    bool time =
        holdRunning(session) && static_cast<int32_t>(p.due - now) > static_cast<int32_t>(2 * session.judgeMs + 20);
    if (!time)
        return;
    uint32_t start = session.platform->now();
    if (judgeNextDecision(session.review))
        session.judgeMs = session.platform->now() - start;
}

void finishReview(Session& session)
{
    while (judgeNextDecision(session.review)) {
    }
}
