// The game as a record of moves, through the game mode: replaying the moves gives the game that
// was played, undo and redo, and the game saved and offered again at start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>

#include "common/Translation.h"
#include "dialogs/DialogTemplate.h"
#include "game/ControlButtons.h"
#include "game/GameTable.h"
#include "monkey/RandomUserInterface.h"
#include "record/MoveRules.h"
#include "record/Replay.h"
#include "support/FileContents.h"

namespace fs = std::filesystem;
using enum ButtonId;

namespace {

constexpr std::array<ButtonId, 12> kAllButtons = {
    BtnBlackBunny, BtnRedBunny, BtnYellowBunny, BtnPinkBunny, BtnEndPhase,  BtnAddCity,
    BtnAddFarm,    BtnAddPost,  BtnAddSkyTower, BtnAddCamp,   BtnRemoveAll, BtnExit};

// What two games must share to be the same game: the board, the game state and every control,
// as the window's buttons show them in the game played and as the session tells them in the game
// replayed.
std::string Difference(const CMainGameMode& mode, const GameSession& other) {
    const GameSession& session = mode.Session();
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        if (!(session.GameBoard()[cell] == other.GameBoard()[cell])) {
            return "territory " + std::to_string(cell);
        }
    }
    if (!(session.State() == other.State())) {
        return "game state";
    }
    for (ButtonId id : kAllButtons) {
        const ControlState control = other.StateOf(*ControlOfButton(id));
        if (mode.IsButtonEnabled(id) != control.usable ||
            mode.IsButtonActive(id) != control.active) {
            return "button " + std::to_string(static_cast<int32_t>(id));
        }
    }
    return "";
}

// A game played by a random player, as the monkey does: clicks on the board and the buttons,
// letters, Escape, and now and then undo and redo; questions and dialogs answered at random.
struct RandomTable {
    explicit RandomTable(IUserInterface& ui) : mode(territorySprites, ui) {
        mode.Init(window, settings);
    }

    void Frame() {
        mode.DrawBackground(window);
        mode.Draw(window);
    }

    Settings settings;
    TerritorySprites territorySprites;
    sf::RenderWindow window;
    CMainGameMode mode;
};

sf::Event RandomEvent(std::mt19937& random, const Settings& s) {
    const auto pick = [&](int count) { return static_cast<int>(random() % count); };
    sf::Event event{};
    const int kind = pick(100);
    if (kind < 12) {
        event.type = sf::Event::KeyPressed;
        const bool redo = pick(3) == 0;
        const bool shift = redo && pick(2) == 0;
        event.key = {shift || !redo ? sf::Keyboard::Z : sf::Keyboard::Y, false, true, shift, false};
    } else if (kind < 16) {
        event.type = sf::Event::KeyPressed;
        event.key.code = sf::Keyboard::Escape;
    } else if (kind < 24) {
        event.type = sf::Event::TextEntered;
        event.text.unicode = U'a' + pick(10);
    } else {
        event.type = sf::Event::MouseButtonPressed;
        event.mouseButton.button = sf::Mouse::Left;
        if (kind < 60) {
            event.mouseButton.x = s.FieldXOffset + pick(s.FieldRight - s.FieldXOffset);
            event.mouseButton.y = s.FieldYOffset + pick(s.FieldBottom - s.FieldYOffset);
        } else if (kind < 70) {
            const int32_t headerX[] = {s.BlackBunnyInfoX, s.RedBunnyInfoX, s.YellowBunnyInfoX,
                                       s.PinkBunnyInfoX};
            event.mouseButton.x = headerX[pick(4)] + 10;
            event.mouseButton.y = s.BunnyInfoY + s.BunnyInfoHeight / 2;
        } else {
            const int32_t stripY[] = {s.BtnEndPhaseY, s.BtnAddCityY,     s.BtnAddFarmY,
                                      s.BtnAddPostY,  s.BtnAddSkyTowerY, s.BtnAddCampY,
                                      s.BtnRemoveAllY};
            // End phase less often than the building buttons.
            const int button = pick(10) == 0 ? 0 : 1 + pick(6);
            event.mouseButton.x = s.AllBtnX + s.AllBtnWidth / 2;
            event.mouseButton.y = stripY[button] + s.AllBtnHeight / 2;
        }
    }
    return event;
}

