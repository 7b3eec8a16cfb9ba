/*
 * Checks the English string table behind LoadText, number formatting with IntToText, conversion
 * between UTF-8 and wide strings, the IsUtf8 check, and lookup of embedded resources by kind and
 * id. Lookups that find nothing give an empty text or a zero size rather than failing.
 */
#include <gtest/gtest.h>

#include "common/ResourceData.h"
#include "common/TextEncoding.h"
#include "common/Texts.h"

namespace {

struct TextCase {
    int id;
    const wchar_t* text;
};

void PrintTo(const TextCase& value, std::ostream* out) {
    *out << value.id;
}

class StringTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(StringTable, HoldsTheTextOfEachId) {
    EXPECT_EQ(LoadText(TextId{GetParam().id}), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StringTable,
    ::testing::Values(TextCase{110, L"Quendrel Companion App"},
                      TextCase{111, L"Are you sure you want to end the game?"},
                      TextCase{158, L"Are you sure you want to remove this camp?"},
                      TextCase{166, L"The winner is... %s! Congratulations!"},
                      TextCase{169, L"Nobody scored any points."}, TextCase{136, L"Score"},
                      TextCase{154, L"Opportunist"},
                      TextCase{227,
                               L"4 points for each Fief you control with a least 3 Territories"},
                      TextCase{237,
                               L"5 points for each other Parchment you have that doesn't earn you "
                               L"points"},
                      // Ids that hold no text give the empty text.
                      TextCase{159, L""}, TextCase{0, L""}, TextCase{-1, L""}, TextCase{238, L""}));

TEST(StringTable, HoldsEveryIdOfItsRanges) {
    for (int id = 103; id <= 237; ++id) {
        // Text exists for ids 103 to 169 except 159, and for 200 to 237. For example, ids 159 and
        // 170 both give the empty text.
        bool expected = (id <= 169 && id != 159) || id >= 200;
        EXPECT_EQ(!LoadText(TextId{id}).empty(), expected) << id;
    }
}

TEST(IntToText, WritesSignedDecimals) {
    EXPECT_EQ(IntToText(-101), L"-101");
    EXPECT_EQ(IntToText(0), L"0");
    // The most negative value checks that its full magnitude, 2147483648, is written after the
    // sign.
    EXPECT_EQ(IntToText(INT32_MIN), L"-2147483648");
}

TEST(TextEncoding, RoundTripsAndReplacesBrokenBytes) {
    std::wstring wide = L"a\u00e9\u20ac\U0001F430";
    EXPECT_EQ(Utf8ToWide(WideToUtf8(wide)), wide);
    EXPECT_EQ(WideToUtf8(wide), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\xB0");
    EXPECT_EQ(Utf8ToWide("a\xC3"), L"a\uFFFD");
    // Each byte of a rejected sequence becomes its own replacement character, so two bytes give
    // two and three give three.
    EXPECT_EQ(Utf8ToWide("\xC0\xAF"), L"\uFFFD\uFFFD");            // an overlong slash
    EXPECT_EQ(Utf8ToWide("\xED\xA0\x80"), L"\uFFFD\uFFFD\uFFFD");  // a surrogate
}

// A lead byte whose sequence breaks off does not take the whole character after it along.
TEST(TextEncoding, KeepsWhatFollowsABrokenSequence) {
    EXPECT_EQ(Utf8ToWide("\xE2\x82"
                         "A"),
              L"\uFFFD\uFFFDA");
    // F0 starts a four-byte sequence that breaks off at C3. The C3 A9 pair is then decoded on its
    // own rather than swallowed.
    EXPECT_EQ(Utf8ToWide("\xF0\x9F\xC3\xA9"), L"\uFFFD\uFFFD\u00e9");
    // Code points that UTF-8 cannot carry: a lone surrogate and one beyond Unicode.
    EXPECT_EQ(WideToUtf8(
                  std::wstring{L'a', static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000)}),
              "a\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(TextEncoding, TellsUtf8FromBrokenBytes) {
    EXPECT_TRUE(IsUtf8(""));
    EXPECT_TRUE(IsUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\xB0"));
    // An embedded NUL counts as valid UTF-8 here. The string_view length keeps it from ending the
    // text.
    EXPECT_TRUE(IsUtf8(std::string_view("a\0b", 3)));
    for (const char* broken :
         {"a\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xFF", "\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(IsUtf8(broken)) << broken;
    }
}

TEST(Resources, FontIsEmbeddedAndUnknownIdsAreEmpty) {
    ResourceBytes font = FindResourceBytes(ResourceKind::Font, ResourceId::kFont);
    ASSERT_GT(font.size, 1000u);
    EXPECT_EQ(font.data[0], 0x00);  // a TrueType file starts with version 1.0: 00 01 00 00
    EXPECT_EQ(font.data[1], 0x01);
    EXPECT_EQ(FindResourceBytes(ResourceKind::Png, ResourceId{999}).size, 0u);
    // A known id asked for under the wrong kind finds nothing, so a lookup depends on both the
    // kind and the id.
    EXPECT_EQ(FindResourceBytes(ResourceKind::Font, ResourceId::kBoardPicture).size, 0u);
}

}  // namespace
