#include "common/LanguageTexts.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/locale/gnu_gettext.hpp>
#include <boost/locale/message.hpp>
#include <climits>
#include <vector>

#include "common/TextEncoding.h"

namespace {

// The catalogues are looked up as "/<locale>/LC_MESSAGES/quendrel.mo".
constexpr char kDomain[] = "quendrel";

// What Boost.Locale takes for granted of a catalogue, checked before it reads one: its tables
// and every string inside the file, each string ended by NUL, all of it UTF-8, and a header
// that names UTF-8 as its character set. (The hash table is not read for wide texts.)
class CatalogueCheck {
  public:
    explicit CatalogueCheck(std::span<const unsigned char> file) : file(file) {}

    bool IsSound() {
        constexpr uint32_t kMagic = 0x950412de;
        constexpr uint32_t kSwappedMagic = 0xde120495;
        // Files of major revision 1 add strings that depend on the system; their plain strings
        // read the same way.
        constexpr uint64_t kMaxMajorRevision = 1;
        constexpr uint64_t kHeaderWords = 7;
        if (file.size() < 4 * kHeaderWords) {
            return false;
        }
        const uint64_t magic = Word(0);
        swapped = magic == kSwappedMagic;
        if ((magic != kMagic && !swapped) || Word(4) >> 16 > kMaxMajorRevision) {
            return false;
        }
        const uint64_t count = Word(8);
        const uint64_t originals = Word(12);
        const uint64_t translations = Word(16);
        if (count == 0 || originals + 8 * count > file.size() ||
            translations + 8 * count > file.size()) {
            return false;
        }
        for (uint64_t i = 0; i < count; ++i) {
            const std::optional<std::string_view> original = String(originals + 8 * i);
            const std::optional<std::string_view> translation = String(translations + 8 * i);
            if (!original || !translation || !IsUtf8(*original) || !IsUtf8(*translation)) {
                return false;
            }
        }
        // The first text is the empty one, whose translation is the header.
        return String(originals)->empty() && IsSoundHeader(*String(translations));
    }

  private:
    uint64_t Word(uint64_t at) const {
        uint64_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value |= uint64_t{file[at + i]} << (swapped ? 8 * (3 - i) : 8 * i);
        }
        return value;
    }

    // The string whose length and offset stand at `at`; nothing when it leaves the file or has
    // no NUL after it.
    std::optional<std::string_view> String(uint64_t at) const {
        const uint64_t length = Word(at);
        const uint64_t offset = Word(at + 4);
        if (offset + length >= file.size() || file[offset + length] != 0) {
            return std::nullopt;
        }
        return std::string_view(reinterpret_cast<const char*>(file.data() + offset), length);
    }

    // The value of a header field such as "charset=", up to the first of `ends`, as
    // Boost.Locale reads it; empty when there is none.
    static std::string_view Field(std::string_view header, std::string_view name,
                                  std::string_view ends) {
        const size_t start = header.find(name);
        if (start == std::string_view::npos) {
            return {};
        }
        const std::string_view value = header.substr(start + name.size());
        return value.substr(0, value.find_first_of(ends));
    }

    static bool IsSoundHeader(std::string_view header) {
        // No language's plural rule is near this long; a longer one could nest deeply enough
        // to exhaust the stack of Boost.Locale's reader of plural rules.
        constexpr size_t kLongestPluralRule = 256;
        header = header.substr(0, header.find('\0'));
        return boost::algorithm::iequals(Field(header, "charset=", " \r\n;"), "UTF-8") &&
               Field(header, "plural=", "\r\n;").size() <= kLongestPluralRule;
    }

    std::span<const unsigned char> file;
    bool swapped = false;
};

// Boost.Locale counts in int. The plural rules of languages look at a number's last digits and
// at small numbers, so a larger count keeps its last nine digits, above a billion.
int CountForRule(uint64_t count) {
    constexpr uint64_t kBillion = 1'000'000'000;
    return count <= INT_MAX ? static_cast<int>(count)
                            : static_cast<int>(count % kBillion + kBillion);
}

}  // namespace

LanguageTexts::LanguageTexts() : messages(std::locale::classic()) {}

std::optional<LanguageTexts> LanguageTexts::Read(std::string_view locale,
                                                 const CatalogueFinder& find) {
    namespace gettext = boost::locale::gnu_gettext;
    gettext::messages_info info;
    // "language_COUNTRY@variant", each part but the language optional.
    const size_t variantMark = locale.find('@');
    if (variantMark != std::string_view::npos) {
        info.variant = locale.substr(variantMark + 1);
    }
    const std::string_view languageAndCountry = locale.substr(0, variantMark);
    const size_t countryMark = languageAndCountry.find('_');
    info.language = languageAndCountry.substr(0, countryMark);
    if (countryMark != std::string_view::npos) {
        info.country = languageAndCountry.substr(countryMark + 1);
    }
    info.domains.emplace_back(kDomain);
    info.paths.emplace_back("");

    LanguageTexts texts;
    info.callback = [&](const std::string& path, const std::string&) -> std::vector<char> {
        const std::string folder = path.substr(1, path.find('/', 1) - 1);
        const std::span<const unsigned char> bytes = find(folder);
        if (!CatalogueCheck(bytes).IsSound()) {
            return {};
        }
        texts.language = folder;
        return std::vector<char>(bytes.begin(), bytes.end());
    };
    // The locale owns the facet from here on.
    texts.messages = std::locale(texts.messages, gettext::create_messages_facet<wchar_t>(info));
    if (texts.language.empty()) {
        return std::nullopt;
    }
    return texts;
}

std::wstring LanguageTexts::Translate(std::wstring_view english, std::string_view context) const {
    return boost::locale::translate(Utf8ToWide(context), std::wstring(english)).str(messages);
}

std::wstring LanguageTexts::TranslatePlural(std::wstring_view singular, std::wstring_view plural,
                                            uint64_t count) const {
    return boost::locale::translate(std::wstring(singular), std::wstring(plural),
                                    CountForRule(count))
        .str(messages);
}