// After every event that changed the record, a new game given the record's moves is the game
// being played: the board, the state and every button (compared while no tool is in hand, since
// the tool in hand is not part of the game).
TEST(GameRecord, ReplayingTheMovesGivesTheGameAfterEveryMove) {
    std::mt19937 random(4242);
    RandomUserInterface randomUser(random);
    int comparisons = 0;
    int undos = 0;
    for (int game = 0; game < 3; ++game) {
        auto live = std::make_unique<RandomTable>(randomUser);

        std::vector<Move> before;
        for (int event = 0; event < 6000; ++event) {
            const sf::Event next = RandomEvent(random, live->settings);
            live->mode.HandleEvent(next, live->window);
            if (live->mode.Session().State().phase == GamePhase::GameOver) {
                live->Frame();
            }
            const std::vector<Move>& moves = live->mode.Session().Moves();
            if (EndsTheGame(before)) {
                break;  // the game is over for good: nothing more is kept
            }
            undos += moves.size() < before.size();
            if (moves == before) {
                continue;
            }
            before = moves;
            if (live->mode.Session().Tool() != BuildingType::None) {
                continue;
            }
            const auto replay = GameSession::Viewing({.moves = moves}, moves.size());
            ASSERT_EQ(replay->Moves().size(), moves.size())
                << "game " << game << ", event " << event;
            ASSERT_EQ(Difference(live->mode, *replay), "")
                << "game " << game << ", event " << event << ", " << moves.size() << " moves";
            ++comparisons;
        }
    }
    EXPECT_GT(comparisons, 300);
    EXPECT_GT(undos, 20);
    EXPECT_GT(randomUser.gameOverMessages, 0);
}

// A game with a home of its own, where it is saved.
class SavedGame : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/quendrel-saved-XXXXXX";
        folder = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The record in the folder, as the game left it.
    GameRecord SavedRecord() {
        const auto read = ReadRecordText(Contents(folder / "current-game.txt"));
        EXPECT_TRUE(std::holds_alternative<GameRecord>(read));
        return std::holds_alternative<GameRecord>(read) ? std::get<GameRecord>(read) : GameRecord();
    }

    // The record in the folder once the saving thread has written the expected moves and
    // waiting tower, or what it holds after five seconds of waiting for them.
    GameRecord SavedOnceItHolds(const std::vector<Move>& moves, CellIndex waitingSkyTower) {
        GameRecord saved;
        for (int wait = 0; wait < 500; ++wait) {
            const auto read = ReadRecordText(Contents(folder / "current-game.txt"));
            if (const GameRecord* record = std::get_if<GameRecord>(&read)) {
                saved = *record;
                if (saved.moves == moves && saved.waitingSkyTower == waitingSkyTower) {
                    break;
                }
            }
            usleep(10 * 1000);
        }
        return saved;
    }

    fs::path folder;
};

// Red takes A1, A2 and B5 and ends round 1, whose scoring gives Red nothing but Fiefs; Yellow
// is greyed from round 2 on.
void PlayIntoRoundTwo(GameTable& table) {
    for (CellIndex cell : {0, 1, 14}) {
        table.ClickCell(cell);
    }
    table.ClickButton(BtnBlackBunny);
    table.ClickCell(40);
    table.EndPhase();
    table.EndPhase();
}

