#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <array>
#include <cstdint>

#include "board/BoardTypes.h"
#include "common/Settings.h"
#include "render/LayoutPicture.h"

// The pictures cut from the sprite atlas, in the order the atlas keeps them.
enum class AtlasSprite {
    BlackSpot,
    RedSpot,
    YellowSpot,
    PinkSpot,
    ExplorationLabel,
    ConstructionLabel,
    LeftArrow,
    RightArrow,
    Castle1,
    Castle2,
    Castle3,
    NoSign,
    WoodFarm,
    FishFarm,
    CarrotFarm,
    PearlFarm,
    MushroomFarm,
    SpiceFarm,
    Quarry1,
    Quarry2,
    Quarry3,
    Quarry4,
    RedCamp,
    BlackCamp,
    YellowCamp,
    PinkCamp,
    WoodTradingPost,
    FishTradingPost,
    CarrotTradingPost,
    SkyTower,
    GameOverLabel,
    Blank,  // never gets a texture: drawing it draws nothing
};

constexpr int kAtlasSpriteCount = static_cast<int>(AtlasSprite::Blank) + 1;

// Where a picture lies in the atlas, by the settings' layout of the atlas.
sf::IntRect AtlasRectangle(const Settings& settings, AtlasSprite sprite);

// The picture of a building; Blank for None, the remove tool and any code that is no building.
AtlasSprite BuildingPicture(BuildingType building);

// The spot of a bunny; Blank for a value that names no bunny.
AtlasSprite SpotPicture(BunnyColor bunny);

// The sprite atlas: every picture drawn over the board, cut once from the embedded atlas picture.
// The drawing moves a sprite right before drawing it; only the phase labels and the round arrows
// keep a fixed place in the right strip.
class CSpriteAtlas {
  public:
    // Loads and cuts the atlas by the settings, once: later calls change nothing. When the
    // picture cannot be loaded, every sprite stays without a picture and draws nothing.
    void Load(const Settings& settings);
    // Shows the pictures for a window at `scale` times the layout's size: from the atlas drawn
    // at twice its size from 1.5 times on, smoothed unless shown texel for pixel. The sprites keep
    // their places and their layout sizes.
    void ShowAtScale(float scale);

    sf::Sprite& Sprite(AtlasSprite sprite) { return sprites[static_cast<int>(sprite)]; }
    sf::Sprite& BuildingSprite(BuildingType building) { return Sprite(BuildingPicture(building)); }
    sf::Sprite& SpotSprite(BunnyColor bunny) { return Sprite(SpotPicture(bunny)); }

  private:
    void CutSprites();

    bool loaded = false;
    LayoutPicture picture{ResourceId::kSpriteAtlas, ResourceId::kSpriteAtlas2x};
    float shownScale = 1.0f;
    std::array<sf::IntRect, kAtlasSpriteCount> rectangles;  // in layout pixels, as first loaded
    std::array<sf::Sprite, kAtlasSpriteCount> sprites;
};
