/*
 * Checks the board model: the printed map that InitBoard lays down, adjacency and its eight walls,
 * and round trips between indices and coordinate names. It also covers the mapping between window
 * pixels and cells under a Settings layout, including origins clamped at the 32-bit limits. It
 * ends with the translations between camps, owners, slots, colours and bunny names. Indices run
 * row by row, A1 to A10 then B1, so D8 is 37.
 */
#include <gtest/gtest.h>

#include <cwctype>
#include <map>

#include "board/Adjacency.h"
#include "board/Board.h"
#include "board/BoardLayout.h"
#include "board/BunnyName.h"
#include "board/CellNames.h"
#include "board/TestGame.h"
#include "common/Settings.h"
#include "common/TextEncoding.h"
#include "support/NamedCases.h"

namespace {

// The five counts add up to 100, one per territory, and the samples spot-check corners and each
// terrain; Cell from TestGame.h fails the test on a text that is not a coordinate.
TEST(Board, InitBoardPrintsTheMap) {
    Board board;
    InitBoard(board);
    std::map<TerrainType, int> terrains;
    for (const BoardCell& cell : board.cells) {
        ++terrains[cell.terrain];
    }
    EXPECT_EQ(terrains[TerrainType::Plains], 44);
    EXPECT_EQ(terrains[TerrainType::Mountain], 16);
    EXPECT_EQ(terrains[TerrainType::Forest], 15);
    EXPECT_EQ(terrains[TerrainType::Water], 15);
    EXPECT_EQ(terrains[TerrainType::Field], 10);

    const std::pair<const wchar_t*, TerrainType> samples[] = {
        {L"a1", TerrainType::Forest},   {L"j10", TerrainType::Water},
        {L"j7", TerrainType::Mountain}, {L"c7", TerrainType::Field},
        {L"d10", TerrainType::Forest},  {L"i4", TerrainType::Water},
        {L"f3", TerrainType::Mountain}, {L"h2", TerrainType::Field},
        {L"e2", TerrainType::Plains},
    };
    for (const auto& [name, terrain] : samples) {
        EXPECT_EQ(board[Cell(name)].terrain, terrain) << CellFromName(name);
    }
}

// at() throws on a terrain missing from the table, so a new terrain type fails this test until it
// is given a resource.
TEST(Board, PrintedResourceFollowsTheTerrain) {
    Board board;
    InitBoard(board);
    const std::map<TerrainType, ResourceType> resourceOf = {
        {TerrainType::Forest, ResourceType::Wood},   {TerrainType::Water, ResourceType::Fish},
        {TerrainType::Field, ResourceType::Carrot},  {TerrainType::Plains, ResourceType::None},
        {TerrainType::Mountain, ResourceType::None},
    };
    for (CellIndex i = 0; i < kCellCount; ++i) {
        EXPECT_EQ(board[i].resource, resourceOf.at(board[i].terrain)) << i;
    }
}

// The scan runs in index order, so the expected names are listed by row and then column to compare
// equal as vectors; every territory, city or not, must also start unowned, outside any Fief and
// unlinked.
TEST(Board, InitBoardPlacesTheEighteenPrintedCitiesOnly) {
    Board board;
    InitBoard(board);
    std::vector<CellIndex> cities;
    for (CellIndex i = 0; i < kCellCount; ++i) {
        if (board[i].building != BuildingType::None) {
            EXPECT_EQ(board[i].building, BuildingType::CityLevel1);
            EXPECT_EQ(board[i].roundBuilt, 0);
            EXPECT_EQ(board[i].terrain, TerrainType::Plains);
            cities.push_back(i);
        }
        EXPECT_EQ(board[i].owner, Bunny::None);
        EXPECT_EQ(board[i].fiefIndex, -1);
        EXPECT_EQ(board[i].linkedCell, kNoCell);
    }
    std::vector<CellIndex> expected;
    for (const wchar_t* name : {L"A4", L"B3", L"B7", L"B9", L"C1", L"D3", L"D9", L"E6", L"E10",
                                L"F8", L"G2", L"G5", L"G9", L"H3", L"H7", L"I1", L"I9", L"J3"}) {
        expected.push_back(Cell(name));
    }
    EXPECT_EQ(cities, expected);
}

// Index 3 is A4, a printed city: InitBoard leaves its level, build round, owner and Fief index as
// set, yet still rewrites the terrain to the printed Plains.
TEST(Board, InitBoardKeepsWhatStandsOnAPrintedCityAndThePlayState) {
    Board board;
    board[3].building = BuildingType::CityLevel2;
    board[3].roundBuilt = 2;
    board[3].owner = Bunny::Pink;
    board[3].fiefIndex = 1;
    board[3].terrain = TerrainType::Water;
    InitBoard(board);
    EXPECT_EQ(board[3].building, BuildingType::CityLevel2);
    EXPECT_EQ(board[3].roundBuilt, 2);
    EXPECT_EQ(board[3].owner, Bunny::Pink);
    EXPECT_EQ(board[3].fiefIndex, 1);
    EXPECT_EQ(board[3].terrain, TerrainType::Plains);
}

struct AdjacencyCase {
    CellIndex a;
    CellIndex b;
    bool adjacent;
};

void PrintTo(const AdjacencyCase& c, std::ostream* out) {
    *out << c.a << "-" << c.b;
}

class Adjacency : public ::testing::TestWithParam<AdjacencyCase> {};

TEST_P(Adjacency, InEitherOrder) {
    EXPECT_EQ(AreAdjacent(GetParam().a, GetParam().b), GetParam().adjacent);
    EXPECT_EQ(AreAdjacent(GetParam().b, GetParam().a), GetParam().adjacent);
}

// With ten cells a row, 9 (A10) and 10 (B1) are consecutive yet in different rows, 0 and 20 are A1
// and C1, and 11-12 is B2-B3, next to the B1-B2 wall, so a wall blocks only its own pair.
INSTANTIATE_TEST_SUITE_P(Board, Adjacency,
                         ::testing::Values(AdjacencyCase{0, 1, true}, AdjacencyCase{0, 10, true},
                                           AdjacencyCase{0, 11, false},  // diagonal
                                           AdjacencyCase{9, 10, false},  // A10 and B1
                                           AdjacencyCase{5, 5, false},   // itself
                                           AdjacencyCase{-1, 0, false},  // no territory
                                           AdjacencyCase{0, 20, false},  // two rows apart
                                           AdjacencyCase{11, 12, true},  // beside a wall
                                           AdjacencyCase{89, 99, true},  // I10 and J10
                                           AdjacencyCase{98, 99, true}));

// Each walled pair differs by 1 in the same row or by kBoardSide in the same column, e.g. B6 is 15
// and C6 is 25, so only the barrier keeps AreAdjacent false; the size check ties the list to every
// entry of Barriers.
TEST(Board, BarriersSeparateTheirEightPairs) {
    const std::pair<const wchar_t*, const wchar_t*> walls[] = {
        {L"B1", L"B2"}, {L"B6", L"C6"}, {L"C2", L"D2"}, {L"C8", L"C9"},
        {L"D5", L"D6"}, {L"F2", L"F3"}, {L"I7", L"J7"}, {L"I8", L"J8"},
    };
    ASSERT_EQ(Barriers.size(), std::size(walls));
    for (const auto& [first, second] : walls) {
        const CellIndex a = Cell(first);
        const CellIndex b = Cell(second);
        EXPECT_FALSE(AreAdjacent(a, b)) << a << "-" << b;
        EXPECT_FALSE(AreAdjacent(b, a)) << b << "-" << a;
        // Without the wall they would be neighbours.
        EXPECT_TRUE(std::abs(a - b) == 1 || std::abs(a - b) == kBoardSide);
    }
}

// 37 is row D (37 / 10 = 3) and column 8 (37 % 10 + 1). The bad texts cover a missing column, a
// row past J, column 0 or 11, a leading zero, reversed order and trailing characters, all giving
// kNoCell.
TEST(Board, CellNamesRoundTripInEitherCase) {
    EXPECT_EQ(CellName(0), L"A1");
    EXPECT_EQ(CellName(37), L"D8");
    EXPECT_EQ(CellName(99), L"J10");
    EXPECT_EQ(CellName(-1), L"");
    EXPECT_EQ(CellName(100), L"");
    for (CellIndex i = 0; i < kCellCount; ++i) {
        const std::wstring name = CellName(i);
        std::wstring lower = name;
        lower[0] = static_cast<wchar_t>(towlower(lower[0]));
        EXPECT_EQ(CellFromName(name), i);
        EXPECT_EQ(CellFromName(lower), i);
    }
    for (const wchar_t* bad : {L"", L"a", L"k1", L"a0", L"a11", L"1a", L"a01", L"a1b", L"a100"}) {
        EXPECT_EQ(CellFromName(bad), kNoCell) << WideToUtf8(bad);
    }
}

struct PointCase {
    WindowPoint point;
    CellIndex cell;
};

void PrintTo(const PointCase& c, std::ostream* out) {
    *out << c.point.x << "," << c.point.y;
}

class PointToCell : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointToCell, WithTheDefaultLayout) {
    EXPECT_EQ(CellAtPoint(GetParam().point, Settings{}), GetParam().cell);
}

