#pragma once

#include <string>
#include <string_view>

#include "board/BoardTypes.h"

// The coordinate text of a territory, row letter then column number: 0 -> "A1", 37 -> "D8",
// 99 -> "J10". Empty for a value that is no territory.
std::wstring CellName(CellIndex cell);

// The territory a coordinate text names, such as "a1", "D8" or "j10" (either case); kNoCell when
// the text is not one coordinate.
CellIndex CellFromName(std::wstring_view text);
