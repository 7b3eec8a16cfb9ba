/*
 * Converts between territory indices and coordinate texts such as D8: a row letter, then a column
 * number.
 */
#include "board/CellNames.h"

std::wstring CellName(CellIndex cell) {
    if (!IsCell(cell)) {
        return {};
    }
    const wchar_t row = static_cast<wchar_t>(L'A' + cell / kBoardSide);
    return row + std::to_wstring(cell % kBoardSide + 1);
}

CellIndex CellFromName(std::wstring_view text) {
    // Only two or three characters can be a coordinate: a letter with 1..9, or a letter with 10.
    if (text.size() < 2 || text.size() > 3) {
        return kNoCell;
    }
    const wchar_t letter = text[0];
    int32_t row = -1;
    if (letter >= L'a' && letter <= L'j') {
        row = letter - L'a';
    } else if (letter >= L'A' && letter <= L'J') {
        row = letter - L'A';
    } else {
        return kNoCell;
    }
    const std::wstring_view number = text.substr(1);
    int32_t column = -1;
    // Any other two-digit number, such as 11 or 01, falls through to rejection.
    if (number == L"10") {
        column = 9;
    } else if (number.size() == 1 && number[0] >= L'1' && number[0] <= L'9') {
        column = number[0] - L'1';
    } else {
        return kNoCell;
    }
    return row * kBoardSide + column;
}
