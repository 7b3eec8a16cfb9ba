#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "board/CellNames.h"
#include "dialogs/DialogTemplate.h"
#include "game/GameTable.h"
#include "support/NamedCases.h"

using enum ButtonId;

namespace {

constexpr int kCoordinatesEdit = 1000;
constexpr int kBlackChoice = 1001;
constexpr int kRedChoice = 1002;
constexpr int kYellowChoice = 1003;

CellIndex Cell(const wchar_t* name) {
    return CellFromName(name);
}

// The About area, a territory and a button can share a point under another layout; a click there
// acts on all three, in that order.
TEST(MainGameModeInput, ClickGoesThroughAboutAreaThenTerritoryThenButton) {
    Settings settings;
    settings.PhaseTextX = 45;
    settings.RoundArrowY = 100;
    settings.AllBtnX = 45;
    settings.BtnEndPhaseY = 100;
    GameTable table(settings);
    table.ui.OnDialog([&table](ScriptedDialog& dialog) {
        EXPECT_EQ(table.board[0].owner, Bunny::None);
        dialog.Click(kIdOk);
    });
    table.ui.Answer(MessageAnswer::Yes);
    table.Click(50, 105);
    EXPECT_EQ(table.ui.Dialogs(), std::vector<std::wstring>{L"About VedidaraRivazirorAdi"});
    // The territory was taken in Exploration, before the End phase button ended it.
    EXPECT_EQ(table.board[0].owner, Bunny::Red);
    EXPECT_EQ(table.State().phase, GamePhase::Construction);
}

// The board lies where the settings given to Init put it: a click finds its territory there, and
// nothing where the board lies by default.
TEST(MainGameModeInput, ClicksFindTerritoriesByTheLayoutOfTheSettings) {
    Settings settings;
    settings.FieldXOffset = 60;
    settings.FieldYOffset = 110;
    settings.CellWidth = 50;
    settings.CellHeight = 45;
    settings.FieldRight = 60 + 500;
    settings.FieldBottom = 110 + 450;
    GameTable table(settings);
    table.Click(45 + 70 * 9 + 35, 100 + 67 * 9 + 30);  // J10 by default, off this board
    table.ClickCell(Cell(L"J10"));
    table.Click(60 + 50 * 2 + 10, 110 + 45 * 3 + 10);  // D3 here, C2 by default
    EXPECT_EQ(table.board[Cell(L"J10")].owner, Bunny::Red);
    EXPECT_EQ(table.board[Cell(L"D3")].owner, Bunny::Red);
    EXPECT_EQ(table.board[Cell(L"C2")].owner, Bunny::None);
    EXPECT_EQ(table.State().FiefCount(Bunny::Red), 2);
}

TEST(MainGameModeInput, OnlyLeftClicksAndRowLettersAct) {
    GameTable table;
    table.Click(80, 130, sf::Mouse::Right);
    table.Click(80, 130, sf::Mouse::Middle);
    table.Press(sf::Keyboard::Escape);
    for (wchar_t ignored : {L'k', L'K', L'5', L' ', L'@'}) {
        table.Type(ignored);
    }
    EXPECT_EQ(table.board[0].owner, Bunny::None);
    EXPECT_TRUE(table.ui.Dialogs().empty());

    // An upper-case letter opens the coordinates dialog too, preset with the letter as typed and
    // the active bunny; Cancel changes nothing.
    table.ui.OnDialog([](ScriptedDialog& dialog) {
        EXPECT_EQ(dialog.GetText(kCoordinatesEdit), L"B");
        EXPECT_TRUE(dialog.IsChecked(kRedChoice));
        dialog.Type(kCoordinatesEdit, L"1");
        dialog.PressEscape();
    });
    table.Type(L'B');
    EXPECT_EQ(table.board[Cell(L"B1")].owner, Bunny::None);
    table.ClickCell(0);
    EXPECT_EQ(table.board[0].owner, Bunny::Red);
}

struct ExitCase {
    const char* name;
    MessageAnswer answer;
    GameModeId result;
};

class ExitButton : public testing::TestWithParam<ExitCase> {};

TEST_P(ExitButton, AsksBeforeEndingTheProgram) {
    GameTable table;
    table.ui.Answer(GetParam().answer);
    EXPECT_EQ(table.ClickButton(BtnExit), GetParam().result);
    ASSERT_EQ(table.ui.Messages().size(), 1u);
    EXPECT_EQ(table.ui.Messages()[0].text, L"Are you sure you want to end the game?");
    EXPECT_EQ(table.ui.Messages()[0].caption, L"Quendrel Companion App");
    EXPECT_EQ(table.ui.Messages()[0].buttons, MessageButtons::YesNoCancel);
}

INSTANTIATE_TEST_SUITE_P(Answers, ExitButton,
                         testing::Values(ExitCase{"Yes", MessageAnswer::Yes, GameMode::kQuit},
                                         ExitCase{"No", MessageAnswer::No, GameMode::kMainMode},
                                         ExitCase{"Cancel", MessageAnswer::Cancel,
                                                  GameMode::kMainMode}),
                         CaseName());

// Red holds A1 and A3, two Fiefs, and the Construction phase of round 1 has begun.
class ConstructionTable : public testing::Test {
  protected:
    void SetUp() override {
        table.ClickCell(Cell(L"A1"));
        table.ClickCell(Cell(L"A3"));
        table.EndPhase();
    }

