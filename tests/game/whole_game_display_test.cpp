#include <gtest/gtest.h>

#include "board/CellNames.h"
#include "dialogs/DialogTemplate.h"
#include "game/GameTable.h"
#include "parchments/ParchmentCatalogue.h"

using enum ButtonId;

namespace {

// Control ids of the dialogs, as their templates give them.
constexpr int kCoordinatesEdit = 1000;
constexpr int kSecondChoice = 1002;  // "City Level 2", "Fish", the Red bunny
constexpr int kThirdChoice = 1003;   // "City Level 3", "Carrot", the Yellow bunny
constexpr int kFirstChoice = 1001;
constexpr int kPinkChoice = 1004;
constexpr int kParchmentTabs = 1017;
constexpr int kParchmentList = 1018;

CellIndex Cell(const wchar_t* name) {
    return CellFromName(name);
}

std::array<int32_t, kBunnyCount> Scores(const GameState& state) {
    return state.score;
}

// The list row of a Parchment in the Parchments dialog.
int ParchmentRow(ScriptedDialog& dialog, ParchmentId id) {
    for (int row = 0; row < dialog.ListRowCount(kParchmentList); ++row) {
        if (dialog.ListCell(kParchmentList, row, 0) == ParchmentName(id)) {
            return row;
        }
    }
    return -1;
}

void ExpectBuildingButtons(const GameTable& table, bool enabled) {
    for (ButtonId id : kBuildingButtons) {
        EXPECT_EQ(table.mode.IsButtonEnabled(id), enabled) << id;
    }
}

void ExpectHeaderButtonsUsable(GameTable& table, bool usable) {
    for (ButtonId id : kBunnyButtons) {
        sf::Vector2i centre = table.ButtonCentre(id);
        EXPECT_EQ(table.mode.ButtonAt(centre.x, centre.y) == id, usable) << id;
    }
}

// Four rounds by clicks, typed coordinates, buttons, dialogs and questions, from the first
// territory taken to the winner's message. Fief scores per round: Red's Fief on A4 (printed city)
// and A5 (Fish) scores 1, then 3 with a level-2 city on A5, then 4 once a sky tower joins the
// printed city of C1; Black's B3 (city) and B4 (Fish) score 1, then 2 with a Wood farm; Yellow's
// E6 (city) to E8 (Carrot) score 1, then 2 with a trading post.
TEST(WholeGame, FourRoundsFromTheFirstClickToTheWinner) {
    GameTable table;
    const GameState& state = table.State();
    table.Frame();
    EXPECT_FALSE(table.mode.FrameOutdated());  // nothing to draw until something happens

    // Round 1, Exploration: Red is active at the start.
    EXPECT_EQ(state.activeBunny, Bunny::Red);
    ExpectBuildingButtons(table, false);
    table.ClickCell(Cell(L"A4"));
    table.ClickCell(Cell(L"A5"));
    table.ClickButton(BtnBlackBunny);
    table.ClickCell(Cell(L"B3"));
    table.ClickCell(Cell(L"B4"));
    table.ui.OnDialog([](ScriptedDialog& dialog) {
        EXPECT_EQ(dialog.GetText(kCoordinatesEdit), L"e");
        EXPECT_TRUE(dialog.IsChecked(kFirstChoice));  // Black, the active bunny
        dialog.Type(kCoordinatesEdit, L"6e7e8");
        dialog.Click(kThirdChoice);
        dialog.Click(kIdOk);
    });
    table.Type(L'e');
    table.Frame();
    EXPECT_EQ(table.board[Cell(L"A4")].owner, Bunny::Red);
    EXPECT_EQ(table.board[Cell(L"B4")].owner, Bunny::Black);
    EXPECT_EQ(table.board[Cell(L"E8")].owner, Bunny::Yellow);
    EXPECT_EQ(state.FiefCount(Bunny::Yellow), 1);

    table.EndPhase();
    EXPECT_EQ(table.ui.Messages().back().text, L"Are you sure you want to end the current phase?");
    EXPECT_EQ(table.ui.Messages().back().buttons, MessageButtons::YesNo);
    EXPECT_EQ(state.phase, GamePhase::Construction);
    ExpectBuildingButtons(table, true);
    ExpectHeaderButtonsUsable(table, false);

    // Round 1, Construction: a level-2 city for Red, a Wood farm for Black.
    table.ui.OnDialog([](ScriptedDialog& dialog) {
        dialog.Click(kSecondChoice);
        dialog.Click(kIdOk);
    });
    table.ClickButton(BtnAddCity);
    EXPECT_EQ(table.Session().Tool(), BuildingType::CityLevel2);
    EXPECT_TRUE(table.mode.IsButtonEnabled(BtnAddCity));
    EXPECT_FALSE(table.mode.IsButtonEnabled(BtnAddFarm));
    table.ClickCell(Cell(L"A5"));
    EXPECT_EQ(table.board[Cell(L"A5")].building, BuildingType::CityLevel2);
    EXPECT_EQ(table.Session().Tool(), BuildingType::None);
    ExpectBuildingButtons(table, true);
    table.ui.OnDialog([](ScriptedDialog& dialog) { dialog.Click(kIdOk); });
    table.ClickButton(BtnAddFarm);
    table.ClickCell(Cell(L"B4"));
    EXPECT_EQ(table.board[Cell(L"B4")].building, BuildingType::WoodFarm);

    table.EndPhase();
    EXPECT_EQ(table.ui.Messages().back().text,
              L"Are you sure you want to end the current phase? This will end the current round.");
    EXPECT_EQ(state.round, 2);
    EXPECT_EQ(Scores(state), (std::array<int32_t, 4>{2, 3, 1, 0}));
    // Pink took nothing in the first round and sits out the rest of the game.
    EXPECT_FALSE(table.mode.IsButtonEnabled(BtnPinkBunny));
    EXPECT_TRUE(table.mode.IsButtonEnabled(BtnYellowBunny));
    ExpectBuildingButtons(table, false);

    // Round 2, Exploration: a second Fief for Red; a territory taken in this round can be given
    // back, one taken earlier or held by another bunny cannot.
    table.ClickButton(BtnRedBunny);
    table.ClickCell(Cell(L"C1"));
    table.ClickCell(Cell(L"D1"));
    table.ClickCell(Cell(L"A6"));
    table.ClickCell(Cell(L"A6"));
    EXPECT_EQ(table.board[Cell(L"A6")].owner, Bunny::None);
    table.ClickCell(Cell(L"A6"));
    table.ClickCell(Cell(L"A5"));
    table.ClickCell(Cell(L"B3"));
    EXPECT_EQ(table.board[Cell(L"A5")].owner, Bunny::Red);
    EXPECT_EQ(table.board[Cell(L"B3")].owner, Bunny::Black);
    EXPECT_EQ(state.FiefCount(Bunny::Red), 2);
    table.EndPhase();

    // Round 2, Construction: a sky tower pair joins Red's Fiefs; a Yellow camp; a trading post.
    table.ClickButton(BtnAddSkyTower);
    table.ClickCell(Cell(L"A6"));
    EXPECT_EQ(table.Session().WaitingTower(), Cell(L"A6"));
    table.ClickCell(Cell(L"D1"));
    EXPECT_EQ(table.board[Cell(L"A6")].linkedCell, Cell(L"D1"));
    EXPECT_EQ(table.Session().Tool(), BuildingType::None);
    EXPECT_EQ(state.FiefCount(Bunny::Red), 1);
    table.ui.OnDialog([](ScriptedDialog& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(kPinkChoice));
        dialog.Click(kThirdChoice);
        dialog.Click(kIdOk);
    });
    table.ClickButton(BtnAddCamp);
    table.ClickCell(Cell(L"E9"));
    EXPECT_EQ(table.board[Cell(L"E9")].building, BuildingType::CampYellow);
    EXPECT_EQ(state.CampsOf(Bunny::Yellow), 1);
    table.ui.OnDialog([](ScriptedDialog& dialog) { dialog.Click(kIdOk); });
    table.ClickButton(BtnAddPost);
    table.ClickCell(Cell(L"E7"));
    EXPECT_EQ(table.board[Cell(L"E7")].building, BuildingType::TradingPostWood);
    table.EndPhase();
    EXPECT_EQ(Scores(state), (std::array<int32_t, 4>{4, 7, 3, 0}));

