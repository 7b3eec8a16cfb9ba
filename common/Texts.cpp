/*
 * Loads the program's texts. The embedded string table is parsed once into a map from id to
 * English text. Each text found is translated and then cut to kMaxTextLength. LoadCountedText
 * picks the singular or plural form through TranslatePlural. FillText puts values into "%s" and
 * "%N$s" placeholders and leaves any other percent sign as it stands.
 */
#include "common/Texts.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "common/ResourceData.h"
#include "common/TextEncoding.h"
#include "common/Translation.h"

namespace {

// Longer texts are cut, as a fixed buffer of 1024 characters with its terminator would.
constexpr size_t kMaxTextLength = 1023;

// Only "\n" and "\\" are escapes; any other backslash stays. This works on bytes before decoding,
// because neither a backslash nor 'n' occurs inside a multibyte UTF-8 sequence.
std::wstring Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
            plain.push_back(text[i + 1] == 'n' ? '\n' : '\\');
            ++i;
        } else {
            plain.push_back(text[i]);
        }
    }
    return Utf8ToWide(plain);
}

// Reads the embedded table: one text per line as id, tab, text; '#' starts a comment line.
std::map<int, std::wstring> ParseStringTable() {
    std::map<int, std::wstring> texts;
    // With no table embedded, the view is empty and so is the map, and every LoadText then returns
    // an empty text.
    ResourceBytes bytes = FindResourceBytes(ResourceKind::StringTable, ResourceId::kStringTable);
    std::string_view table(reinterpret_cast<const char*>(bytes.data), bytes.size);
    while (!table.empty()) {
        size_t end = table.find('\n');
        std::string_view line = table.substr(0, end);
        // A last line without a line feed takes the rest of the table; a trailing carriage return
        // is dropped below.
        table.remove_prefix(end == std::string_view::npos ? table.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        size_t tab = line.find('\t');
        // A tab at position 0 means the line has no id, so it is skipped.
        if (line.empty() || line.front() == '#' || tab == std::string_view::npos || tab == 0) {
            continue;
        }
        int id = 0;
        bool numeric = true;
        for (char digit : line.substr(0, tab)) {
            // Ids of up to six digits are accepted. A seventh digit or any non-digit leaves
            // numeric false, and the line is skipped.
            numeric = numeric && digit >= '0' && digit <= '9' && id < 100000;
            id = id * 10 + (digit - '0');
        }
        if (numeric) {
            // emplace keeps the first text when an id appears twice.
            texts.emplace(id, Unescape(line.substr(tab + 1)));
        }
    }
    return texts;
}

// The English text of the table with this id, or null.
const std::wstring* EnglishText(TextId id) {
    // Parsed once on the first call and kept for the life of the program.
    static const std::map<int, std::wstring> texts = ParseStringTable();
    auto found = texts.find(static_cast<int>(id));
    return found == texts.end() ? nullptr : &found->second;
}

}  // namespace

std::wstring LoadText(TextId id) {
    const std::wstring* english = EnglishText(id);
    // The cut applies to the translated text. An id missing from the table gives an empty text.
    return english == nullptr ? std::wstring() : Translate(*english).substr(0, kMaxTextLength);
}

std::wstring LoadCountedText(TextId singular, TextId plural, uint64_t count) {
    const std::wstring* one = EnglishText(singular);
    const std::wstring* other = EnglishText(plural);
    if (one == nullptr || other == nullptr) {
        return std::wstring();
    }
    // Both forms must be in the table; otherwise the result is empty.
    return TranslatePlural(*one, *other, count).substr(0, kMaxTextLength);
}

std::wstring IntToText(int32_t value) {
    return std::to_wstring(value);
}

std::wstring FillText(std::wstring pattern, std::initializer_list<std::wstring> values) {
    const std::vector<std::wstring> given(values);
    std::wstring filled;
    size_t nextInTurn = 0;
    size_t at = 0;
    while (at < pattern.size()) {
        size_t mark = pattern.find(L'%', at);
        if (mark == std::wstring::npos) {
            break;
        }
        filled.append(pattern, at, mark - at);
        // "%s", or "%N$s" with N counted from 1.
        size_t end = mark + 1;
        size_t position = 0;
        // The position stops growing once it passes the number of values. For example, with two
        // values, "%123$s" stops at the 3, which is not '$', so the placeholder stays as text.
        while (end < pattern.size() && pattern[end] >= L'0' && pattern[end] <= L'9' &&
               position <= given.size()) {
            position = position * 10 + static_cast<size_t>(pattern[end] - L'0');
            ++end;
        }
        // Digits count as a position only when a '$' follows them.
        const bool numbered = end > mark + 1 && end < pattern.size() && pattern[end] == L'$';
        if (numbered) {
            ++end;
        }
        const bool isValue =
            end < pattern.size() && pattern[end] == L's' && (numbered || end == mark + 1);
        const size_t index = numbered ? position - 1 : nextInTurn;
        // "%0$s", a position beyond the values, and any other '%' copy just the '%' and resume
        // after it. For example, "%2$s, %1$s" with "a" and "b" gives "b, a".
        if (isValue && (!numbered || position >= 1) && index < given.size()) {
            filled += given[index];
            // Numbered placeholders do not advance the count, so a "%s" after "%2$s" still takes
            // the first value.
            nextInTurn += numbered ? 0 : 1;
            at = end + 1;
        } else {
            filled += L'%';
            at = mark + 1;
        }
    }
    // Copies the text after the last placeholder, or the whole pattern when it has no '%'.
    filled.append(pattern, std::min(at, pattern.size()));
    return filled;
}
