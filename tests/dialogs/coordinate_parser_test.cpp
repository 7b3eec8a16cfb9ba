#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TextEncoding.h"
#include "dialogs/CoordinateParser.h"

namespace {

struct ParseCase {
    std::wstring text;
    std::vector<CellIndex> cells;
};

void PrintTo(const ParseCase& parse, std::ostream* out) {
    *out << '"' << WideToUtf8(parse.text) << '"';
}

class ParseCoordinatesTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseCoordinatesTest, ReadsTheTerritoriesInOrder) {
    EXPECT_EQ(ParseCoordinates(GetParam().text), GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseCoordinatesTest,
    testing::Values(
        // Separators in any mix and number, also at both ends.
        ParseCase{L"a1 a2 i8", {0, 1, 87}}, ParseCase{L"a1,a2;i8", {0, 1, 87}},
        ParseCase{L"  ;a1 ,, a2; ; i8,  ", {0, 1, 87}}, ParseCase{L"", {}}, ParseCase{L" ,; ", {}},
        // Upper and lower case, the tenth column alone and inside runs.
        ParseCase{L"J10", {99}}, ParseCase{L"A1 j9 E5", {0, 98, 44}},
        // Coordinates written one after another.
        ParseCase{L"a1a2", {0, 1}}, ParseCase{L"a1b2", {0, 11}}, ParseCase{L"j10a1", {99, 0}},
        ParseCase{L"a10b2", {9, 11}}, ParseCase{L"a1a10", {0, 9}},
        // A run stops at the first character that does not fit and keeps what it read.
        ParseCase{L"a12b3", {0}}, ParseCase{L"a1x9b2", {0}}, ParseCase{L"a1b2c", {0, 11}},
        ParseCase{L"x1a2", {}},
        // A single coordinate that does not fit is skipped; the others still count.
        ParseCase{L"k1", {}}, ParseCase{L"a0", {}}, ParseCase{L"a11", {}}, ParseCase{L"1a", {}},
        ParseCase{L"a", {}}, ParseCase{L"a1b", {}}, ParseCase{L"k1 b2 a0 c3", {11, 22}},
        // Repeats are kept.
        ParseCase{L"a1 a1", {0, 0}}));

}  // namespace