// The default layout puts A1's corner at (45, 100) with cells 70 wide and 67 high: (114, 166) is
// 69 and 66 pixels in, still A1, while (115, 167) is 70 and 67 in, index 11; (744, 768) is J10
// because 699 / 70 = 9 and 668 / 67 = 9.
INSTANTIATE_TEST_SUITE_P(Board, PointToCell,
                         ::testing::Values(PointCase{{45, 100}, 0}, PointCase{{744, 768}, 99},
                                           PointCase{{44, 100}, -1}, PointCase{{45, 99}, -1},
                                           PointCase{{745, 700}, -1},  // the far edge
                                           // The board is 669 high, a pixel short of ten
                                           // rows: its bottom edge still lies in row J.
                                           PointCase{{700, 769}, 99}, PointCase{{700, 770}, -1},
                                           PointCase{{114, 166}, 0}, PointCase{{115, 167}, 11},
                                           PointCase{{-5000, 100}, -1}));

// The origin and the pixel one short of the next cell in each direction must both map back to the
// same index, so CellOrigin and CellAtPoint agree on cell boundaries.
TEST(Board, CellAtPointFindsEveryCellFromItsOrigin) {
    const Settings layout;
    for (CellIndex i = 0; i < kCellCount; ++i) {
        const WindowPoint origin = CellOrigin(i, layout);
        EXPECT_EQ(CellAtPoint(origin, layout), i);
        EXPECT_EQ(CellAtPoint({origin.x + layout.CellWidth - 1, origin.y + layout.CellHeight - 1},
                              layout),
                  i);
    }
    EXPECT_EQ(CellOrigin(37, layout), (WindowPoint{45 + 7 * 70, 100 + 3 * 67}));
}

