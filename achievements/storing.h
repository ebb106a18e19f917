// Storing what the achievement service could not store at once: an unlock, a
// registration or a sign-in that met a full card, a file that could not be read, or
// another copy of the game holding the lock stays in memory and goes to the card with the
// next store. A game calls expStorePending before it ends (and may call it at any
// quiet moment) so that nothing waiting is lost when a later store never comes.
#pragma once

// Tries once more to store what is waiting. 1 when nothing is waiting any more; 0 (with
// one line on stderr saying that this run's achievements are not all stored) when the
// card still refuses them.
int expStorePending();
// How long expStorePending waits, at most, for another copy's lock.
constexpr long long PendingLockWaitMs = 1000;
// Once a pass of the game's loop: what is waiting is tried again, without waiting for
// anything, when the card's wait after a failure is over (storage/reports.h); quiet,
// since the failure was said when it happened.
void expStoreWaiting();
