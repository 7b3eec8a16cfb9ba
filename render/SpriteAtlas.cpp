/*
 * Maps every atlas sprite to its rectangle in the layout picture, using the settings, and maps
 * buildings and bunny colours to sprites. CSpriteAtlas keeps the sprites cut from that picture.
 * Load reads the picture once, at the scale last given to ShowAtScale, fills the rectangles, cuts
 * the sprites and places the right strip's labels and arrows. ShowAtScale records the scale and,
 * once the atlas is loaded, cuts the sprites again when the picture was reloaded at another
 * density. The rectangles are in layout pixels, so they stay valid at either density.
 */
#include "render/SpriteAtlas.h"

#include "common/Clamp32.h"
#include "common/ResourceData.h"

namespace {

// The n-th tile of the farm row or of the camp row: the tiles lie side by side from x = 0.
sf::IntRect MarkerTile(const Settings& s, int32_t rowY, int n) {
    // The offset is multiplied in 64 bits before ClampTo32; for example, tile 3 of 40-pixel-wide
    // tiles starts at x = 120.
    return {ClampTo32(int64_t{n} * s.AllFarmsWidth), rowY, s.AllFarmsWidth, s.AllFarmsHeight};
}

}  // namespace

sf::IntRect AtlasRectangle(const Settings& s, AtlasSprite sprite) {
    const int32_t spotW = s.BunnySpotWidth;
    const int32_t spotH = s.BunnySpotHeight;
    switch (sprite) {
        case AtlasSprite::BlackSpot:
            return {s.BlackBunnyXOffset, s.BlackBunnyYOffset, spotW, spotH};
        case AtlasSprite::RedSpot:
            return {s.RedBunnyXOffset, s.RedBunnyYOffset, spotW, spotH};
        case AtlasSprite::YellowSpot:
            return {s.YellowBunnyXOffset, s.YellowBunnyYOffset, spotW, spotH};
        case AtlasSprite::PinkSpot:
            return {s.PinkBunnyXOffset, s.PinkBunnyYOffset, spotW, spotH};
        case AtlasSprite::ExplorationLabel:
            return {s.ExplorationTextX, s.ExplorationTextY, s.PhaseTextWidth, s.PhaseTextHeight};
        case AtlasSprite::ConstructionLabel:
            return {s.ConstructionTextX, s.ConstructionTextY, s.PhaseTextWidth, s.PhaseTextHeight};
        // With ExplorationTextY 100 and ConstructionTextY 130, this gives 2·130 − 100 = 160.
        case AtlasSprite::GameOverLabel:
            // The third of the labels of the right strip, as far below the second as that is
            // below the first.
            return {s.ConstructionTextX,
                    ClampTo32(int64_t{2} * s.ConstructionTextY - s.ExplorationTextY),
                    s.PhaseTextWidth, s.PhaseTextHeight};
        case AtlasSprite::LeftArrow:
            return {s.LeftArrowX, s.LeftArrowY, s.ArrowsWidth, s.ArrowHeight};
        case AtlasSprite::RightArrow:
            return {s.RightArrowX, s.RightArrowY, s.ArrowsWidth, s.ArrowHeight};
        case AtlasSprite::Castle1:
            return {s.Castle1X, s.CastlesY, s.CastleWidth, s.CastleHeight};
        case AtlasSprite::Castle2:
            return {s.Castle2X, s.CastlesY, s.CastleWidth, s.CastleHeight};
        case AtlasSprite::Castle3:
            return {s.Castle3X, s.CastlesY, s.CastleWidth, s.CastleHeight};
        case AtlasSprite::NoSign:
            // The sign is square: its width is also its height.
            return {s.RedCircleX, s.RedCircleY, s.RedCircleWidth, s.RedCircleWidth};
        case AtlasSprite::WoodFarm:
        case AtlasSprite::FishFarm:
        case AtlasSprite::CarrotFarm:
        case AtlasSprite::PearlFarm:
        case AtlasSprite::MushroomFarm:
        case AtlasSprite::SpiceFarm:
        case AtlasSprite::Quarry1:
        case AtlasSprite::Quarry2:
        case AtlasSprite::Quarry3:
        case AtlasSprite::Quarry4:
            // The tile index is the distance from WoodFarm in AtlasSprite's order, so WoodFarm
            // takes tile 0.
            return MarkerTile(s, s.AllFarmsY,
                              static_cast<int>(sprite) - static_cast<int>(AtlasSprite::WoodFarm));
        case AtlasSprite::RedCamp:
        case AtlasSprite::BlackCamp:
        case AtlasSprite::YellowCamp:
        case AtlasSprite::PinkCamp:
            // Camps take tiles 5 onward of the camp row, counted from RedCamp; tiles 0, 1, 3 and 4
            // belong to the trading posts and the sky tower.
            return MarkerTile(
                s, s.AllCampsY,
                5 + static_cast<int>(sprite) - static_cast<int>(AtlasSprite::RedCamp));
        case AtlasSprite::WoodTradingPost:
            return MarkerTile(s, s.AllCampsY, 0);
        case AtlasSprite::FishTradingPost:
            return MarkerTile(s, s.AllCampsY, 3);
        case AtlasSprite::CarrotTradingPost:
            return MarkerTile(s, s.AllCampsY, 4);
        case AtlasSprite::SkyTower:
            return MarkerTile(s, s.AllCampsY, 1);
        case AtlasSprite::Blank:
            break;
    }
    // Blank, and any value outside the cases, gets an empty rectangle.
    return {};
}

