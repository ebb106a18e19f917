// The motions of the events and the still pictures under them.
#include "app/motions.h"

#include <algorithm>

namespace {

void emptyHands(GameState& state)
{
    for (Hand& hand : state.hands)
        for (Card& card : hand.slots)
            emptySlot(card);
}

// The cards dealt since dealtFrom not yet in their places, the deck as it was.
Scene dealStill(const GameState& after, int dealtFrom, bool tableToo)
{
    Scene still = sceneOf(after);
    emptyHands(still.state);
    if (tableToo)
        for (Card& card : still.state.table.slots)
            emptySlot(card);
    still.state.deck.nextCard = dealtFrom;
    return still;
}

// The game as a move leaves it, its mover's panel lit, the laid card not yet landed and
// every pile as it was until the cards reach it.
Scene moveStill(const GameState& before, const GameState& after, const GameEvent& event)
{
    Scene still = sceneOf(after);
    still.state.currentPlayer = event.player;
    std::copy(before.tallies, before.tallies + MaxPlayers, still.state.tallies);
    if (event.kind == EventKind::MovePlayed && event.laidSlot >= 0 && event.laidSlot < TableSlots)
        emptySlot(still.state.table.slots[event.laidSlot]);
    for (Card& card : still.state.table.slots)
        card.selected = 0;
    return still;
}

}  // namespace

bool motionOfEvent(const GameState& before, const GameState& after, const GameEvent& event, int dealer, int speed,
                   int pauseMs, MotionShow& show)
{
    MotionShow made;
    switch (event.kind) {
    case EventKind::HandDealt:
        made.motion = dealAnimation(after, 0, dealer, speed);
        made.still = dealStill(after, 0, true);
        break;
    case EventKind::CardsDealt: {
        int dealtFrom = after.deck.nextCard - HandSlots * after.settings.playerCount;
        made.motion = dealAnimation(after, dealtFrom, dealer, speed);
        made.still = dealStill(after, std::max(dealtFrom, 0), false);
        break;
    }
    case EventKind::MovePlayed:
    case EventKind::Steal:
    case EventKind::DealerSweep:
    case EventKind::LastCards:
        made.motion = eventAnimation(before, event, speed, event.kind == EventKind::LastCards ? 0 : pauseMs);
        made.still = moveStill(before, after, event);
        break;
    default:
        return false;
    }
    if (made.motion.count == 0)
        return false;
    made.still.dealer = dealer;
    show = made;
    return true;
}
