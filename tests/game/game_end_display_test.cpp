#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "board/CellNames.h"
#include "dialogs/DialogTemplate.h"
#include "game/GameTable.h"
#include "parchments/ParchmentCatalogue.h"
#include "support/NamedCases.h"

namespace {

constexpr int kParchmentTabs = 1017;
constexpr int kParchmentList = 1018;

// Ticks or unticks a Parchment on the selected tab of the Parchments dialog.
void Tick(ScriptedDialog& dialog, ParchmentId id, bool ticked = true) {
    for (int row = 0; row < dialog.ListRowCount(kParchmentList); ++row) {
        if (dialog.ListCell(kParchmentList, row, 0) == ParchmentName(id)) {
            ASSERT_TRUE(dialog.TickRow(kParchmentList, row, ticked));
            return;
        }
    }
    ADD_FAILURE() << "no row for Parchment " << id;
}

// A game that ends with fewer than two bunnies above 0: Red, active from the start, takes the
// territories in round 1, and nobody else takes any.
struct FewScorersEnding {
    const char* name;
    std::vector<const wchar_t*> redTerritories;
    std::vector<std::wstring> tabs;
    std::function<void(ScriptedDialog&)> parchments;  // what the players tick
    const wchar_t* messageAfterHeader;
    std::array<int32_t, kBunnyCount> finalScores;  // by BunnySlot
};

class FewScorers : public testing::TestWithParam<FewScorersEnding> {};

TEST_P(FewScorers, EndWithTheMessageAndStoreTheFinalScores) {
    const FewScorersEnding& ending = GetParam();
    GameTable table;
    for (const wchar_t* name : ending.redTerritories) {
        table.ClickCell(CellFromName(name));
    }
    for (int phase = 0; phase < 8; ++phase) {
        table.EndPhase();
    }
    ASSERT_EQ(table.State().phase, GamePhase::GameOver);
    table.ui.OnDialog([&ending](ScriptedDialog& dialog) {
        EXPECT_EQ(dialog.Tabs(kParchmentTabs), ending.tabs);
        ending.parchments(dialog);
        dialog.Click(kIdOk);
    });
    table.ui.Answer(MessageAnswer::Ok);
    const size_t messagesBefore = table.ui.Messages().size();
    table.Frame();
    table.Frame();
    // The Parchments are held; the next frame, drawn whole, brings the final message.
    table.Frame();
    EXPECT_EQ(table.ui.Dialogs().back(), L"Parchment scoring");
    ASSERT_EQ(table.ui.Messages().size(), messagesBefore + 1) << "the game ended in silence";
    const ScriptedUserInterface::Message& message = table.ui.Messages().back();
    EXPECT_EQ(message.caption, L"Game over");
    EXPECT_EQ(message.text,
              std::wstring(L"The game is now over! Time it took to play: 0 minutes. Final "
                           L"score:\n\n") +
                  ending.messageAfterHeader);
    EXPECT_EQ(table.State().score, ending.finalScores);
    EXPECT_FALSE(table.mode.IsButtonEnabled(ButtonId::BtnEndPhase));
    EXPECT_EQ(table.ui.PendingScripts(), 0u);
    EXPECT_EQ(table.ui.PendingAnswers(), 0u);
}

// Red's A4 (a printed city) and A5 (Fish) score 1 point in each of the four rounds.
INSTANTIATE_TEST_SUITE_P(
    GameEnd, FewScorers,
    testing::Values(
        // The Royal Carrot, ticked and let go, counts neither in the message nor in the score.
        FewScorersEnding{"LoneScorerWins",
                         {L"A4", L"A5"},
                         {L"Red bunny"},
                         [](ScriptedDialog& dialog) {
                             Tick(dialog, Parchment::RoyalCarrot);
                             Tick(dialog, Parchment::RoyalRing);
                             Tick(dialog, Parchment::RoyalCarrot, false);
                             Tick(dialog, Parchment::TreasureHunter);
                         },
                         L"Red bunny : 6\n\nThe winner is... Red bunny! Congratulations!",
                         {0, 6, 0, 0}},
        FewScorersEnding{"ParchmentsMakeTheLoneScorer",
                         {L"A1"},
                         {L"Red bunny"},
                         [](ScriptedDialog& dialog) { Tick(dialog, Parchment::Explorer); },
                         L"Red bunny : 3\n\nThe winner is... Red bunny! Congratulations!",
                         {0, 3, 0, 0}},
        FewScorersEnding{"NobodyScored",
                         {},
                         {},
                         [](ScriptedDialog&) {},
                         L"Nobody scored any points.",
                         {0, 0, 0, 0}}),
    CaseName());

}  // namespace