TEST_F(SavedGame, UndoTakesBackAnEndedRoundAndRedoMakesItAgain) {
    GameStore store(folder);
    GameTable table(Settings(), &store);
    PlayIntoRoundTwo(table);
    table.ClickCell(2);
    ASSERT_EQ(table.State().round, 2);
    ASSERT_EQ(table.Session().Moves().size(), 8u);
    ASSERT_FALSE(table.mode.IsButtonEnabled(BtnYellowBunny));

    table.Press(sf::Keyboard::Z, true);  // A3 given back
    EXPECT_EQ(table.board[2].owner, Bunny::None);
    table.Press(sf::Keyboard::Z, true);  // the end of round 1
    EXPECT_EQ(table.State().round, 1);
    EXPECT_EQ(table.State().phase, GamePhase::Construction);
    EXPECT_TRUE(table.mode.IsButtonEnabled(BtnYellowBunny));
    EXPECT_TRUE(table.mode.IsButtonEnabled(BtnAddCity));
    EXPECT_EQ(table.Session().Moves().size(), 6u);

    table.Press(sf::Keyboard::Z, true, true);  // Ctrl+Shift+Z makes it again
    EXPECT_EQ(table.State().round, 2);
    EXPECT_FALSE(table.mode.IsButtonEnabled(BtnYellowBunny));
    table.Press(sf::Keyboard::Y, true);
    EXPECT_EQ(table.board[2].owner, Bunny::Black);
    table.Press(sf::Keyboard::Y, true);  // nothing more to make again
    EXPECT_EQ(table.Session().Moves().size(), 8u);

    // A new move after an undo drops what was taken back.
    table.Press(sf::Keyboard::Z, true);
    table.ClickCell(3);
    table.Press(sf::Keyboard::Y, true);
    EXPECT_EQ(table.board[2].owner, Bunny::None);
    EXPECT_EQ(table.board[3].owner, Bunny::Black);

    // Undo all the way gives a new game.
    for (int i = 0; i < 20; ++i) {
        table.Press(sf::Keyboard::Z, true);
    }
    EXPECT_TRUE(table.Session().Moves().empty());
    Board fresh;
    GameState freshState;
    StartNewGame(fresh, freshState);
    EXPECT_EQ(table.board.cells, fresh.cells);
    EXPECT_TRUE(table.State() == freshState);
}

// Red takes A1 and A3, two Fiefs, and the Construction phase begins.
void PlayIntoBuildingWithTwoFiefs(GameTable& table) {
    for (CellIndex cell : {0, 2}) {
        table.ClickCell(cell);
    }
    table.EndPhase();
}

TEST_F(SavedGame, UndoWhileAFirstSkyTowerWaitsTakesBackOnlyThatTower) {
    GameStore store(folder);
    GameTable table(Settings(), &store);
    PlayIntoBuildingWithTwoFiefs(table);
    const std::vector<Move> played = table.Session().Moves();
    table.ClickButton(BtnAddSkyTower);
    table.ClickCell(0);
    ASSERT_EQ(table.board[0].building, BuildingType::SkyTower);
    ASSERT_EQ(SavedOnceItHolds(played, 0).waitingSkyTower, 0);
    table.Press(sf::Keyboard::Z, true);
    EXPECT_EQ(table.board[0].building, BuildingType::None);
    EXPECT_EQ(table.Session().Tool(), BuildingType::SkyTower);
    EXPECT_EQ(table.State().phase, GamePhase::Construction);
    EXPECT_EQ(table.Session().Moves(), played);
    EXPECT_EQ(SavedOnceItHolds(played, kNoCell).waitingSkyTower, kNoCell);
    table.ClickCell(0);
    table.ClickCell(2);
    EXPECT_EQ(table.board[0].linkedCell, 2);
    EXPECT_EQ(table.Session().Moves().back(), Move(moves::SkyTowerPair{0, 2}));
}

