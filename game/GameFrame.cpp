/*
 * Loads and draws the parts every game view shares: the board picture and the sprites cut from it,
 * the header texts and the atlas's sprites. Load must come before any drawing, because it places
 * the texts and panels from the settings' header places. ShowAtScale later resizes the texts, and
 * cuts the sprites again only when the board picture was reloaded. Load and ShowAtScale set up and
 * size texts only when the font loaded. The draw methods write this frame's strings into the
 * member texts.
 */
#include "game/GameFrame.h"

#include <cmath>
#include <string>

#include "common/WindowLimits.h"
#include "game/ControlButtons.h"
#include "render/Colours.h"
#include "render/HeaderNames.h"
#include "render/HeaderNumbers.h"
#include "render/HeaderTexts.h"
#include "render/LayoutView.h"
#include "render/ResourceLoaders.h"
#include "render/TerritoryDrawing.h"

namespace {

constexpr unsigned kHeaderTextSize = 20;
constexpr unsigned kRoundTextSize = 35;
// The players' names: as small as stays readable, so that a name of some length fits its panel.
constexpr unsigned kNameTextSize = kSmallestTextSize;
static_assert(kHeaderTextSize >= kSmallestTextSize && kNameTextSize >= kSmallestTextSize,
              "every text stays readable in the smallest window");

// Black text at a layout position; the name texts get their own ink afterwards, and their place
// only when drawn.
void SetUpText(sf::Text& text, const sf::Font& font, int32_t x, int32_t y) {
    text.setFont(font);
    text.setFillColor(sf::Color::Black);
    text.setPosition(x, y);
}

}  // namespace

// The settings are kept for later drawing and rescaling, and the scale is stored before anything
// loads so that the picture and texts start at it.
void CGameFrame::Load(const Settings& newSettings, float scale) {
    settings = newSettings;
    shownScale = scale;
    const std::array<HeaderPlace, kBunnyCount> header = HeaderPlaces(settings);
    fontLoaded = LoadFontResource(font);
    if (fontLoaded) {
        for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
            SetUpText(fiefTexts[slot], font, header[slot].fiefTextX, settings.BunnyFiefTextY);
            SetUpText(scoreTexts[slot], font, header[slot].scoreTextX, settings.ScoreTextY);
            // Name texts start at the origin: DrawHeaderNames places each one every frame, once
            // its shortened width is known.
            SetUpText(nameTexts[slot], font, 0, 0);
            nameTexts[slot].setFillColor(KeyTagInk);
        }
        SetUpText(roundText, font, settings.RoundNumberX, settings.RoundNumberY);
        SizeTexts();
    }
    // The panels and the background are placed and cut only from a picture that loaded.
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
}

// Swapping with an empty texture releases the picture's pixels now; the settings and scale stay
// for the next Load.
void CGameFrame::Unload() {
    sf::Texture empty;
    boardPicture.texture.swap(empty);
}

// The pictures at twice their size from 1.5 times on, and every text drawn at its size on the
// screen.
bool CGameFrame::ShowAtScale(float scale) {
    // An unchanged scale does nothing and reports no reload, so the method can be called on every
    // resize.
    if (scale == shownScale) {
        return false;
    }
    shownScale = scale;
    // The board sprites and the territory highlights are cut again only when ShowLayoutPictureAt
    // loaded another picture for this scale.
    const bool reloaded = ShowLayoutPictureAt(boardPicture, scale);
    if (reloaded) {
        CutBoardSprites();
        SetUpTerritorySprites(territorySprites, boardPicture, settings);
    }
    atlas.ShowAtScale(scale);
    if (fontLoaded) {
        SizeTexts();
    }
    return reloaded;
}

void CGameFrame::AddBunnyPanels(CButtonedWindow& window) const {
    const std::array<HeaderPlace, kBunnyCount> header = HeaderPlaces(settings);
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        // Each panel's button covers the same rectangle that CutBoardSprites cuts for that bunny's
        // darker sprite.
        window.AddButton(boardPicture, kBunnyButtons[slot], header[slot].panelX,
                         settings.BunnyInfoY, header[slot].panelWidth, settings.BunnyInfoHeight,
                         false, DisabledLook::Dimmed);
    }
}

void CGameFrame::ShowBunnyPanels(CButtonedWindow& window, const GameSession& session) {
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        // usable enables the panel and active sets its look, both taken straight from the
        // session's state of that bunny's control.
        const ControlState control = session.StateOf(kBunnyControls[slot]);
        window.SetButtonEnabled(kBunnyButtons[slot], control.usable);
        window.SetButtonActive(kBunnyButtons[slot], control.active);
    }
}

void CGameFrame::DrawBackground(sf::RenderTarget& target) const {
    // The border around the layout, and whatever of the layout the board picture leaves free.
    target.clear(DisabledButtonFill);
    target.draw(backgroundSprite);
}