    GameTable table;
};

TEST_F(ConstructionTable, EscapeRemovesTheWaitingTowerAndDropsTheTool) {
    table.ClickButton(BtnAddSkyTower);
    EXPECT_FALSE(table.mode.IsButtonEnabled(BtnAddCity));
    table.ClickCell(Cell(L"A1"));
    EXPECT_EQ(table.board[Cell(L"A1")].building, BuildingType::SkyTower);
    table.Press(sf::Keyboard::Escape);
    EXPECT_EQ(table.board[Cell(L"A1")].building, BuildingType::None);
    EXPECT_EQ(table.Session().Tool(), BuildingType::None);
    EXPECT_EQ(table.Session().WaitingTower(), kNoCell);
    EXPECT_TRUE(table.mode.IsButtonEnabled(BtnAddCity));
}

TEST_F(ConstructionTable, TheSkyTowerButtonAlsoCancelsTheWaitingTower) {
    table.ClickButton(BtnAddSkyTower);
    table.ClickCell(Cell(L"A1"));
    table.ClickButton(BtnAddSkyTower);
    EXPECT_EQ(table.board[Cell(L"A1")].building, BuildingType::None);
    EXPECT_EQ(table.Session().Tool(), BuildingType::None);
}

TEST_F(ConstructionTable, RefusedTerritoryKeepsTheToolInHand) {
    table.ClickButton(BtnAddSkyTower);
    table.ClickCell(Cell(L"A1"));
    table.ClickCell(Cell(L"A1"));  // the same Fief as the first tower
    table.ClickCell(Cell(L"A2"));  // nobody's
    EXPECT_EQ(table.Session().Tool(), BuildingType::SkyTower);
    EXPECT_EQ(table.Session().WaitingTower(), Cell(L"A1"));
    EXPECT_EQ(table.board[Cell(L"A2")].building, BuildingType::None);
}

TEST_F(ConstructionTable, CancelledDialogTakesNoTool) {
    table.ui.OnDialog([](ScriptedDialog& dialog) { dialog.Click(kIdCancel); });
    table.ClickButton(BtnAddCity);
    EXPECT_EQ(table.Session().Tool(), BuildingType::None);
    for (ButtonId id : kBuildingButtons) {
        EXPECT_TRUE(table.mode.IsButtonEnabled(id)) << id;
    }
}

TEST_F(ConstructionTable, AnsweringNoKeepsPhaseAndTool) {
    table.ClickButton(BtnRemoveAll);
    table.ui.Answer(MessageAnswer::No);
    table.ClickButton(BtnEndPhase);
    EXPECT_EQ(table.ui.Messages().back().text,
              L"Are you sure you want to end the current phase? This will end the current round.");
    EXPECT_EQ(table.State().phase, GamePhase::Construction);
    EXPECT_EQ(table.State().round, 1);
    EXPECT_EQ(table.Session().Tool(), BuildingType::RemoveTool);
}

TEST_F(ConstructionTable, EndingThePhaseLeavesAWaitingTowerAlone) {
    table.ClickButton(BtnAddSkyTower);
    table.ClickCell(Cell(L"A1"));
    table.EndPhase();
    EXPECT_EQ(table.State().round, 2);
    EXPECT_EQ(table.board[Cell(L"A1")].building, BuildingType::SkyTower);
    EXPECT_EQ(table.board[Cell(L"A1")].linkedCell, kNoCell);
    EXPECT_EQ(table.Session().Tool(), BuildingType::None);
    EXPECT_EQ(table.Session().WaitingTower(), kNoCell);
}

// A limited building: what the board already holds, and the territories the last ones go on.
struct LimitCase {
    const char* name;
    ButtonId button;
    BuildingType building;
    int alreadyBuilt;
    bool asksWhich;  // the button opens a dialog, answered with its preset
    std::vector<CellIndex> builtOn;
};

class BuildingLimit : public ConstructionTable, public testing::WithParamInterface<LimitCase> {
  protected:
    void Build() {
        const LimitCase& limit = GetParam();
        if (limit.asksWhich) {
            table.ui.OnDialog([](ScriptedDialog& dialog) { dialog.Click(kIdOk); });
        }
        table.ClickButton(limit.button);
        for (CellIndex cell : limit.builtOn) {
            table.ClickCell(cell);
        }
    }
};

TEST_P(BuildingLimit, ButtonStopsReactingAtTheLimitUntilOneIsRemoved) {
    const LimitCase& limit = GetParam();
    // Along the bottom row, out of the way.
    for (int i = 0; i < limit.alreadyBuilt; ++i) {
        table.board[Cell(L"J1") + i].building = limit.building;
    }
    Build();
    EXPECT_FALSE(table.mode.IsButtonActive(limit.button));
    EXPECT_TRUE(table.mode.IsButtonEnabled(limit.button));
    sf::Vector2i centre = table.ButtonCentre(limit.button);
    EXPECT_EQ(table.mode.ButtonAt(centre.x, centre.y), std::nullopt);
    table.ClickButton(limit.button);  // opens no dialog
    EXPECT_EQ(table.Session().Tool(), BuildingType::None);

    table.ClickButton(BtnRemoveAll);
    table.ClickCell(limit.builtOn.front());
    EXPECT_TRUE(table.mode.IsButtonActive(limit.button));
}

INSTANTIATE_TEST_SUITE_P(
    Limits, BuildingLimit,
    testing::Values(
        LimitCase{"SixSkyTowers",
                  BtnAddSkyTower,
                  BuildingType::SkyTower,
                  4,
                  false,
                  {CellFromName(L"A1"), CellFromName(L"A3")}},
        LimitCase{"SixCamps", BtnAddCamp, BuildingType::CampPink, 5, true, {CellFromName(L"A2")}},
        LimitCase{"TwoTradingPosts",
                  BtnAddPost,
                  BuildingType::TradingPostFish,
                  1,
                  true,
                  {CellFromName(L"A1")}}),
    CaseName());

// The sixth sky tower, placed as the first of a pair, brings the towers to their limit: the
// button still drops the tool in hand, and takes the waiting tower away with it.
TEST_F(ConstructionTable, TheToolsOwnButtonDropsItAtTheLimit) {
    for (int i = 0; i < 5; ++i) {
        table.board[Cell(L"J1") + i].building = BuildingType::SkyTower;
    }
    table.ClickButton(BtnAddSkyTower);
    table.ClickCell(Cell(L"A1"));
    ASSERT_EQ(table.board[Cell(L"A1")].building, BuildingType::SkyTower);
    table.ClickButton(BtnAddSkyTower);
    EXPECT_EQ(table.Session().Tool(), BuildingType::None);
    EXPECT_EQ(table.board[Cell(L"A1")].building, BuildingType::None);
    EXPECT_TRUE(table.mode.IsButtonActive(BtnAddSkyTower));

    // The sixth and last tower placed for good: the button stops reacting once the tool is down.
    table.ClickButton(BtnAddSkyTower);
    table.ClickCell(Cell(L"A1"));
    table.ClickCell(Cell(L"A3"));
    EXPECT_EQ(table.board[Cell(L"A3")].linkedCell, Cell(L"A1"));
    EXPECT_EQ(table.Session().Tool(), BuildingType::None);
    EXPECT_FALSE(table.mode.IsButtonActive(BtnAddSkyTower));
}

// The building buttons follow the board also when a building goes otherwise than by the remove
// tool: a cancelled first tower, or a camp whose territory is taken.
TEST_F(ConstructionTable, CancelledTowerFreesTheSkyTowerButton) {
    for (int i = 0; i < 5; ++i) {
        table.board[Cell(L"J1") + i].building = BuildingType::SkyTower;
    }
    table.ClickButton(BtnAddSkyTower);
    table.ClickCell(Cell(L"A1"));  // the sixth
    table.Press(sf::Keyboard::Escape);
    EXPECT_TRUE(table.mode.IsButtonActive(BtnAddSkyTower));
}

TEST_F(ConstructionTable, TakenCampFreesTheCampButton) {
    for (int i = 0; i < 5; ++i) {
        table.board[Cell(L"J1") + i].building = BuildingType::CampPink;
    }
    table.ui.OnDialog([](ScriptedDialog& dialog) { dialog.Click(kIdOk); });
    table.ClickButton(BtnAddCamp);
    table.ClickCell(Cell(L"A2"));
    EXPECT_FALSE(table.mode.IsButtonActive(BtnAddCamp));
    table.EndPhase();
    table.ui.Answer(MessageAnswer::Yes);  // remove the camp
    table.ClickCell(Cell(L"A2"));
    EXPECT_EQ(table.board[Cell(L"A2")].owner, Bunny::Red);
    EXPECT_TRUE(table.mode.IsButtonActive(BtnAddCamp));
}

// Round 1 ends with a Black camp on E5 and a Yellow one on E7, placed through the camp dialog;
// Red is the active bunny in the Exploration phase of round 2.
class CampTable : public ConstructionTable {
  protected:
    void SetUp() override {
        ConstructionTable::SetUp();
        PlaceCamp(kBlackChoice, L"E5");
        PlaceCamp(kYellowChoice, L"E7");
        table.EndPhase();
        ASSERT_EQ(table.State().round, 2);
        ASSERT_EQ(table.State().FiefCount(Bunny::Black), 1);
        questionsBefore = table.ui.Messages().size();
    }

