#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "common/TextIds.h"

// The text of the string table with this id, in the language the program speaks (Translation.h);
// empty when there is none.
std::wstring LoadText(TextId id);

// The text for `count` things, in the form the language spoken wants for that number: English
// has the text `singular` for 1 and `plural` for every other number. Both ids may be the same
// text, which English then uses for every number and another language may not.
std::wstring LoadCountedText(TextId singular, TextId plural, uint64_t count);

// The signed decimal form of a value, such as "-101".
std::wstring IntToText(int32_t value);

// The pattern with each "%s" in turn replaced by the next of the values, and each "%N$s" by the
// Nth value (so that a translation can put them in another order); a "%s" or "%N$s" left
// without a value stays as it is.
std::wstring FillText(std::wstring pattern, std::initializer_list<std::wstring> values);
