#pragma once

#include <string>
#include <string_view>

// Conversions between the program's wide texts and UTF-8, which the string table, GTK and the
// settings file use. Invalid UTF-8 decodes to U+FFFD, one for each byte of a broken sequence, so
// that the text after it is kept; invalid code points encode as U+FFFD.
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);

// Whether the bytes are UTF-8 throughout, with no broken sequence.
bool IsUtf8(std::string_view bytes);