// A first sky tower waiting for its partner is saved as soon as it stands, so that a crash or
// closing the program keeps it; resumed, it waits again with the sky tower tool in hand, and the
// next click pairs it.
TEST_F(SavedGame, AWaitingSkyTowerComesBackWithTheToolInHand) {
    std::vector<Move> played;
    {
        GameStore store(folder);
        GameTable table(Settings(), &store);
        PlayIntoBuildingWithTwoFiefs(table);
        played = table.Session().Moves();
        table.ClickButton(BtnAddSkyTower);
        table.ClickCell(0);
        // Saved at once, not only when the program closes.
        EXPECT_EQ(SavedOnceItHolds(played, 0).waitingSkyTower, 0);
    }
    EXPECT_EQ(SavedRecord().moves, played);
    EXPECT_EQ(SavedRecord().waitingSkyTower, 0);

    GameStore store(folder);
    GameTable table(Settings(), &store);
    table.ui.Answer(MessageAnswer::Yes);
    table.Frame();
    ASSERT_EQ(table.ui.Messages().size(), 1u);
    EXPECT_EQ(table.Session().Moves(), played);
    EXPECT_EQ(table.board[0].building, BuildingType::SkyTower);
    EXPECT_EQ(table.Session().WaitingTower(), 0);
    EXPECT_EQ(table.Session().Tool(), BuildingType::SkyTower);
    for (ButtonId id : kBuildingButtons) {
        EXPECT_EQ(table.mode.IsButtonEnabled(id), id == BtnAddSkyTower) << id;
    }
    table.ClickCell(2);
    EXPECT_EQ(table.board[0].linkedCell, 2);
    EXPECT_EQ(table.board[2].linkedCell, 0);
    EXPECT_EQ(table.Session().Moves().back(), Move(moves::SkyTowerPair{0, 2}));
    EXPECT_EQ(table.Session().Tool(), BuildingType::None);
    EXPECT_TRUE(table.mode.IsButtonEnabled(BtnAddCity));
}

// However the waiting ends, the saved game no longer holds the waiting tower: what became of it
// is in the moves, or it is gone.
struct EndOfWaiting {
    const char* name;
    std::function<void(GameTable&)> act;
    std::vector<Move> movesAfter;  // the moves that follow the two Fiefs and the end of exploring
};

void PrintTo(const EndOfWaiting& value, std::ostream* out) {
    *out << value.name;
}

class WaitingSkyTower : public SavedGame, public testing::WithParamInterface<EndOfWaiting> {};

TEST_P(WaitingSkyTower, EndsInTheSavedGameAsInTheGame) {
    GameStore store(folder);
    GameTable table(Settings(), &store);
    PlayIntoBuildingWithTwoFiefs(table);
    std::vector<Move> expected = table.Session().Moves();
    table.ClickButton(BtnAddSkyTower);
    table.ClickCell(0);
    ASSERT_EQ(SavedOnceItHolds(expected, 0).waitingSkyTower, 0);
    GetParam().act(table);
    expected.insert(expected.end(), GetParam().movesAfter.begin(), GetParam().movesAfter.end());
    EXPECT_EQ(table.Session().Moves(), expected);
    EXPECT_EQ(table.Session().WaitingTower(), kNoCell);
    const GameRecord saved = SavedOnceItHolds(expected, kNoCell);
    EXPECT_EQ(saved.moves, expected);
    EXPECT_EQ(saved.waitingSkyTower, kNoCell);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WaitingSkyTower,
    testing::Values(
        EndOfWaiting{"partner", [](GameTable& t) { t.ClickCell(2); }, {moves::SkyTowerPair{0, 2}}},
        EndOfWaiting{"undo", [](GameTable& t) { t.Press(sf::Keyboard::Z, true); }, {}},
        EndOfWaiting{"escape", [](GameTable& t) { t.Press(sf::Keyboard::Escape); }, {}},
        EndOfWaiting{"tool_dropped", [](GameTable& t) { t.ClickButton(BtnAddSkyTower); }, {}},
        EndOfWaiting{"end_of_phase",
                     [](GameTable& t) { t.EndPhase(); },
                     {moves::LoneSkyTower{0}, moves::EndPhase{}}}),
    [](const testing::TestParamInfo<EndOfWaiting>& info) { return info.param.name; });

