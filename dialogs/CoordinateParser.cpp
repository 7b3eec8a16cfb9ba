#include "dialogs/CoordinateParser.h"

#include <optional>

namespace {

constexpr std::wstring_view kSeparators = L" ,;";

// The row of a letter a..j or A..J.
std::optional<int> RowOf(wchar_t letter) {
    if (letter >= L'a' && letter <= L'j') {
        return letter - L'a';
    }
    if (letter >= L'A' && letter <= L'J') {
        return letter - L'A';
    }
    return std::nullopt;
}

// The column of a digit 1..9.
std::optional<int> ColumnOfDigit(wchar_t digit) {
    if (digit >= L'1' && digit <= L'9') {
        return digit - L'1';
    }
    return std::nullopt;
}

bool IsTen(std::wstring_view text) {
    return text.size() >= 2 && text[0] == L'1' && text[1] == L'0';
}

// One coordinate written alone: a letter and 1..9, or a letter and 10.
void ParseSingle(std::wstring_view token, std::vector<CellIndex>& cells) {
    std::optional<int> row = RowOf(token[0]);
    std::optional<int> column =
        token.size() == 2 ? ColumnOfDigit(token[1])
                          : (IsTen(token.substr(1)) ? std::optional<int>(9) : std::nullopt);
    if (row && column) {
        cells.push_back(*row * kBoardSide + *column);
    }
}

// Coordinates written one after another, read while they fit; "10" wins over "1".
void ParseRun(std::wstring_view token, std::vector<CellIndex>& cells) {
    while (token.size() >= 2) {
        std::optional<int> row = RowOf(token[0]);
        if (!row) {
            return;
        }
        if (IsTen(token.substr(1))) {
            cells.push_back(*row * kBoardSide + 9);
            token.remove_prefix(3);
            continue;
        }
        std::optional<int> column = ColumnOfDigit(token[1]);
        if (!column) {
            return;
        }
        cells.push_back(*row * kBoardSide + *column);
        token.remove_prefix(2);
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
        if (token.size() == 2 || token.size() == 3) {
            ParseSingle(token, cells);
        } else if (token.size() >= 4) {
            ParseRun(token, cells);
        }
        start = end == std::wstring_view::npos ? end : text.find_first_not_of(kSeparators, end);
    }
    return cells;
}
