#pragma once

#include <SFML/System/Vector2.hpp>

#include "board/BoardLayout.h"
#include "board/CellNames.h"
#include "dialogs/DialogTemplate.h"
#include "game/GameTable.h"
#include "support/ScriptedDialog.h"

// A game at the table with two Fiefs on the board, in the phases and with the tools the frame
// tests draw it in; clicked where the window shows the layout, at whatever size it shows it.

// The middle of a territory, in the layout's pixels.
inline sf::Vector2i Middle(const GameTable& table, const wchar_t* name) {
    const WindowPoint origin = CellOrigin(CellFromName(name), table.settings);
    return {origin.x + table.settings.CellWidth / 2, origin.y + table.settings.CellHeight / 2};
}

// The window pixel that shows a point of the layout.
inline sf::Vector2i WindowPixel(GameTable& table, sf::Vector2i layoutPoint) {
    return table.window.mapCoordsToPixel(
        {static_cast<float>(layoutPoint.x), static_cast<float>(layoutPoint.y)});
}

inline void ClickAt(GameTable& table, sf::Vector2i layoutPoint) {
    const sf::Vector2i at = WindowPixel(table, layoutPoint);
    table.Click(at.x, at.y);
}

// Red's Fief of A1 and A2, and Black's of E5 and E6; Black is the active bunny.
inline void TakeTwoFiefs(GameTable& table) {
    ClickAt(table, Middle(table, L"A1"));
    ClickAt(table, Middle(table, L"A2"));
    ClickAt(table, table.ButtonCentre(ButtonId::BtnBlackBunny));
    ClickAt(table, Middle(table, L"E5"));
    ClickAt(table, Middle(table, L"E6"));
}

// ... and then ends the Exploration phase.
inline void StartBuilding(GameTable& table) {
    TakeTwoFiefs(table);
    table.EndPhase();
}

inline void TakeRemoveTool(GameTable& table) {
    StartBuilding(table);
    ClickAt(table, table.ButtonCentre(ButtonId::BtnRemoveAll));
}

inline void ChoosePearlFarm(GameTable& table) {
    table.ui.OnDialog([](ScriptedDialog& dialog) {
        dialog.Click(1011);  // Pearl farm
        dialog.Click(kIdOk);
    });
    ClickAt(table, table.ButtonCentre(ButtonId::BtnAddFarm));
}

inline void TakePearlFarm(GameTable& table) {
    StartBuilding(table);
    ChoosePearlFarm(table);
}
