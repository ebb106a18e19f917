// The session's randomness and whose turn it is.
#include "app/session.h"

#include <cstdlib>

namespace {

int cLibraryRand(void*) { return std::rand(); }

} // namespace

RandomSource cLibraryRandom()
{
    return RandomSource{cLibraryRand, nullptr};
}

bool inputToPlay(const Session& session)
{
    return session.seats.seat[session.game.currentPlayer].choose == nullptr;
}
