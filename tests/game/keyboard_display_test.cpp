#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/CellNames.h"
#include "game/GameTable.h"
#include "support/NamedCases.h"

using enum ButtonId;

namespace {

constexpr int kParchmentList = 1018;
const std::wstring kKeysCard = L"Keys and hidden commands";
const std::wstring kCoordinates = L"Enter bunny coordinates";
const std::wstring kEndPhaseQuestion = L"Are you sure you want to end the current phase?";
const std::wstring kEndGameQuestion = L"Are you sure you want to end the game?";

CellIndex Cell(const wchar_t* name) {
    return CellFromName(name);
}

// A key as the window reports it: the key going down, then the text it types, if any.
void Key(GameTable& table, sf::Keyboard::Key code, wchar_t text = 0, bool control = false) {
    table.Press(code, control);
    if (text != 0) {
        table.Type(text);
    }
}

void Arrow(GameTable& table, sf::Keyboard::Key code, int times = 1) {
    for (int i = 0; i < times; ++i) {
        Key(table, code);
    }
}

void Enter(GameTable& table) {
    Key(table, sf::Keyboard::Enter, L'\r');
}

// Cancels the next dialog, whatever it is.
void CancelNextDialog(GameTable& table) {
    table.ui.OnDialog([](ScriptedDialog& dialog) { dialog.PressEscape(); });
}

enum class Phase { Exploration, Construction, Over };

// Red holds A2 and A4 (a printed city) and A5 (Fish), the game in the phase asked for; over, after
// four rounds and the Parchments.
void PlayUpTo(GameTable& table, Phase phase) {
    for (const wchar_t* name : {L"A2", L"A4", L"A5"}) {
        table.ClickCell(Cell(name));
    }
    if (phase == Phase::Construction) {
        table.EndPhase();
    } else if (phase == Phase::Over) {
        for (int i = 0; i < 8; ++i) {
            table.EndPhase();
        }
        table.ui.OnDialog([](ScriptedDialog& dialog) {
            dialog.TickRow(kParchmentList, 0, true);
            dialog.Click(kIdOk);
        });
        table.ui.Answer(MessageAnswer::Ok);  // the final message
        table.Frame();
        table.Frame();
        // The Parchments are held; the next frame, drawn whole, brings the final message.
        table.Frame();
        EXPECT_EQ(table.ui.PendingAnswers(), 0u) << "the final message was not shown";
    }
    table.MovePointer({-60, -60});
}

// What a key did, seen from the game and the questions and dialogs it asked.
struct Seen {
    GamePhase phase;
    BunnyColor activeBunny;
    BuildingType tool;
    size_t moves;
    std::vector<std::wstring> dialogs;
    std::vector<std::wstring> questions;
};

Seen SeenAt(const GameTable& table) {
    Seen seen{table.State().phase,         table.State().activeBunny,
              table.mode.Session().Tool(), table.mode.Session().Moves().size(),
              table.ui.Dialogs(),          {}};
    for (const auto& message : table.ui.Messages()) {
        seen.questions.push_back(message.text);
    }
    return seen;
}

struct KeyCase {
    const char* name;
    Phase phase;
    std::function<void(GameTable&)> press;
    // Checks what the key did against the game as it was before it.
    std::function<void(const GameTable&, const Seen& before)> expect;
};

// The key changed nothing: no move, no question, no dialog, the same tool in hand.
void Nothing(const GameTable& table, const Seen& before) {
    const Seen after = SeenAt(table);
    EXPECT_EQ(after.moves, before.moves);
    EXPECT_EQ(after.activeBunny, before.activeBunny);
    EXPECT_EQ(after.tool, before.tool);
    EXPECT_EQ(after.dialogs, before.dialogs);
    EXPECT_EQ(after.questions, before.questions);
}

auto ChoseBunny(BunnyColor bunny) {
    return [bunny](const GameTable& table, const Seen&) {
        EXPECT_EQ(table.State().activeBunny, bunny);
    };
}

auto Opened(std::wstring caption) {
    return [caption](const GameTable& table, const Seen& before) {
        ASSERT_EQ(table.ui.Dialogs().size(), before.dialogs.size() + 1);
        EXPECT_EQ(table.ui.Dialogs().back(), caption);
        EXPECT_EQ(table.mode.Session().Moves().size(), before.moves);
    };
}

auto Asked(std::wstring question) {
    return [question](const GameTable& table, const Seen& before) {
        ASSERT_EQ(table.ui.Messages().size(), before.questions.size() + 1);
        EXPECT_EQ(table.ui.Messages().back().text.substr(0, question.size()), question);
        EXPECT_EQ(table.State().phase, before.phase);  // answered No
    };
}

auto TookTool(BuildingType tool) {
    return [tool](const GameTable& table, const Seen&) {
        EXPECT_EQ(table.mode.Session().Tool(), tool);
    };
}

auto PressDigit(sf::Keyboard::Key code, wchar_t digit) {
    return [code, digit](GameTable& table) { Key(table, code, digit); };
}

auto PressF(sf::Keyboard::Key code) {
    return [code](GameTable& table) { Key(table, code); };
}

// A key that opens a dialog, which is cancelled.
auto PressFCancelled(sf::Keyboard::Key code) {
    return [code](GameTable& table) {
        CancelNextDialog(table);
        Key(table, code);
    };
}

auto PressAnsweredNo(sf::Keyboard::Key code, bool control = false, wchar_t text = 0) {
    return [=](GameTable& table) {
        table.ui.Answer(MessageAnswer::No);
        Key(table, code, text, control);
    };
}

void TypeB(GameTable& table) {
    CancelNextDialog(table);
    Key(table, sf::Keyboard::B, L'b');
}

void F1(GameTable& table) {
    CancelNextDialog(table);
    Key(table, sf::Keyboard::F1);
}

void QuestionMark(GameTable& table) {
    CancelNextDialog(table);
    table.Press(sf::Keyboard::Slash, false, true);
    table.Type(L'?');
}

// The cursor shows where the pointer last was on the board, on A5, moves to B5 and B6, and Enter
// acts there.
void DownRightEnter(GameTable& table) {
    Arrow(table, sf::Keyboard::Down);
    Arrow(table, sf::Keyboard::Right);
    Enter(table);
}

void DownRightSpace(GameTable& table) {
    Arrow(table, sf::Keyboard::Down);
    Arrow(table, sf::Keyboard::Right);
    Key(table, sf::Keyboard::Space, L' ');
}

void RedTookB6(const GameTable& table, const Seen& before) {
    EXPECT_EQ(table.board[Cell(L"B6")].owner, Bunny::Red);
    EXPECT_EQ(table.mode.Session().Moves().size(), before.moves + 1);
}

void CursorOnB6(const GameTable& table, const Seen& before) {
    EXPECT_TRUE(table.mode.CursorShown());
    EXPECT_EQ(CellName(table.mode.CursorCell()), L"B6");
    Nothing(table, before);
}

// Red took A2 in this round: Enter on it gives it back, as a second click on it does.
void EnterOnA2(GameTable& table) {
    Arrow(table, sf::Keyboard::Left, 3);
    Enter(table);
}

void GaveA2Back(const GameTable& table, const Seen&) {
    EXPECT_EQ(table.board[Cell(L"A2")].owner, Bunny::None);
}

// The sky tower tool, then Enter on A2 (Red's): the first tower of a pair, the tool kept.
void TowerOnA2(GameTable& table) {
    Key(table, sf::Keyboard::F6);
    Arrow(table, sf::Keyboard::Left, 3);
    Enter(table);
}

void FirstTowerOnA2(const GameTable& table, const Seen&) {
    EXPECT_EQ(table.board[Cell(L"A2")].building, BuildingType::SkyTower);
    EXPECT_EQ(table.mode.Session().WaitingTower(), Cell(L"A2"));
}

void RemoveToolThenEscape(GameTable& table) {
    Key(table, sf::Keyboard::F8);
    Key(table, sf::Keyboard::Escape);
}

void ToolDropped(const GameTable& table, const Seen&) {
    EXPECT_EQ(table.mode.Session().Tool(), BuildingType::None);
}

void Undo(GameTable& table) {
    Key(table, sf::Keyboard::Z, 0, true);
}

void UndidTheLastTake(const GameTable& table, const Seen& before) {
    EXPECT_EQ(table.mode.Session().Moves().size(), before.moves - 1);
    EXPECT_EQ(table.board[Cell(L"A5")].owner, Bunny::None);
}

void BoardUnchanged(const GameTable& table, const Seen& before) {
    EXPECT_EQ(table.board[Cell(L"B6")].owner, Bunny::None);
    Nothing(table, before);
}

class EveryKey : public testing::TestWithParam<KeyCase> {};

TEST_P(EveryKey, DoesWhatItsButtonOrItsCommandDoesInThePhase) {
    GameTable table;
    PlayUpTo(table, GetParam().phase);
    const Seen before = SeenAt(table);
    GetParam().press(table);
    GetParam().expect(table, before);
    EXPECT_EQ(table.ui.PendingScripts(), 0u);
    EXPECT_EQ(table.ui.PendingAnswers(), 0u);
}

using sf::Keyboard;
constexpr Phase kExploring = Phase::Exploration;
constexpr Phase kBuilding = Phase::Construction;
constexpr Phase kOver = Phase::Over;

INSTANTIATE_TEST_SUITE_P(
    Keys, EveryKey,
    testing::Values(
        // The bunnies' digits choose in Exploration only, where their buttons take clicks.
        KeyCase{"Exploring1", kExploring, PressDigit(Keyboard::Num1, L'1'),
                ChoseBunny(Bunny::Black)},
        KeyCase{"Exploring2", kExploring, PressDigit(Keyboard::Num2, L'2'), ChoseBunny(Bunny::Red)},
        KeyCase{"Exploring3", kExploring, PressDigit(Keyboard::Num3, L'3'),
                ChoseBunny(Bunny::Yellow)},
        KeyCase{"Exploring4", kExploring, PressDigit(Keyboard::Numpad4, L'4'),
                ChoseBunny(Bunny::Pink)},
        KeyCase{"Building1", kBuilding, PressDigit(Keyboard::Num1, L'1'), Nothing},
        KeyCase{"Over4", kOver, PressDigit(Keyboard::Num4, L'4'), Nothing},
        KeyCase{"Exploring5", kExploring, PressDigit(Keyboard::Num5, L'5'), Nothing},
        // End phase.
        KeyCase{"ExploringF9", kExploring, PressAnsweredNo(Keyboard::F9), Asked(kEndPhaseQuestion)},
        KeyCase{"BuildingF9", kBuilding, PressAnsweredNo(Keyboard::F9), Asked(kEndPhaseQuestion)},
        KeyCase{"OverF9", kOver, PressF(Keyboard::F9), Nothing},
        // The building tools, greyed but in Construction.
        KeyCase{"ExploringF3", kExploring, PressF(Keyboard::F3), Nothing},
        KeyCase{"ExploringF6", kExploring, PressF(Keyboard::F6), Nothing},
        KeyCase{"ExploringF8", kExploring, PressF(Keyboard::F8), Nothing},
        KeyCase{"BuildingF3", kBuilding, PressFCancelled(Keyboard::F3), Opened(L"Add city")},
        KeyCase{"BuildingF4", kBuilding, PressFCancelled(Keyboard::F4), Opened(L"Add farm")},
        KeyCase{"BuildingF5", kBuilding, PressFCancelled(Keyboard::F5),
                Opened(L"Add trading post")},
        KeyCase{"BuildingF6", kBuilding, PressF(Keyboard::F6), TookTool(BuildingType::SkyTower)},
        KeyCase{"BuildingF7", kBuilding, PressFCancelled(Keyboard::F7), Opened(L"Add camp")},
        KeyCase{"BuildingF8", kBuilding, PressF(Keyboard::F8), TookTool(BuildingType::RemoveTool)},
        KeyCase{"OverF3", kOver, PressF(Keyboard::F3), Nothing},
        KeyCase{"OverF8", kOver, PressF(Keyboard::F8), Nothing},
        KeyCase{"BuildingShiftF3", kBuilding,
                [](GameTable& table) { table.Press(Keyboard::F3, false, true); }, Nothing},
        // Exit asks in every phase; Q alone is nothing.
        KeyCase{"ExploringCtrlQ", kExploring, PressAnsweredNo(Keyboard::Q, true),
                Asked(kEndGameQuestion)},
        KeyCase{"BuildingCtrlQ", kBuilding, PressAnsweredNo(Keyboard::Q, true),
                Asked(kEndGameQuestion)},
        KeyCase{"OverCtrlQ", kOver, PressAnsweredNo(Keyboard::Q, true), Asked(kEndGameQuestion)},
        KeyCase{"ExploringQ", kExploring, [](GameTable& table) { Key(table, Keyboard::Q, L'q'); },
                Nothing},
        // Escape drops the tool in Construction.
        KeyCase{"BuildingEscape", kBuilding, RemoveToolThenEscape, ToolDropped},
        KeyCase{"ExploringEscape", kExploring, PressF(Keyboard::Escape), Nothing},
        // The keys card and the coordinates, in every phase.
        KeyCase{"ExploringF1", kExploring, F1, Opened(kKeysCard)},
        KeyCase{"BuildingQuestionMark", kBuilding, QuestionMark, Opened(kKeysCard)},
        KeyCase{"OverF1", kOver, F1, Opened(kKeysCard)},
        KeyCase{"ExploringB", kExploring, TypeB, Opened(kCoordinates)},
        KeyCase{"BuildingB", kBuilding, TypeB, Opened(kCoordinates)},
        KeyCase{"OverB", kOver, TypeB, Opened(kCoordinates)},
        // The cursor moves in every phase; Enter and Space act under it as a click does there.
        KeyCase{"ExploringArrows", kExploring,
                [](GameTable& table) {
                    Arrow(table, Keyboard::Down);
                    Arrow(table, Keyboard::Right);
                },
                CursorOnB6},
        KeyCase{"OverArrows", kOver,
                [](GameTable& table) {
                    Arrow(table, Keyboard::Down);
                    Arrow(table, Keyboard::Right);
                },
                CursorOnB6},
        KeyCase{"ExploringEnter", kExploring, DownRightEnter, RedTookB6},
        KeyCase{"ExploringSpace", kExploring, DownRightSpace, RedTookB6},
        KeyCase{"ExploringEnterOnOwn", kExploring, EnterOnA2, GaveA2Back},
        KeyCase{"BuildingEnterWithoutTool", kBuilding, DownRightEnter, BoardUnchanged},
        KeyCase{"BuildingEnterWithTower", kBuilding, TowerOnA2, FirstTowerOnA2},
        KeyCase{"OverEnter", kOver, DownRightEnter, BoardUnchanged},
        KeyCase{"ExploringCtrlZ", kExploring, Undo, UndidTheLastTake}),
    CaseName());

// The first cursor key shows the cursor on the territory under the pointer; Enter then acts on
// the cursor's territory, never on the pointer's.
TEST(BoardCursorKeys, TakeOverFromThePointerAndActWhereTheCursorIs) {
    GameTable table;
    const WindowPoint c3 = CellOrigin(Cell(L"C3"), table.settings);
    table.MovePointer({c3.x + 5, c3.y + 5});
    Enter(table);  // shows the cursor on C3, takes nothing
    EXPECT_TRUE(table.mode.CursorShown());
    EXPECT_EQ(table.board[Cell(L"C3")].owner, Bunny::None);
    Arrow(table, sf::Keyboard::Right);
    Enter(table);
    EXPECT_EQ(table.board[Cell(L"C4")].owner, Bunny::Red);
    EXPECT_EQ(table.board[Cell(L"C3")].owner, Bunny::None);

    // The pointer moves: the cursor hides, and shows again where the pointer went.
    const WindowPoint j10 = CellOrigin(Cell(L"J10"), table.settings);
    table.MovePointer({j10.x + 5, j10.y + 5});
    EXPECT_FALSE(table.mode.CursorShown());
    Arrow(table, sf::Keyboard::Up);
    EXPECT_EQ(CellName(table.mode.CursorCell()), L"I10");
}

// Pressed at the edge, the cursor stays on the board's last row and column.
TEST(BoardCursorKeys, StopAtTheEdges) {
    GameTable table;
    Arrow(table, sf::Keyboard::Down, 12);
    EXPECT_EQ(CellName(table.mode.CursorCell()), L"J1");
    Arrow(table, sf::Keyboard::Right, 12);
    EXPECT_EQ(CellName(table.mode.CursorCell()), L"J10");
    Arrow(table, sf::Keyboard::Up, 12);
    Arrow(table, sf::Keyboard::Left, 12);
    EXPECT_EQ(CellName(table.mode.CursorCell()), L"A1");
}

// The keys card names the keys as the window binds them, and its About button opens the About
// box after it.
TEST(KeysCard, NamesTheKeysAndOpensTheAboutBox) {
    GameTable table;
    table.ui.OnDialog([](ScriptedDialog& dialog) {
        EXPECT_EQ(dialog.GetText(1100 + static_cast<int>(KeysCardRow::EndPhase)), L"F9");
        EXPECT_EQ(dialog.GetText(1100 + static_cast<int>(KeysCardRow::ScoreSheet)), L"F2");
        EXPECT_EQ(dialog.GetText(1100 + static_cast<int>(KeysCardRow::Exit)), L"Ctrl+Q");
        EXPECT_EQ(dialog.GetText(1100 + static_cast<int>(KeysCardRow::Remove)), L"F8");
        EXPECT_EQ(dialog.Focus(), kIdOk);
        EXPECT_TRUE(dialog.Click(3));
    });
    table.ui.OnDialog([](ScriptedDialog& dialog) { dialog.PressEnter(); });
    Key(table, sf::Keyboard::F1);
    EXPECT_EQ(table.ui.Dialogs(),
              (std::vector<std::wstring>{kKeysCard, L"About VedidaraRivazirorAdi"}));

    // Closed with OK or Escape, it opens nothing after it.
    table.ui.OnDialog([](ScriptedDialog& dialog) { dialog.PressEnter(); });
    Key(table, sf::Keyboard::F1);
    CancelNextDialog(table);
    Key(table, sf::Keyboard::F1);
    EXPECT_EQ(table.ui.Dialogs().size(), 4u);
}

// A round played by keys alone leaves the game the same round played by clicks leaves: the same
// moves, in the same order, on the same board.
TEST(KeysAndClicks, PlayTheSameRound) {
    GameTable clicks;
    clicks.ClickButton(BtnBlackBunny);
    clicks.ClickCell(Cell(L"B3"));
    clicks.ClickCell(Cell(L"B4"));
    clicks.ClickButton(BtnRedBunny);
    clicks.ClickCell(Cell(L"A4"));
    clicks.ClickCell(Cell(L"A5"));
    clicks.ClickCell(Cell(L"A6"));
    clicks.ClickCell(Cell(L"A6"));  // given back
    clicks.ClickCell(Cell(L"C3"));
    clicks.EndPhase();
    clicks.ClickButton(BtnAddSkyTower);
    clicks.ClickCell(Cell(L"A5"));
    clicks.ClickCell(Cell(L"C3"));
    clicks.ui.OnDialog([](ScriptedDialog& dialog) { dialog.PressEnter(); });  // city level 1
    clicks.ClickButton(BtnAddCity);
    clicks.ClickCell(Cell(L"B4"));
    clicks.EndPhase();

    GameTable keys;
    Key(keys, sf::Keyboard::Num1, L'1');
    Arrow(keys, sf::Keyboard::Down);  // B1
    Arrow(keys, sf::Keyboard::Right, 2);
    Enter(keys);  // B3
    Arrow(keys, sf::Keyboard::Right);
    Key(keys, sf::Keyboard::Space, L' ');  // B4
    Key(keys, sf::Keyboard::Num2, L'2');
    Arrow(keys, sf::Keyboard::Up);
    Enter(keys);  // A4
    Arrow(keys, sf::Keyboard::Right);
    Enter(keys);  // A5
    Arrow(keys, sf::Keyboard::Right);
    Enter(keys);
    Enter(keys);  // A6 taken and given back
    Arrow(keys, sf::Keyboard::Down, 2);
    Arrow(keys, sf::Keyboard::Left, 3);
    Enter(keys);  // C3
    keys.ui.Answer(MessageAnswer::Yes);
    Key(keys, sf::Keyboard::F9);
    Key(keys, sf::Keyboard::F6);
    Arrow(keys, sf::Keyboard::Up, 2);
    Arrow(keys, sf::Keyboard::Right, 2);
    Enter(keys);  // A5
    Arrow(keys, sf::Keyboard::Down, 2);
    Arrow(keys, sf::Keyboard::Left, 2);
    Enter(keys);  // C3
    keys.ui.OnDialog([](ScriptedDialog& dialog) { dialog.PressEnter(); });
    Arrow(keys, sf::Keyboard::Up);
    Arrow(keys, sf::Keyboard::Right);
    Key(keys, sf::Keyboard::F3);
    Enter(keys);  // B4
    keys.ui.Answer(MessageAnswer::Yes);
    Key(keys, sf::Keyboard::F9);

    EXPECT_EQ(keys.mode.Session().Moves(), clicks.mode.Session().Moves());
    EXPECT_EQ(keys.board.cells, clicks.board.cells);
    EXPECT_EQ(keys.State().round, 2);
    EXPECT_EQ(keys.board[Cell(L"A6")].owner, Bunny::None);
    EXPECT_EQ(keys.board[Cell(L"B4")].building, BuildingType::CityLevel1);
    EXPECT_EQ(keys.board[Cell(L"B4")].roundBuilt, 1);
    EXPECT_EQ(keys.board[Cell(L"A5")].linkedCell, Cell(L"C3"));
}

}  // namespace
