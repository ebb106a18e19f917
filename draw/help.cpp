// The help's pages and how they are drawn. The pages teach the game as it plays here:
// the deck and the capture values, capturing fifteen, laying and the steal, the sweeps,
// the points, the two rules, pairs, and the touches and keys. The texts are Latin-1 (a
// letter beyond ASCII written as its byte).
#include "draw/help.h"

#include <cstdio>
#include <string>

#include "draw/backdrop.h"
#include "draw/boxes.h"
#include "draw/canvas.h"
#include "draw/controls.h"
#include "draw/images.h"
#include "draw/messages.h"
#include "draw/text.h"

namespace {

const HelpPage Pages[HelpPageCount] = {
    {"El juego y la baraja",
     {{20, "Juegas contra el ordenador con la baraja espa\xf1ola de 40 cartas: oros,"},
      {30, "copas, espadas y bastos, del 1 al 7 y tres figuras en cada palo."},
      {40, "Ganas cartas sumando quince con las de la mesa, y al final de cada"},
      {50, "mano se dan puntos. Gana quien llega el primero a los puntos de la"},
      {60, "partida (11, 21 o 31), solo en cabeza."},
      {76, "Para sumar, cada carta vale su n\xfamero; las figuras valen 8, 9 y 10:"},
      {168, "Las cartas muestran su valor en las esquinas."}},
     7,
     {{Coins, 0, 20, 90, false, "1"},
      {Cups, 6, 62, 90, false, "7"},
      {Swords, 7, 150, 90, false, "Sota 8"},
      {Clubs, 8, 200, 90, false, "Caballo 9"},
      {Coins, 9, 250, 90, false, "Rey 10"}},
     5,
     {},
     0},
    {"Capturar quince",
     {{20, "En tu turno juegas una carta de tu mano. Si con una o varias cartas de"},
      {30, "la mesa suma exactamente 15, te llevas esas cartas y la tuya."},
      {40, "Puedes llevarte tantas cartas de la mesa como quieras, si suman 15."},
      {56, "Mesa:"},
      {134, "5 + 3 + 7 = 15: te llevas el 5, el 3 y tu 7; el 6 se queda."},
      {150, "Con el dedo: toca las cartas de la mesa (se marcan, y tu panel dice"},
      {160, "cu\xe1nto suman) y despu\xe9s la carta de tu mano. Si no suman 15, lo dice,"},
      {170, "y tu carta vuelve a la mano; lo marcado sigue marcado."},
      {186, "Pista (o la tecla H) marca la mejor captura y la carta que la hace."}},
     9,
     {{Cups, 4, 50, 68, true, ""},
      {Swords, 2, 86, 68, true, ""},
      {Coins, 5, 122, 68, false, ""},
      {Clubs, 6, 236, 68, true, "Tu carta"}},
     4,
     {},
     0},
    {"Dejar una carta y el robo",
     {{20, "Si no marcas nada en la mesa, la carta que tocas se deja en la mesa."},
      {30, "Nunca est\xe1s obligado a capturar."},
      {46, "Cuidado: si la carta que dejas suma 15 con cartas de la mesa, el"},
      {56, "siguiente jugador se las lleva antes de su turno: te lo roba."},
      {140, "Dejas el 9: 2 + 4 + 9 = 15, y el siguiente se lo lleva."},
      {156, "Mejor deja cartas que no sumen 15 con ninguna de la mesa."}},
     6,
     {{Cups, 1, 20, 72, false, ""},
      {Clubs, 3, 56, 72, false, ""},
      {Coins, 8, 120, 72, true, "Dejas el 9"}},
     3,
     {},
     0},
    {"Escobas",
     {{20, "Una captura que deja la mesa vac\xed" "a es una escoba: vale un punto."},
      {30, "El juego lo anuncia: \"Escoba.\""},
      {46, "Escoba de mano: al repartir, si las cuatro cartas de la mesa suman 15,"},
      {56, "el que reparte se las lleva y cuenta una escoba (\"Escoba de mano.\")."},
      {126, "1 + 3 + 5 + 6 = 15"},
      {142, "Cada uno recibe tres cartas; cuando se acaban, tres m\xe1s. El \xfaltimo"},
      {152, "reparto de la mano se anuncia con \"Ultimas cartas.\", y las cartas que"},
      {162, "queden en la mesa al final son para el \xfaltimo que captur\xf3."}},
     8,
     {{Cups, 0, 20, 70, true, ""},
      {Coins, 2, 56, 70, true, ""},
      {Swords, 4, 92, 70, true, ""},
      {Clubs, 5, 128, 70, true, ""}},
     4,
     {},
     0},
    {"Los puntos de cada mano",
     {{20, "Al acabar la mano se cuenta lo que se llev\xf3 cada uno:"},
      {34, "Cartas: 1 punto a quien tenga m\xe1s cartas."},
      {44, "Oros: 1 punto a quien tenga m\xe1s oros."},
      {54, "Sietes: 1 punto a quien tenga m\xe1s sietes."},
      {64, "Velo: 1 punto a quien tenga el siete de oros."},
      {74, "Escobas: 1 punto por cada escoba."},
      {90, "Si dos empatan en lo m\xe1s alto de cartas, oros o sietes, ese punto no"},
      {100, "es de nadie."},
      {116, "En el resumen de la mano, un n\xfamero son puntos ganados, \"=\" un"},
      {126, "empate y \"-\" que otro ten\xed" "a m\xe1s; entre par\xe9ntesis, cu\xe1ntas se llev\xf3."},
      {136, "Mano: los puntos de esta mano. Total: los de la partida."},
      {152, "El resumen espera: toca la pantalla (o pulsa una tecla) para seguir."}},
     12,
     {{Coins, 6, 250, 24, false, "Velo"}},
     1,
     {},
     0},
    {"Sencillas y Completas",
     {{20, "En el t\xedtulo eliges las reglas:"},
      {34, "Sencillas: cada punto vale 1."},
      {48, "Completas: tres puntos pueden valer 2:"},
      {58, "- Cartas vale 2 si el segundo tiene 9 cartas o menos."},
      {68, "- Oros vale 2 si alguien se lleva los diez oros."},
      {78, "- Sietes vale 2 si alguien se lleva los cuatro sietes."},
      {150, "Los cuatro sietes: 2 puntos con Completas, 1 con Sencillas."},
      {166, "El velo y las escobas valen lo mismo con las dos reglas."}},
     8,
     {{Coins, 6, 20, 94, false, ""},
      {Cups, 6, 56, 94, false, ""},
      {Swords, 6, 92, 94, false, ""},
      {Clubs, 6, 128, 94, false, ""}},
     4,
     {},
     0},
    {"Cuatro jugadores: parejas",
     {{20, "Con cuatro jugadores juegas en pareja con el de arriba (tu Compa\xf1" "ero)"},
      {30, "contra los de la derecha y la izquierda (los Rivales)."},
      {40, "Las cartas se cuentan por pareja; los oros y los sietes, jugador a"},
      {50, "jugador: si los dos de una pareja empatan en lo m\xe1s alto, el punto no"},
      {60, "es de nadie. Los puntos de los dos se suman en una sola cuenta."},
      {172, "Con + o Tab, las cuentas de cada lado suman las de la pareja."},
      {188, "Con dos o tres jugadores, cada uno juega para s\xed."}},
     7,
     {},
     0,
     {{{120, 78, 80, 18}, "Compa\xf1" "ero"},
      {{40, 108, 64, 18}, "Rival"},
      {{216, 108, 64, 18}, "Rival"},
      {{120, 138, 80, 18}, "T\xfa"}},
     4},
    {"Toques y teclas",
     {{20, "Toca una carta de la mesa para marcarla (otra vez, para desmarcarla)"},
      {30, "y despu\xe9s una carta de tu mano para jugarla."},
      {46, "Pista, o H: marca la captura que har\xed" "a el ordenador."},
      {56, "Ayuda, o F1: esta ayuda, tambi\xe9n en plena partida."},
      {66, "Esc o Start: pregunta si abandonas; Esc otra vez o S\xed, sales."},
      {76, "+ o Tab: las cartas, oros, sietes, velos y escobas de cada lado."},
      {92, "En el t\xedtulo: toca una fila para cambiarla. Velocidad: Lenta, Normal"},
      {102, "o R\xe1pida, lo que duran a la vista las jugadas y los avisos."},
      {112, "Con teclado: arriba y abajo eligen fila; izquierda, derecha y Espacio"},
      {122, "la cambian; Intro juega; L muestra los logros; F1 la ayuda."},
      {138, "En la ayuda: izquierda y derecha, o < y >, pasan las p\xe1ginas."},
      {154, "Al acabar la partida: Jugar otra vez, Volver al t\xedtulo, o Revisi\xf3n (R):"},
      {164, "tus jugadas, mano a mano. Consejos, en el t\xedtulo: te dice tus errores."}},
     13,
     {},
     0,
     {},
     0},
};

constexpr SDL_Color TitleColour = {255, 212, 56, 0};
constexpr SDL_Color TextColour = {255, 255, 255, 0};
constexpr SDL_Color CaptionColour = {200, 230, 200, 0};
constexpr ButtonColours DimButton = {{96, 96, 104}, {48, 48, 56}};

void draw(const char* text, int x, int y, SDL_Color colour)
{
    drawText(canvas.screen, text, x, y, colour.r, colour.g, colour.b);
}

void drawCard(const HelpCard& card)
{
    Card shown = {card.suit, card.rank, card.marked ? 1 : 0};
    blitPicture(images.cardFaces[cardIndex(shown)], card.x, card.y);
    if (card.marked)
        blitPicture(images.selectionShade, card.x, card.y);
    if (card.caption && *card.caption)
        draw(card.caption, card.x + (CardWidth - textWidth(card.caption)) / 2, card.y + CardHeight + 2, CaptionColour);
}

void drawBox(const HelpBox& box)
{
    drawDarkBox(makeRect(box.area.left, box.area.top, box.area.width, box.area.height));
    int x = box.area.left + (box.area.width - textWidth(box.text)) / 2;
    draw(box.text, x, box.area.top + (box.area.height - 9) / 2 + 1, TextColour);
}

} // namespace

