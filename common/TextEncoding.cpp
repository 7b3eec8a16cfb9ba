/*
 * Converts between UTF-8 and wide text with Boost.Locale's UTF-8 traits. Broken input becomes
 * U+FFFD in both directions. Decoding resumes one byte after the start of a broken sequence, so
 * each bad byte yields one replacement. IsUtf8 runs the same decoder and stops at the first broken
 * sequence.
 */
#include "common/TextEncoding.h"

#include <boost/locale/utf.hpp>
#include <iterator>

namespace {

namespace utf = boost::locale::utf;
using Utf8 = utf::utf_traits<char>;

constexpr utf::code_point kReplacement = 0xFFFD;

bool IsBroken(utf::code_point code) {
    return code == utf::illegal || code == utf::incomplete;
}

}  // namespace

std::wstring Utf8ToWide(std::string_view utf8) {
    std::wstring wide;
    // Each byte yields at most one wide character, so this reserve is enough.
    wide.reserve(utf8.size());
    const char* at = utf8.data();
    const char* const end = at + utf8.size();
    while (at != end) {
        const char* const start = at;
        utf::code_point code = Utf8::decode(at, end);
        if (IsBroken(code)) {
            // Boost.Locale's decoder may have read past the first byte into a character that
            // is whole; decoding goes on from the next byte instead.
            code = kReplacement;
            at = start + 1;
        }
        wide.push_back(static_cast<wchar_t>(code));
    }
    return wide;
}

std::string WideToUtf8(std::wstring_view wide) {
    std::string utf8;
    // Only a lower bound: a character above U+007F needs more than one byte, and the string grows
    // as needed.
    utf8.reserve(wide.size());
    auto out = std::back_inserter(utf8);
    for (wchar_t character : wide) {
        const auto code = static_cast<utf::code_point>(character);
        // is_valid_codepoint rejects surrogates and values above U+10FFFF, so a lone surrogate is
        // written as EF BF BD.
        out = Utf8::encode(utf::is_valid_codepoint(code) ? code : kReplacement, out);
    }
    return utf8;
}

bool IsUtf8(std::string_view bytes) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at != end) {
        if (IsBroken(Utf8::decode(at, end))) {
            return false;
        }
    }
    return true;
}
