// Collecting the achievements one change earns, and reporting them after its event.
#include "game/events.h"

void earn(Earned& earned, int achievement)
{
    constexpr int Room = sizeof earned.numbers / sizeof earned.numbers[0];
    if (earned.count < Room)
        earned.numbers[earned.count++] = achievement;
}

void reportEarned(const EventSink& sink, const GameState& state, Earned& earned)
{
    for (int i = 0; i < earned.count; ++i) {
        GameEvent event;
        event.kind = EventKind::Achievement;
        event.achievement = earned.numbers[i];
        reportEvent(sink, state, event);
    }
    earned.count = 0;
}
