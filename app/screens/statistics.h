// The statistics screen in the shell: opened from the title (the "Estadísticas" button or
// the S key), drawn from the statistics kept, left by "Volver" or Escape; "Niveles" (or
// N, Left, Right) shows the figures by the computer players' level instead, "Jugadores"
// back by players and rules; "Borrar" (or the B key) asks before clearing every figure:
// "Sí" (or Return) clears, "No" (or Escape) does not.
#pragma once

#include "platform/platform.h"

#include "app/session.h"
#include "draw/statistics.h"

// Shows the screen with the statistics read again.
void openStatistics(Session& session);
// A touch released on the screen, at (pointerX, pointerY).
void handleStatisticsTouch(Session& session);
// A key pressed on the screen; false for the keys it leaves to the shell (Escape when no
// question shows, the tally key).
bool handleStatisticsKey(Session& session, int key);
// The page as the session keeps the statistics now.
StatisticsPage statisticsPageOf(const Session& session);
// Clears the screen and draws the page.
void drawStatisticsScreen(const Session& session);
