/*
 * Splits typed text at spaces, commas and semicolons and turns each piece into territory indices
 * through CellFromName, collecting them in order. Pieces of two or three characters are looked up
 * whole; longer ones are read as names written together.
 */
#include "dialogs/CoordinateParser.h"

#include "board/CellNames.h"

namespace {

constexpr std::wstring_view kSeparators = L" ,;";

// Coordinates written one after another, read while they fit; "10" wins over "1".
void ParseRun(std::wstring_view token, std::vector<CellIndex>& cells) {
    while (token.size() >= 2) {
        // A three-character name is tried first, so "a10b2" takes "a10" and then "b2". Two
        // characters are used only when the first three name nothing.
        const size_t length =
            token.size() >= 3 && CellFromName(token.substr(0, 3)) != kNoCell ? 3 : 2;
        const CellIndex cell = CellFromName(token.substr(0, length));
        if (cell == kNoCell) {
            return;
        }
        cells.push_back(cell);
        token.remove_prefix(length);
    }
}

}  // namespace

std::vector<CellIndex> ParseCoordinates(std::wstring_view text) {
    std::vector<CellIndex> cells;
    size_t start = text.find_first_not_of(kSeparators);
    while (start != std::wstring_view::npos) {
        size_t end = text.find_first_of(kSeparators, start);
        std::wstring_view token =
            text.substr(start, end == std::wstring_view::npos ? end : end - start);
        // Pieces of one character are dropped without a lookup.
        if (token.size() == 2 || token.size() == 3) {
            // One coordinate written alone.
            const CellIndex cell = CellFromName(token);
            if (cell != kNoCell) {
                cells.push_back(cell);
            }
        } else if (token.size() >= 4) {
            ParseRun(token, cells);
        }
        start = end == std::wstring_view::npos ? end : text.find_first_not_of(kSeparators, end);
    }
    return cells;
}
