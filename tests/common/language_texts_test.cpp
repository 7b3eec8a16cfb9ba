/*
 * Tests for LanguageTexts. They build compiled gettext catalogues in memory and serve them through
 * a finder that records each language asked for. They check translation, contexts, plural forms,
 * locale fallback and the refusal of damaged or partial bytes. Every test goes from
 * CompiledCatalogue through OneCatalogue to LanguageTexts::Read, then queries Translate or
 * TranslatePlural.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/LanguageTexts.h"
#include "support/NamedCases.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A compiled catalogue as msgfmt lays it out: the header words, the table of originals, the table
// of translations, then the strings, each ended by NUL. Entries are (original, translation);
// originals sorted, as msgfmt sorts them, so that the empty one, whose translation is the
// catalogue's header, comes first.
std::vector<unsigned char> CompiledCatalogue(Entries entries, bool bigEndian = false) {
    // Pairs sort by original first, so the empty original of a header always lands at index 0;
    // with the uppercase texts of kGerman the order is "", "Round", "Wood", "hour…", "resource
    // letter…".
    std::sort(entries.begin(), entries.end());
    std::vector<unsigned char> file;
    // Each word takes four bytes, least significant first unless bigEndian; 0x950412de is written
    // de 12 04 95 in little-endian order.
    auto word = [&](uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            const int shift = bigEndian ? 8 * (3 - i) : 8 * i;
            file.push_back(static_cast<unsigned char>(value >> shift));
        }
    };
    const auto count = static_cast<uint32_t>(entries.size());
    // Seven header words take 28 bytes, and each table entry is a length and an offset, 8 bytes;
    // with kGerman's 5 entries the originals start at 28, the translations at 68 and the strings
    // at 108.
    const uint32_t originals = 28, translations = originals + 8 * count;
    uint32_t text = translations + 8 * count;
    // Magic, revision 0, entry count, both table offsets, then a hash table of size 0 at offset 0.
    word(0x950412de);
    word(0);
    word(count);
    word(originals);
    word(translations);
    word(0);  // no hash table
    word(0);
    std::string strings;
    // All originals' strings are laid out before any translation's, in the same sorted order as
    // the table entries.
    for (int table = 0; table < 2; ++table) {
        for (const auto& entry : entries) {
            const std::string& s = table == 0 ? entry.first : entry.second;
            // The length leaves out the NUL pushed below, so offset plus length always points at a
            // string's terminating NUL.
            word(static_cast<uint32_t>(s.size()));
            word(text + static_cast<uint32_t>(strings.size()));
            strings += s;
            strings.push_back('\0');
        }
    }
    file.insert(file.end(), strings.begin(), strings.end());
    return file;
}

// The header is the translation of the empty original; an empty pluralForms leaves the charset
// line alone, with no Plural-Forms line.
std::pair<std::string, std::string> Header(const std::string& pluralForms) {
    return {"", "Content-Type: text/plain; charset=UTF-8\n" + pluralForms};
}

// Plural entries hold singular and plural joined by a NUL inside one string, so the explicit
// lengths 10 and 14 keep both halves; a context is separated from its English text by byte 0x04.
const Entries kGerman = {
    Header("Plural-Forms: nplurals=2; plural=(n != 1);\n"),
    {"Round", "Runde"},
    {std::string("hour\0hours", 10), std::string("Stunde\0Stunden", 14)},
    {"resource letter\x04W", "H"},
    {"Wood", "Holz"},
};

// Finds the one catalogue given, for the language given, and notes every language asked for.
struct OneCatalogue {
    std::string language;
    std::vector<unsigned char> bytes;
    std::vector<std::string> asked;

    // The lambda captures this, so the OneCatalogue must outlive every call of the finder. A
    // language that doesn't match yields an empty span, and it is still recorded in asked.
    CatalogueFinder Finder() {
        return [this](std::string_view wanted) -> std::span<const unsigned char> {
            asked.emplace_back(wanted);
            if (wanted != language) {
                return {};
            }
            return {bytes.data(), bytes.size()};
        };
    }
};

std::optional<LanguageTexts> ReadAs(const std::string& language,
                                    const std::vector<unsigned char>& bytes) {
    OneCatalogue catalogue{language, bytes, {}};
    return LanguageTexts::Read(language, catalogue.Finder());
}

TEST(LanguageTexts, TranslateByTheEnglishTextInEitherByteOrder) {
    for (bool bigEndian : {false, true}) {
        // The same entries are written in both byte orders, so the reader must detect the order
        // rather than assume one.
        std::optional<LanguageTexts> german = ReadAs("de", CompiledCatalogue(kGerman, bigEndian));
        ASSERT_TRUE(german) << bigEndian;
        EXPECT_EQ(german->Language(), "de");
        EXPECT_EQ(german->Translate(L"Round"), L"Runde");
        EXPECT_EQ(german->Translate(L"Wood"), L"Holz");
        // The same English text in a context of its own is another text.
        EXPECT_EQ(german->Translate(L"W", "resource letter"), L"H");
        EXPECT_EQ(german->Translate(L"W"), L"W");
        EXPECT_EQ(german->Translate(L"Wood", "resource letter"), L"Wood");
        // A text the catalogue does not know stays as it is; the header is no text.
        EXPECT_EQ(german->Translate(L"round"), L"round");
        EXPECT_EQ(german->Translate(L""), L"");
        // Plural forms by the catalogue's rule, looked up by the English singular; without a
        // translation, English's forms.
        EXPECT_EQ(german->TranslatePlural(L"hour", L"hours", 1), L"Stunde");
        // German's rule (n != 1) gives form 1 for 0 as well as for 2.
        EXPECT_EQ(german->TranslatePlural(L"hour", L"hours", 0), L"Stunden");
        EXPECT_EQ(german->TranslatePlural(L"hour", L"hours", 2), L"Stunden");
        // A plural missing from the catalogue falls back to the English pair given, chosen by
        // English's rule.
        EXPECT_EQ(german->TranslatePlural(L"day", L"days", 1), L"day");
        EXPECT_EQ(german->TranslatePlural(L"day", L"days", 2), L"days");
    }
}

TEST(LanguageTexts, EnglishKeepsEveryText) {
    // A default-built LanguageTexts has no language name and uses English's plural rule.
    const LanguageTexts english;
    EXPECT_EQ(english.Language(), "");
    EXPECT_EQ(english.Translate(L"Round"), L"Round");
    EXPECT_EQ(english.TranslatePlural(L"hour", L"hours", 1), L"hour");
    EXPECT_EQ(english.TranslatePlural(L"hour", L"hours", 0), L"hours");
}

TEST(LanguageTexts, ReadTheirTextsAsUtf8) {
    // The string is split before "e" because "\x9Fe" would be read as a single hex escape; the
    // bytes decode as en dash, ö and ß.
    std::optional<LanguageTexts> german = ReadAs("de", CompiledCatalogue({Header(""),
                                                                          {"Score",
                                                                           "Punkte \xE2\x80\x93 "
                                                                           "Gr\xC3\xB6\xC3\x9F"
                                                                           "e"}}));
    ASSERT_TRUE(german);
    EXPECT_EQ(german->Translate(L"Score"), L"Punkte \u2013 Gr\u00f6\u00dfe");
}

// Without a Plural-Forms line, 1 takes the first form and 5 the second, as English would.
TEST(LanguageTexts, WithoutPluralFormsInTheHeaderFollowEnglish) {
    std::optional<LanguageTexts> texts = ReadAs(
        "de", CompiledCatalogue(
                  {Header(""), {std::string("minute\0minutes", 14), std::string("m1\0m2", 5)}}));
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->TranslatePlural(L"minute", L"minutes", 1), L"m1");
    EXPECT_EQ(texts->TranslatePlural(L"minute", L"minutes", 5), L"m2");
}

// ---------------------------------------------------------------------------------------------
// The form for a number, by the catalogue's rule

struct PluralCase {
    const char* name;
    const char* pluralForms;
    uint64_t count;
    const char* form;
};

class PluralForms : public testing::TestWithParam<PluralCase> {};

// The three translated forms are named by their index: form 0 is "one", form 1 "few" and form 2
// "many". The expected ASCII name is widened character by character into a wstring.
TEST_P(PluralForms, FollowTheRuleOfTheCatalogue) {
    const PluralCase& test = GetParam();
    std::optional<LanguageTexts> texts = ReadAs(
        "xx",
        CompiledCatalogue({Header(std::string("Plural-Forms: ") + test.pluralForms + "\n"),
                           {std::string("day\0days", 8), std::string("one\0few\0many", 12)}}));
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->TranslatePlural(L"day", L"days", test.count),
              std::wstring(test.form, test.form + std::char_traits<char>::length(test.form)));
}

constexpr const char* kRussian =
    "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
    "n%100>=20) ? 1 : 2);";

// The last two counts prove that n is not cut to 32 bits: 5'000'000'001 ends in 01, giving form 0.
// Taken modulo 2^32 it would be 705'032'705, form 2. Likewise 4'294'967'302 ends in 02, giving
// form 1, where its 32-bit remainder 6 would give form 2.
INSTANTIATE_TEST_SUITE_P(
    Rules, PluralForms,
    testing::Values(PluralCase{"FrenchZero", "nplurals=2; plural=(n > 1);", 0, "one"},
                    PluralCase{"FrenchTwo", "nplurals=2; plural=(n > 1);", 2, "few"},
                    PluralCase{"RussianOne", kRussian, 1, "one"},
                    PluralCase{"RussianTwentyOne", kRussian, 21, "one"},
                    PluralCase{"RussianEleven", kRussian, 11, "many"},
                    PluralCase{"RussianTwentyTwo", kRussian, 22, "few"},
                    PluralCase{"RussianFive", kRussian, 5, "many"},
                    // Counts beyond what the rule takes keep their last digits.
                    PluralCase{"RussianBeyondInt", kRussian, 5'000'000'001, "one"},
                    PluralCase{"RussianBeyondIntFew", kRussian, 4'294'967'302, "few"}),
    CaseName());

// ---------------------------------------------------------------------------------------------
// Which catalogue is read

struct FallbackCase {
    const char* name;
    const char* locale;
    const char* embedded;  // the one language that has a catalogue
    // The exact sequence of languages the finder must be asked for, in order.
    std::vector<std::string> asked;
    bool found;
};

class Fallbacks : public testing::TestWithParam<FallbackCase> {};

// The catalogue holds kGerman under whichever name the case embeds, so a found catalogue must
// translate "Round".
TEST_P(Fallbacks, AskForTheLocaleThenForLessOfIt) {
    const FallbackCase& test = GetParam();
    OneCatalogue catalogue{test.embedded, CompiledCatalogue(kGerman), {}};
    std::optional<LanguageTexts> texts = LanguageTexts::Read(test.locale, catalogue.Finder());
    EXPECT_EQ(catalogue.asked, test.asked);
    ASSERT_EQ(texts.has_value(), test.found);
    if (test.found) {
        EXPECT_EQ(texts->Language(), test.embedded);
        EXPECT_EQ(texts->Translate(L"Round"), L"Runde");
    }
}

using Asked = std::vector<std::string>;

// For sr_RS@latin the order drops the country first while keeping the variant, then the variant
// while keeping the country, then both. Asking stops at the first hit. When nothing is found, each
// candidate has been asked exactly once.
INSTANTIATE_TEST_SUITE_P(
    Locales, Fallbacks,
    testing::Values(FallbackCase{"Language", "de", "de", Asked{"de"}, true},
                    FallbackCase{"Country", "de_AT", "de", Asked{"de_AT", "de"}, true},
                    FallbackCase{"CountryOfItsOwn", "de_AT", "de_AT", Asked{"de_AT"}, true},
                    FallbackCase{"Variant", "sr_RS@latin", "sr",
                                 Asked{"sr_RS@latin", "sr@latin", "sr_RS", "sr"}, true},
                    FallbackCase{"VariantFirst", "sr_RS@latin", "sr@latin",
                                 Asked{"sr_RS@latin", "sr@latin"}, true},
                    FallbackCase{"NoneFound", "fr_CA", "de", Asked{"fr_CA", "fr"}, false}),
    CaseName());

// ---------------------------------------------------------------------------------------------
// Catalogues that are not whole

// Places in the German catalogue built above: its originals' table starts at 28, its
// translations' table 40 bytes later.
constexpr size_t kOriginals = 28;
// Five entries of 8 bytes each put the translations' table at 68.
constexpr size_t kTranslations = kOriginals + 8 * 5;

struct DamageCase {
    const char* name;
    std::function<void(std::vector<unsigned char>&)> damage;
};

class DamagedCatalogues : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedCatalogues, AreRefusedAndLeaveEnglish) {
    std::vector<unsigned char> bytes = CompiledCatalogue(kGerman);
    // The undamaged bytes must be read first, so that a refusal afterwards can only come from the
    // damage.
    ASSERT_TRUE(ReadAs("de", bytes));
    GetParam().damage(bytes);
    EXPECT_FALSE(ReadAs("de", bytes));
}

// Writes little-endian, matching CompiledCatalogue's default byte order, which is the only one the
// damage cases use.
void PutWord(std::vector<unsigned char>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

// Reads little-endian. It is used to follow an entry's length and offset to the byte just past the
// string.
uint32_t WordAt(const std::vector<unsigned char>& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= uint32_t{bytes[at + i]} << (8 * i);
    }
    return value;
}

// The catalogue built again with another header or translations.
std::function<void(std::vector<unsigned char>&)> Rebuilt(Entries entries) {
    return [entries](std::vector<unsigned char>& bytes) { bytes = CompiledCatalogue(entries); };
}

// bytes[6] is the high half of the revision word, so the major revision becomes 2. bytes[11] is
// the top byte of the count. Offset 16 holds the translations' table offset. kOriginals + 12 is
// the second original's offset. kTranslations + 8 is the second translation's length, and
// 0xfffffff0 added to its offset wraps past 2^32.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedCatalogues,
    testing::Values(
        DamageCase{"Empty", [](auto& bytes) { bytes.clear(); }},
        DamageCase{"BadMagic", [](auto& bytes) { bytes[0] ^= 1; }},
        DamageCase{"NewerMajorRevision", [](auto& bytes) { bytes[6] = 2; }},
        DamageCase{"EntriesBeyondTheEnd",
                   [](auto& bytes) { bytes[11] = 0x7f; }},  // two billion entries
        DamageCase{"TableBeyondTheEnd", [](auto& bytes) { PutWord(bytes, 16, 0x7fffffff); }},
        DamageCase{"StringBeyondTheEnd",
                   [](auto& bytes) { PutWord(bytes, kOriginals + 8 + 4, 0x7fffffff); }},
        // An offset and a length that add up beyond 32 bits come round to a place in the file.
        DamageCase{"LengthThatWrapsAround",
                   [](auto& bytes) { PutWord(bytes, kTranslations + 8, 0xfffffff0); }},
        // An English text runs on into the next string when its NUL is lost.
        DamageCase{"EnglishTextWithoutItsEnd",
                   [](auto& bytes) {
                       // Entry 4 in sorted order is the context entry "resource letter\x04W", the
                       // last original. Its offset plus length is its NUL, which 'x' replaces, so
                       // the text runs on into the header translation.
                       const size_t last = kOriginals + 8 * 4;
                       bytes[WordAt(bytes, last + 4) + WordAt(bytes, last)] = 'x';
                   }},
        DamageCase{"NoHeader", Rebuilt({{"Round", "Runde"}})},
        DamageCase{"NoCharacterSet", Rebuilt({{"", "Language: de\n"}, {"Round", "Runde"}})},
        DamageCase{"UnknownCharacterSet",
                   Rebuilt({{"", "Content-Type: text/plain; charset=X-NO-SUCH-SET\n"},
                            {"Round", "Runde"}})},
        DamageCase{"BrokenUtf8", Rebuilt({Header(""), {"Round", "Gr\xC3"}})},
        DamageCase{"BrokenUtf8InTheEnglish", Rebuilt({Header(""), {"Gr\xC3", "Runde"}})},
        // Nested deeper than any language's rule, deep enough to exhaust the stack of a reader
        // without limits.
        DamageCase{"PluralRuleBeyondAnyLanguage",
                   Rebuilt({Header("Plural-Forms: nplurals=2; plural=" + std::string(100000, '(') +
                                   "n" + std::string(100000, ')') + ";\n"),
                            {"Round", "Runde"}})}),
    CaseName());

TEST(DamagedCatalogues, NoPieceOfAWholeOneIsRead) {
    // Every strict prefix, from the empty one up to one byte short of whole, must be refused.
    const std::vector<unsigned char> whole = CompiledCatalogue(kGerman);
    for (size_t size = 0; size < whole.size(); ++size) {
        EXPECT_FALSE(ReadAs("de", std::vector<unsigned char>(whole.begin(), whole.begin() + size)))
            << size;
    }
}

}  // namespace
