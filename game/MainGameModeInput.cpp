/*
 * Turns window events into play for the main game mode. HandleEvent drops or answers at once the
 * events that only move the pointer or change the window, and passes clicks to OnLeftClick and
 * keys to OnKeyCommand. Each of those ends in a session call whose answer, a Question, goes to
 * Ask, which shows the matching dialog or message and hands the player's choice back to the
 * session. Ask calls itself again when that choice raises a further question. ShowControls copies
 * each control's usable and active state from the session onto its button, and runs after each
 * handled event and each question.
 */
#include <algorithm>

#include "board/BoardLayout.h"
#include "common/TextIds.h"
#include "common/Texts.h"
#include "common/Ticks.h"
#include "common/Translation.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/AddCampDlg.h"
#include "dialogs/AddCityDlg.h"
#include "dialogs/AddFarmDlg.h"
#include "dialogs/AddTrPostDlg.h"
#include "dialogs/EnterCoordsDlg.h"
#include "dialogs/Questions.h"
#include "game/ControlButtons.h"
#include "game/MainGameMode.h"
#include "game/PlayerNames.h"
#include "render/DrawnButton.h"
#include "render/HeaderNumbers.h"
#include "render/LayoutView.h"

using enum ButtonId;

namespace {

// Shows a building dialog and answers the building chosen; None when it was cancelled.
template <typename Dialog>
BuildingType ChosenBuilding(Dialog& dialog, IUserInterface& ui) {
    // Any result other than kIdOk, not only a cancel, gives BuildingType::None.
    return dialog.DoModal(ui) == kIdOk ? dialog.GetResult() : BuildingType::None;
}

}  // namespace

GameModeId CMainGameMode::HandleEvent(const sf::Event& event, sf::RenderWindow& window) {
    // A key still down from the dialog that it closed does not act again on the board.
    if (heldKeys.Swallows(event)) {
        // Returning here skips the ++changes below, so a swallowed event asks for no new frame.
        return GameMode::kMainMode;
    }
    // The pointer changes only what a frame shows around it.
    if (event.type == sf::Event::MouseMoved) {
        FollowPointer(LayoutPoint(window, {event.mouseMove.x, event.mouseMove.y}));
        // No ++changes: FrameOutdated compares the pointer's view, so a move that leaves the view
        // as it was draws nothing anew.
        return GameMode::kMainMode;
    }
    if (event.type == sf::Event::MouseEntered || event.type == sf::Event::MouseLeft) {
        // These events carry no position, so the pointer is read from the mouse.
        pointer = LayoutPoint(window, sf::Mouse::getPosition(window));
        return GameMode::kMainMode;
    }
    if (event.type == sf::Event::Resized) {
        FitToWindow(window);
        return GameMode::kMainMode;
    }
    // Nothing is played before the game left from before has been offered.
    if (session.HasSavedGameToOffer()) {
        // While a saved game waits to be offered, clicks, keys and every other event left are
        // dropped.
        return GameMode::kMainMode;
    }
    // Anything else, like focus and size, may ask for a new picture.
    ++changes;
    ShowControls();
    GameModeId next = GameMode::kMainMode;
    switch (event.type) {
        case sf::Event::MouseButtonPressed:
            if (event.mouseButton.button == sf::Mouse::Left) {
                const sf::Vector2i at =
                    LayoutPoint(window, {event.mouseButton.x, event.mouseButton.y});
                // The pointer is set to the clicked point, so the next frame matches the click
                // even when no move event came before it.
                FollowPointer(at);
                // The click returns here, without the ShowControls below; each Ask ends with its
                // own.
                return OnLeftClick(at.x, at.y);
            }
            break;
        case sf::Event::KeyPressed:
            next = OnKeyCommand(CommandOfKey(event.key));
            break;
        case sf::Event::TextEntered:
            next = OnKeyCommand(CommandOfText(event.text.unicode));
            break;
        default:
            break;
    }
    ShowControls();
    return next;
}

