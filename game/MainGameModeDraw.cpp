#include <SFML/Window/Mouse.hpp>

#include "board/BoardLayout.h"
#include "board/PlacementRules.h"
#include "game/MainGameMode.h"
#include "render/ButtonId.h"
#include "render/HeaderTexts.h"
#include "render/LinkLine.h"
#include "render/TerritoryDrawing.h"

// Each step paints over the ones before it.
void CMainGameMode::Draw(sf::RenderWindow& window) {
    frameStale = false;
    const sf::Vector2i pointer = sf::Mouse::getPosition(window);
    const CellIndex hovered = CellAtPoint({pointer.x, pointer.y}, settings);

    DrawButtons(window, pointer.x, pointer.y);
    if (settings.HighlightFiefOnHover) {
        DrawFiefHighlight(window, board, hovered, territorySprites);
    }
    DrawTerritories(window, board, settings, atlas);
    if (state.phase == GamePhase::Exploration) {
        const BunnySlot slot = SlotOfBunny(state.activeBunny);
        window.draw(bunnyInfoSprites[slot >= 0 ? slot : SlotOfBunny(Bunny::Black)]);
    }
    DrawPointerPicture(window, pointer, hovered);
    DrawHeaderNumbers(window);
    DrawRoundAndPhase(window);
    if (!gameFinished) {
        window.draw(undoHint);
    }
    EndOfGameTick(window);
    OfferSavedGame(window);
    TellIfCannotSave();
}

// What follows the pointer: the active bunny's spot over the board while exploring, and the
// tool in hand while building, or the "no" sign where the tool may not be used.
void CMainGameMode::DrawPointerPicture(sf::RenderWindow& window, sf::Vector2i pointer,
                                       CellIndex hovered) {
    sf::Sprite* picture = nullptr;
    if (state.phase == GamePhase::Exploration) {
        if (IsCell(hovered)) {
            picture = &atlas.SpotSprite(state.activeBunny);
        }
    } else if (state.phase == GamePhase::Construction && selectedTool != BuildingType::None) {
        if (!IsCell(hovered)) {
            picture = &atlas.BuildingSprite(selectedTool);
        } else if (CanPlaceBuilding(board, hovered, selectedTool, state.round, firstTowerCell)) {
            if (selectedTool == BuildingType::SkyTower && IsCell(firstTowerCell)) {
                const sf::Vector2f towerCentre(pointer.x + 0.5f * settings.AllFarmsWidth,
                                               pointer.y + 0.5f * settings.AllFarmsHeight);
                DrawLinkLine(window, CellCentre(firstTowerCell, settings), towerCentre,
                             board[firstTowerCell].owner);
            }
            picture = &atlas.BuildingSprite(selectedTool);
        } else {
            picture = &atlas.Sprite(AtlasSprite::NoSign);
        }
    }
    if (picture != nullptr) {
        picture->setPosition(pointer.x, pointer.y);
        window.draw(*picture);
    }
}

// A bunny's numbers show only while its header button is enabled.
void CMainGameMode::DrawHeaderNumbers(sf::RenderWindow& window) {
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        if (!IsButtonEnabled(kBunnyButtons[slot])) {
            continue;
        }
        const BunnyColor bunny = BunnyOfSlot(slot);
        scoreTexts[slot].setString(ScoreText(state.ScoreOf(bunny)));
        window.draw(scoreTexts[slot]);
        fiefTexts[slot].setString(std::to_string(state.FiefCount(bunny)));
        window.draw(fiefTexts[slot]);
    }
}

void CMainGameMode::DrawRoundAndPhase(sf::RenderWindow& window) {
    roundText.setString(RoundText(state.round));
    window.draw(roundText);
    window.draw(
        atlas.Sprite(state.round % 2 != 0 ? AtlasSprite::LeftArrow : AtlasSprite::RightArrow));
    switch (state.phase) {
        case GamePhase::Exploration:
            window.draw(atlas.Sprite(AtlasSprite::ExplorationLabel));
            break;
        case GamePhase::Construction:
            window.draw(atlas.Sprite(AtlasSprite::ConstructionLabel));
            break;
        case GamePhase::GameOver:
            break;
    }
}
