#include "common/Texts.h"

#include <map>
#include <string_view>

#include "common/ResourceData.h"
#include "common/TextEncoding.h"

namespace {

// Longer texts are cut, as a fixed buffer of 1024 characters with its terminator would.
constexpr size_t kMaxTextLength = 1023;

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
    return Utf8ToWide(plain).substr(0, kMaxTextLength);
}

// Reads the embedded table: one text per line as id, tab, text; '#' starts a comment line.
std::map<int, std::wstring> ParseStringTable() {
    std::map<int, std::wstring> texts;
    ResourceBytes bytes = FindResourceBytes(ResourceKind::StringTable, ResourceId::kStringTable);
    std::string_view table(reinterpret_cast<const char*>(bytes.data), bytes.size);
    while (!table.empty()) {
        size_t end = table.find('\n');
        std::string_view line = table.substr(0, end);
        table.remove_prefix(end == std::string_view::npos ? table.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        size_t tab = line.find('\t');
        if (line.empty() || line.front() == '#' || tab == std::string_view::npos || tab == 0) {
            continue;
        }
        int id = 0;
        bool numeric = true;
        for (char digit : line.substr(0, tab)) {
            numeric = numeric && digit >= '0' && digit <= '9' && id < 100000;
            id = id * 10 + (digit - '0');
        }
        if (numeric) {
            texts.emplace(id, Unescape(line.substr(tab + 1)));
        }
    }
    return texts;
}

}  // namespace

std::wstring LoadText(TextId id) {
    static const std::map<int, std::wstring> texts = ParseStringTable();
    auto found = texts.find(static_cast<int>(id));
    return found == texts.end() ? std::wstring() : found->second;
}

std::wstring IntToText(int32_t value) {
    return std::to_wstring(value);
}

std::wstring FillText(std::wstring pattern, std::initializer_list<std::wstring> values) {
    size_t at = 0;
    for (const std::wstring& value : values) {
        at = pattern.find(L"%s", at);
        if (at == std::wstring::npos) {
            break;
        }
        pattern.replace(at, 2, value);
        at += value.size();
    }
    return pattern;
}
