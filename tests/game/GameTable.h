#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>
#include <ostream>
#include <utility>

#include "board/BoardLayout.h"
#include "common/Settings.h"
#include "game/MainGameMode.h"
#include "render/ButtonId.h"
#include "render/TerritorySprites.h"
#include "support/RecordingScoreSheet.h"
#include "support/ScriptedUserInterface.h"

// Button ids show as their numbers in the tests' messages.
inline std::ostream& operator<<(std::ostream& out, ButtonId id) {
    return out << static_cast<int32_t>(id);
}

// A game at the table: the main game mode in its window, played with synthetic events; the
// questions and dialogs it opens are answered by the scripted user interface, and its score
// sheet is one that keeps what it was shown.
class GameTable {
  public:
    explicit GameTable(const Settings& settings = Settings(), GameStore* store = nullptr,
                       ScreenReader readScreen = {})
        : settings(settings),
          mode(territorySprites, ui, store, std::move(readScreen), &scoreSheet),
          board(mode.Session().ArrangeBoard()) {
        mode.Init(window, settings);
    }

    GameModeId Click(int x, int y, sf::Mouse::Button button = sf::Mouse::Left) {
        sf::Event event;
        event.type = sf::Event::MouseButtonPressed;
        event.mouseButton = {button, x, y};
        return mode.HandleEvent(event, window);
    }

    // A click in the middle of a territory.
    GameModeId ClickCell(CellIndex cell) {
        WindowPoint origin = CellOrigin(cell, settings);
        return Click(origin.x + settings.CellWidth / 2, origin.y + settings.CellHeight / 2);
    }

    GameModeId ClickButton(ButtonId id) {
        sf::Vector2i centre = ButtonCentre(id);
        return Click(centre.x, centre.y);
    }

    void Type(wchar_t letter) {
        sf::Event event;
        event.type = sf::Event::TextEntered;
        event.text.unicode = letter;
        mode.HandleEvent(event, window);
    }

    void Press(sf::Keyboard::Key key, bool control = false, bool shift = false) {
        sf::Event event;
        event.type = sf::Event::KeyPressed;
        event.key = {key, false, control, shift, false};
        mode.HandleEvent(event, window);
    }

    // The pointer moved to a window point, as the window reports it.
    void MovePointer(sf::Vector2i point) {
        sf::Event event;
        event.type = sf::Event::MouseMoved;
        event.mouseMove = {point.x, point.y};
        mode.HandleEvent(event, window);
    }

    // Ends the current phase, answering its question with Yes.
    void EndPhase() {
        ui.Answer(MessageAnswer::Yes);
        ClickButton(ButtonId::BtnEndPhase);
    }

    // Draws and shows one frame, as the main loop does.
    void Frame() {
        mode.DrawBackground(window);
        mode.Draw(window);
        window.display();
    }

    sf::Vector2i ButtonCentre(ButtonId id) const {
        using enum ButtonId;
        const Settings& s = settings;
        switch (id) {
            case BtnBlackBunny:
                return {s.BlackBunnyInfoX + s.BlackBunnyInfoWidth / 2, s.BunnyInfoHeight / 2};
            case BtnRedBunny:
                return {s.RedBunnyInfoX + s.RedBunnyInfoWidth / 2, s.BunnyInfoHeight / 2};
            case BtnYellowBunny:
                return {s.YellowBunnyInfoX + s.YellowBunnyInfoWidth / 2, s.BunnyInfoHeight / 2};
            case BtnPinkBunny:
                return {s.PinkBunnyInfoX + s.PinkBunnyInfoWidth / 2, s.BunnyInfoHeight / 2};
            default:
                return {s.AllBtnX + s.AllBtnWidth / 2, StripButtonY(id) + s.AllBtnHeight / 2};
        }
    }

    // The middle of the score sheet's button, in the gap under Remove bld.
    sf::Vector2i SheetButtonCentre() const {
        return {settings.AllBtnX + settings.AllBtnWidth / 2,
                settings.BtnRemoveAllY + settings.AllBtnHeight + 14};
    }

    int32_t StripButtonY(ButtonId id) const {
        using enum ButtonId;
        const Settings& s = settings;
        switch (id) {
            case BtnEndPhase:
                return s.BtnEndPhaseY;
            case BtnAddCity:
                return s.BtnAddCityY;
            case BtnAddFarm:
                return s.BtnAddFarmY;
            case BtnAddPost:
                return s.BtnAddPostY;
            case BtnAddSkyTower:
                return s.BtnAddSkyTowerY;
            case BtnAddCamp:
                return s.BtnAddCampY;
            case BtnRemoveAll:
                return s.BtnRemoveAllY;
            default:
                return s.BtnExitY;
        }
    }

    const GameState& State() const { return mode.Session().State(); }
    const GameSession& Session() const { return mode.Session(); }

    Settings settings;
    TerritorySprites territorySprites;
    ScriptedUserInterface ui;
    RecordingScoreSheet scoreSheet;
    sf::RenderWindow window;
    CMainGameMode mode;
    // The game's board, read by the tests and arranged by hand where a test draws a position.
    Board& board;
};
