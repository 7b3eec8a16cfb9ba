#include <algorithm>
#include <utility>

#include "board/BoardLayout.h"
#include "board/PlacementRules.h"
#include "common/TextIds.h"
#include "common/Texts.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/AddCampDlg.h"
#include "dialogs/AddCityDlg.h"
#include "dialogs/AddFarmDlg.h"
#include "dialogs/AddTrPostDlg.h"
#include "dialogs/EnterCoordsDlg.h"
#include "dialogs/Questions.h"
#include "game/BoardCounts.h"
#include "game/BuildingLimits.h"
#include "game/MainGameMode.h"
#include "render/ButtonId.h"
#include "render/LayoutView.h"

using enum ButtonId;

namespace {

bool IsRowLetter(wchar_t c) {
    return (c >= L'a' && c <= L'j') || (c >= L'A' && c <= L'J');
}

// The trading post's type as the trading-post dialog numbers it: 0 Wood, 1 Fish, 2 Carrot.
int TradingPostChoice(BuildingType post) {
    return static_cast<int>(post) - static_cast<int>(BuildingType::TradingPostWood);
}

// Each bunny's Fief count, by BunnySlot, as the dialogs that grey out bunnies take them.
std::array<int, kBunnyCount> FiefCounts(const GameState& state) {
    std::array<int, kBunnyCount> counts{};
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        counts[slot] = state.FiefCount(BunnyOfSlot(slot));
    }
    return counts;
}

bool UserConfirmsCampRemoval(IUserInterface& ui) {
    return UserAnswersYes(ui, LoadText(TextId::kRemoveCampQuestion), MessageButtons::YesNoCancel);
}

// True when the tool in hand belongs to the building button: a second click on it drops it.
bool ToolBelongsTo(ButtonId buttonId, BuildingType tool) {
    switch (buttonId) {
        case BtnAddCity:
            return tool != BuildingType::None;
        case BtnAddFarm:
            return IsFarm(tool);
        case BtnAddPost:
            return IsTradingPost(tool);
        case BtnAddSkyTower:
            return tool == BuildingType::SkyTower;
        case BtnAddCamp:
            return IsCamp(tool);
        case BtnRemoveAll:
            return tool == BuildingType::RemoveTool;
        default:
            return false;
    }
}

BunnyColor BunnyOfButton(ButtonId id) {
    const auto at = std::find(kBunnyButtons.begin(), kBunnyButtons.end(), id);
    return BunnyOfSlot(static_cast<BunnySlot>(at - kBunnyButtons.begin()));
}

bool IsUndoKey(const sf::Event::KeyEvent& key) {
    return key.control && !key.shift && key.code == sf::Keyboard::Z;
}

bool IsRedoKey(const sf::Event::KeyEvent& key) {
    return key.control && ((!key.shift && key.code == sf::Keyboard::Y) ||
                           (key.shift && key.code == sf::Keyboard::Z));
}

}  // namespace

GameModeId CMainGameMode::HandleEvent(const sf::Event& event, sf::RenderWindow& window) {
    // The pointer changes only what a frame shows around it.
    if (event.type == sf::Event::MouseMoved) {
        pointer = LayoutPoint(window, {event.mouseMove.x, event.mouseMove.y});
        return GameMode::kMainMode;
    }
    if (event.type == sf::Event::MouseEntered || event.type == sf::Event::MouseLeft) {
        pointer = LayoutPoint(window, sf::Mouse::getPosition(window));
        return GameMode::kMainMode;
    }
    if (event.type == sf::Event::Resized) {
        FitToWindow(window);
        return GameMode::kMainMode;
    }
    // Nothing is played before the game left from before has been offered.
    if (!std::holds_alternative<std::monostate>(savedGame)) {
        return GameMode::kMainMode;
    }
    // Anything else may change the game, or, like focus and size, ask for a new picture of it.
    ++changes;
    switch (event.type) {
        case sf::Event::MouseButtonPressed:
            if (event.mouseButton.button == sf::Mouse::Left) {
                const sf::Vector2i at =
                    LayoutPoint(window, {event.mouseButton.x, event.mouseButton.y});
                return OnLeftClick(at.x, at.y);
            }
            break;
        case sf::Event::KeyPressed:
            if (event.key.code == sf::Keyboard::Escape && state.phase == GamePhase::Construction) {
                CancelWaitingTower();
                ResetTool();
            } else if (IsUndoKey(event.key)) {
                Undo();
            } else if (IsRedoKey(event.key)) {
                Redo();
            }
            break;
        case sf::Event::TextEntered: {
            const auto letter = static_cast<wchar_t>(event.text.unicode & 0xFFFF);
            if (IsRowLetter(letter)) {
                EnterCoordinates(letter);
            }
            break;
        }
        default:
            break;
    }
    return GameMode::kMainMode;
}