TEST_F(SavedGame, EveryMoveIsSavedAndTheGameIsOfferedAtTheNextStart) {
    std::vector<Move> played;
    {
        GameStore store(folder);
        GameTable table(Settings(), &store);
        table.Frame();  // nothing saved yet, nothing offered
        EXPECT_TRUE(table.ui.Messages().empty());
        PlayIntoRoundTwo(table);
        played = table.Session().Moves();
        usleep(1100 * 1000);  // a second of play
    }
    const GameRecord saved = SavedRecord();
    EXPECT_EQ(saved.moves, played);
    EXPECT_GE(saved.playedMilliseconds, 1000);

    GameStore store(folder);
    GameTable table(Settings(), &store);
    table.ClickCell(50);  // before the question, input is not played
    table.ui.Answer(MessageAnswer::Yes);
    table.Frame();
    ASSERT_EQ(table.ui.Messages().size(), 1u);
    EXPECT_NE(table.ui.Messages()[0].text.find(L"resume"), std::wstring::npos);
    EXPECT_NE(table.ui.Messages()[0].text.find(L"round 2 after 7 moves"), std::wstring::npos);
    EXPECT_EQ(table.Session().Moves(), played);
    EXPECT_EQ(table.State().round, 2);
    EXPECT_FALSE(table.mode.IsButtonEnabled(BtnYellowBunny));
    EXPECT_EQ(table.board[50].owner, Bunny::None);
    table.ClickCell(50);
    EXPECT_EQ(table.Session().Moves().size(), played.size() + 1);
}

// The question in another language: the form of "moves" follows their number, and a folder with
// letters beyond ASCII is named as it is written.
TEST_F(SavedGame, TheResumeQuestionSpeaksTheLanguageAndNamesTheFolderAsWritten) {
    folder /= "J\xC3\xBCrgens Spiele";
    for (const auto& [moves, said] : {std::pair{1, L"in Runde 1 nach 1 Zug gespeichert"},
                                      std::pair{7, L"in Runde 2 nach 7 Z\u00fcgen gespeichert"}}) {
        fs::remove_all(folder);
        {
            GameStore store(folder);
            GameTable table(Settings(), &store);
            if (moves == 1) {
                table.ClickCell(0);
            } else {
                PlayIntoRoundTwo(table);
            }
        }
        ASSERT_TRUE(UseLanguage("de"));
        GameStore store(folder);
        GameTable table(Settings(), &store);
        table.ui.Answer(MessageAnswer::Yes);
        table.Frame();
        UseLanguage("");
        ASSERT_EQ(table.ui.Messages().size(), 1u);
        const std::wstring& text = table.ui.Messages()[0].text;
        EXPECT_NE(text.find(said), std::wstring::npos) << moves;
        EXPECT_NE(text.find(L"J\u00fcrgens Spiele"), std::wstring::npos) << moves;
    }
}

TEST_F(SavedGame, ANewGameInsteadPutsTheOldOneAside) {
    {
        GameStore store(folder);
        GameTable table(Settings(), &store);
        PlayIntoRoundTwo(table);
    }
    const std::string old = Contents(folder / "current-game.txt");
    GameStore store(folder);
    GameTable table(Settings(), &store);
    table.ui.Answer(MessageAnswer::No);
    table.Frame();
    EXPECT_TRUE(table.Session().Moves().empty());
    EXPECT_EQ(table.State().round, 1);
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(folder / "aside")) {
        aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Contents(aside[0]), old);
    EXPECT_FALSE(fs::exists(folder / "current-game.txt"));
}

