/*
 * Checks how bunny names are cut to fit the header. ShortenedToWidth is given a measure of five
 * pixels per character, so each row's expected text can be counted by hand, and every result must
 * also measure no wider than its limit. A second test walks every header place under default
 * settings and checks the bounds of its name area.
 */
#include <gtest/gtest.h>

#include "render/HeaderNames.h"
#include "support/NamedCases.h"

namespace {

// Every character five pixels wide, the ellipsis too: widths easy to count by hand.
float FiveEach(std::wstring_view text) {
    return 5.0f * static_cast<float>(text.size());
}

struct ShortenCase {
    const char* name;
    std::wstring full;
    float width;
    std::wstring shown;
};

class ShortenedNames : public testing::TestWithParam<ShortenCase> {};

TEST_P(ShortenedNames, FitTheirPlaceWithAnEllipsis) {
    const ShortenCase& c = GetParam();
    const std::wstring shown = ShortenedToWidth(c.full, c.width, FiveEach);
    EXPECT_EQ(shown, c.shown);
    EXPECT_LE(FiveEach(shown), c.width);
}

// Annabel at 30 pixels: its seven characters take 35, so five letters plus the ellipsis (25 + 5 =
// 30) is the most that fits. At 9 pixels only the 5-pixel ellipsis fits, and at 4 nothing does.
INSTANTIATE_TEST_SUITE_P(
    Table, ShortenedNames,
    testing::Values(ShortenCase{"fits_whole", L"Anna", 20.0f, L"Anna"},
                    ShortenCase{"one_too_many", L"Annabel", 30.0f, L"Annab\u2026"},
                    ShortenCase{"long", L"Maximilian-Alexander", 50.0f, L"Maximilia\u2026"},
                    ShortenCase{"blank_before_the_cut_dropped", L"Ann Marie", 25.0f, L"Ann\u2026"},
                    ShortenCase{"only_the_ellipsis", L"Anna", 9.0f, L"\u2026"},
                    ShortenCase{"no_room_at_all", L"Anna", 4.0f, L""}),
    CaseName());

// The name's place stays on its panel, right of the bunny's picture and left of the key tag.
TEST(HeaderNameArea, StaysOnItsPanelClearOfThePictureAndTheTag) {
    const Settings settings;
    for (const HeaderPlace& place : HeaderPlaces(settings)) {
        const sf::FloatRect area = HeaderNameArea(place, settings);
        EXPECT_GE(area.left, place.panelX + 60.0f);
        EXPECT_LE(area.left + area.width, place.panelX + place.panelWidth - 20.0f);
        EXPECT_GT(area.width, 70.0f);
        EXPECT_GE(area.top, static_cast<float>(settings.BunnyInfoY));
        EXPECT_LE(area.top + area.height, static_cast<float>(settings.BunnyFiefTextY + 8));
    }
}

}  // namespace