// A click goes through the About area, the board and the buttons, in that order, always all
// three: a point can lie in more than one of them.
GameModeId CMainGameMode::OnLeftClick(int32_t x, int32_t y) {
    if (InAboutArea(x, y)) {
        CAboutDlg about;
        about.DoModal(ui);
    }
    const CellIndex cell = CellAtPoint({x, y}, settings);
    if (IsCell(cell)) {
        OnTerritoryClick(cell);
    }
    const std::optional<ButtonId> button = ButtonAt(x, y);
    if (button == BtnExit) {
        return UserConfirmsEndOfGame(ui) ? GameMode::kQuit : GameMode::kMainMode;
    }
    if (button) {
        RunButtonCommand(*button);
    }
    return GameMode::kMainMode;
}

void CMainGameMode::OnTerritoryClick(CellIndex cell) {
    switch (state.phase) {
        case GamePhase::Exploration:
            ClickTerritory(cell);
            break;
        case GamePhase::Construction:
            if (selectedTool == BuildingType::None) {
                ChangeTradingPost(cell);
            } else {
                OnConstructionClick(cell);
            }
            break;
        case GamePhase::GameOver:
            break;
    }
}

void CMainGameMode::OnConstructionClick(CellIndex cell) {
    if (!CanPlaceBuilding(board, cell, selectedTool, state.round, firstTowerCell)) {
        return;
    }
    switch (selectedTool) {
        case BuildingType::SkyTower:
            if (!IsCell(firstTowerCell)) {
                PlaceFirstTower(cell);
                SaveGame();
                return;
            }
            {
                // The pair replaces the waiting tower, in the game and in the saved record.
                const CellIndex first = std::exchange(firstTowerCell, kNoCell);
                CancelPendingSkyTower(board, state, first);
                Commit(moves::SkyTowerPair{first, cell});
            }
            break;
        case BuildingType::RemoveTool:
            Commit(moves::Remove{cell});
            break;
        default:
            Commit(moves::Build{selectedTool, cell});
            break;
    }
    ResetTool();
}

void CMainGameMode::ChangeTradingPost(CellIndex cell) {
    const BuildingType post = board[cell].building;
    if (!IsTradingPost(post)) {
        return;
    }
    CAddTrPostDlg dialog;
    dialog.adding = false;
    dialog.selection = TradingPostChoice(post);
    if (dialog.DoModal(ui) == kIdOk && dialog.GetResult() != post) {
        Commit(moves::ChangeTradingPost{cell, dialog.GetResult()});
    }
}

void CMainGameMode::EnterCoordinates(wchar_t letter) {
    CEnterCoordsDlg dialog;
    dialog.text = std::wstring(1, letter);
    dialog.bunnySlot = SlotOfBunny(state.activeBunny);
    dialog.round = state.round;
    dialog.fiefCounts = FiefCounts(state);
    if (dialog.DoModal(ui) != kIdOk) {
        return;
    }
    const BunnyColor bunny = dialog.ChosenBunny();
    if (bunny == Bunny::None) {
        return;
    }
    // Each territory that is free, or whose camp the user lets go, in the order typed; one typed
    // twice is taken once, and its camp asked about once.
    moves::Take take{bunny, {}};
    for (CellIndex cell : dialog.ChosenCells()) {
        const auto listed = [cell](const moves::TakenTerritory& t) { return t.cell == cell; };
        if (!IsCell(cell) || board[cell].owner != Bunny::None ||
            std::any_of(take.territories.begin(), take.territories.end(), listed)) {
            continue;
        }
        const bool camp = TogglingRemovesCamp(board, cell, bunny);
        if (!camp || UserConfirmsCampRemoval(ui)) {
            take.territories.push_back({cell, camp});
        }
    }
    if (!take.territories.empty()) {
        Commit(take);
    }
}

// A click takes a free territory for the active bunny, with the user's leave where a camp stands
// on it, or gives back one the bunny took in this round.
void CMainGameMode::ClickTerritory(CellIndex cell) {
    const BunnyColor bunny = state.activeBunny;
    if (board[cell].owner == bunny) {
        Commit(moves::GiveBack{bunny, cell});
        return;
    }
    const bool camp = TogglingRemovesCamp(board, cell, bunny);
    if (!camp || UserConfirmsCampRemoval(ui)) {
        Commit(moves::Take{bunny, {{cell, camp}}});
    }
}

void CMainGameMode::RunButtonCommand(ButtonId id) {
    switch (id) {
        case BtnBlackBunny:
        case BtnRedBunny:
        case BtnYellowBunny:
        case BtnPinkBunny:
            Commit(moves::ChooseBunny{BunnyOfButton(id)});
            break;
        case BtnEndPhase:
            if (ConfirmEndPhase()) {
                ResetTool();
            }
            break;
        case BtnAddCity:
        case BtnAddFarm:
        case BtnAddPost:
        case BtnAddSkyTower:
        case BtnAddCamp:
        case BtnRemoveAll:
            if (ToolBelongsTo(id, selectedTool)) {
                if (id == BtnAddSkyTower) {
                    CancelWaitingTower();
                }
                ResetTool();
            } else {
                ChooseTool(id);
            }
            break;
        default:
            break;
    }
}