// A click goes through the About area, the board and the buttons, in that order, always all
// three: a point can lie in more than one of them.
GameModeId CMainGameMode::OnLeftClick(int32_t x, int32_t y) {
    if (InAboutArea(x, y)) {
        CAboutDlg about;
        about.DoModal(ui);
    }
    if (HistoryButton().contains(x, y)) {
        ToggleHistory();
    }
    const CellIndex cell = CellAtPoint({x, y}, settings);
    if (IsCell(cell)) {
        OnTerritoryClick(cell);
    }
    if (InSheetButton(x, y)) {
        ToggleScoreSheet();
    }
    if (NewGameButtonArea(settings).contains(x, y)) {
        AskNewGame();
    }
    const std::optional<ButtonId> button = ButtonAt(x, y);
    // Only PressButton can change the mode; every other area keeps the main mode.
    const GameModeId next = button ? PressButton(*button) : GameMode::kMainMode;
    // PanelAt gives -1 off the panels, and Press sees every click with its time; the names are
    // asked only when Press answers true.
    if (panelClicks.Press(PanelAt(x, y), GetTickCount())) {
        AskNames();
    }
    return next;
}

void CMainGameMode::AskNewGame() {
    if (UserAnswersYes(ui,
                       Translate(N_(L"Start a new game? The game in play is put aside, and can be "
                                    "resumed from the game history.")),
                       MessageButtons::YesNo)) {
        Ask(session.NewGame());
    }
}

void CMainGameMode::AskNames() {
    // Names are not asked once the game is finished.
    if (!session.Finished()) {
        AskPlayerNames(ui, session);
    }
}

GameModeId CMainGameMode::PressButton(ButtonId id) {
    if (id == BtnExit) {
        // Exit is the only button that may leave the mode, and only when the player confirms.
        return UserConfirmsEndOfGame(ui) ? GameMode::kQuit : GameMode::kMainMode;
    }
    RunButtonCommand(id);
    return GameMode::kMainMode;
}

void CMainGameMode::OnTerritoryClick(CellIndex cell) {
    Ask(session.ClickTerritory(cell));
}

void CMainGameMode::RunButtonCommand(ButtonId id) {
    // A button with no control does nothing here.
    if (const std::optional<Control> control = ControlOfButton(id)) {
        Ask(session.PressControl(*control));
    }
}

