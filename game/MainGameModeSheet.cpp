#include "common/Clamp32.h"
#include "common/Texts.h"
#include "common/Ticks.h"
#include "common/Translation.h"
#include "game/MainGameMode.h"
#include "record/MoveNotes.h"
#include "render/Colours.h"
#include "render/DrawnButton.h"

namespace {

// How long a note of undo or redo stays on the board.
constexpr uint32_t kNoteMilliseconds = 2000;

constexpr int32_t kSheetButtonHeight = 22;
constexpr int32_t kSheetButtonGap = 3;  // below the Remove bld. button

}  // namespace

void CMainGameMode::ToggleScoreSheet() {
    scoreSheet.Toggle(session, session.Revision());
}

void CMainGameMode::ShowScoreSheet() {
    scoreSheet.Show(session, session.Revision());
}

void CMainGameMode::Uncovered() {
    scoreSheet.Forget();
    ++changes;
}

void CMainGameMode::KeepScoreSheetUp() {
    scoreSheet.KeepUp(session, session.Revision());
}

void CMainGameMode::Undo() {
    const std::vector<Move> step = session.Undo();
    if (const Move* named = NamingMove(step)) {
        ShowNote(UndoneNote(MoveText(*named)));
    }
}

void CMainGameMode::Redo() {
    const std::vector<Move> step = session.Redo();
    if (const Move* named = NamingMove(step)) {
        ShowNote(RedoneNote(MoveText(*named)));
    }
}

void CMainGameMode::ShowNote(std::wstring text) {
    note = std::move(text);
    noteUntil = GetTickCount() + kNoteMilliseconds;
    ++changes;
}

std::wstring CMainGameMode::Note() const {
    // As a signed difference, which stays right across a wrap of the tick count.
    const bool showing = static_cast<int32_t>(noteUntil - GetTickCount()) > 0;
    return showing ? note : std::wstring();
}

// In the gap under the Remove bld. button, as wide as the buttons; the undo hint stands below it.
void CMainGameMode::SetUpSheetButton() {
    // Its right and bottom edges within 32 bits too: a settings file can put the buttons
    // anywhere a 32-bit number reaches.
    const int32_t left = settings.AllBtnX;
    const int32_t top =
        ClampTo32(int64_t{settings.BtnRemoveAllY} + settings.AllBtnHeight + kSheetButtonGap);
    sheetButton = {left, top, ClampTo32(int64_t{left} + settings.AllBtnWidth) - left,
                   ClampTo32(int64_t{top} + kSheetButtonHeight) - top};
    sheetButtonText.setFont(frame.Font());
    sheetButtonText.setFillColor(LimitTagFill);
    // TRANSLATORS: the button that opens the score sheet; F2 does the same.
    sheetButtonText.setString(sf::String(Translate(N_(L"Score sheet (F2)"))));
    FitTextInArea(sheetButtonText, sheetButton, kDrawnButtonTextSize, shownScale);
}

bool CMainGameMode::InSheetButton(int32_t x, int32_t y) const {
    return scoreSheet.Available() && sheetButton.contains(x, y);
}

void CMainGameMode::DrawSheetButton(sf::RenderTarget& target,
                                    std::optional<sf::Vector2i> pointerAt) {
    if (scoreSheet.Available()) {
        DrawDrawnButton(target, sheetButtonText, sheetButton,
                        pointerAt && InSheetButton(pointerAt->x, pointerAt->y));
    }
}