struct FarOriginCase {
    const char* name;
    int32_t offset;
    int32_t cellSize;
    CellIndex cell;
    WindowPoint origin;
};

class FarOrigin : public ::testing::TestWithParam<FarOriginCase> {};

// A corner that a settings file puts beyond 32 bits stops at their limits; one within them,
// even when reached from both ends, is exact.
TEST_P(FarOrigin, StopsAtTheLimitsOf32Bits) {
    Settings layout;
    layout.FieldXOffset = layout.FieldYOffset = GetParam().offset;
    layout.CellWidth = layout.CellHeight = GetParam().cellSize;
    EXPECT_EQ(CellOrigin(GetParam().cell, layout), GetParam().origin);
}

// Origin is offset plus column or row times size: for cell 11 (column 1, row 1) INT32_MAX +
// INT32_MIN is exactly -1; for cell 12 with size -70, x = 45 - 140 = -95 and y = 45 - 70 = -25;
// for cell 1 with size INT32_MAX, x clamps while row 0 keeps y at 45.
INSTANTIATE_TEST_SUITE_P(
    Board, FarOrigin,
    ::testing::Values(
        FarOriginCase{"LargestOffsetAndSize", INT32_MAX, INT32_MAX, 99, {INT32_MAX, INT32_MAX}},
        FarOriginCase{"LargestOffsetFirstCell", INT32_MAX, 70, 0, {INT32_MAX, INT32_MAX}},
        FarOriginCase{"SmallestOffsetAndSize", INT32_MIN, INT32_MIN, 99, {INT32_MIN, INT32_MIN}},
        FarOriginCase{"LargestOffsetSmallestSize", INT32_MAX, INT32_MIN, 11, {-1, -1}},
        FarOriginCase{
            "LargestOffsetSmallestSizeFar", INT32_MAX, INT32_MIN, 99, {INT32_MIN, INT32_MIN}},
        FarOriginCase{"LargestSize", 45, INT32_MAX, 1, {INT32_MAX, 45}},
        FarOriginCase{"NegativeSize", 45, -70, 12, {-95, -25}}),
    CaseName());

