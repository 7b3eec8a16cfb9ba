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
#include "game/MainGameMode.h"
#include "render/ButtonId.h"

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

}  // namespace

GameModeId CMainGameMode::HandleEvent(const sf::Event& event, sf::RenderWindow&) {
    switch (event.type) {
        case sf::Event::MouseButtonPressed:
            if (event.mouseButton.button == sf::Mouse::Left) {
                return OnLeftClick(event.mouseButton.x, event.mouseButton.y);
            }
            break;
        case sf::Event::KeyPressed:
            if (event.key.code == sf::Keyboard::Escape && state.phase == GamePhase::Construction) {
                CancelWaitingTower();
                ResetTool();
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
            ToggleAndRecount(cell, state.activeBunny, true);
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
    ApplyConstructionTool(board, state, cell, selectedTool, firstTowerCell,
                          [this] { UpdateBuildingLimits(); });
    // The first tower of a pair keeps the tool in hand for its partner.
    if (selectedTool == BuildingType::SkyTower && firstTowerCell == kNoCell) {
        firstTowerCell = cell;
    } else {
        ResetTool();
    }
}

void CMainGameMode::ChangeTradingPost(CellIndex cell) {
    const BuildingType post = board[cell].building;
    if (!IsTradingPost(post)) {
        return;
    }
    CAddTrPostDlg dialog;
    dialog.adding = false;
    dialog.selection = TradingPostChoice(post);
    if (dialog.DoModal(ui) == kIdOk) {
        board[cell].building = dialog.GetResult();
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
    for (CellIndex cell : dialog.ChosenCells()) {
        ToggleAndRecount(cell, bunny, false);
    }
}

// A camp that stands in the way goes only when the user says Yes. Taking a territory can remove
// a camp, so the camp button is recounted as well.
void CMainGameMode::ToggleAndRecount(CellIndex cell, BunnyColor bunny, bool byClick) {
    const CampRemoval campRemoval =
        TogglingRemovesCamp(board, cell, bunny) && UserConfirmsCampRemoval(ui)
            ? CampRemoval::Confirmed
            : CampRemoval::Declined;
    ToggleTerritory(board, state, cell, bunny, byClick, campRemoval);
    UpdateBuildingLimits();
}

void CMainGameMode::RunButtonCommand(ButtonId id) {
    switch (id) {
        case BtnBlackBunny:
            state.activeBunny = Bunny::Black;
            break;
        case BtnRedBunny:
            state.activeBunny = Bunny::Red;
            break;
        case BtnYellowBunny:
            state.activeBunny = Bunny::Yellow;
            break;
        case BtnPinkBunny:
            state.activeBunny = Bunny::Pink;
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

// Removes a first sky tower still waiting for its partner, when it was built in this round.
void CMainGameMode::CancelWaitingTower() {
    if (firstTowerCell >= 0) {
        CancelPendingSkyTower(board, state, firstTowerCell);
        UpdateBuildingLimits();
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
}

bool CMainGameMode::InAboutArea(int32_t x, int32_t y) const {
    const Settings& s = settings;
    return s.PhaseTextX <= x && x <= s.PhaseTextX + s.AllBtnWidth && s.RoundArrowY <= y &&
           y <= s.RoundArrowY + s.PhaseTextY - s.RoundNumberY;
}
