/*
 * Moves the keyboard cursor: MoveTo jumps to any valid territory, and Step moves one row or column
 * but refuses a step that would leave the board.
 */
#include "board/BoardCursor.h"

void BoardCursor::MoveTo(CellIndex to) {
    if (IsCell(to)) {
        cell = to;
    }
}

void BoardCursor::Step(CursorStep step) {
    const int32_t row = cell / kBoardSide;
    const int32_t column = cell % kBoardSide;
    switch (step) {
        case CursorStep::Up:
            if (row > 0) {
                cell -= kBoardSide;
            }
            break;
        case CursorStep::Down:
            if (row < kBoardSide - 1) {
                cell += kBoardSide;
            }
            break;
        case CursorStep::Left:
            // Checking the column keeps Left at column 0 from wrapping to the last territory of
            // the row above.
            if (column > 0) {
                --cell;
            }
            break;
        case CursorStep::Right:
            if (column < kBoardSide - 1) {
                ++cell;
            }
            break;
    }
}
