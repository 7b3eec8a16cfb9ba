// Any text typed into the coordinates box: UTF-8 as the toolkit hands it over, decoded and cut to
// the box's 200 characters. The parser must find exactly the territories that the rules of a
// coordinate list name, as read by the small reader below, written apart from the program's
// parser, and find the same ones again in a list written from its result.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/TextEncoding.h"
#include "dialogs/CoordinateParser.h"

namespace {

constexpr size_t kBoxLimit = 200;

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "coordinates fuzz: %s\n", what);
        std::abort();
    }
}

// The rules, one entry at a time. An entry is what stands between spaces, commas and
// semicolons. Of 2 or 3 characters it is one coordinate, a row letter a..j in either case and a
// number 1..10, or nothing. Of 4 or more it is coordinates written one after another, read from
// its start while they fit (10 before 1) and at least two characters are left; 1 character is
// nothing.
int RowLetter(wchar_t c) {
    const wchar_t lower = (c >= L'A' && c <= L'Z') ? c - L'A' + L'a' : c;
    return lower >= L'a' && lower <= L'j' ? lower - L'a' : -1;
}

void ReadEntry(const std::wstring& entry, std::vector<CellIndex>& cells) {
    const size_t n = entry.size();
    if (n == 2 || n == 3) {
        const int row = RowLetter(entry[0]);
        int number = 0;
        if (n == 2 && entry[1] >= L'1' && entry[1] <= L'9') {
            number = entry[1] - L'0';
        } else if (n == 3 && entry[1] == L'1' && entry[2] == L'0') {
            number = 10;
        }
        if (row >= 0 && number > 0) {
            cells.push_back(row * 10 + number - 1);
        }
        return;
    }
    if (n < 4) {
        return;
    }
    size_t at = 0;
    while (n - at >= 2 && RowLetter(entry[at]) >= 0) {
        const int row = RowLetter(entry[at]);
        if (at + 2 < n && entry[at + 1] == L'1' && entry[at + 2] == L'0') {
            cells.push_back(row * 10 + 9);
            at += 3;
        } else if (entry[at + 1] >= L'1' && entry[at + 1] <= L'9') {
            cells.push_back(row * 10 + (entry[at + 1] - L'1'));
            at += 2;
        } else {
            break;
        }
    }
}

std::vector<CellIndex> ReferenceCells(const std::wstring& text) {
    std::vector<CellIndex> cells;
    std::wstring entry;
    for (wchar_t c : text + L' ') {
        if (c == L' ' || c == L',' || c == L';') {
            ReadEntry(entry, cells);
            entry.clear();
        } else {
            entry += c;
        }
    }
    return cells;
}

std::wstring Written(const std::vector<CellIndex>& cells) {
    std::wstring text;
    for (CellIndex cell : cells) {
        text += static_cast<wchar_t>(L'a' + cell / 10);
        text += std::to_wstring(cell % 10 + 1);
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::wstring text = Utf8ToWide(std::string(reinterpret_cast<const char*>(data), size));
    text.resize(std::min(text.size(), kBoxLimit));
    const std::vector<CellIndex> cells = ParseCoordinates(text);
    Require(cells == ReferenceCells(text), "the parser and the rules disagree");
    // Run together without separators, the list still names the same territories.
    Require(ParseCoordinates(Written(cells)) == cells, "a written list reads differently");
    return 0;
}
