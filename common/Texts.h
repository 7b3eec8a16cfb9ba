#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "common/TextIds.h"

// The text of the string table with this id; empty when there is none.
std::wstring LoadText(TextId id);

// The signed decimal form of a value, such as "-101".
std::wstring IntToText(int32_t value);

// The pattern with each "%s" in turn replaced by the next of the values; a "%s" left without a
// value stays as it is.
std::wstring FillText(std::wstring pattern, std::initializer_list<std::wstring> values);