void CMainGameMode::Ask(const Question& question) {
    if (const auto* camps = std::get_if<questions::RemoveCamps>(&question)) {
        // Each camp in turn, in the order given.
        std::vector<CellIndex> letGo;
        for (CellIndex camp : camps->camps) {
            // Only a Yes puts the camp in letGo; any other answer leaves it out, and asking goes
            // on with the next camp.
            if (UserAnswersYes(ui, camps->text, MessageButtons::YesNoCancel)) {
                letGo.push_back(camp);
            }
        }
        session.TakeTerritories(camps->bunny, camps->cells, letGo);
    } else if (const auto* post = std::get_if<questions::ChangeTradingPost>(&question)) {
        CAddTrPostDlg dialog;
        dialog.adding = false;
        // The dialog numbers the types 0 Wood, 1 Fish, 2 Carrot.
        dialog.selection =
            static_cast<int>(post->current) - static_cast<int>(BuildingType::TradingPostWood);
        if (dialog.DoModal(ui) == kIdOk) {
            // A cancelled dialog leaves the trading post as it was.
            session.ChangeTradingPost(post->cell, dialog.GetResult());
        }
    } else if (const auto* endPhase = std::get_if<questions::EndPhase>(&question)) {
        if (UserAnswersYes(ui, endPhase->text, MessageButtons::YesNo)) {
            session.EndPhase();
        }
    } else if (const auto* city = std::get_if<questions::ChooseCity>(&question)) {
        CAddCityDlg dialog;
        dialog.builtLevel1 = city->builtLevel1;
        dialog.builtLevel2 = city->builtLevel2;
        dialog.builtLevel3 = city->builtLevel3;
        session.TakeTool(ChosenBuilding(dialog, ui));
    } else if (const auto* farm = std::get_if<questions::ChooseFarm>(&question)) {
        CAddFarmDlg dialog;
        dialog.woodFarms = farm->woodFarms;
        dialog.fishFarms = farm->fishFarms;
        dialog.carrotFarms = farm->carrotFarms;
        dialog.pearlFarms = farm->pearlFarms;
        dialog.mushroomFarms = farm->mushroomFarms;
        dialog.spiceFarms = farm->spiceFarms;
        dialog.quarries = farm->quarries;
        session.TakeTool(ChosenBuilding(dialog, ui));
    } else if (std::holds_alternative<questions::ChooseTradingPost>(question)) {
        CAddTrPostDlg dialog;
        session.TakeTool(ChosenBuilding(dialog, ui));
    } else if (const auto* camp = std::get_if<questions::ChooseCamp>(&question)) {
        CAddCampDlg dialog;
        dialog.round = camp->round;
        dialog.fiefCounts = camp->fiefCounts;
        session.TakeTool(ChosenBuilding(dialog, ui));
    } else if (const auto* coordinates = std::get_if<questions::EnterCoordinates>(&question)) {
        CEnterCoordsDlg dialog;
        dialog.text = coordinates->text;
        dialog.bunnySlot = coordinates->bunnySlot;
        dialog.round = coordinates->round;
        dialog.fiefCounts = coordinates->fiefCounts;
        if (dialog.DoModal(ui) == kIdOk) {
            // Taking the territories may raise a further question, asked in turn.
            Ask(session.TakeTerritories(dialog.ChosenBunny(), dialog.ChosenCells()));
        }
    } else if (const auto* resume = std::get_if<questions::ResumeGame>(&question)) {
        // Both Yes and No go to the session, and its answer is asked in turn.
        Ask(session.ResumeSavedGame(UserAnswersYes(ui, resume->text, MessageButtons::YesNo)));
    } else if (const auto* notice = std::get_if<questions::Notice>(&question)) {
        // Every notice tells of something that went wrong with the saved game.
        ui.ShowMessage(notice->text, LoadText(TextId::kProgramName), MessageButtons::Ok,
                       MessageIcon::Warning);
    }
    // Whatever was answered or cancelled, the session's state may have changed, so the buttons are
    // set from it again.
    ShowControls();
}

void CMainGameMode::ShowControls() {
    // i is cast to Control, so kButtonOfControl must list the buttons in the order of Control's
    // values.
    for (size_t i = 0; i < kButtonOfControl.size(); ++i) {
        const ControlState control = session.StateOf(static_cast<Control>(i));
        SetButtonEnabled(kButtonOfControl[i], control.usable);
        SetButtonActive(kButtonOfControl[i], control.active);
    }
}

BunnySlot CMainGameMode::PanelAt(int32_t x, int32_t y) const {
    // The band is half-open, and the sum is widened to int64_t so it cannot overflow int32_t: with
    // BunnyInfoY 40 and BunnyInfoHeight 60, y from 40 to 99 is inside and 100 is out.
    if (y < settings.BunnyInfoY || y >= int64_t{settings.BunnyInfoY} + settings.BunnyInfoHeight) {
        return -1;
    }
    const std::array<HeaderPlace, kBunnyCount> header = HeaderPlaces(settings);
    // The first panel whose span holds x wins; x off every panel gives -1.
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        if (header[slot].panelX <= x &&
            x < int64_t{header[slot].panelX} + header[slot].panelWidth) {
            return slot;
        }
    }
    return -1;
}

bool CMainGameMode::InAboutArea(int32_t x, int32_t y) const {
    const Settings& s = settings;
    // Unlike PanelAt, both ends count: the area runs AllBtnWidth right of PhaseTextX and
    // PhaseTextY - RoundNumberY down from RoundArrowY, so with RoundArrowY 10, PhaseTextY 50 and
    // RoundNumberY 30, y from 10 to 30 is inside.
    return s.PhaseTextX <= x && x <= int64_t{s.PhaseTextX} + s.AllBtnWidth && s.RoundArrowY <= y &&
           y <= int64_t{s.RoundArrowY} + s.PhaseTextY - s.RoundNumberY;
}