    // Round 3: the trading post changes its type; the remove tool refuses last round's camp.
    table.EndPhase();
    table.ui.OnDialog([](ScriptedDialog& dialog) {
        EXPECT_EQ(dialog.Caption(), L"Change trading post type");
        EXPECT_TRUE(dialog.IsChecked(kFirstChoice));
        dialog.Click(kSecondChoice);
        dialog.Click(kIdOk);
    });
    table.ClickCell(Cell(L"E7"));
    EXPECT_EQ(table.board[Cell(L"E7")].building, BuildingType::TradingPostFish);
    EXPECT_EQ(table.board[Cell(L"E7")].roundBuilt, 2);
    table.ClickButton(BtnRemoveAll);
    table.ClickCell(Cell(L"E9"));
    EXPECT_EQ(table.board[Cell(L"E9")].building, BuildingType::CampYellow);
    EXPECT_EQ(table.Session().Tool(), BuildingType::RemoveTool);
    table.ClickButton(BtnRemoveAll);
    EXPECT_EQ(table.Session().Tool(), BuildingType::None);
    table.EndPhase();
    EXPECT_EQ(Scores(state), (std::array<int32_t, 4>{6, 11, 5, 0}));

    // Round 4, and the end of the game two frames later.
    table.EndPhase();
    table.EndPhase();
    EXPECT_EQ(table.ui.Messages().back().text,
              L"Are you sure you want to end the current phase? This will activate the "
              L"parchments scoring and game end.");
    EXPECT_EQ(state.round, 5);
    EXPECT_EQ(state.phase, GamePhase::GameOver);
    EXPECT_EQ(Scores(state), (std::array<int32_t, 4>{8, 15, 7, 0}));
    ExpectBuildingButtons(table, false);
    ExpectHeaderButtonsUsable(table, false);

