#include <gtest/gtest.h>

#include "board/BoardLayout.h"
#include "board/CellNames.h"
#include "game/DrawnFrame.h"
#include "render/Colours.h"
#include "render/CursorFrame.h"
#include "support/NamedCases.h"

namespace {

struct EdgeCase {
    const char* name;
    const wchar_t* cell;
};

class CursorDrawing : public testing::TestWithParam<EdgeCase> {};

// On a territory of every corner and edge, and one inside, the cursor is a dark frame with a
// white one inside it, whole on all four sides, inside the territory's square: nothing else of the
// frame changes, on the neighbours or off the board.
TEST_P(CursorDrawing, FramesTheTerritoryWholeAndNothingElse) {
    GameTable table;
    table.EndPhase();  // nothing follows the pointer in Construction without a tool
    const CellIndex cell = CellFromName(GetParam().cell);
    const sf::Image without = DrawFrame(table, kAway);

    // From A1 (where the cursor starts, the pointer never having been on the board).
    for (int row = 0; row < cell / kBoardSide; ++row) {
        table.Press(sf::Keyboard::Down);
    }
    for (int column = 0; column < cell % kBoardSide; ++column) {
        table.Press(sf::Keyboard::Right);
    }
    if (cell == 0) {
        table.Press(sf::Keyboard::Enter);  // shows the cursor and acts on nothing
    }
    ASSERT_EQ(table.mode.CursorCell(), cell);
    const sf::Image with = DrawFrame(table, kAway);

    const WindowPoint origin = CellOrigin(cell, table.settings);
    const int width = table.settings.CellWidth;
    const int height = table.settings.CellHeight;
    int differing = 0;
    for (unsigned y = 0; y < with.getSize().y; ++y) {
        for (unsigned x = 0; x < with.getSize().x; ++x) {
            const int dx = static_cast<int>(x) - origin.x;
            const int dy = static_cast<int>(y) - origin.y;
            sf::Color expected = without.getPixel(x, y);
            if (dx >= 0 && dx < width && dy >= 0 && dy < height) {
                const int fromEdge = std::min({dx, width - 1 - dx, dy, height - 1 - dy});
                if (fromEdge < kCursorFrameWidth) {
                    expected = CursorOuterInk;
                } else if (fromEdge < 2 * kCursorFrameWidth) {
                    expected = CursorInnerInk;
                }
            }
            if (with.getPixel(x, y) != expected && ++differing <= 5) {
                ADD_FAILURE() << "pixel " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Board, CursorDrawing,
    testing::Values(EdgeCase{"A1", L"A1"}, EdgeCase{"A10", L"A10"}, EdgeCase{"J1", L"J1"},
                    EdgeCase{"J10", L"J10"}, EdgeCase{"TopEdgeA5", L"A5"},
                    EdgeCase{"BottomEdgeJ6", L"J6"}, EdgeCase{"LeftEdgeE1", L"E1"},
                    EdgeCase{"RightEdgeF10", L"F10"}, EdgeCase{"InsideD4", L"D4"}),
    CaseName());

}  // namespace
