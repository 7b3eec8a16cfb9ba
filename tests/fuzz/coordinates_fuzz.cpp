// Any text typed into the coordinates box: UTF-8 as the toolkit hands it over, decoded and cut to
// the box's 200 characters. The parser must name only real territories, find the same ones again
// in a list written from its result, read each separated entry on its own, and ignore the case
// of the row letters.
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

std::wstring Written(const std::vector<CellIndex>& cells, wchar_t separator) {
    std::wstring text;
    for (CellIndex cell : cells) {
        text += static_cast<wchar_t>(L'a' + cell / kBoardSide);
        text += std::to_wstring(cell % kBoardSide + 1);
        text += separator;
    }
    return text;
}

bool IsSeparator(wchar_t character) {
    return character == L' ' || character == L',' || character == L';';
}

wchar_t SwappedCase(wchar_t character) {
    if (character >= L'a' && character <= L'z') {
        return character - L'a' + L'A';
    }
    if (character >= L'A' && character <= L'Z') {
        return character - L'A' + L'a';
    }
    return character;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::wstring text = Utf8ToWide(std::string(reinterpret_cast<const char*>(data), size));
    text.resize(std::min(text.size(), kBoxLimit));
    std::vector<CellIndex> cells = ParseCoordinates(text);

    for (CellIndex cell : cells) {
        Require(IsCell(cell), "a cell off the board");
    }
    Require(cells.size() * 2 <= text.size(), "more cells than the text can hold");
    Require(ParseCoordinates(Written(cells, L' ')) == cells, "a written list reads differently");
    Require(ParseCoordinates(Written(cells, L';')) == cells, "a written list reads differently");

    std::vector<CellIndex> byEntry;
    std::wstring entry;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || IsSeparator(text[i])) {
            std::vector<CellIndex> found = ParseCoordinates(entry);
            byEntry.insert(byEntry.end(), found.begin(), found.end());
            entry.clear();
        } else {
            entry += text[i];
        }
    }
    Require(byEntry == cells, "entries read apart differ from the whole list");

    std::wstring swapped = text;
    for (wchar_t& character : swapped) {
        character = SwappedCase(character);
    }
    Require(ParseCoordinates(swapped) == cells, "the case of a letter changed the result");
    return 0;
}
