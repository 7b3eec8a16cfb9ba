#include "common/Translation.h"
#include "game/MainGameMode.h"
#include "render/ToolMarks.h"

// Where the tool in hand may go. A first sky tower waiting for its partner marks where the
// partner may stand, and when nowhere, the strip says so.
void CMainGameMode::DrawToolMarks(sf::RenderTarget& target) {
    const std::vector<CellIndex> places = session.ToolPlaces();
    ::DrawToolMarks(target, places, settings);
    if (places.empty() && IsCell(session.WaitingTower())) {
        // TRANSLATORS: shown in the right strip while a first sky tower waits for a partner
        // that no territory can take.
        const std::wstring_view noPartner =
            N_(L"No other Fief of this bunny can take its partner. Ctrl+Z takes it back.");
        stripMessage.Draw(target, Translate(noPartner));
    }
}

// Under the End phase button, over the picture's legend, as wide as the buttons.
void CMainGameMode::SetUpStripMessage() {
    const float top = static_cast<float>(int64_t{settings.BtnEndPhaseY} + settings.AllBtnHeight);
    stripMessage.SetUp(
        frame.Font(),
        {static_cast<float>(settings.AllBtnX), top + 4, static_cast<float>(settings.AllBtnWidth),
         static_cast<float>(settings.BtnAddCityY) - top - 8},
        shownScale);
}
