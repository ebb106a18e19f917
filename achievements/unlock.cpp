// Unlocking an achievement during play, and the notification callback that shows it.
#include "achievements/internal/service.h"

namespace {

constexpr int MaxItemNumber = 50;

// Makes the user's language the loaded one again; when it has no description file, the
// game's own language takes its place for the rest of the run.
void loadUserLanguage()
{
    ExpState& state = expState();
    if (state.language == state.loadedLanguage)
        return;
    state.loadedLanguage = state.language;
    if (!loadDescriptions())
        expSetLanguage(state.gameLanguage.c_str());
}

}  // namespace

void expUnlock(int number)
{
    ExpState& state = expState();
    if (!state.signedIn || number <= 0 || number > MaxItemNumber)
        return;
    loadUserLanguage();
    if (!markUnlocked(number))
        return;
    // A store that fails is reported and the unlock stays in memory for the next store.
    syncProgress();
    const int points = expPoints(number);
    if (state.notifier == nullptr || !expHasDescription(number))
        return;
    state.notifier(number, points, expTitle(number), expDescription(number));
}

void expSetNotifier(NotifyCallback callback)
{
    ExpState& state = expState();
    state.notifier = callback;
    if (!state.userName.empty() && callback != nullptr)
        callback(0, 0, ("Login... " + state.userName).c_str(), "");
}