struct Unreadable {
    const char* name;
    std::string text;
    const wchar_t* said;
};

void PrintTo(const Unreadable& value, std::ostream* out) {
    *out << value.name;
}

class UnreadableGame : public SavedGame, public testing::WithParamInterface<Unreadable> {};

// A record that cannot be resumed is named in a message, kept aside unchanged, and a new game
// starts; the program goes on.
TEST_P(UnreadableGame, IsMovedAsideWithAMessageAndANewGameStarts) {
    fs::create_directories(folder);
    std::ofstream(folder / "current-game.txt", std::ios::binary) << GetParam().text;
    GameStore store(folder);
    GameTable table(Settings(), &store);
    table.ui.Answer(MessageAnswer::Ok);
    table.Frame();
    ASSERT_EQ(table.ui.Messages().size(), 1u);
    const std::wstring& text = table.ui.Messages()[0].text;
    EXPECT_NE(text.find(GetParam().said), std::wstring::npos)
        << std::string(text.begin(), text.end());
    EXPECT_NE(text.find(L"/aside/unreadable-"), std::wstring::npos);
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(folder / "aside")) {
        aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Contents(aside[0]), GetParam().text);
    EXPECT_TRUE(table.Session().Moves().empty());
    table.ClickCell(0);
    table.Frame();
    EXPECT_EQ(table.ui.Messages().size(), 1u);
    EXPECT_EQ(table.Session().Moves().size(), 1u);
}

std::string RecordOf(std::vector<Move> moves) {
    return RecordText({.playedMilliseconds = 0, .moves = std::move(moves)});
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnreadableGame,
    testing::Values(Unreadable{"cut_short", RecordOf({moves::EndPhase{}}).substr(0, 40),
                               L"ends before its last line"},
                    Unreadable{"not_a_record", "hello\n", L"not a game saved by this program"},
                    Unreadable{"refused_move",
                               RecordOf({moves::Take{Bunny::Red, {{0, false}}},
                                         moves::Take{Bunny::Black, {{0, false}}}}),
                               L"line 4 holds a move the rules do not allow"},
                    Unreadable{"refused_waiting_tower",
                               RecordText({.moves = {moves::EndPhase{}}, .waitingSkyTower = 0}),
                               L"line 4 holds a move the rules do not allow"},
                    Unreadable{
                        "only_a_waiting_tower",
                        RecordText({.playedMilliseconds = 0, .moves = {}, .waitingSkyTower = 0}),
                        L"line 3 holds a move the rules do not allow"}),
    [](const testing::TestParamInfo<Unreadable>& info) { return info.param.name; });

TEST_F(SavedGame, AFolderThatCannotBeWrittenIsToldOnceAndTheGameGoesOn) {
    std::ofstream(folder / "in-the-way") << "a file, not a folder";
    GameStore store(folder / "in-the-way" / "games");
    GameTable table(Settings(), &store);
    table.ui.Answer(MessageAnswer::Ok);
    table.Frame();
    ASSERT_EQ(table.ui.Messages().size(), 1u);
    EXPECT_NE(table.ui.Messages()[0].text.find(L"cannot be saved"), std::wstring::npos);
    table.ClickCell(0);
    table.Frame();
    EXPECT_EQ(table.ui.Messages().size(), 1u);
    EXPECT_EQ(table.board[0].owner, Bunny::Red);
}

// Taken back before the program ended, the moves can be made again after the resume.
TEST_F(SavedGame, TheMovesToMakeAgainComeBackWithTheResumedGame) {
    std::vector<Move> played;
    {
        GameStore store(folder);
        GameTable table(Settings(), &store);
        PlayIntoRoundTwo(table);
        table.ClickCell(2);
        played = table.Session().Moves();
        table.Press(sf::Keyboard::Z, true);  // A3 given back
        table.Press(sf::Keyboard::Z, true);  // the end of round 1
        ASSERT_EQ(table.State().round, 1);
    }
    GameStore store(folder);
    GameTable table(Settings(), &store);
    table.ui.Answer(MessageAnswer::Yes);
    table.Frame();
    ASSERT_EQ(table.State().round, 1);
    table.Press(sf::Keyboard::Y, true);
    EXPECT_EQ(table.State().round, 2);
    table.Press(sf::Keyboard::Y, true);
    EXPECT_EQ(table.board[2].owner, Bunny::Black);
    EXPECT_EQ(table.Session().Moves(), played);
}

