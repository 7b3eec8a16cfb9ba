/*
 * Tests the player-facing wording of moves and notes. MoveText turns one move into a wide string,
 * NamingMove picks which move of an undo step names it, and UndoneNote and RedoneNote wrap that
 * text for the undo and redo messages. UseLanguage switches every one of them to another
 * translation.
 */
#include <gtest/gtest.h>

#include "common/Translation.h"
#include "record/MoveNotes.h"
#include "support/NamedCases.h"

namespace {

using namespace moves;
using B = BuildingType;

// One row of the table: the move, and the exact text MoveText must give for it.
struct NoteCase {
    const char* name;
    Move move;
    const wchar_t* text;
};

class MoveTexts : public testing::TestWithParam<NoteCase> {};

TEST_P(MoveTexts, NameTheMoveAsAPlayerWould) {
    EXPECT_EQ(MoveText(GetParam().move), GetParam().text);
}

// Cells print as a letter for the tens and a number for the ones plus one, so 37 is D8 and 99 is
// J10. A take lists its cells in the order given, and the camp flag on 99 adds nothing to the
// note. A quarry's level is dropped, while a city's level is kept.
INSTANTIATE_TEST_SUITE_P(
    MoveNotes, MoveTexts,
    testing::Values(NoteCase{"ChooseBunny", ChooseBunny{Bunny::Yellow}, L"Yellow chosen"},
                    NoteCase{"TakeOne", Take{Bunny::Red, {{0, false}}}, L"Red takes A1"},
                    NoteCase{"TakeTyped", Take{Bunny::Pink, {{0, false}, {99, true}, {37, false}}},
                             L"Pink takes A1 J10 D8"},
                    NoteCase{"GiveBack", GiveBack{Bunny::Black, 11}, L"Black gives back B2"},
                    NoteCase{"BuildCity", Build{B::CityLevel2, 93}, L"City Level 2 on J4"},
                    NoteCase{"BuildFarm", Build{B::MushroomFarm, 0}, L"Mushroom farm on A1"},
                    NoteCase{"BuildQuarry", Build{B::Quarry3, 10}, L"Quarry on B1"},
                    NoteCase{"BuildTradingPost", Build{B::TradingPostFish, 4},
                             L"Fish trading post on A5"},
                    NoteCase{"BuildCamp", Build{B::CampYellow, 44}, L"Yellow camp on E5"},
                    NoteCase{"SkyTowerPair", SkyTowerPair{22, 77}, L"Sky towers on C3 and H8"},
                    NoteCase{"LoneSkyTower", LoneSkyTower{22}, L"Sky tower on C3"},
                    NoteCase{"Remove", Remove{45}, L"Building removed from E6"},
                    NoteCase{"ChangeTradingPost", ChangeTradingPost{4, B::TradingPostCarrot},
                             L"Trading post on A5 changed to Carrot"},
                    NoteCase{"EndPhase", EndPhase{}, L"End of the phase"},
                    NoteCase{"HoldParchments", HoldParchments{}, L"Parchments held"}),
    CaseName());

// NamingMove returns a pointer into the vector passed in, so the tests compare addresses. With
// nothing it gives null; with a move it gives that move and not the bunny chosen after it; with
// only choices it gives the last choice.
TEST(MoveNotes, AStepIsNamedByItsMoveNotByTheBunnyChosen) {
    const Move take = Take{Bunny::Red, {{0, false}}};
    const Move black = ChooseBunny{Bunny::Black};
    const Move pink = ChooseBunny{Bunny::Pink};
    EXPECT_EQ(NamingMove({}), nullptr);
    const std::vector<Move> afterAMove = {take, black};
    EXPECT_EQ(NamingMove(afterAMove), &afterAMove[0]);
    const std::vector<Move> choicesOnly = {black, pink};
    EXPECT_EQ(NamingMove(choicesOnly), &choicesOnly[1]);
}

TEST(MoveNotes, SayUndoneOrRedoneInTheLanguageSpoken) {
    EXPECT_EQ(UndoneNote(L"Red takes A1"), L"Undone: Red takes A1");
    EXPECT_EQ(RedoneNote(L"Red takes A1"), L"Redone: Red takes A1");
    // The language is set back to the default before the checks run, so later tests in the run get
    // English again.
    ASSERT_TRUE(UseLanguage("de"));
    const std::wstring note = UndoneNote(MoveText(Take{Bunny::Red, {{0, false}}}));
    UseLanguage("");
    // The German note must not keep the English word, yet the cell name A1 passes through
    // untranslated.
    EXPECT_EQ(note.find(L"Undone"), std::wstring::npos) << "untranslated: " << note;
    EXPECT_NE(note.find(L"A1"), std::wstring::npos) << note;
}

}  // namespace
