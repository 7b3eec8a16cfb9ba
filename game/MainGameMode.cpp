#include "game/MainGameMode.h"

#include <SFML/Window/VideoMode.hpp>
#include <cmath>

#include "common/ResourceData.h"
#include "common/TextIds.h"
#include "common/Texts.h"
#include "common/Ticks.h"
#include "game/BoardCounts.h"
#include "render/ButtonId.h"
#include "render/Colours.h"
#include "render/ResourceLoaders.h"

using enum ButtonId;

namespace {

constexpr unsigned kHeaderTextSize = 20;
constexpr unsigned kRoundTextSize = 35;
constexpr unsigned kUndoHintTextSize = 14;
// A longer hint (in another language) is set smaller to fit the buttons' width, down to this.
constexpr unsigned kSmallestUndoHintTextSize = 9;
const sf::Color kUndoHintColour(90, 40, 50);
constexpr unsigned kLimitTextSize = 13;

// Places the window in the middle of the screen; the window library's own placement can push
// its bottom off a screen that is wider than it is tall.
void CentreOnScreen(sf::RenderWindow& window) {
    sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    sf::Vector2u size = window.getSize();
    int x = (static_cast<int>(desktop.width) - static_cast<int>(size.x)) / 2;
    int y = (static_cast<int>(desktop.height) - static_cast<int>(size.y)) / 2;
    window.setPosition({x > 0 ? x : 0, y > 0 ? y : 0});
}

// A bunny's part of the header, by BunnySlot: its panel and where its numbers stand.
struct HeaderPlace {
    int32_t panelX;
    int32_t panelWidth;
    int32_t fiefTextX;
    int32_t scoreTextX;
};

std::array<HeaderPlace, kBunnyCount> HeaderPlaces(const Settings& s) {
    return {
        {{s.BlackBunnyInfoX, s.BlackBunnyInfoWidth, s.BlackBunnyFiefTextX, s.BlackScoreTextX},
         {s.RedBunnyInfoX, s.RedBunnyInfoWidth, s.RedBunnyFiefTextX, s.RedScoreTextX},
         {s.YellowBunnyInfoX, s.YellowBunnyInfoWidth, s.YellowBunnyFiefTextX, s.YellowScoreTextX},
         {s.PinkBunnyInfoX, s.PinkBunnyInfoWidth, s.PinkBunnyFiefTextX, s.PinkScoreTextX}}};
}

void SetUpText(sf::Text& text, const sf::Font& font, unsigned size, int32_t x, int32_t y) {
    text.setFont(font);
    text.setCharacterSize(size);
    text.setFillColor(sf::Color::Black);
    text.setPosition(x, y);
}

}  // namespace

CMainGameMode::CMainGameMode(Board& board, TerritorySprites& territorySprites, IUserInterface& ui,
                             GameStore* store)
    : board(board),
      territorySprites(territorySprites),
      ui(ui),
      store(store),
      saver(store != nullptr ? std::make_unique<BackgroundSaver>(*store) : nullptr) {}

CMainGameMode::~CMainGameMode() {
    // The play time up to now; the saving thread writes it before it ends.
    if (!gameFinished && !history.Played().empty()) {
        SaveGame();
    }
}

void CMainGameMode::Init(sf::RenderWindow& window, const Settings& newSettings) {
    settings = newSettings;
    shown.reset();
    state.Reset();
    InitBoard(board);

    window.create(sf::VideoMode(static_cast<unsigned>(settings.WindowWidth),
                                static_cast<unsigned>(settings.WindowHeight), 32),
                  sf::String(LoadText(TextId::kProgramName)),
                  sf::Style::Titlebar | sf::Style::Close, sf::ContextSettings());
    CentreOnScreen(window);

    const std::array<HeaderPlace, kBunnyCount> header = HeaderPlaces(settings);
    if (LoadFontResource(font)) {
        for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
            SetUpText(fiefTexts[slot], font, kHeaderTextSize, header[slot].fiefTextX,
                      settings.BunnyFiefTextY);
            SetUpText(scoreTexts[slot], font, kHeaderTextSize, header[slot].scoreTextX,
                      settings.ScoreTextY);
        }
        SetUpText(roundText, font, kRoundTextSize, settings.RoundNumberX, settings.RoundNumberY);
        SetUpUndoHint();
        SetUpText(limitText, font, kLimitTextSize, 0, 0);
        limitText.setFillColor(LimitTagInk);
    }

    if (LoadPngResource(boardTexture, ResourceId::kBoardPicture)) {
        backgroundSprite.setTexture(boardTexture, true);
        backgroundSprite.setPosition(0, 0);
        for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
            bunnyInfoSprites[slot].setTexture(boardTexture);
            bunnyInfoSprites[slot].setTextureRect({header[slot].panelX, settings.BunnyInfoY,
                                                   header[slot].panelWidth,
                                                   settings.BunnyInfoHeight});
            bunnyInfoSprites[slot].setPosition(header[slot].panelX, settings.BunnyInfoY);
            bunnyInfoSprites[slot].setColor(OverlayTint);
        }
    }

    atlas.Load(settings);
    SetUpTerritorySprites(territorySprites, boardTexture, settings);

    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        AddButton(boardTexture, kBunnyButtons[slot], header[slot].panelX, settings.BunnyInfoY,
                  header[slot].panelWidth, settings.BunnyInfoHeight, false);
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
        AddButton(boardTexture, id, settings.AllBtnX, y, settings.AllBtnWidth,
                  settings.AllBtnHeight, true);
    }
    // The game starts in the Exploration phase, where nothing is built.
    for (ButtonId id : kBuildingButtons) {
        SetButtonEnabled(id, false);
    }

    startTick = GetTickCount();
    if (store != nullptr) {
        savedGame = store->LoadUnfinished();
    }
}

// Under the Remove bld. button, centred in the gap above Exit, no wider than the buttons.
void CMainGameMode::SetUpUndoHint() {
    undoHint.setFont(font);
    undoHint.setFillColor(kUndoHintColour);
    undoHint.setString(sf::String(LoadText(TextId::kUndoHint)));
    unsigned size = kUndoHintTextSize;
    undoHint.setCharacterSize(size);
    while (undoHint.getLocalBounds().width > static_cast<float>(settings.AllBtnWidth) &&
           size > kSmallestUndoHintTextSize) {
        undoHint.setCharacterSize(--size);
    }
    const sf::FloatRect bounds = undoHint.getLocalBounds();
    undoHint.setOrigin(std::round(bounds.left + bounds.width / 2),
                       std::round(bounds.top + bounds.height / 2));
    // In 64 bits: a settings file can put these anywhere a 32-bit number reaches.
    const int64_t gapTop = int64_t{settings.BtnRemoveAllY} + settings.AllBtnHeight;
    undoHint.setPosition(static_cast<float>(settings.AllBtnX + int64_t{settings.AllBtnWidth} / 2),
                         static_cast<float>((gapTop + settings.BtnExitY) / 2));
}

void CMainGameMode::Deinit() {
    sf::Texture empty;
    boardTexture.swap(empty);
}

void CMainGameMode::DrawBackground(sf::RenderWindow& window) {
    window.draw(backgroundSprite);
}

bool CMainGameMode::SaveFailedUntold() const {
    return saver && saver->Failed() && !toldCannotSave;
}