void CGameFrame::DrawBoard(sf::RenderTarget& target, const GameSession& session) {
    DrawTerritories(target, session.GameBoard(), settings, atlas);
    const GameState& state = session.State();
    if (state.phase == GamePhase::Exploration) {
        // The slot of the active bunny may be negative; the Black bunny's panel is drawn then, so
        // the array index stays in range.
        const BunnySlot slot = SlotOfBunny(state.activeBunny);
        target.draw(bunnyInfoSprites[slot >= 0 ? slot : SlotOfBunny(Bunny::Black)]);
    }
}

void CGameFrame::DrawHeaderNumbers(sf::RenderTarget& target, const GameSession& session) {
    const std::array<HeaderPlace, kBunnyCount> header = HeaderPlaces(settings);
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        // A bunny whose control is not usable sits out: its score and Fief count are not drawn.
        if (!session.StateOf(kBunnyControls[slot]).usable) {
            continue;
        }
        const BunnyColor bunny = BunnyOfSlot(slot);
        scoreTexts[slot].setString(ScoreText(session.State().ScoreOf(bunny)));
        // Each number is placed after its new string is set, so the placement works from this
        // frame's text.
        PlaceHeaderNumber(scoreTexts[slot], header[slot].scoreTextX, header[slot]);
        target.draw(scoreTexts[slot]);
        fiefTexts[slot].setString(std::to_string(session.State().FiefCount(bunny)));
        PlaceHeaderNumber(fiefTexts[slot], header[slot].fiefTextX, header[slot]);
        target.draw(fiefTexts[slot]);
    }
}

void CGameFrame::DrawHeaderNames(sf::RenderTarget& target, const GameSession& session) {
    const std::array<HeaderPlace, kBunnyCount> header = HeaderPlaces(settings);
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        const std::wstring& name = session.NameOf(BunnyOfSlot(slot));
        // A bunny without a name draws nothing.
        if (name.empty()) {
            continue;
        }
        sf::Text& text = nameTexts[slot];
        const sf::FloatRect area = HeaderNameArea(header[slot], settings);
        // widthOf measures a candidate by making it the text's string; the setString that follows
        // replaces whatever it tried last.
        const auto widthOf = [&text](std::wstring_view shown) {
            text.setString(sf::String(std::wstring(shown)));
            return text.getGlobalBounds().width;
        };
        text.setString(sf::String(ShortenedToWidth(name, area.width, widthOf)));
        // The text's own top is above its letters: its letters start at the area's top.
        text.setPosition(area.left, area.top - std::round(text.getLocalBounds().top / shownScale));
        target.draw(text);
    }
}

void CGameFrame::DrawRoundAndPhase(sf::RenderTarget& target, const GameState& state) {
    // Odd rounds show the left arrow and even rounds the right: round 3 gives LeftArrow, round 4
    // RightArrow.
    roundText.setString(RoundText(state.round));
    target.draw(roundText);
    target.draw(
        atlas.Sprite(state.round % 2 != 0 ? AtlasSprite::LeftArrow : AtlasSprite::RightArrow));
    // A phase outside these three draws no label.
    switch (state.phase) {
        case GamePhase::Exploration:
            target.draw(atlas.Sprite(AtlasSprite::ExplorationLabel));
            break;
        case GamePhase::Construction:
            target.draw(atlas.Sprite(AtlasSprite::ConstructionLabel));
            break;
        case GamePhase::GameOver:
            target.draw(atlas.Sprite(AtlasSprite::GameOverLabel));
            break;
    }
}

// The whole picture behind everything, and the bunnies' panels shown darker for the chosen bunny.
void CGameFrame::CutBoardSprites() {
    // The texture may be at double density, so dividing by density gives the size in layout units:
    // a 2000-pixel-wide texture at density 2 cuts a 1000-wide background.
    const sf::Vector2u size = boardPicture.texture.getSize();
    CutSprite(backgroundSprite, boardPicture,
              {0, 0, static_cast<int>(size.x) / boardPicture.density,
               static_cast<int>(size.y) / boardPicture.density});
    const std::array<HeaderPlace, kBunnyCount> header = HeaderPlaces(settings);
    // Each panel's sprite takes the same rectangle as the panel's button in AddBunnyPanels.
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        CutSprite(bunnyInfoSprites[slot], boardPicture,
                  {header[slot].panelX, settings.BunnyInfoY, header[slot].panelWidth,
                   settings.BunnyInfoHeight});
    }
}

// Numbers and names use the fixed sizes above and the round its larger one; each size goes to
// SetTextSize with the shown scale.
void CGameFrame::SizeTexts() {
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        SetTextSize(fiefTexts[slot], kHeaderTextSize, shownScale);
        SetTextSize(scoreTexts[slot], kHeaderTextSize, shownScale);
        SetTextSize(nameTexts[slot], kNameTextSize, shownScale);
    }
    SetTextSize(roundText, kRoundTextSize, shownScale);
}