AtlasSprite BuildingPicture(BuildingType building) {
    switch (building) {
        case BuildingType::CityLevel1:
            return AtlasSprite::Castle1;
        case BuildingType::CityLevel2:
            return AtlasSprite::Castle2;
        case BuildingType::CityLevel3:
            return AtlasSprite::Castle3;
        case BuildingType::TradingPostWood:
            return AtlasSprite::WoodTradingPost;
        case BuildingType::TradingPostFish:
            return AtlasSprite::FishTradingPost;
        case BuildingType::TradingPostCarrot:
            return AtlasSprite::CarrotTradingPost;
        case BuildingType::SkyTower:
            return AtlasSprite::SkyTower;
        default:
            break;
    }
    // Farms and quarries, and the camps, follow each other in the same order in both.
    if (IsFarm(building)) {
        return static_cast<AtlasSprite>(static_cast<int>(AtlasSprite::WoodFarm) +
                                        static_cast<int>(building) -
                                        static_cast<int>(BuildingType::WoodFarm));
    }
    if (IsCamp(building)) {
        return static_cast<AtlasSprite>(static_cast<int>(AtlasSprite::RedCamp) +
                                        static_cast<int>(building) -
                                        static_cast<int>(BuildingType::CampRed));
    }
    // Any other building has no picture.
    return AtlasSprite::Blank;
}

AtlasSprite SpotPicture(BunnyColor bunny) {
    switch (bunny) {
        case Bunny::Red:
            return AtlasSprite::RedSpot;
        case Bunny::Black:
            return AtlasSprite::BlackSpot;
        case Bunny::Yellow:
            return AtlasSprite::YellowSpot;
        case Bunny::Pink:
            return AtlasSprite::PinkSpot;
        // A value that names no bunny gets Blank.
        default:
            return AtlasSprite::Blank;
    }
}

void CSpriteAtlas::Load(const Settings& settings) {
    // Loading happens only once; a failed picture load leaves loaded false, so a later call tries
    // again.
    if (loaded || !LoadLayoutPicture(picture, shownScale)) {
        return;
    }
    // The rectangles must be filled before CutSprites, which reads them.
    for (int i = 0; i < kAtlasSpriteCount; ++i) {
        rectangles[i] = AtlasRectangle(settings, static_cast<AtlasSprite>(i));
    }
    CutSprites();
    const sf::Vector2f phasePlace(settings.PhaseTextX, settings.PhaseTextY);
    const sf::Vector2f arrowPlace(settings.RoundArrowX, settings.RoundArrowY);
    // The three labels share one position, and so do the two arrows.
    Sprite(AtlasSprite::ExplorationLabel).setPosition(phasePlace);
    Sprite(AtlasSprite::ConstructionLabel).setPosition(phasePlace);
    Sprite(AtlasSprite::GameOverLabel).setPosition(phasePlace);
    Sprite(AtlasSprite::LeftArrow).setPosition(arrowPlace);
    Sprite(AtlasSprite::RightArrow).setPosition(arrowPlace);
    loaded = true;
}

void CSpriteAtlas::ShowAtScale(float scale) {
    // The scale is kept even before loading, so Load chooses the density for it.
    shownScale = scale;
    // Sprites are cut again only when the picture was reloaded, because their texture rectangles
    // depend on the density.
    if (loaded && ShowLayoutPictureAt(picture, scale)) {
        CutSprites();
    }
}

void CSpriteAtlas::CutSprites() {
    for (int i = 0; i < kAtlasSpriteCount; ++i) {
        // Blank has no rectangle and is not cut; cutting again keeps the positions set in Load.
        if (static_cast<AtlasSprite>(i) != AtlasSprite::Blank) {
            CutSprite(sprites[i], picture, rectangles[i]);
        }
    }
}