// Even with FieldRight far past ten columns, x = 745 (offset 700, column 10) names no cell while
// 744 is still A10, index 9; a zero width or negative height makes the point name no cell.
TEST(Board, CellAtPointRefusesAWideBoardAndCellsWithoutSize) {
    Settings wide;
    wide.FieldRight = 2000;  // wider than ten cells
    EXPECT_EQ(CellAtPoint({45 + 10 * 70, 100}, wide), kNoCell);
    EXPECT_EQ(CellAtPoint({45 + 10 * 70 - 1, 100}, wide), 9);

    Settings empty;
    empty.CellWidth = 0;
    EXPECT_EQ(CellAtPoint({100, 200}, empty), kNoCell);
    empty.CellWidth = 70;
    empty.CellHeight = -3;
    EXPECT_EQ(CellAtPoint({100, 200}, empty), kNoCell);
}

// An owner takes precedence over the camp colour in OwnerOrCampBunny, a camp alone gives its
// colour, and a default cell gives Bunny::None; the loop checks that CampOf and CampBunny undo
// each other from Red to Pink.
TEST(Board, CampsAndOwnersNameTheirBunny) {
    EXPECT_EQ(CampBunny(BuildingType::CampRed), Bunny::Red);
    EXPECT_EQ(CampBunny(BuildingType::CampBlack), Bunny::Black);
    EXPECT_EQ(CampBunny(BuildingType::CampYellow), Bunny::Yellow);
    EXPECT_EQ(CampBunny(BuildingType::CampPink), Bunny::Pink);
    EXPECT_EQ(CampBunny(BuildingType::SkyTower), Bunny::None);
    EXPECT_EQ(CampBunny(BuildingType::RemoveTool), Bunny::None);
    for (BunnyColor bunny = Bunny::Red; bunny <= Bunny::Pink; ++bunny) {
        EXPECT_EQ(CampBunny(CampOf(bunny)), bunny);
    }

    BoardCell cell;
    cell.building = BuildingType::CampPink;
    EXPECT_EQ(OwnerOrCampBunny(cell), Bunny::Pink);
    cell.owner = Bunny::Red;
    EXPECT_EQ(OwnerOrCampBunny(cell), Bunny::Red);
    cell.building = BuildingType::CityLevel1;
    EXPECT_EQ(OwnerOrCampBunny(cell), Bunny::Red);
    EXPECT_EQ(OwnerOrCampBunny(BoardCell{}), Bunny::None);
}

// Slots run Black, Red, Yellow, Pink; values outside the four colours or slots give -1 or
// Bunny::None.
TEST(Bunnies, SlotsAndColoursTranslateBothWays) {
    EXPECT_EQ(SlotOfBunny(Bunny::Black), 0);
    EXPECT_EQ(SlotOfBunny(Bunny::Red), 1);
    EXPECT_EQ(SlotOfBunny(Bunny::Yellow), 2);
    EXPECT_EQ(SlotOfBunny(Bunny::Pink), 3);
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        EXPECT_EQ(SlotOfBunny(BunnyOfSlot(slot)), slot);
    }
    EXPECT_EQ(SlotOfBunny(Bunny::None), -1);
    EXPECT_EQ(SlotOfBunny(5), -1);
    EXPECT_EQ(BunnyOfSlot(-1), Bunny::None);
    EXPECT_EQ(BunnyOfSlot(4), Bunny::None);
}

// Unknown colours, Bunny::None included, give an empty name.
TEST(Bunnies, NamesComeFromTheStringTable) {
    EXPECT_EQ(BunnyName(Bunny::Red), L"Red bunny");
    EXPECT_EQ(BunnyName(Bunny::Black), L"Black bunny");
    EXPECT_EQ(BunnyName(Bunny::Yellow), L"Yellow bunny");
    EXPECT_EQ(BunnyName(Bunny::Pink), L"Pink bunny");
    EXPECT_EQ(BunnyName(Bunny::None), L"");
    EXPECT_EQ(BunnyName(5), L"");
}

}  // namespace