// Asks what to build where the building button needs it, and takes the chosen tool in hand.
void CMainGameMode::ChooseTool(ButtonId buttonId) {
    switch (buttonId) {
        case BtnAddCity: {
            CAddCityDlg dialog;
            dialog.builtLevel1 = CountTerritories(board, [](const BoardCell& cell) {
                return cell.building == BuildingType::CityLevel1 && cell.roundBuilt > 0;
            });
            dialog.builtLevel2 = CountBuilding(board, BuildingType::CityLevel2);
            dialog.builtLevel3 = CountBuilding(board, BuildingType::CityLevel3);
            if (dialog.DoModal(ui) == kIdOk) {
                TakeTool(dialog.GetResult(), buttonId);
            }
            break;
        }
        case BtnAddFarm: {
            CAddFarmDlg dialog;
            dialog.woodFarms = CountBuilding(board, BuildingType::WoodFarm);
            dialog.fishFarms = CountBuilding(board, BuildingType::FishFarm);
            dialog.carrotFarms = CountBuilding(board, BuildingType::CarrotFarm);
            dialog.pearlFarms = CountBuilding(board, BuildingType::PearlFarm);
            dialog.mushroomFarms = CountBuilding(board, BuildingType::MushroomFarm);
            dialog.spiceFarms = CountBuilding(board, BuildingType::SpiceFarm);
            dialog.quarries = CountTerritories(
                board, [](const BoardCell& cell) { return IsQuarry(cell.building); });
            if (dialog.DoModal(ui) == kIdOk) {
                TakeTool(dialog.GetResult(), buttonId);
            }
            break;
        }
        case BtnAddPost: {
            CAddTrPostDlg dialog;
            if (dialog.DoModal(ui) == kIdOk) {
                TakeTool(dialog.GetResult(), buttonId);
            }
            break;
        }
        case BtnAddSkyTower:
            TakeTool(BuildingType::SkyTower, buttonId);
            break;
        case BtnAddCamp: {
            CAddCampDlg dialog;
            dialog.round = state.round;
            dialog.fiefCounts = FiefCounts(state);
            if (dialog.DoModal(ui) == kIdOk) {
                TakeTool(dialog.GetResult(), buttonId);
            }
            break;
        }
        case BtnRemoveAll:
            TakeTool(BuildingType::RemoveTool, buttonId);
            break;
        default:
            break;
    }
}

// While a tool is in hand, its own button is the only building button left to click.
void CMainGameMode::TakeTool(BuildingType tool, ButtonId buttonId) {
    for (ButtonId id : kBuildingButtons) {
        if (id != buttonId) {
            SetButtonEnabled(id, false);
        }
    }
    selectedTool = tool;
}

// The first tower of a pair stands alone until its partner comes, and keeps the sky tower tool
// in hand for it.
void CMainGameMode::PlaceFirstTower(CellIndex cell) {
    TakeTool(BuildingType::SkyTower, BtnAddSkyTower);
    if (Play(moves::LoneSkyTower{cell})) {
        firstTowerCell = cell;
    }
}

// Removes a first sky tower still waiting for its partner, when it was built in this round; the
// tool stays in hand.
void CMainGameMode::CancelWaitingTower() {
    if (IsCell(firstTowerCell)) {
        CancelPendingSkyTower(board, state, std::exchange(firstTowerCell, kNoCell));
        UpdateBuildingLimits();
        SaveGame();
    }
}

void CMainGameMode::ResetTool() {
    if (state.phase == GamePhase::Construction) {
        for (ButtonId id : kBuildingButtons) {
            SetButtonEnabled(id, true);
        }
    }
    selectedTool = BuildingType::None;
    firstTowerCell = kNoCell;
    UpdateBuildingLimits();
}

// A button at its limit takes no new tool; the button of the tool in hand still drops it.
void CMainGameMode::UpdateBuildingLimits() {
    for (const BuildingLimit& limit : BuildingLimits(board)) {
        SetButtonActive(limit.button,
                        !limit.Reached() || ToolBelongsTo(limit.button, selectedTool));
    }
}

bool CMainGameMode::InAboutArea(int32_t x, int32_t y) const {
    const Settings& s = settings;
    return s.PhaseTextX <= x && x <= int64_t{s.PhaseTextX} + s.AllBtnWidth && s.RoundArrowY <= y &&
           y <= int64_t{s.RoundArrowY} + s.PhaseTextY - s.RoundNumberY;
}