    // The first frame after the last round shows the final board; the second opens the end.
    // Frames keep coming for that without any event.
    EXPECT_TRUE(table.mode.FrameOutdated());
    const size_t dialogsBeforeEnd = table.ui.Dialogs().size();
    table.Frame();
    EXPECT_EQ(table.ui.Dialogs().size(), dialogsBeforeEnd);
    EXPECT_TRUE(table.mode.FrameOutdated());
    // Black ticks the Royal Carrot (6) and the Opportunist: 14 against Red's 15, and then the
    // Opportunist's 10 points make Black the winner.
    table.ui.OnDialog([](ScriptedDialog& dialog) {
        EXPECT_EQ(dialog.Tabs(kParchmentTabs),
                  (std::vector<std::wstring>{L"Black bunny", L"Red bunny", L"Yellow bunny"}));
        dialog.TickRow(kParchmentList, ParchmentRow(dialog, Parchment::RoyalCarrot), true);
        dialog.TickRow(kParchmentList, ParchmentRow(dialog, Parchment::Opportunist), true);
        dialog.PressEscape();  // stays open
        EXPECT_FALSE(dialog.Ended());
        dialog.Click(kIdOk);
    });
    table.ui.Answer(MessageAnswer::Ok);
    table.Frame();
    ASSERT_EQ(table.ui.Dialogs().back(), L"Parchment scoring");
    // The final message waits for the next frame, drawn whole with the final scores.
    EXPECT_NE(table.ui.Messages().back().caption, L"Game over");
    EXPECT_EQ(Scores(state), (std::array<int32_t, 4>{24, 15, 7, 0}));
    EXPECT_TRUE(table.mode.FrameOutdated());
    table.Frame();
    const ScriptedUserInterface::Message& message = table.ui.Messages().back();
    EXPECT_EQ(message.caption, L"Game over");
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    EXPECT_EQ(message.icon, MessageIcon::Information);
    EXPECT_EQ(message.text,
              L"The game is now over! Time it took to play: 0 minutes. Final score:\n\n"
              L"Black bunny : 14\nRed bunny : 15\nYellow bunny : 7\n\n"
              L"The winner is... Black bunny (won by Opportunist)! Congratulations!");
    EXPECT_EQ(Scores(state), (std::array<int32_t, 4>{24, 15, 7, 0}));
    // What the message covered is drawn anew.
    EXPECT_TRUE(table.mode.FrameOutdated());
    table.Frame();
    EXPECT_FALSE(table.mode.FrameOutdated());

    // Over for good: only the Exit button, the About area and typed coordinates still act.
    EXPECT_FALSE(table.mode.IsButtonEnabled(BtnEndPhase));
    EXPECT_TRUE(table.mode.IsButtonEnabled(BtnExit));
    const size_t dialogsShown = table.ui.Dialogs().size();
    table.Frame();
    EXPECT_EQ(table.ui.Dialogs().size(), dialogsShown);
    table.ui.OnDialog([](ScriptedDialog& dialog) {
        dialog.Type(kCoordinatesEdit, L"10");
        dialog.Click(kIdOk);
    });
    table.Type(L'j');
    EXPECT_EQ(table.board[Cell(L"J10")].owner, Bunny::Red);
    EXPECT_EQ(Scores(state), (std::array<int32_t, 4>{24, 15, 7, 0}));
    table.ui.Answer(MessageAnswer::Yes);
    EXPECT_EQ(table.ClickButton(BtnExit), GameMode::kQuit);
    EXPECT_EQ(table.ui.PendingScripts(), 0u);
    EXPECT_EQ(table.ui.PendingAnswers(), 0u);
}

}  // namespace