// Ending the phase left a waiting first tower alone; taking the end back makes it wait again,
// with the tool in hand, and making it again leaves the tower alone once more.
TEST_F(SavedGame, UndoOfAnEndedPhaseBringsBackTheWaitingSkyTower) {
    GameStore store(folder);
    GameTable table(Settings(), &store);
    PlayIntoBuildingWithTwoFiefs(table);
    const std::vector<Move> building = table.Session().Moves();
    table.ClickButton(BtnAddSkyTower);
    table.ClickCell(0);
    table.EndPhase();
    std::vector<Move> ended = building;
    ended.insert(ended.end(), {moves::LoneSkyTower{0}, moves::EndPhase{}});
    ASSERT_EQ(table.Session().Moves(), ended);

    table.Press(sf::Keyboard::Z, true);
    EXPECT_EQ(table.State().phase, GamePhase::Construction);
    EXPECT_EQ(table.Session().Moves(), building);
    EXPECT_EQ(table.Session().WaitingTower(), 0);
    EXPECT_EQ(table.Session().Tool(), BuildingType::SkyTower);
    EXPECT_EQ(table.board[0].building, BuildingType::SkyTower);
    for (ButtonId id : kBuildingButtons) {
        EXPECT_EQ(table.mode.IsButtonEnabled(id), id == BtnAddSkyTower) << id;
    }
    EXPECT_EQ(SavedOnceItHolds(building, 0).waitingSkyTower, 0);

    table.Press(sf::Keyboard::Y, true);
    EXPECT_EQ(table.Session().Moves(), ended);
    EXPECT_EQ(table.Session().WaitingTower(), kNoCell);
    EXPECT_EQ(table.State().round, 2);
    EXPECT_EQ(table.State().phase, GamePhase::Exploration);
    EXPECT_EQ(table.board[0].building, BuildingType::SkyTower);

    // Taken back once more, the next click pairs the tower.
    table.Press(sf::Keyboard::Z, true);
    table.ClickCell(2);
    EXPECT_EQ(table.Session().Moves().back(), Move(moves::SkyTowerPair{0, 2}));
}

// Red and Black each take a city and a farm, the eight phases end, and the Parchments dialog
// closes with none held: a final message names the winner.
void PlayToTheEnd(GameTable& table) {
    for (CellIndex cell : {3, 4}) {
        table.ClickCell(cell);
    }
    table.ClickButton(BtnBlackBunny);
    for (CellIndex cell : {12, 13}) {
        table.ClickCell(cell);
    }
    for (int phase = 0; phase < 8; ++phase) {
        table.EndPhase();
    }
    table.ui.OnDialog([](ScriptedDialog& dialog) { dialog.Click(kIdOk); });
    table.ui.Answer(MessageAnswer::Ok);
    table.Frame();
    table.Frame();
    // The Parchments are held; the next frame, drawn whole, brings the final message.
    table.Frame();
    EXPECT_EQ(table.ui.PendingAnswers(), 0u) << "the final message was not shown";
}

