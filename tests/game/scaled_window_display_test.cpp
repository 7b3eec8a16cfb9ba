// The window at other scales than 1: the same layout shown larger or smaller, its pictures drawn
// for the size they take on the screen, and clicks taken back to the layout's pixels.

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/BoardLayout.h"
#include "board/CellNames.h"
#include "game/DrawnFrame.h"
#include "game/GameTable.h"
#include "support/NamedCases.h"

namespace {

// A desktop at the given scale that tells nothing else.
ScreenReader ScreenAt(double scale) {
    return [scale] { return DesktopScreen{scale, {}, {}}; };
}

// A layout small enough to be shown twice as large on the tests' screen.
Settings SmallLayout() {
    Settings settings;
    settings.WindowWidth = 620;
    settings.WindowHeight = 480;
    return settings;
}

sf::Vector2i CellCentre(const Settings& layout, const wchar_t* name) {
    const WindowPoint origin = CellOrigin(CellFromName(name), layout);
    return {origin.x + layout.CellWidth / 2, origin.y + layout.CellHeight / 2};
}

// The window pixel that shows the middle of a layout pixel, in a window showing the layout
// `scale` times as large.
sf::Vector2i WindowPixel(sf::Vector2i layoutPoint, double scale) {
    return {static_cast<int>((layoutPoint.x + 0.5) * scale),
            static_cast<int>((layoutPoint.y + 0.5) * scale)};
}

void ClickCell(GameTable& table, const wchar_t* name, double scale) {
    const sf::Vector2i at = WindowPixel(CellCentre(table.settings, name), scale);
    table.Click(at.x, at.y);
}

struct ScaleCase {
    const char* name;
    double scale;
};

class ClicksAtScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(ClicksAtScale, TakeTheTerritoryShownUnderThem) {
    const double scale = GetParam().scale;
    GameTable table(SmallLayout(), nullptr, ScreenAt(scale));
    ASSERT_EQ(table.window.getSize(),
              sf::Vector2u(static_cast<unsigned>(620 * scale), static_cast<unsigned>(480 * scale)));
    // Territories near every corner of the shown part of the board.
    const wchar_t* const cells[] = {L"A1", L"A8", L"E1", L"E8", L"C4"};
    for (const wchar_t* name : cells) {
        ClickCell(table, name, scale);
    }
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        const bool clicked = std::any_of(std::begin(cells), std::end(cells),
                                         [&](auto name) { return CellFromName(name) == cell; });
        EXPECT_EQ(table.board[cell].owner, clicked ? Bunny::Red : Bunny::None)
            << testing::PrintToString(CellName(cell));
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ClicksAtScale,
                         testing::Values(ScaleCase{"Half", 0.5}, ScaleCase{"ThreeQuarters", 0.75},
                                         ScaleCase{"OneAndAHalf", 1.5}, ScaleCase{"Twice", 2.0}),
                         CaseName());

// The mean difference, 0 to 255, of the large picture's 2 by 2 blocks from the small one's
// pixels within `area` of the small one.
double HalvedDifference(const sf::Image& large, const sf::Image& small, sf::IntRect area) {
    double sum = 0;
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            const sf::Color s = small.getPixel(x, y);
            const sf::Color blocks[] = {
                large.getPixel(2 * x, 2 * y), large.getPixel(2 * x + 1, 2 * y),
                large.getPixel(2 * x, 2 * y + 1), large.getPixel(2 * x + 1, 2 * y + 1)};
            double r = 0, g = 0, b = 0;
            for (const sf::Color& c : blocks) {
                r += c.r / 4.0;
                g += c.g / 4.0;
                b += c.b / 4.0;
            }
            sum += (std::abs(r - s.r) + std::abs(g - s.g) + std::abs(b - s.b)) / 3;
        }
    }
    return sum / (area.width * area.height);
}

// Twice as large, the frame is the frame at scale 1 drawn anew at twice the size: the board, the
// darker Fief under the pointer, the spot that follows the pointer and the texts. Only the edges
// of what is drawn anew differ a little.
TEST(ScaledFrame, AtScaleTwoIsTheFrameAtScaleOneTwiceAsLarge) {
    GameTable normal(SmallLayout(), nullptr, ScreenAt(1.0));
    GameTable dense(SmallLayout(), nullptr, ScreenAt(2.0));
    for (const wchar_t* name : {L"A1", L"A2", L"B1"}) {
        ClickCell(normal, name, 1.0);
        ClickCell(dense, name, 2.0);
    }
    const sf::Vector2i pointer = CellCentre(normal.settings, L"A2");
    const sf::Image small = DrawFrame(normal, pointer);
    const sf::Image large = DrawFrame(dense, WindowPixel(pointer, 2.0));
    ASSERT_EQ(large.getSize(), sf::Vector2u(1240, 960));

    EXPECT_LT(HalvedDifference(large, small, {0, 0, 620, 480}), 3.0);
    // The Fief under the pointer and the spot at the pointer, where pictures cut at the wrong
    // size would show another part of the board.
    const WindowPoint fief = CellOrigin(CellFromName(L"A1"), normal.settings);
    const sf::IntRect fiefArea(fief.x, fief.y, 2 * normal.settings.CellWidth,
                               2 * normal.settings.CellHeight);
    EXPECT_LT(HalvedDifference(large, small, fiefArea), 3.0);
}

}  // namespace
