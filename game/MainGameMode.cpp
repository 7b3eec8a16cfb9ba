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

constexpr unsigned kHeaderTextSize = 20;
constexpr unsigned kRoundTextSize = 35;
constexpr unsigned kUndoHintTextSize = 13;
// A longer hint (in another language) is set smaller to fit the buttons' width, down to the
// smallest type that stays readable in the smallest window.
constexpr unsigned kSmallestUndoHintTextSize = kSmallestTextSize;
const sf::Color kUndoHintColour(90, 40, 50);
constexpr unsigned kLimitTextSize = 13;
constexpr unsigned kNewGameTextSize = 13;
// The players' names: as small as stays readable, so that a name of some length fits its panel.
constexpr unsigned kNameTextSize = kSmallestTextSize;
static_assert(kLimitTextSize >= kSmallestTextSize && kHeaderTextSize >= kSmallestTextSize &&
                  kNameTextSize >= kSmallestTextSize,
              "every text stays readable in the smallest window");

void SetUpText(sf::Text& text, const sf::Font& font, int32_t x, int32_t y) {
    text.setFont(font);
    text.setFillColor(sf::Color::Black);
    text.setPosition(x, y);
}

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
    : territorySprites(territorySprites),
      askingUi(ui, heldKeys),
      ui(askingUi),
      session(store),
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

    const std::array<HeaderPlace, kBunnyCount> header = HeaderPlaces(settings);
    if (LoadFontResource(font)) {
        for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
            SetUpText(fiefTexts[slot], font, header[slot].fiefTextX, settings.BunnyFiefTextY);
            SetUpText(scoreTexts[slot], font, header[slot].scoreTextX, settings.ScoreTextY);
            SetUpText(nameTexts[slot], font, 0, 0);
            nameTexts[slot].setFillColor(KeyTagInk);
        }
        SetUpText(roundText, font, settings.RoundNumberX, settings.RoundNumberY);
        SetUpText(limitText, font, 0, 0);
        limitText.setFillColor(LimitTagInk);
        SizeTexts();
    }

    if (LoadLayoutPicture(boardPicture, shownScale)) {
        for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
            bunnyInfoSprites[slot].setPosition(header[slot].panelX, settings.BunnyInfoY);
            bunnyInfoSprites[slot].setColor(OverlayTint);
        }
        CutBoardSprites();
    }

    atlas.ShowAtScale(shownScale);
    atlas.Load(settings);
    SetUpTerritorySprites(territorySprites, boardPicture, settings);

    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        AddButton(boardPicture, kBunnyButtons[slot], header[slot].panelX, settings.BunnyInfoY,
                  header[slot].panelWidth, settings.BunnyInfoHeight, false, DisabledLook::Dimmed);
    }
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
        AddButton(boardPicture, id, settings.AllBtnX, y, settings.AllBtnWidth,
                  settings.AllBtnHeight, true);
    }
    ShowControls();
    FitToWindow(window);
}

// Under the score sheet's button, centred in the rest of the gap above Exit, no wider than the
// buttons.
void CMainGameMode::SetUpUndoHint() {
    undoHint.setFont(font);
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
    const float gapTop = sheetButton.top + sheetButton.height;
    undoHint.setPosition(static_cast<float>(settings.AllBtnX + int64_t{settings.AllBtnWidth} / 2),
                         std::round((gapTop + static_cast<float>(settings.BtnExitY)) / 2));
}

// Its label as large as the strip's own texts allow, smaller where a language's words are long.
void CMainGameMode::SetUpNewGameButton() {
    newGameLabel.setFont(font);
    newGameLabel.setFillColor(LimitTagFill);
    newGameLabel.setString(sf::String(Translate(N_(L"New game (Ctrl+N)"))));
    const sf::IntRect area = NewGameButtonArea(settings);
    unsigned size = kNewGameTextSize;
    SetTextSize(newGameLabel, size, shownScale);
    while ((newGameLabel.getGlobalBounds().width > static_cast<float>(area.width) - 8 ||
            newGameLabel.getGlobalBounds().height > static_cast<float>(area.height) - 4) &&
           size > kSmallestTextSize) {
        SetTextSize(newGameLabel, --size, shownScale);
    }
}

void CMainGameMode::Deinit() {
    sf::Texture empty;
    boardPicture.texture.swap(empty);
}

// Every text at its layout size, drawn at the size it takes on the screen.
void CMainGameMode::SizeTexts() {
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        SetTextSize(fiefTexts[slot], kHeaderTextSize, shownScale);
        SetTextSize(scoreTexts[slot], kHeaderTextSize, shownScale);
        SetTextSize(nameTexts[slot], kNameTextSize, shownScale);
    }
    SetTextSize(roundText, kRoundTextSize, shownScale);
    SetTextSize(limitText, kLimitTextSize, shownScale);
    SetUpSheetButton();
    SetUpUndoHint();
    SetUpNewGameButton();
    SetUpKeyTags();
    SetUpStripMessage();
    boardNote.SetUp(font, settings, shownScale);
}

// The pieces of the board picture: the whole picture behind everything, and the bunnies' panels
// shown darker for the chosen bunny.
void CMainGameMode::CutBoardSprites() {
    const sf::Vector2u size = boardPicture.texture.getSize();
    CutSprite(backgroundSprite, boardPicture,
              {0, 0, static_cast<int>(size.x) / boardPicture.density,
               static_cast<int>(size.y) / boardPicture.density});
    const std::array<HeaderPlace, kBunnyCount> header = HeaderPlaces(settings);
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        CutSprite(bunnyInfoSprites[slot], boardPicture,
                  {header[slot].panelX, settings.BunnyInfoY, header[slot].panelWidth,
                   settings.BunnyInfoHeight});
    }
}
