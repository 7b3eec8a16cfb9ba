#pragma once

#include <string_view>
#include <vector>

#include "board/BoardTypes.h"

// The territories named in a typed list such as "a1 a2 i8", "a1,a2;i8" or "a1a2", in order of
// appearance with repeats kept. Spaces, commas and semicolons separate the entries; an entry that
// names no territory is skipped, and a run like "a1a2x" keeps what it read before the first
// character that does not fit. A column is never 0: "a10b2" is A10 and B2.
std::vector<CellIndex> ParseCoordinates(std::wstring_view text);
