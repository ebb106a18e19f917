// A match told from its record, one line for each turn, message and hand: the self-play
// transcripts that the golden tests compare.
#pragma once

#include <cstdio>

#include "game/record.h"

// What the transcript counts of a match as it tells it.
struct TranscriptCounts {
    long turns = 0;  // turns played (a steal and the turn proper are one)
    long sweeps = 0;  // sweeps made by captures and steals
    long hands = 0;  // hands scored
};

// Writes the match numbered match as its record tells it ("match N", then its lines), to
// out when out is not null, and counts it.
TranscriptCounts writeTranscript(FILE* out, const MatchRecord& record, int match);
