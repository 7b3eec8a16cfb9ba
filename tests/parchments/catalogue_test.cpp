/*
 * Checks the parchment catalogue's lookups: the name and description of each id, with "<Unknown>"
 * for negative ids or ids past the end; that every id in range has its own name; which ids count
 * as treasures; and the order cards are listed in, with and without the promotional cards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/TextEncoding.h"
#include "parchments/ParchmentCatalogue.h"

namespace {

TEST(ParchmentCatalogue, NamesAndDescriptionsComeFromTheirStrings) {
    struct Case {
        ParchmentId id;
        const wchar_t* name;
        const wchar_t* description;
    };
    const Case cases[] = {
        {0, L"Royal Carrot", L"6 points"},
        {7, L"Right Glove", L"1 point, or 4 points if you also have the Left Glove"},
        {16, L"Carrot King", L"15 points if you produce at least 5 carrots"},
        {17, L"Merchant", L"3 points for each luxury resource that you produce"},
        {27, L"Carrotistador", L"4 points for each Fief you control with a least 3 Territories"},
        {34, L"Opportunist", L"10 points if you are in second place after final scoring"},
        {37, L"Collector",
         L"5 points for each other Parchment you have that doesn't earn you points"},
        {38, L"<Unknown>", L"<Unknown>"},
        {-1, L"<Unknown>", L"<Unknown>"},
        {INT32_MIN, L"<Unknown>", L"<Unknown>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParchmentName(c.id), c.name) << c.id;
        EXPECT_EQ(ParchmentDescription(c.id), c.description) << c.id;
    }
}

// A repeated name would leave the set smaller than kParchmentCount, so the size check at the end
// catches duplicates that the per-id checks cannot.
TEST(ParchmentCatalogue, EveryParchmentHasItsOwnNameAndNeverTheScoreTitle) {
    std::set<std::wstring> names;
    for (ParchmentId id = 0; id < kParchmentCount; ++id) {
        const std::wstring name = ParchmentName(id);
        EXPECT_FALSE(name.empty()) << id;
        EXPECT_NE(name, L"Score") << id;
        EXPECT_FALSE(ParchmentDescription(id).empty()) << id;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(kParchmentCount));
}

TEST(ParchmentCatalogue, TreasuresAreTheRoyalCardsAndTheGloves) {
    // The loop starts two below zero and runs one past the last id, so both edges of the treasure
    // range 0 to 7 and ids outside the catalogue are all checked.
    for (ParchmentId id = -2; id <= kParchmentCount; ++id) {
        EXPECT_EQ(IsTreasure(id), id >= 0 && id <= 7) << id;
    }
}

TEST(ParchmentCatalogue, ListOrderKeepsEachResourcesCardsTogether) {
    // The base list holds the 35 ids 0 to 34; 14 and 15 sit out of numeric order, after 9 and
    // after 11, so each resource's cards stay together.
    const std::vector<ParchmentId> base = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  14, 10,
                                           11, 15, 12, 13, 16, 17, 18, 19, 20, 21, 22, 23,
                                           24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};
    EXPECT_EQ(ParchmentListOrder(false), base);

    std::vector<ParchmentId> promotional = base;
    // The promotional list is the base list with 36, 35 and 37 appended in that order.
    promotional.insert(promotional.end(), {36, 35, 37});
    EXPECT_EQ(ParchmentListOrder(true), promotional);
}

}  // namespace
