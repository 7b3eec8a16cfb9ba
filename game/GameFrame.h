#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <array>

#include "common/Settings.h"
#include "render/ButtonedWindow.h"
#include "render/LayoutPicture.h"
#include "render/SpriteAtlas.h"
#include "render/TerritorySprites.h"
#include "session/GameSession.h"

// What every view of a game draws the same way: the board picture behind everything, the
// territories with their buildings, the chosen bunny's panel, the header's numbers, and the round
// and phase. The game mode draws the game being played with it, the viewer a recorded one, so a
// recorded game looks as it did when it was played. The territory highlights belong to the
// program and are lent to it.
class CGameFrame {
  public:
    explicit CGameFrame(TerritorySprites& territorySprites) : territorySprites(territorySprites) {}

    // Loads the pictures, the font and the texts for a window shown `scale` times the layout's
    // size.
    void Load(const Settings& settings, float scale);
    // Frees the board picture, which the next Load reads again.
    void Unload();
    // Shows the pictures and texts at another scale; true when the board picture was loaded
    // again, so that the sprites cut from it must be cut again.
    bool ShowAtScale(float scale);
    float Scale() const { return shownScale; }

    // The header's four bunny panels as buttons of `window`: dimmed while their bunny sits out.
    void AddBunnyPanels(CButtonedWindow& window) const;
    // Each bunny panel as the game allows its bunny now.
    static void ShowBunnyPanels(CButtonedWindow& window, const GameSession& session);

    void DrawBackground(sf::RenderTarget& target) const;
    // The territories and their buildings, then the chosen bunny's panel while exploring.
    void DrawBoard(sf::RenderTarget& target, const GameSession& session);
    // A bunny's numbers show only while it plays.
    void DrawHeaderNumbers(sf::RenderTarget& target, const GameSession& session);
    // Each player's name beside its bunny, shortened to its place.
    void DrawHeaderNames(sf::RenderTarget& target, const GameSession& session);
    void DrawRoundAndPhase(sf::RenderTarget& target, const GameState& state);

    const LayoutPicture& Picture() const { return boardPicture; }
    const sf::Font& Font() const { return font; }
    CSpriteAtlas& Atlas() { return atlas; }
    TerritorySprites& Highlights() { return territorySprites; }

  private:
    void CutBoardSprites();
    void SizeTexts();

    TerritorySprites& territorySprites;
    Settings settings;
    float shownScale = 1.0f;
    LayoutPicture boardPicture{ResourceId::kBoardPicture, ResourceId::kBoardPicture2x};
    sf::Sprite backgroundSprite;
    std::array<sf::Sprite, kBunnyCount> bunnyInfoSprites;
    sf::Font font;
    bool fontLoaded = false;
    std::array<sf::Text, kBunnyCount> fiefTexts;
    std::array<sf::Text, kBunnyCount> scoreTexts;
    std::array<sf::Text, kBunnyCount> nameTexts;
    sf::Text roundText;
    CSpriteAtlas atlas;
};
