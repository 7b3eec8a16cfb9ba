#pragma once

#include <cstdint>
#include <string>

#include "common/TextIds.h"

// The text of the string table with this id; empty when there is none.
std::wstring LoadText(TextId id);

// The signed decimal form of a value, such as "-101".
std::wstring IntToText(int32_t value);
