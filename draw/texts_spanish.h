// The Spanish texts, the game's own language: one entry per id of draw/texts.h, in its order.
// Latin-1, a letter beyond ASCII written as its byte ("\xed" is an i with an acute accent);
// "\n" starts a new line.
#pragma once

#include "draw/text_ids.h"

// Supplies the wording shown until another language is set, since the current language in
// draw/texts.cpp starts as Spanish. textIn() also ends at this table for a language value that
// matches none of its cases, so it is the fallback as well as a choice. An id outside the range
// gets an empty string before either table is read. Entries are found by index alone, so their
// order carries the meaning, and the English table has to follow it entry for entry. Where both
// texts have the same length, the pseudo-language is made from the one here.
inline constexpr TextEntry SpanishTexts[] = {
    {Text::WindowCaption, "Morlavia"},
    {Text::Credit, "Velmor 2026 - Morlavia"},
    {Text::SpeedLabel, "Velocidad"},
    {Text::SpeedSlow, "Lenta"},
    {Text::SpeedNormal, "Normal"},
    {Text::SpeedFast, "R\xe1pida"},
    {Text::LevelLabel, "Nivel"},
    {Text::LevelEasy, "F\xe1" "cil"},
    {Text::LevelNormal, "Normal"},
    {Text::LevelHard, "Dif\xed" "cil"},
    {Text::HelpWord, "Ayuda"},
    {Text::StatisticsWord, "Estad\xedsticas"},
    {Text::ContinueWord, "Continuar"},
    {Text::LanguageLabel, "Idioma / Language:"},
    {Text::LanguageName, "Espa\xf1ol"},
    {Text::HintWord, "Pista"},
    {Text::SeatYou, "T\xfa"},
    {Text::SeatYourTurn, "Tu turno"},
    {Text::SeatPartner, "Compa\xf1" "ero"},
    {Text::SeatRival, "Rival"},
    {Text::CardsCounter, "Cartas: %d"},
    {Text::CoinsCounter, "Oros: %d"},
    {Text::SevensCounter, "Sietes: %d"},
    {Text::VelosCounter, "Velos: %d"},
    {Text::SweepsCounter, "Escobas: %d"},
    {Text::TotalCounter, "Total: %d"},
    {Text::SelectionSum, "Suma: %d"},
    {Text::DealerSweep, "Escoba de mano."},
    {Text::LastDeal, "Ultimas cartas."},
    {Text::NewHand, "Nueva mano. Barajando..."},
    {Text::YouWon, "Has ganado la partida."},
    {Text::Sweep, "Escoba."},
    {Text::NoCapture, "No hay captura."},
    {Text::NoFifteen, "No suman quince."},
    {Text::GoOn, "Toca para seguir."},
    {Text::RivalPairWon, "Ha ganado la pareja rival."},
    {Text::RightPlayerWon, "Ha ganado el jugador de la derecha."},
    {Text::TopPlayerWon, "Ha ganado el jugador de arriba."},
    {Text::RivalWon, "Ha ganado tu rival."},
    {Text::LeaveQuestion, "\xbf" "Abandonar la partida?"},
    {Text::NewMatchQuestion, "\xbf" "Empezar otra?"},
    {Text::KeptMatchLost, "La partida guardada se perder\xe1"},
    {Text::GuestWarning, "Otra copia de Morlavia usa este perfil: esta partida no se guardar\xe1"},
    {Text::YesWord, "S\xed"},
    {Text::NoWord, "No"},
    {Text::SideYou, "T\xfa"},
    {Text::SideYourPair, "Tu pareja"},
    {Text::SideRivals, "Rivales"},
    {Text::SideRival, "Rival"},
    {Text::SideRight, "Derecha"},
    {Text::SideTop, "Arriba"},
    {Text::SummaryHeading, "Puntos"},
    {Text::SummaryCards, "Cartas"},
    {Text::SummaryCoins, "Oros"},
    {Text::SummarySevens, "Sietes"},
    {Text::SummaryVelo, "Velo"},
    {Text::SummarySweeps, "Escobas"},
    {Text::SummaryHand, "Mano"},
    {Text::SummaryTotal, "Total"},
    {Text::SummaryLegend, "(n) cu\xe1ntas  = empate  - perdido  Mano: puntos de la mano"},
    {Text::ResultsHeading, "Fin de la partida"},
    {Text::ResultsPoints, "%d puntos"},
    {Text::ResultsTargetOneHand, "A %d puntos, en %d mano."},
    {Text::ResultsTargetHands, "A %d puntos, en %d manos."},
    {Text::PlayAgainWord, "Jugar otra vez"},
    {Text::BackToTitleWord, "Volver al t\xedtulo"},
    {Text::StatisticsHeading, "Estad\xedsticas"},
    {Text::StatisticsPlayers, "%d jugadores"},
    {Text::StatisticsSimple, "Senc."},
    {Text::StatisticsComplete, "Comp."},
    {Text::StatisticsPlayed, "Jugadas"},
    {Text::StatisticsWon, "Ganadas"},
    {Text::StatisticsLost, "Perdidas"},
    {Text::StatisticsAbandoned, "Abandonadas"},
    {Text::StatisticsHands, "Manos"},
    {Text::StatisticsPointsFor, "Puntos a favor"},
    {Text::StatisticsPointsAgainst, "Puntos en contra"},
    {Text::StatisticsSweeps, "Escobas"},
    {Text::StatisticsDealerSweeps, "Escobas de mano"},
    {Text::StatisticsBestMargin, "Mejor diferencia"},
    {Text::StatisticsBestStreak, "Mejor racha"},
    {Text::StatisticsClearQuestion, "\xbf" "Borrar todas las estad\xedsticas?"},
    {Text::ClearWord, "Borrar"},
    {Text::BackWord, "Volver"},
    {Text::StatisticsNotKept, "Sin perfil: no se guardan; cuentan solo las de esta sesi\xf3n."},
    {Text::StatisticsGuest, "Otra copia usa este perfil: las de esta sesi\xf3n no se guardan."},
    {Text::AchievementsHeading, "Logros"},
    {Text::AchievementsOfUser, "Logros de %s"},
    {Text::AchievementsBack, "Toca para volver"},
    {Text::AchievementsPoints, "Puntos: %d de %d"},
    {Text::AchievementPoints, "%d puntos"},
    {Text::AchievementEarned, "Conseguido"},
    {Text::AchievementPending, "Pendiente"},
    {Text::AchievementsNoProfile,
     "No hay ning\xfan perfil de logros abierto:\n"
     "los logros no se guardan.\n"
     "\n"
     "En la consola, el perfil est\xe1 en la tarjeta SD\n"
     "(/mnt/sd/exp/). En el escritorio, el juego crea\n"
     "uno al empezar por primera vez, en\n"
     "~/.local/share/morlavia/exp/; --profile DIR o\n"
     "MORLAVIA_EXP_DIR eligen otro (el directorio\n"
     "que contiene activeexp)."},
    {Text::Greeting, "Login... %s"},
    {Text::Achievement1Title, "Solitario."},
    {Text::Achievement1Text, "Gana una partida contra un jugador."},
    {Text::Achievement2Title, "Popular."},
    {Text::Achievement2Text, "Gana una partida contra dos jugadores."},
    {Text::Achievement3Title, "Lider."},
    {Text::Achievement3Text, "Gana una partida jugando en pareja."},
    {Text::Achievement4Title, "Arrasando."},
    {Text::Achievement4Text, "Has ganado dejando a tus rivales con 5 puntos o menos."},
    {Text::Achievement5Title, "28."},
    {Text::Achievement5Text, "Has conseguido todos los sietes."},
    {Text::Achievement6Title, "Soy rico."},
    {Text::Achievement6Text, "Has conseguido todos los oros."},
    {Text::Achievement7Title, "Una manita."},
    {Text::Achievement7Text, "Has hecho 5 escobas en la misma partida."},
    {Text::Achievement8Title, "Precoz."},
    {Text::Achievement8Text, "Has conseguido una escoba de mano."},
    {Text::Achievement9Title, "En bandeja."},
    {Text::Achievement9Text, "Le has dejado una escoba a tu rival."},
    {Text::Achievement10Title, "Cegato."},
    {Text::Achievement10Text, "Te has quedado con un rey siendo el postre."},
    {Text::Achievement11Title, "100 por 100 legal."},
    {Text::Achievement11Text, "No has robado nada en una ronda."},
    {Text::HelpFoot, "Esc o toca fuera de las flechas: volver"},
    {Text::Help1Title, "El juego y la baraja"},
    {Text::Help1Deck,
     "Juegas contra el ordenador con la baraja espa\xf1ola de 40 cartas: oros, "
     "copas, espadas y bastos, del 1 al 7 y tres figuras en cada palo.\n"
     "Ganas cartas sumando quince con las de la mesa, y al final de cada mano "
     "se dan puntos. Gana quien llega el primero a los puntos de la partida "
     "(11, 21 o 31), solo en cabeza."},
    {Text::Help1Values, "Para sumar, cada carta vale su n\xfamero; las figuras valen 8, 9 y 10:"},
    {Text::Help1Ace, "1"},
    {Text::Help1Seven, "7"},
    {Text::Help1Jack, "Sota 8"},
    {Text::Help1Knight, "Caballo 9"},
    {Text::Help1King, "Rey 10"},
    {Text::Help1Corners, "Las cartas muestran su valor en las esquinas."},
    {Text::Help2Title, "Capturar quince"},
    {Text::Help2Capture,
     "En tu turno juegas una carta de tu mano. Si con una o varias cartas de "
     "la mesa suma exactamente 15, te llevas esas cartas y la tuya.\n"
     "Puedes llevarte tantas cartas de la mesa como quieras, si suman 15."},
    {Text::Help2Table, "Mesa:"},
    {Text::Help2YourCard, "Tu carta"},
    {Text::Help2Example, "5 + 3 + 7 = 15: te llevas el 5, el 3 y tu 7; el 6 se queda."},
    {Text::Help2ByTouch,
     "Con el dedo: toca las cartas de la mesa (se marcan, y tu panel dice "
     "cu\xe1nto suman) y despu\xe9s la carta de tu mano. Si no suman 15, lo dice, y "
     "tu carta vuelve a la mano; lo marcado sigue marcado."},
    {Text::Help2Hint, "Pista (o la tecla H) marca la mejor captura y la carta que la hace."},
    {Text::Help3Title, "Dejar una carta y el robo"},
    {Text::Help3Laying,
     "Si no marcas nada en la mesa, la carta que tocas se deja en la mesa.\n"
     "Nunca est\xe1s obligado a capturar."},
    {Text::Help3Careful,
     "Cuidado: si la carta que dejas suma 15 con cartas de la mesa, el "
     "siguiente jugador se las lleva antes de su turno: te lo roba."},
    {Text::Help3YouLay, "Dejas el 9"},
    {Text::Help3Example, "Dejas el 9: 2 + 4 + 9 = 15, y el siguiente se lo lleva."},
    {Text::Help3Advice, "Mejor deja cartas que no sumen 15 con ninguna de la mesa."},
    {Text::Help4Title, "Escobas"},
    {Text::Help4Sweep,
     "Una captura que deja la mesa vac\xed" "a es una escoba: vale un punto.\n"
     "El juego lo anuncia: \"Escoba.\""},
    {Text::Help4DealerSweep,
     "Escoba de mano: al repartir, si las cuatro cartas de la mesa suman 15, "
     "el que reparte se las lleva y cuenta una escoba (\"Escoba de mano.\")."},
    {Text::Help4Example, "1 + 3 + 5 + 6 = 15"},
    {Text::Help4Deals,
     "Cada uno recibe tres cartas; cuando se acaban, tres m\xe1s. El \xfaltimo "
     "reparto de la mano se anuncia con \"Ultimas cartas.\", y las cartas que "
     "queden en la mesa al final son para el \xfaltimo que captur\xf3."},
    {Text::Help5Title, "Los puntos de cada mano"},
    {Text::Help5Counted, "Al acabar la mano se cuenta lo que se llev\xf3 cada uno:"},
    {Text::Help5Points,
     "Cartas: 1 punto a quien tenga m\xe1s cartas.\n"
     "Oros: 1 punto a quien tenga m\xe1s oros.\n"
     "Sietes: 1 punto a quien tenga m\xe1s sietes.\n"
     "Velo: 1 punto a quien tenga el siete de oros.\n"
     "Escobas: 1 punto por cada escoba."},
    {Text::Help5Velo, "Velo"},
    {Text::Help5Ties,
     "Si dos empatan en lo m\xe1s alto de cartas, oros o sietes, ese punto no es "
     "de nadie."},
    {Text::Help5Summary,
     "En el resumen de la mano, un n\xfamero son puntos ganados, \"=\" un empate y "
     "\"-\" que otro ten\xed" "a m\xe1s; entre par\xe9ntesis, cu\xe1ntas se llev\xf3.\n"
     "Mano: los puntos de esta mano. Total: los de la partida."},
    {Text::Help5Waits, "El resumen espera: toca la pantalla (o pulsa una tecla) para seguir."},
    {Text::Help6Title, "Sencillas y Completas"},
    {Text::Help6Choose, "En el t\xedtulo eliges las reglas:"},
    {Text::Help6Simple, "Sencillas: cada punto vale 1."},
    {Text::Help6Complete,
     "Completas: tres puntos pueden valer 2:\n"
     "- Cartas vale 2 si el segundo tiene 9 cartas o menos.\n"
     "- Oros vale 2 si alguien se lleva los diez oros.\n"
     "- Sietes vale 2 si alguien se lleva los cuatro sietes."},
    {Text::Help6Sevens, "Los cuatro sietes: 2 puntos con Completas, 1 con Sencillas."},
    {Text::Help6Same, "El velo y las escobas valen lo mismo con las dos reglas."},
    {Text::Help7Title, "Cuatro jugadores: parejas"},
    {Text::Help7Pairs,
     "Con cuatro jugadores juegas en pareja con el de arriba (tu Compa\xf1" "ero) "
     "contra los de la derecha y la izquierda (los Rivales).\n"
     "Las cartas se cuentan por pareja; los oros y los sietes, jugador a "
     "jugador: si los dos de una pareja empatan en lo m\xe1s alto, el punto no "
     "es de nadie. Los puntos de los dos se suman en una sola cuenta."},
    {Text::Help7Tally, "Con + o Tab, las cuentas de cada lado suman las de la pareja."},
    {Text::Help7Alone, "Con dos o tres jugadores, cada uno juega para s\xed."},
    {Text::Help8Title, "Toques y teclas"},
    {Text::Help8Touch,
     "Toca una carta de la mesa para marcarla (otra vez, para desmarcarla) y "
     "despu\xe9s una carta de tu mano para jugarla."},
    {Text::Help8Controls,
     "Pista, o H: marca la captura que har\xed" "a el ordenador.\n"
     "Ayuda, o F1: esta ayuda, tambi\xe9n en plena partida.\n"
     "Esc o Start: pregunta si abandonas; Esc otra vez o S\xed, sales.\n"
     "+ o Tab: las cartas, oros, sietes, velos y escobas de cada lado."},
    {Text::Help8TitleScreen,
     "En el t\xedtulo: toca una fila para cambiarla. Velocidad: lo que duran a "
     "la vista las jugadas y los avisos. Nivel: lo bien que juega el "
     "ordenador (F\xe1" "cil, Normal o Dif\xed" "cil). Idioma / Language: espa\xf1ol o "
     "ingl\xe9s."},
    {Text::Help8Keyboard,
     "Con teclado: arriba y abajo eligen fila; izquierda, derecha y Espacio "
     "la cambian; Intro juega; C sigue la partida sin acabar; L muestra los "
     "logros, S las estad\xedsticas y F1 la ayuda."},
    {Text::Help8Help, "En la ayuda: izquierda y derecha, o < y >, pasan las p\xe1ginas."},
    {Text::Help8End, "Al acabar la partida: Jugar otra vez, o Volver al t\xedtulo."},
    {Text::Help8Desktop, "En el escritorio, F11 o Alt+Intro: pantalla completa."},
};
