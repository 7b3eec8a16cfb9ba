#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <array>
#include <cstdint>

#include "board/Board.h"
#include "board/GameState.h"
#include "common/Settings.h"
#include "dialogs/UserInterface.h"
#include "game/IGameMode.h"
#include "render/ButtonedWindow.h"
#include "render/SpriteAtlas.h"
#include "render/TerritorySprites.h"

// The one game mode of the program: it owns everything of one game and mirrors the board. The
// board and the territory highlights belong to the program and are lent to it.
class CMainGameMode : public IGameMode, public CButtonedWindow {
  public:
    CMainGameMode(Board& board, TerritorySprites& territorySprites, IUserInterface& ui);

    void Init(sf::RenderWindow& window, const Settings& settings) override;
    void Deinit() override;
    void DrawBackground(sf::RenderWindow& window) override;
    void Draw(sf::RenderWindow& window) override;
    GameModeId HandleEvent(const sf::Event& event, sf::RenderWindow& window) override;
    GameModeId GetModeId() override { return GameMode::kMainMode; }
    bool WantsNextFrame() override;

    // Keeps the sky tower, camp and trading post buttons usable only below their limits.
    void UpdateBuildingLimits();

    const GameState& State() const { return state; }
    BuildingType SelectedTool() const { return selectedTool; }
    CellIndex FirstTowerCell() const { return firstTowerCell; }

  private:
    // Input (MainGameModeInput.cpp).
    GameModeId OnLeftClick(int32_t x, int32_t y);
    void OnTerritoryClick(CellIndex cell);
    void OnConstructionClick(CellIndex cell);
    void ChangeTradingPost(CellIndex cell);
    void EnterCoordinates(wchar_t letter);
    void ToggleAndRecount(CellIndex cell, BunnyColor bunny, bool byClick);
    void RunButtonCommand(ButtonId id);
    void ChooseTool(ButtonId buttonId);
    void TakeTool(BuildingType tool, ButtonId buttonId);
    void CancelWaitingTower();
    void ResetTool();
    bool InAboutArea(int32_t x, int32_t y) const;

    // Phases (PhaseFlow.cpp).
    bool ConfirmEndPhase();
    void SetButtonsForPhase();

    // Game end (GameEnd.cpp).
    void EndOfGameTick(sf::RenderWindow& window);
    void FinishGame(sf::RenderWindow& window);

    // Frame parts (MainGameModeDraw.cpp).
    void DrawPointerPicture(sf::RenderWindow& window, sf::Vector2i pointer, CellIndex hovered);
    void DrawHeaderNumbers(sf::RenderWindow& window);
    void DrawRoundAndPhase(sf::RenderWindow& window);

    Board& board;
    TerritorySprites& territorySprites;
    IUserInterface& ui;

    int32_t gameOverCountdown = 0;
    uint32_t startTick = 0;
    sf::Texture boardTexture;
    sf::Sprite backgroundSprite;
    std::array<sf::Sprite, kBunnyCount> bunnyInfoSprites;
    sf::Font font;
    std::array<sf::Text, kBunnyCount> fiefTexts;
    sf::Text roundText;
    std::array<sf::Text, kBunnyCount> scoreTexts;
    // The options and the screen layout from Init: what every click and frame measures by.
    Settings settings;
    GameState state;
    CSpriteAtlas atlas;
    BuildingType selectedTool = BuildingType::None;
    CellIndex firstTowerCell = kNoCell;
    // FinishGame changed the scores after they were drawn: the frame shown with them is stale.
    bool frameStale = false;
};
