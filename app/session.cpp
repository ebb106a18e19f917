// The shell's record and the game of the run, in their start-up state.
#include "app/session.h"

ShellState shell = {0, 0, 0, Title, 0, -1};
GameState game = startingGameState();