const HelpPage& helpPage(int page)
{
    if (page < 0)
        page = 0;
    if (page >= HelpPageCount)
        page = HelpPageCount - 1;
    return Pages[page];
}

namespace {

void drawHelpPage(int page)
{
    const HelpPage& shown = helpPage(page);
    SDL_FillRect(canvas.screen, nullptr, SDL_MapRGB(canvas.screen->format, 12, 28, 12));
    draw(shown.title, HelpMargin, HelpTitleY, TitleColour);
    char number[16];
    std::snprintf(number, sizeof number, "%d/%d", page + 1, HelpPageCount);
    draw(number, 320 - HelpMargin - textWidth(number), HelpTitleY, TitleColour);
    for (int i = 0; i < shown.lineCount; ++i)
        draw(shown.lines[i].text, HelpMargin, shown.lines[i].y, TextColour);
    for (int i = 0; i < shown.cardCount; ++i)
        drawCard(shown.cards[i]);
    for (int i = 0; i < shown.boxCount; ++i)
        drawBox(shown.boxes[i]);
    // The first page has nothing before it, the last nothing after: their controls dim.
    drawButton("<", HelpPreviousButton, page > 0 ? BlueButton : DimButton);
    drawButton(">", HelpNextButton, page < HelpPageCount - 1 ? BlueButton : DimButton);
    draw(HelpFoot, (320 - textWidth(HelpFoot)) / 2, HelpFootY, CaptionColour);
}

} // namespace

void drawHelpScreen(int page)
{
    page = page < 0 ? 0 : page >= HelpPageCount ? HelpPageCount - 1 : page;
    // A page is the same every time: it is drawn once while it shows.
    std::string what;
    addToWhat(what, page);
    showStillScreen(HelpBackdrop, what, [page] { drawHelpPage(page); });
}
