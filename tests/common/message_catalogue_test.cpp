#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/MessageCatalogue.h"

namespace {

// A compiled catalogue as msgfmt lays it out: the header words, the table of originals, the table
// of translations, then the strings, each ended by NUL. Entries are (original, translation);
// originals sorted, as msgfmt sorts them.
std::vector<unsigned char> CompiledCatalogue(
    std::vector<std::pair<std::string, std::string>> entries, bool bigEndian = false) {
    std::sort(entries.begin(), entries.end());
    std::vector<unsigned char> file;
    auto word = [&](uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            const int shift = bigEndian ? 8 * (3 - i) : 8 * i;
            file.push_back(static_cast<unsigned char>(value >> shift));
        }
    };
    const auto count = static_cast<uint32_t>(entries.size());
    const uint32_t originals = 28, translations = originals + 8 * count;
    uint32_t text = translations + 8 * count;
    word(0x950412de);
    word(0);
    word(count);
    word(originals);
    word(translations);
    word(0);  // no hash table
    word(0);
    std::string strings;
    for (int table = 0; table < 2; ++table) {
        for (const auto& entry : entries) {
            const std::string& s = table == 0 ? entry.first : entry.second;
            word(static_cast<uint32_t>(s.size()));
            word(text + static_cast<uint32_t>(strings.size()));
            strings += s;
            strings.push_back('\0');
        }
    }
    file.insert(file.end(), strings.begin(), strings.end());
    return file;
}

const std::vector<std::pair<std::string, std::string>> kGerman = {
    {"", "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=(n != 1);\n"},
    {"Round", "Runde"},
    {std::string("hour\0hours", 10), std::string("Stunde\0Stunden", 14)},
    {"resource letter\x04W", "H"},
    {"Wood", "Holz"},
};

std::optional<MessageCatalogue> Read(const std::vector<unsigned char>& bytes) {
    return MessageCatalogue::Read(bytes.data(), bytes.size());
}

TEST(MessageCatalogue, FindsTranslationsByTheirEnglishTextInEitherByteOrder) {
    for (bool bigEndian : {false, true}) {
        std::optional<MessageCatalogue> catalogue = Read(CompiledCatalogue(kGerman, bigEndian));
        ASSERT_TRUE(catalogue) << bigEndian;
        ASSERT_TRUE(catalogue->Find(L"Round"));
        EXPECT_EQ(*catalogue->Find(L"Round"), L"Runde");
        EXPECT_EQ(*catalogue->Find(L"Wood"), L"Holz");
        // The same English text in a context of its own is another text.
        EXPECT_EQ(*catalogue->Find(L"W", "resource letter"), L"H");
        EXPECT_FALSE(catalogue->Find(L"W"));
        EXPECT_FALSE(catalogue->Find(L"Wood", "resource letter"));
        EXPECT_FALSE(catalogue->Find(L"round"));
        EXPECT_FALSE(catalogue->Find(L""));  // the header is no text
        // Plural forms by the catalogue's rule, looked up by the English singular.
        EXPECT_EQ(*catalogue->FindPlural(L"hour", 1), L"Stunde");
        EXPECT_EQ(*catalogue->FindPlural(L"hour", 0), L"Stunden");
        EXPECT_EQ(*catalogue->FindPlural(L"hour", 2), L"Stunden");
        EXPECT_FALSE(catalogue->FindPlural(L"hours", 2));
    }
}

TEST(MessageCatalogue, ReadsItsTextsAsUtf8) {
    std::optional<MessageCatalogue> catalogue =
        Read(CompiledCatalogue({{"Score",
                                 "Punkte \xE2\x80\x93 Gr\xC3\xB6\xC3\x9F"
                                 "e"}}));
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(*catalogue->Find(L"Score"), L"Punkte \u2013 Gr\u00f6\u00dfe");
}

TEST(MessageCatalogue, WithoutPluralFormsInItsHeaderFollowsEnglish) {
    std::optional<MessageCatalogue> catalogue =
        Read(CompiledCatalogue({{std::string("minute\0minutes", 14), std::string("m1\0m2", 5)}}));
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(*catalogue->FindPlural(L"minute", 1), L"m1");
    EXPECT_EQ(*catalogue->FindPlural(L"minute", 5), L"m2");
}

TEST(MessageCatalogue, RefusesBytesThatAreNoWholeCatalogue) {
    const std::vector<unsigned char> whole = CompiledCatalogue(kGerman);
    EXPECT_TRUE(Read(whole));
    EXPECT_FALSE(MessageCatalogue::Read(nullptr, 0));
    // Every shorter piece leaves a table or a string outside the bytes.
    for (size_t size = 0; size < whole.size(); size += 7) {
        EXPECT_FALSE(MessageCatalogue::Read(whole.data(), size)) << size;
    }
    std::vector<unsigned char> badMagic = whole;
    badMagic[0] ^= 1;
    EXPECT_FALSE(Read(badMagic));
    std::vector<unsigned char> newerRevision = whole;
    newerRevision[6] = 2;  // major revision 2
    EXPECT_FALSE(Read(newerRevision));
    std::vector<unsigned char> stringBeyondTheEnd = whole;
    stringBeyondTheEnd[28 + 8 + 4 + 1] = 0x7f;  // the offset of the second original
    EXPECT_FALSE(Read(stringBeyondTheEnd));
    std::vector<unsigned char> manyEntries = whole;
    manyEntries[11] = 0x7f;  // about two billion entries in a file of a few hundred bytes
    EXPECT_FALSE(Read(manyEntries));
}

}  // namespace
