// Test support: the game as the program runs it, on the null platform in this process —
// started from its settings (pictures, font, profile, saves, achievements), driven by the
// null platform's script lines (platform/null.h), with its session and canvas at hand.
// No display, no X server, no sleeping: the clock is the script's.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "app/session.h"
#include "app/settings.h"

// A profile of its own under directory (activeexp naming "ana"), for the game's saves.
void makeProfile(const std::string& directory);

class NullGame {
public:
    // Starts the game: the profile directory (none when empty), the seed, the held step's
    // length (10 ms as in play unless given).
    explicit NullGame(const std::string& profile, unsigned seed = 1, int holdStepMs = 10);
    // Ends the run as the program does (unless it crashed).
    ~NullGame();
    NullGame(const NullGame&) = delete;
    NullGame& operator=(const NullGame&) = delete;

    // Whether start-up went as the program's does (no line on stderr to end it).
    bool started() const
    {
        return startStatus < 0;
    }
    // Runs script lines; their status (0; 2 for a line the platform cannot read).
    int play(const std::string& lines);
    // The canvas as the last pass left it.
    std::vector<Uint16> frame() const;
    // Whether the run goes on (no close request answered, Escape not pressed on the title).
    bool running() const;
    // The end of the run as the program ends it (stores what waits); its status.
    int end();
    // The process as killed: nothing more runs or is stored; only memory is freed.
    void crash();

    Session session;
    ShellState& shell = session.shell;
    GameState& game = session.game;

private:
    int startStatus = 1;
    bool over = false;
};

// The frames the same: every pixel.
inline bool sameFrame(const std::vector<Uint16>& a, const std::vector<Uint16>& b)
{
    return a == b;
}
