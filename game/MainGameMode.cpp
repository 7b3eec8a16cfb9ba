#include "game/MainGameMode.h"

#include <SFML/Window/VideoMode.hpp>
#include <cmath>
#include <utility>

#include "common/ResourceData.h"
#include "common/TextIds.h"
#include "common/Texts.h"
#include "common/Translation.h"
#include "common/WindowLimits.h"
#include "render/ButtonId.h"
#include "render/Colours.h"
#include "render/DrawnButton.h"
#include "render/HeaderNumbers.h"
#include "render/LayoutView.h"
#include "render/ResourceLoaders.h"

using enum ButtonId;

namespace {

constexpr unsigned kUndoHintTextSize = 13;
// A longer hint (in another language) is set smaller to fit the buttons' width, down to the
// smallest type that stays readable in the smallest window.
constexpr unsigned kSmallestUndoHintTextSize = kSmallestTextSize;
const sf::Color kUndoHintColour(90, 40, 50);
constexpr unsigned kLimitTextSize = 13;
static_assert(kLimitTextSize >= kSmallestTextSize,
              "every text stays readable in the smallest window");

// A build made to measure the kept layers against draws every frame whole.
#ifdef QUENDREL_WHOLE_FRAMES
constexpr bool kWholeFrames = true;
#else
constexpr bool kWholeFrames = false;
#endif

// Without a desktop to ask: scale 1, no work area, no frame.
DesktopScreen NoScreen() {
    return {};
}

}  // namespace

CMainGameMode::CMainGameMode(TerritorySprites& territorySprites, IUserInterface& ui,
                             GameStore* store, ScreenReader readScreen,
                             IScoreSheetWindow* scoreSheet)
    : askingUi(ui, heldKeys),
      ui(askingUi),
      frame(territorySprites),
      session(store),
      store(store),
      readScreen(readScreen ? std::move(readScreen) : NoScreen),
      scoreSheet(scoreSheet),
      wholeFrames(kWholeFrames) {}

void CMainGameMode::Init(sf::RenderWindow& window, const Settings& newSettings) {
    settings = newSettings;
    shown.reset();

    // The window library's own placement can push the window's bottom off a screen that is
    // wider than it is tall: the window is placed here, its frame in the work area.
    const WindowFit fit = FitWindow(readScreen(), settings.WindowWidth, settings.WindowHeight);
    window.create(
        sf::VideoMode(static_cast<unsigned>(fit.width), static_cast<unsigned>(fit.height), 32),
        sf::String(LoadText(TextId::kProgramName)), sf::Style::Default, sf::ContextSettings());
    window.setPosition({fit.x, fit.y});
    // One press is one command: a key held down, or still held when a dialog that it closed
    // gives the window back, does not act again.
    window.setKeyRepeatEnabled(false);
    shownScale = static_cast<float>(fit.scale);

    frame.Load(settings, shownScale);
    limitText.setFont(frame.Font());
    limitText.setFillColor(LimitTagInk);
    SizeTexts();
    frame.AddBunnyPanels(*this);
    const std::array<std::pair<ButtonId, int32_t>, 8> stripButtons = {{
        {BtnEndPhase, settings.BtnEndPhaseY},
        {BtnAddCity, settings.BtnAddCityY},
        {BtnAddFarm, settings.BtnAddFarmY},
        {BtnAddPost, settings.BtnAddPostY},
        {BtnAddSkyTower, settings.BtnAddSkyTowerY},
        {BtnAddCamp, settings.BtnAddCampY},
        {BtnRemoveAll, settings.BtnRemoveAllY},
        {BtnExit, settings.BtnExitY},
    }};
    for (const auto& [id, y] : stripButtons) {
        AddButton(frame.Picture(), id, settings.AllBtnX, y, settings.AllBtnWidth,
                  settings.AllBtnHeight, true);
    }
    ShowControls();
    FitToWindow(window);
}

// Under the score sheet's button, centred in the rest of the gap above Exit, no wider than the
// buttons.
void CMainGameMode::SetUpUndoHint() {
    undoHint.setFont(frame.Font());
    undoHint.setFillColor(kUndoHintColour);
    undoHint.setString(sf::String(LoadText(TextId::kUndoHint)));
    // Its width in layout pixels: the text is drawn at its size on the screen.
    unsigned size = kUndoHintTextSize;
    SetTextSize(undoHint, size, shownScale);
    while (undoHint.getGlobalBounds().width > static_cast<float>(settings.AllBtnWidth) &&
           size > kSmallestUndoHintTextSize) {
        SetTextSize(undoHint, --size, shownScale);
    }
    const sf::FloatRect bounds = undoHint.getLocalBounds();
    undoHint.setOrigin(std::round(bounds.left + bounds.width / 2),
                       std::round(bounds.top + bounds.height / 2));
    // In 64 bits: a settings file can put these anywhere a 32-bit number reaches.
    const float gapTop = static_cast<float>(int64_t{sheetButton.top} + sheetButton.height);
    undoHint.setPosition(static_cast<float>(settings.AllBtnX + int64_t{settings.AllBtnWidth} / 2),
                         std::round((gapTop + static_cast<float>(settings.BtnExitY)) / 2));
}

// Its label as large as the strip's own texts allow, smaller where a language's words are long.
void CMainGameMode::SetUpNewGameButton() {
    newGameLabel.setFont(frame.Font());
    newGameLabel.setFillColor(LimitTagFill);
    newGameLabel.setString(sf::String(Translate(N_(L"New game (Ctrl+N)"))));
    FitTextInArea(newGameLabel, NewGameButtonArea(settings), kDrawnButtonTextSize, shownScale);
}

void CMainGameMode::Deinit() {
    frame.Unload();
}

// Every text at its layout size, drawn at the size it takes on the screen.
void CMainGameMode::SizeTexts() {
    SetTextSize(limitText, kLimitTextSize, shownScale);
    SetUpSheetButton();
    SetUpUndoHint();
    SetUpNewGameButton();
    SetUpKeyTags();
    SetUpStripMessage();
    boardNote.SetUp(frame.Font(), settings, shownScale);
    SetUpHistoryButton();
}