// Where the finished games cannot be filed, the game that ended stays, the final message says
// so, and the next start says it again and saves its own game beside it.
TEST_F(SavedGame, AFinishedGameThatCannotBeFiledIsKeptAndTold) {
    std::ofstream(folder / "finished") << "a file where the folder should be";
    std::string finished;
    {
        GameStore store(folder);
        GameTable table(Settings(), &store);
        PlayToTheEnd(table);
        ASSERT_EQ(table.State().phase, GamePhase::GameOver);
        const ScriptedUserInterface::Message& last = table.ui.Messages().back();
        EXPECT_NE(last.text.find(L"could not be put with the finished games"), std::wstring::npos);
        EXPECT_EQ(last.icon, MessageIcon::Warning);
        finished = Contents(folder / "current-game.txt");
        ASSERT_TRUE(EndsTheGame(std::get<GameRecord>(ReadRecordText(finished)).moves));
    }
    EXPECT_EQ(Contents(folder / "current-game.txt"), finished);

    GameStore store(folder);
    GameTable table(Settings(), &store);
    table.ui.Answer(MessageAnswer::Ok);
    table.Frame();
    ASSERT_EQ(table.ui.Messages().size(), 1u);
    const ScriptedUserInterface::Message& told = table.ui.Messages()[0];
    EXPECT_TRUE(
        told.text.starts_with(L"The game that ended last time could not be put with the "
                              L"finished games: "))
        << std::string(told.text.begin(), told.text.end());
    EXPECT_EQ(told.icon, MessageIcon::Warning);
    table.ClickCell(0);
    table.Frame();
    EXPECT_EQ(Contents(folder / "current-game.txt"), finished);
    EXPECT_NE(store.CurrentFile(), folder / "current-game.txt");
}

// What the store finds at start, told before anything else, over the board, with a warning.
struct StartFinding {
    const char* name;
    std::function<void(const fs::path& folder)> make;
    const wchar_t* said;  // how the message begins
};

void PrintTo(const StartFinding& value, std::ostream* out) {
    *out << value.name;
}

class FoundAtStart : public SavedGame, public testing::WithParamInterface<StartFinding> {};

TEST_P(FoundAtStart, IsToldFirstWithAWarningAndTheReasonBeforeAnyPath) {
    fs::create_directories(folder / "games");
    GetParam().make(folder / "games");
    GameStore first(folder / "games");
    // The second copy, where the case needs one.
    std::unique_ptr<GameStore> second;
    GameStore* store = &first;
    if (std::string_view(GetParam().name) == "open_in_another_copy") {
        second = std::make_unique<GameStore>(folder / "games");
        store = second.get();
    }
    GameTable table(Settings(), store);
    table.ui.Answer(MessageAnswer::Ok);
    table.Frame();
    ASSERT_EQ(table.ui.Messages().size(), 1u);
    const ScriptedUserInterface::Message& told = table.ui.Messages()[0];
    EXPECT_TRUE(told.text.starts_with(GetParam().said))
        << std::string(told.text.begin(), told.text.end());
    EXPECT_EQ(told.icon, MessageIcon::Warning);
    // The path comes after the reason: in the part of the text that follows the first sentence.
    EXPECT_EQ(told.text.substr(0, told.text.find(L". ")).find(L'/'), std::wstring::npos);
    table.ClickCell(0);
    table.Frame();
    EXPECT_EQ(table.ui.Messages().size(), 1u);  // told once
}

INSTANTIATE_TEST_SUITE_P(
    Table, FoundAtStart,
    testing::Values(
        StartFinding{
            "folder_in_place_of_the_game",
            [](const fs::path& games) { fs::create_directory(games / "current-game.txt"); },
            L"The saved game cannot be read: a folder stands in its place."},
        StartFinding{"link_loop",
                     [](const fs::path& games) {
                         fs::create_symlink("current-game.txt", games / "current-game.txt");
                     },
                     L"The saved game cannot be read: its name is a symbolic link that leads"},
        StartFinding{"open_in_another_copy", [](const fs::path&) {},
                     L"This game cannot be saved: another copy of the program has this game "
                     L"open."}),
    [](const testing::TestParamInfo<StartFinding>& info) { return info.param.name; });

}  // namespace
