#pragma once

#include <string>
#include <string_view>

// Conversions between the program's wide texts and UTF-8, which the string table, GTK and the
// settings file use. Invalid UTF-8 sequences decode to U+FFFD; invalid code points encode as it.
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);
