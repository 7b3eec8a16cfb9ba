#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <cstdint>

#include "app/IGameMode.h"
#include "app/Settings.h"
#include "platform/UserInterface.h"

// The one game mode of the program: it owns everything of one game and mirrors the board.
class CMainGameMode : public IGameMode {
  public:
    explicit CMainGameMode(IUserInterface& ui);

    void Init(sf::RenderWindow& window, const Settings& settings) override;
    void Deinit() override;
    void DrawBackground(sf::RenderWindow& window) override;
    void Draw(sf::RenderWindow& window) override;
    GameModeId HandleEvent(const sf::Event& event, sf::RenderWindow& window) override;
    GameModeId GetModeId() override { return GameMode::kMainMode; }

  private:
    IUserInterface& ui;
    int32_t gameOverCountdown = 0;
    uint32_t startTick = 0;
    sf::Texture boardTexture;
    sf::Sprite backgroundSprite;
    sf::Font font;
    Settings settings;
};