    void PlaceCamp(int bunnyChoice, const wchar_t* name) {
        table.ui.OnDialog([bunnyChoice](ScriptedDialog& dialog) {
            dialog.Click(bunnyChoice);
            dialog.Click(kIdOk);
        });
        table.ClickButton(BtnAddCamp);
        table.ClickCell(Cell(name));
    }

    // The camp questions asked since the set-up.
    std::vector<ScriptedUserInterface::Message> CampQuestions() const {
        return {table.ui.Messages().begin() + static_cast<std::ptrdiff_t>(questionsBefore),
                table.ui.Messages().end()};
    }

    size_t questionsBefore = 0;
};

struct CampAnswerCase {
    const char* name;
    MessageAnswer answer;
    bool removed;
};

class CampQuestion : public CampTable, public testing::WithParamInterface<CampAnswerCase> {};

TEST_P(CampQuestion, OnlyYesTakesTheCampsTerritory) {
    table.ui.Answer(GetParam().answer);
    table.ClickCell(Cell(L"E5"));

    const std::vector<ScriptedUserInterface::Message> asked = CampQuestions();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, L"Are you sure you want to remove this camp?");
    EXPECT_EQ(asked[0].caption, L"Quendrel Companion App");
    EXPECT_EQ(asked[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(asked[0].icon, MessageIcon::Question);

    const BoardCell& cell = table.board[Cell(L"E5")];
    EXPECT_EQ(table.State().CampsOf(Bunny::Black), 1);
    if (GetParam().removed) {
        EXPECT_EQ(cell.building, BuildingType::None);
        EXPECT_EQ(cell.owner, Bunny::Red);
        EXPECT_EQ(table.State().FiefCount(Bunny::Black), 0);
    } else {
        EXPECT_EQ(cell.building, BuildingType::CampBlack);
        EXPECT_EQ(cell.owner, Bunny::None);
        EXPECT_EQ(table.State().FiefCount(Bunny::Black), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, CampQuestion,
                         testing::Values(CampAnswerCase{"Yes", MessageAnswer::Yes, true},
                                         CampAnswerCase{"No", MessageAnswer::No, false},
                                         CampAnswerCase{"Cancel", MessageAnswer::Cancel, false}),
                         CaseName());

// Typed coordinates ask once for each camp in the list, in the order typed, each answer acting
// on its own territory before the next question.
TEST_F(CampTable, TypedCoordinatesAskForEachCampInTurn) {
    table.ui.OnDialog([](ScriptedDialog& dialog) {
        dialog.Type(kCoordinatesEdit, L"7 e5 e5");
        dialog.Click(kIdOk);
    });
    table.ui.Answer(MessageAnswer::No);   // E7
    table.ui.Answer(MessageAnswer::Yes);  // E5
    table.Type(L'e');

    EXPECT_EQ(CampQuestions().size(), 2u);
    EXPECT_EQ(table.ui.PendingAnswers(), 0u);
    EXPECT_EQ(table.board[Cell(L"E7")].building, BuildingType::CampYellow);
    EXPECT_EQ(table.board[Cell(L"E7")].owner, Bunny::None);
    EXPECT_EQ(table.board[Cell(L"E5")].building, BuildingType::None);
    EXPECT_EQ(table.board[Cell(L"E5")].owner, Bunny::Red);
}

// Who holds a territory when round 1 ends, who is active then, and who is active afterwards.
struct GreyedCase {
    const char* name;
    std::vector<ButtonId> holders;
    ButtonId chosen;
    BunnyColor activeAfter;
};

class GreyedOutBunny : public testing::TestWithParam<GreyedCase> {};

// A bunny greyed out at the end of round 1 cannot be chosen: when it is the active one, the first
// bunny in header order that is not greyed takes its place, and clicks take territories for it.
TEST_P(GreyedOutBunny, GivesWayToTheFirstUsableBunnyInHeaderOrder) {
    const GreyedCase& greyed = GetParam();
    GameTable table;
    CellIndex cell = Cell(L"A1");
    for (ButtonId holder : greyed.holders) {
        table.ClickButton(holder);
        table.ClickCell(cell);
        cell += 2;  // each a Fief of its own
    }
    table.ClickButton(greyed.chosen);
    table.EndPhase();
    table.EndPhase();
    ASSERT_EQ(table.State().round, 2);
    EXPECT_EQ(table.State().activeBunny, greyed.activeAfter);
    table.ClickCell(Cell(L"J10"));
    EXPECT_EQ(table.board[Cell(L"J10")].owner, greyed.activeAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Holders, GreyedOutBunny,
    testing::Values(
        GreyedCase{"RedTakesPinksPlace", {BtnRedBunny, BtnYellowBunny}, BtnPinkBunny, Bunny::Red},
        GreyedCase{"BlackComesFirst", {BtnYellowBunny, BtnBlackBunny}, BtnPinkBunny, Bunny::Black},
        GreyedCase{
            "AnUngreyedBunnyStays", {BtnRedBunny, BtnYellowBunny}, BtnYellowBunny, Bunny::Yellow},
        GreyedCase{"AllGreyedLeaveItAsItIs", {}, BtnPinkBunny, Bunny::Pink}),
    CaseName());

}  // namespace
