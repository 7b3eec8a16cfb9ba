/*
 * Exercises the city, farm, trading post, camp and about dialogs by filling their public count
 * fields, opening them through ScriptedDialog and acting as the user would. CheckOpened is the
 * shared path for the parameterised cases. It compares each radio button's enabled and checked
 * state and OK's state with an Opened record, then closes with Enter, or with Escape when OK is
 * greyed. A building dialog's choice comes back through GetResult as a BuildingType, while the
 * close code comes from the ScriptedDialog.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "dialogs/AboutDlg.h"
#include "dialogs/AddCampDlg.h"
#include "dialogs/AddCityDlg.h"
#include "dialogs/AddFarmDlg.h"
#include "dialogs/AddTrPostDlg.h"
#include "support/NamedCases.h"
#include "support/ScriptedDialog.h"

namespace {

// What the user finds when a building dialog opens, and what OK gives.
struct Opened {
    // Indexed in step with the button ids passed to CheckOpened, so it needs at least as many
    // entries.
    std::vector<bool> enabled;  // the radio buttons, in group order
    // Because the loop index starts at 0, -1 matches no button and expects every one unchecked.
    int checked;                // index of the checked button, -1 for none
    bool okEnabled;
    // Read only when okEnabled is true; the cases with OK greyed give None.
    BuildingType result;  // after OK, when it can be pressed
};

// Opens the dialog, compares what it shows with `expected` and presses OK.
template <typename Dialog>
void CheckOpened(Dialog& dialog, const std::vector<int>& buttons, const Opened& expected) {
    // The wrapper must be opened before any control is queried.
    ScriptedDialog controls(dialog);
    controls.Open();
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(controls.IsEnabled(buttons[i]), expected.enabled[i]) << "button " << i;
        EXPECT_EQ(controls.IsChecked(buttons[i]), static_cast<int>(i) == expected.checked)
            << "button " << i;
    }
    EXPECT_EQ(controls.IsEnabled(kIdOk), expected.okEnabled);
    // With OK greyed, Enter must not close the dialog, which PressEnter reports by returning
    // false. Escape then has to end it with Cancel.
    if (!expected.okEnabled) {
        EXPECT_FALSE(controls.PressEnter());
        controls.PressEscape();
        EXPECT_EQ(controls.Result(), kIdCancel);
        return;
    }
    // ASSERT, because the checks after it only mean something once OK has ended the dialog.
    ASSERT_TRUE(controls.PressEnter());
    EXPECT_EQ(controls.Result(), kIdOk);
    EXPECT_EQ(dialog.GetResult(), expected.result);
}

struct CityCase {
    const char* name;
    std::array<int, 3> built;
    Opened opened;
};

class CityDialog : public testing::TestWithParam<CityCase> {};

TEST_P(CityDialog, GreysOutFullLevelsAndPresetsTheFirstFreeOne) {
    CAddCityDlg dialog;
    // The counts are set before CheckOpened opens the dialog, which greys out the levels from
    // these counts while opening.
    dialog.builtLevel1 = GetParam().built[0];
    dialog.builtLevel2 = GetParam().built[1];
    dialog.builtLevel3 = GetParam().built[2];
    CheckOpened(dialog, {1001, 1002, 1003}, GetParam().opened);
}

// By these cases a level greys out at 9 for levels one and two and at 3 for level three. The
// preset moves to the first free level, and it stays on level three with OK greyed once all three
// are full.
INSTANTIATE_TEST_SUITE_P(
    Counts, CityDialog,
    testing::Values(
        CityCase{
            "NothingBuilt", {0, 0, 0}, {{true, true, true}, 0, true, BuildingType::CityLevel1}},
        CityCase{"EightOfEachLevelOneAndTwo",
                 {8, 8, 2},
                 {{true, true, true}, 0, true, BuildingType::CityLevel1}},
        CityCase{
            "LevelOneFull", {9, 0, 0}, {{false, true, true}, 1, true, BuildingType::CityLevel2}},
        CityCase{"LevelsOneAndTwoFull",
                 {9, 9, 2},
                 {{false, false, true}, 2, true, BuildingType::CityLevel3}},
        CityCase{"AllFull", {9, 9, 3}, {{false, false, false}, 2, false, BuildingType::None}},
        CityCase{"LevelOneFreeKeepsItsPreset",
                 {0, 9, 3},
                 {{true, false, false}, 0, true, BuildingType::CityLevel1}}),
    CaseName());

struct FarmCase {
    const char* name;
    std::array<int, 6> farms;  // Wood, Fish, Carrot, Pearl, Mushroom, Spice
    int quarries;
    Opened opened;
};

class FarmDialog : public testing::TestWithParam<FarmCase> {};

TEST_P(FarmDialog, GreysOutBuiltFarmsAndPresetsTheFirstFreeOne) {
    const FarmCase& farm = GetParam();
    CAddFarmDlg dialog;
    // Any farm count of 1 greys out that farm's button. The quarry button greys out only at 4, as
    // in QuarriesFullFarmsFree.
    dialog.woodFarms = farm.farms[0];
    dialog.fishFarms = farm.farms[1];
    dialog.carrotFarms = farm.farms[2];
    dialog.pearlFarms = farm.farms[3];
    dialog.mushroomFarms = farm.farms[4];
    dialog.spiceFarms = farm.farms[5];
    dialog.quarries = farm.quarries;
    // The group counts in template order, which puts Pearl (1011) before Mushroom (1009).
    CheckOpened(dialog, {1006, 1007, 1008, 1011, 1009, 1010, 1012}, farm.opened);
}

// One farm of every kind, so that only the quarry button can stay free.
constexpr std::array<int, 6> kAllFarms = {1, 1, 1, 1, 1, 1};

INSTANTIATE_TEST_SUITE_P(
    Counts, FarmDialog,
    testing::Values(
        FarmCase{"NothingBuilt",
                 {0, 0, 0, 0, 0, 0},
                 0,
                 {{true, true, true, true, true, true, true}, 0, true, BuildingType::WoodFarm}},
        FarmCase{"WoodAndFishBuilt",
                 {1, 1, 0, 0, 0, 0},
                 0,
                 {{false, false, true, true, true, true, true}, 2, true, BuildingType::CarrotFarm}},
        FarmCase{
            "OnlyMushroomLeft",
            {1, 1, 1, 1, 0, 1},
            0,
            {{false, false, false, false, true, false, true}, 4, true, BuildingType::MushroomFarm}},
        FarmCase{
            "AllFarmsAndTwoQuarries",
            kAllFarms,
            2,
            {{false, false, false, false, false, false, true}, 6, true, BuildingType::Quarry3}},
        FarmCase{
            "AllFarmsAndThreeQuarries",
            kAllFarms,
            3,
            {{false, false, false, false, false, false, true}, 6, true, BuildingType::Quarry4}},
        FarmCase{"EverythingBuilt",
                 kAllFarms,
                 4,
                 {{false, false, false, false, false, false, false}, 6, false, BuildingType::None}},
        FarmCase{"QuarriesFullFarmsFree",
                 {0, 0, 0, 0, 0, 0},
                 4,
                 {{true, true, true, true, true, true, false}, 0, true, BuildingType::WoodFarm}}),
    CaseName());

// The quarry's code follows the number already built: 0 gives Quarry1 and 3 gives Quarry4. With 4
// built the button is greyed, so the test expects the click to change nothing and the Wood preset
// to stand.
TEST(FarmDialog, GivesEachQuarryTheNextCodeByTheCountOnTheBoard) {
    const std::array<BuildingType, 5> codes = {BuildingType::Quarry1, BuildingType::Quarry2,
                                               BuildingType::Quarry3, BuildingType::Quarry4,
                                               BuildingType::WoodFarm};
    for (int quarries = 0; quarries < 5; ++quarries) {
        CAddFarmDlg dialog;
        dialog.quarries = quarries;
        ScriptedDialog controls(dialog);
        controls.Open();
        controls.Click(1012);
        controls.Click(kIdOk);
        EXPECT_EQ(dialog.GetResult(), codes[quarries]) << quarries << " quarries";
    }
}

// A new post opens with the first button checked and focused. Clicking the second gives the Fish
// post.
TEST(TradingPostDialog, AddsWithTheTemplatesCaptionAndWoodPreset) {
    CAddTrPostDlg dialog;
    ScriptedDialog controls(dialog);
    controls.Open();
    EXPECT_EQ(controls.Caption(), L"Add trading post");
    EXPECT_TRUE(controls.IsChecked(1001));
    EXPECT_EQ(controls.Focus(), 1001);
    controls.Click(1002);
    controls.PressEnter();
    EXPECT_EQ(dialog.GetResult(), BuildingType::TradingPostFish);
}

// When changing a post, selection 1 checks the second button (1002) under the other caption, so
// selection is an index into the group.
TEST(TradingPostDialog, ChangesAPostUnderItsOwnCaptionWithItsTypeChecked) {
    CAddTrPostDlg dialog;
    dialog.adding = false;
    dialog.selection = 1;
    ScriptedDialog controls(dialog);
    controls.Open();
    EXPECT_EQ(controls.Caption(), L"Change trading post type");
    EXPECT_TRUE(controls.IsChecked(1002));
    controls.Click(1003);
    controls.PressEnter();
    EXPECT_EQ(dialog.GetResult(), BuildingType::TradingPostCarrot);
}

struct CampCase {
    const char* name;
    int round;
    std::array<int, 4> fiefCounts;  // Black, Red, Yellow, Pink
    Opened opened;
};

class CampDialog : public testing::TestWithParam<CampCase> {};

// Round and fief counts decide which bunnies are offered and must be set before opening.
TEST_P(CampDialog, OffersTheBunniesWithFiefsFromRoundTwo) {
    CAddCampDlg dialog;
    dialog.round = GetParam().round;
    dialog.fiefCounts = GetParam().fiefCounts;
    CheckOpened(dialog, {1001, 1002, 1003, 1004}, GetParam().opened);
}

// In round one every bunny is offered. From round two on, a bunny with no fiefs is greyed and the
// preset moves to the next one offered. With nobody offered, Pink stays checked and OK stays
// enabled, so CampPink can still be chosen.
INSTANTIATE_TEST_SUITE_P(
    Counts, CampDialog,
    testing::Values(CampCase{"RoundOneWithoutFiefs",
                             1,
                             {0, 0, 0, 0},
                             {{true, true, true, true}, 0, true, BuildingType::CampBlack}},
                    CampCase{"BlackAndRedWithoutFiefs",
                             2,
                             {0, 0, 3, 1},
                             {{false, false, true, true}, 2, true, BuildingType::CampYellow}},
                    CampCase{"OnlyRedWithoutFiefs",
                             4,
                             {1, 0, 3, 1},
                             {{true, false, true, true}, 0, true, BuildingType::CampBlack}},
                    CampCase{"NobodyWithFiefs",
                             2,
                             {0, 0, 0, 0},
                             {{false, false, false, false}, 3, true, BuildingType::CampPink}}),
    CaseName());

TEST(CampDialog, GivesTheCampOfTheChosenBunny) {
    const std::array<BuildingType, 4> camps = {BuildingType::CampBlack, BuildingType::CampRed,
                                               BuildingType::CampYellow, BuildingType::CampPink};
    // Round one greys nobody, so each of the four buttons can be clicked in turn.
    for (int slot = 0; slot < 4; ++slot) {
        CAddCampDlg dialog;
        dialog.round = 1;
        ScriptedDialog controls(dialog);
        controls.Open();
        controls.Click(1001 + slot);
        controls.Click(kIdOk);
        EXPECT_EQ(dialog.GetResult(), camps[slot]) << slot;
    }
}

// The click is never saved, because selection is written only on OK and Escape leaves the preset
// 0.
TEST(BuildingDialogs, CancelKeepsThePreset) {
    CAddCityDlg dialog;
    ScriptedDialog controls(dialog);
    controls.Open();
    controls.Click(1003);
    controls.PressEscape();
    EXPECT_EQ(controls.Result(), kIdCancel);
    EXPECT_EQ(dialog.selection, 0);
}

// Two separate dialogs check the two ways of closing, since a dialog that has ended cannot be
// closed again.
TEST(AboutDialog, NamesTheUndoKeysAndClosesWithOkOrEscape) {
    CAboutDlg ok;
    ScriptedDialog okControls(ok);
    okControls.Open();
    EXPECT_EQ(okControls.Caption(), L"About VedidaraRivazirorAdi");
    EXPECT_EQ(okControls.GetText(1030), L"Ctrl+Z takes back the last move, Ctrl+Y makes it again.");
    okControls.PressEnter();
    EXPECT_EQ(okControls.Result(), kIdOk);

    CAboutDlg escaped;
    ScriptedDialog escapedControls(escaped);
    escapedControls.Open();
    escapedControls.PressEscape();
    EXPECT_EQ(escapedControls.Result(), kIdCancel);
}

}  // namespace
