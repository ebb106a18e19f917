// The words of the coach, of the hint's reason and of the review: what a better move
// would have done and why, in the game's own terms, from a judgement of the move played
// (game/ai/judge.h). Spanish, Latin-1 as every text the game's font draws; each line
// short enough for a message box of the match screen.
#pragma once

#include <string>
#include <vector>

#include "game/ai/judge.h"

// A card as a sentence names it: "el as de oros", "el 5 de copas", "la sota de espadas",
// "el caballo de bastos", "el rey de oros", and "el siete de oros".
std::string cardWords(const Card& card);
// The move of the player to move in state as the advice names it: "echar el 5 de oros",
// "llevarte 2 cartas con el rey de copas", "robar 3 cartas".
std::string moveWords(const GameState& state, const Move& move);
// What the coach says of a move judged a mistake, from the position before it: why the
// loss, then (unless the first line says it) the better move. "Con el 5 de oros hac\xedas
// escoba."; "As\xed dejabas escoba al siguiente." "Mejor: echar el as de espadas." Nothing
// for a move that lost nothing.
std::vector<std::string> adviceLines(const GameState& before, const Judgement& judgement);
// Why the hint's move is the one to play, in the same words: "Escoba con el 5 de oros.",
// "El siete de oros con el 8 de copas.", "2 cartas con el rey de copas.", "Echa el as de
// espadas: no deja escoba.", "Echa el as de espadas."
std::string hintReason(const GameState& state, const Move& move);
// A grade as the review names it: "Mejor jugada", "Buena", "Imprecisa", "Error", "Error
// grave", "Obligada".
const char* gradeWords(Grade grade);
