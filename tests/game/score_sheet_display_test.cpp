/*
 * Drives a GameTable with keys, clicks and frames to check the score sheet window. It opens and
 * closes on F2 and on its strip button, is shown again on each frame after the game changed while
 * it is open, and opens on the final result after the game-over message. Undo and Redo press Z and
 * Y with Press's flag set. A parameterised suite checks the note the mode gives after each kind of
 * move is taken back or made again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "board/CellNames.h"
#include "game/GameTable.h"
#include "record/ScoreSheet.h"
#include "support/NamedCases.h"

using enum ButtonId;

namespace {

CellIndex Cell(const wchar_t* name) {
    return CellFromName(name);
}

void PressF2(GameTable& table) {
    table.Press(sf::Keyboard::F2);
}

void Undo(GameTable& table) {
    table.Press(sf::Keyboard::Z, true);
}

void Redo(GameTable& table) {
    table.Press(sf::Keyboard::Y, true);
}

// The sheet the window shows is the sheet of the game's moves as they stand, with its players'
// names.
void ExpectShowsTheGame(const GameTable& table) {
    // ASSERT rather than EXPECT, since the comparison below dereferences the optional and must not
    // run when nothing was shown.
    ASSERT_TRUE(table.scoreSheet.shown);
    // The expected sheet is rebuilt from the whole move list each time, so the check covers every
    // move played so far; names are copied in because MakeScoreSheet is given only the moves.
    ScoreSheet expected = MakeScoreSheet(table.Session().Moves());
    expected.names = table.Session().Names();
    EXPECT_TRUE(*table.scoreSheet.shown == expected);
}

TEST(ScoreSheetAtTheTable, F2AndTheStripButtonOpenAndCloseIt) {
    GameTable table;
    table.ClickCell(Cell(L"A4"));
    PressF2(table);
    EXPECT_TRUE(table.scoreSheet.open);
    ExpectShowsTheGame(table);
    PressF2(table);
    EXPECT_FALSE(table.scoreSheet.open);

    // Clicks land on the button's centre; 20 pixels below it lies outside the button, so that
    // click must leave the sheet closed.
    const sf::Vector2i button = table.SheetButtonCentre();
    table.Click(button.x, button.y);
    EXPECT_TRUE(table.scoreSheet.open);
    table.Click(button.x, button.y);
    EXPECT_FALSE(table.scoreSheet.open);
    // Next to the button, nothing.
    table.Click(button.x, button.y + 20);
    EXPECT_FALSE(table.scoreSheet.open);
}

TEST(ScoreSheetAtTheTable, FollowsEveryMoveUndoRedoAndNameWhileOpen) {
    GameTable table;
    PressF2(table);
    // The first frame after F2 already shows the sheet once; the count is taken after it so the
    // later checks count only the steps' shows.
    table.Frame();
    const int shows = table.scoreSheet.shows;
    const std::function<void()> steps[] = {
        [&] { table.ClickCell(Cell(L"A4")); },
        [&] { table.ClickCell(Cell(L"A5")); },
        [&] { Undo(table); },
        [&] { Redo(table); },
        [&] { table.EndPhase(); },
        [&] { table.EndPhase(); },
        [&] { table.mode.Session().NamePlayer(Bunny::Red, L"Anna"); },
    };
    int step = 0;
    for (const auto& play : steps) {
        play();
        // The frame is what passes the changed sheet to the window; each of the seven steps
        // changes the game, so seven steps give exactly shows + 7.
        table.Frame();
        SCOPED_TRACE(testing::Message() << "step " << step++);
        ExpectShowsTheGame(table);
    }
    EXPECT_EQ(table.scoreSheet.shows, shows + 7);
    EXPECT_EQ(table.scoreSheet.shown->names[SlotOfBunny(Bunny::Red)], L"Anna");
    // Red's round 1 scored its Fief A4 A5 (a printed city and Fish): 1 point.
    const BunnySheet& red = table.scoreSheet.shown->bunnies[SlotOfBunny(Bunny::Red)];
    ASSERT_FALSE(red.rounds.empty());
    EXPECT_EQ(red.rounds[0].points, 1);

    // A frame with nothing new, and moves while it is closed, show nothing.
    table.Frame();
    EXPECT_EQ(table.scoreSheet.shows, shows + 7);
    // This F2 closes the sheet, so the A6 move and the frame after it must add no show.
    PressF2(table);
    table.ClickCell(Cell(L"A6"));
    table.Frame();
    EXPECT_EQ(table.scoreSheet.shows, shows + 7);
}

// The closing box of the window closes it as the game's own F2 does: the next F2 opens it.
TEST(ScoreSheetAtTheTable, ClosedByItsOwnBoxOpensAgainOnF2) {
    GameTable table;
    PressF2(table);
    // Closed by the window itself rather than by F2; the table must still see it as closed so the
    // next F2 opens it instead of closing it.
    table.scoreSheet.Close();
    table.ClickCell(Cell(L"A4"));
    table.Frame();
    PressF2(table);
    EXPECT_TRUE(table.scoreSheet.open);
    ExpectShowsTheGame(table);
}

// Black's B3 and B4 and Red's A4 and A5 score a point each round; Black's Royal Carrot makes it
// Black 10, Red 4. After the final message the sheet opens on the final result, which is the
// header's.
TEST(ScoreSheetAtTheTable, OpensOnTheFinalResultAfterTheFinalMessage) {
    GameTable table;
    table.ClickCell(Cell(L"A4"));
    table.ClickCell(Cell(L"A5"));
    table.ClickButton(BtnBlackBunny);
    table.ClickCell(Cell(L"B3"));
    table.ClickCell(Cell(L"B4"));
    // Eight phase ends play the game out to its final message.
    for (int phase = 0; phase < 8; ++phase) {
        table.EndPhase();
    }
    // Set up before the frames that bring the dialog; at that point the sheet must not be open
    // yet.
    table.ui.OnDialog([&table](ScriptedDialog& dialog) {
        EXPECT_FALSE(table.scoreSheet.open);
        dialog.TickRow(1018, 0, true);  // Black's tab comes first; the Royal Carrot
        dialog.Click(kIdOk);
    });
    // Queues the Ok answer for the message box shown later.
    table.ui.Answer(MessageAnswer::Ok);
    table.Frame();
    table.Frame();
    // The Parchments are held; the next frame, drawn whole, brings the message, then the sheet.
    EXPECT_EQ(table.ui.Messages().size(), 8u);
    EXPECT_FALSE(table.scoreSheet.open);
    table.Frame();
    ASSERT_EQ(table.ui.Messages().size(), 9u);
    EXPECT_EQ(table.ui.Messages().back().caption, L"Game over");
    EXPECT_TRUE(table.scoreSheet.open);
    ExpectShowsTheGame(table);
    // Every slot's end total must agree with the game state's score, so the sheet's final result
    // is the header's.
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        const BunnySheet& bunny = table.scoreSheet.shown->bunnies[slot];
        ASSERT_TRUE(bunny.end) << slot;
        EXPECT_EQ(bunny.end->total, table.State().ScoreOf(BunnyOfSlot(slot))) << slot;
    }
    const SheetEnd& black = *table.scoreSheet.shown->bunnies[SlotOfBunny(Bunny::Black)].end;
    EXPECT_EQ(black.total, 10);
    EXPECT_EQ(black.rank, 1);
}

// name labels the generated test through CaseName, play sets up the table, key is Undo or Redo,
// and note is the text the mode's Note must then return.
struct NoteCase {
    const char* name;
    std::function<void(GameTable&)> play;
    std::function<void(GameTable&)> key;
    const wchar_t* note;
};

class UndoNote : public testing::TestWithParam<NoteCase> {};

TEST_P(UndoNote, SaysWhatWasTakenBackOrMadeAgain) {
    GameTable table;
    GetParam().play(table);
    GetParam().key(table);
    EXPECT_EQ(table.mode.Note(), GetParam().note);
}

// Red takes A1 and J10 and the phase is ended, so the cases that follow can put buildings on those
// cells.
void TakeA1AndJ10ThenBuild(GameTable& table) {
    table.ClickCell(Cell(L"A1"));
    table.ClickCell(Cell(L"J10"));
    table.EndPhase();
}

INSTANTIATE_TEST_SUITE_P(
    ScoreSheetAtTheTable, UndoNote,
    testing::Values(NoteCase{"Nothing", [](GameTable&) {}, Undo, L""},
                    NoteCase{"TakenByClick", [](GameTable& t) { t.ClickCell(Cell(L"A1")); }, Undo,
                             L"Undone: Red takes A1"},
                    NoteCase{"GivenBackByClick",
                             [](GameTable& t) {
                                 t.ClickCell(Cell(L"A1"));
                                 t.ClickCell(Cell(L"A1"));
                             },
                             Undo, L"Undone: Red gives back A1"},
                    // The bunny chosen afterwards goes back with the move: the note names the move.
                    NoteCase{"BunnyChosenAfterAMove",
                             [](GameTable& t) {
                                 t.ClickCell(Cell(L"A1"));
                                 t.ClickButton(BtnBlackBunny);
                             },
                             Undo, L"Undone: Red takes A1"},
                    NoteCase{"Redone",
                             [](GameTable& t) {
                                 t.ClickCell(Cell(L"A1"));
                                 Undo(t);
                             },
                             Redo, L"Redone: Red takes A1"},
                    NoteCase{"EndOfPhase", [](GameTable& t) { t.EndPhase(); }, Undo,
                             L"Undone: End of the phase"},
                    NoteCase{"WaitingSkyTower",
                             [](GameTable& t) {
                                 // One sky tower put down waits for its partner; undoing it names
                                 // that one cell, while the pair case below names both.
                                 TakeA1AndJ10ThenBuild(t);
                                 t.ClickButton(BtnAddSkyTower);
                                 t.ClickCell(Cell(L"A1"));
                             },
                             Undo, L"Undone: Sky tower on A1"},
                    NoteCase{"SkyTowerPair",
                             [](GameTable& t) {
                                 TakeA1AndJ10ThenBuild(t);
                                 t.ClickButton(BtnAddSkyTower);
                                 t.ClickCell(Cell(L"A1"));
                                 t.ClickCell(Cell(L"J10"));
                             },
                             Undo, L"Undone: Sky towers on A1 and J10"},
                    NoteCase{"City",
                             [](GameTable& t) {
                                 TakeA1AndJ10ThenBuild(t);
                                 t.ui.OnDialog([](ScriptedDialog& dialog) {
                                     dialog.Click(1002);  // City Level 2
                                     dialog.Click(kIdOk);
                                 });
                                 t.ClickButton(BtnAddCity);
                                 t.ClickCell(Cell(L"J10"));
                             },
                             Undo, L"Undone: City Level 2 on J10"}),
    CaseName());

// Undo after a bunny choice that follows a move takes back both; Redo brings both back.
TEST(ScoreSheetAtTheTable, UndoTakesBackABunnyChosenWithTheMoveBeforeIt) {
    GameTable table;
    table.ClickCell(Cell(L"A1"));
    table.ClickButton(BtnBlackBunny);
    Undo(table);
    // The owner returns to None and the active bunny to Red, so the Black choice went back with
    // the A1 move in a single undo.
    EXPECT_EQ(table.board[Cell(L"A1")].owner, Bunny::None);
    EXPECT_EQ(table.State().activeBunny, Bunny::Red);
    Redo(table);
    // After Redo, A1 is Red's again and Black is active again, so the move and the choice come
    // back together.
    EXPECT_EQ(table.board[Cell(L"A1")].owner, Bunny::Red);
    EXPECT_EQ(table.State().activeBunny, Bunny::Black);
}

}  // namespace
