/*
 * Checks that BoardCursor moves one territory per step on the ten-by-ten board and starts on A1.
 * At an edge it stays put rather than wrapping to the opposite side or the next row. MoveTo
 * ignores an index that names no territory. Each parameterised case moves the cursor to a named
 * start, takes one step and compares the name it ends on.
 */
#include "board/BoardCursor.h"

#include <gtest/gtest.h>

#include "board/CellNames.h"
#include "support/NamedCases.h"

namespace {

// Unlike the checking Cell of TestGame.h, this returns CellFromName's result as it is, so a
// mistyped start name reaches MoveTo unchecked.
CellIndex Cell(const wchar_t* name) {
    return CellFromName(name);
}

// One step: name labels the instantiated test, from and to are coordinate texts, and to equals
// from where the step would leave the board.
struct StepCase {
    const char* name;
    const wchar_t* from;
    CursorStep step;
    const wchar_t* to;
};

class CursorSteps : public testing::TestWithParam<StepCase> {};

TEST_P(CursorSteps, MoveOneTerritoryAndStopAtTheEdges) {
    BoardCursor cursor;
    cursor.MoveTo(Cell(GetParam().from));
    cursor.Step(GetParam().step);
    EXPECT_EQ(CellName(cursor.Cell()), GetParam().to);
}

// Every corner and edge, outwards (it stays) and inwards, and the steps that would wrap to the
// other side of the board or to the next row.
INSTANTIATE_TEST_SUITE_P(Board, CursorSteps,
                         testing::Values(StepCase{"A1Up", L"A1", CursorStep::Up, L"A1"},
                                         StepCase{"A1Left", L"A1", CursorStep::Left, L"A1"},
                                         StepCase{"A1Down", L"A1", CursorStep::Down, L"B1"},
                                         StepCase{"A1Right", L"A1", CursorStep::Right, L"A2"},
                                         StepCase{"A10Up", L"A10", CursorStep::Up, L"A10"},
                                         StepCase{"A10Right", L"A10", CursorStep::Right, L"A10"},
                                         StepCase{"A10Left", L"A10", CursorStep::Left, L"A9"},
                                         StepCase{"J1Down", L"J1", CursorStep::Down, L"J1"},
                                         StepCase{"J1Left", L"J1", CursorStep::Left, L"J1"},
                                         StepCase{"J1Up", L"J1", CursorStep::Up, L"I1"},
                                         StepCase{"J10Down", L"J10", CursorStep::Down, L"J10"},
                                         StepCase{"J10Right", L"J10", CursorStep::Right, L"J10"},
                                         StepCase{"J10Up", L"J10", CursorStep::Up, L"I10"},
                                         StepCase{"J5DownStaysInJ", L"J5", CursorStep::Down, L"J5"},
                                         StepCase{"A5UpStaysInA", L"A5", CursorStep::Up, L"A5"},
                                         StepCase{"E10RightStaysInE", L"E10", CursorStep::Right,
                                                  L"E10"},
                                         StepCase{"E1LeftStaysInE", L"E1", CursorStep::Left, L"E1"},
                                         StepCase{"E5Up", L"E5", CursorStep::Up, L"D5"},
                                         StepCase{"E5Down", L"E5", CursorStep::Down, L"F5"},
                                         StepCase{"E5Left", L"E5", CursorStep::Left, L"E4"},
                                         StepCase{"E5Right", L"E5", CursorStep::Right, L"E6"}),
                         CaseName());

// Twelve Down-Right pairs are three more than the nine needed to go from A1 to J10, so the last
// three pairs also check that the cursor stays in the corner.
TEST(BoardCursor, StartsOnA1AndCrossesTheBoardInNineSteps) {
    BoardCursor cursor;
    EXPECT_EQ(CellName(cursor.Cell()), L"A1");
    for (int i = 0; i < 12; ++i) {
        cursor.Step(CursorStep::Down);
        cursor.Step(CursorStep::Right);
    }
    EXPECT_EQ(CellName(cursor.Cell()), L"J10");
}

// kNoCell, kCellCount (one past the last index) and a negative value all leave the cursor on C3;
// streaming off prints the rejected index when a check fails.
TEST(BoardCursor, IsPutOnlyOnTerritories) {
    BoardCursor cursor;
    cursor.MoveTo(Cell(L"C3"));
    for (CellIndex off : {kNoCell, kCellCount, -5}) {
        cursor.MoveTo(off);
        EXPECT_EQ(CellName(cursor.Cell()), L"C3") << off;
    }
}

}  // namespace
