// Reading back what the service holds, for a game that lists its achievements: whether a
// profile is signed in, and the points counters of "exp.summary".
#include "achievements/internal/service.h"

int expIsSignedIn()
{
    return expState().signedIn != 0 ? 1 : 0;
}

int expUnlockedPoints()
{
    return expState().summary.unlockedPoints;
}

int expItemPoints()
{
    return expState().summary.itemPoints;
}
