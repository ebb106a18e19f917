// The achievement catalogue: number, points, Spanish title and description, icon file.
// 500 points in all. The service stores the first unlock of each and shows its banner.
#include "app/catalogue.h"

#include <cstdio>

#include "achievements/achievements.h"
#include "draw/canvas.h"

namespace {

// Signs the game in and, when that succeeds, hands a fixed table of achievements to the service in
// passes: numbers and points, then Spanish texts, then icon paths, and last the game's own icon.
// The banner callback is installed after that, whether or not the sign-in worked.
struct Achievement {
    int number;
    int points;
    const char* title;
    const char* description;
};

const Achievement Catalogue[] = {
    {1, 30, "Solitario.", "Gana una partida contra un jugador."},
    {2, 30, "Popular.", "Gana una partida contra dos jugadores."},
    {3, 40, "Lider.", "Gana una partida jugando en pareja."},
    {4, 70, "Arrasando.", "Has ganado dejando a tus rivales con 5 puntos o menos."},
    {5, 50, "28.", "Has conseguido todos los sietes."},
    {6, 50, "Soy rico.", "Has conseguido todos los oros."},
    {7, 100, "Una manita.", "Has hecho 5 escobas en la misma partida."},
    {8, 100, "Precoz.", "Has conseguido una escoba de mano."},
    {9, 10, "En bandeja.", "Le has dejado una escoba a tu rival."},
    {10, 10, "Cegato.", "Te has quedado con un rey siendo el postre."},
    {11, 10, "100 por 100 legal.", "No has robado nada en una ronda."},
};

void declareCatalogue()
{
    for (const Achievement& a : Catalogue)
        expRegisterItem(a.number, a.points, 0);
    for (const Achievement& a : Catalogue)
        expDescribe(a.number, a.title, a.description, "Spanish");
    for (const Achievement& a : Catalogue) {
        char icon[32];
        // Pads the number to two digits: 9 gives "bmps/exp09.bmp", 11 gives "bmps/exp11.bmp".
        std::snprintf(icon, sizeof icon, a.number < 10 ? "bmps/exp0%i.bmp" : "bmps/exp%i.bmp", a.number);
        expSetIcon(a.number, icon);
    }
    expSetGameIcon("bmps/exp.icon.bmp");
}

} // namespace

void registerAchievements()
{
    if (expSignIn("Velmor", "Morlavia") != 0)
        declareCatalogue();
    // The banner must be ready first: expSetNotifier calls the callback at once with a login line
    // when a user name is known. Both follow expSignIn, which clears the notifier.
    notifierInit(canvas.screen);
    expSetNotifier(notifierPush);
}
