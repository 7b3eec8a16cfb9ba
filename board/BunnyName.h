#pragma once

#include <string>

#include "board/Bunny.h"

// "Red bunny", "Black bunny", "Yellow bunny" or "Pink bunny" from the string table; empty for a
// value that names no bunny.
std::wstring BunnyName(BunnyColor bunny);
