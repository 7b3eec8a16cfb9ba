// The viewer over the game: a recorded game shown at any of its moves as the game showed it, played
// back, and the game in progress found again exactly as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "app/ModeStack.h"
#include "game/DrawnFrame.h"
#include "game/HistoryFolder.h"
#include "game/MainGameMode.h"
#include "game/ViewerMode.h"
#include "history/HistoryCsv.h"
#include "record/MoveNotes.h"
#include "record/ScoreSheet.h"
#include "render/TerritoryDrawing.h"
#include "support/RecordingHistoryWindow.h"
#include "support/RecordingScoreSheet.h"
#include "support/ScriptedUserInterface.h"

namespace {

using ViewerControl = CViewerMode::Control;

// The game window as the program has it: the game mode, and the viewer over it, drawing with the
// game mode's frame and timed by a clock the test sets.
struct ViewerTable {
    explicit ViewerTable(GameStore* store = nullptr)
        : game(territorySprites, ui, store, {}, &scoreSheet) {
        modes.Init(window, settings);
    }

    void Key(sf::Keyboard::Key key) {
        sf::Event event{};
        event.type = sf::Event::KeyPressed;
        event.key.code = key;
        modes.HandleEvent(event, window);
    }

    void Click(sf::FloatRect area) {
        sf::Event event{};
        event.type = sf::Event::MouseButtonPressed;
        event.mouseButton = {sf::Mouse::Left, static_cast<int>(area.left + area.width / 2),
                             static_cast<int>(area.top + area.height / 2)};
        modes.HandleEvent(event, window);
    }

    sf::Image Frame() { return DrawFrame(window, modes, kAway); }

    GameSession& Live() { return game.Session(); }

    Settings settings;
    TerritorySprites territorySprites;
    ScriptedUserInterface ui;
    sf::RenderWindow window;
    uint32_t now = 1000;
    RecordingScoreSheet scoreSheet;
    CMainGameMode game;
    CViewerMode viewer{game.Frame(), [this] { return now; }, &scoreSheet};
    ModeStack modes{game, viewer};
};

// The game as it stood after a move.
struct Snapshot {
    std::vector<BoardCell> cells;
    GameState state;
};

Snapshot SnapshotOf(const GameSession& session) {
    const Board& board = session.GameBoard();
    return {{board.cells.begin(), board.cells.end()}, session.State()};
}

std::string Difference(const Snapshot& expected, const GameSession& shown) {
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        if (!(expected.cells[cell] == shown.GameBoard()[cell])) {
            return "territory " + std::to_string(cell);
        }
    }
    return expected.state == shown.State() ? "" : "game state";
}

// A seeded player at the session: territories taken for bunnies chosen now and then, buildings
// put where they fit, phases ended, and at the end no Parchments. Camps and trading posts that
// ask a question are passed by.
void PlayOne(GameSession& session, std::mt19937& random) {
    const auto pick = [&](int count) { return static_cast<int>(random() % count); };
    const GameState& state = session.State();
    if (state.phase == GamePhase::GameOver) {
        session.HoldParchments({});
        return;
    }
    const int kind = pick(200);
    if (kind < 3) {
        session.EndPhase();
    } else if (state.phase == GamePhase::Exploration) {
        if (kind < 20) {
            session.ChooseBunny(BunnyOfSlot(pick(kBunnyCount)));
        } else {
            session.ClickTerritory(pick(kCellCount));
        }
    } else {
        session.TakeTool(static_cast<BuildingType>(1 + pick(22)));
        for (int tries = 0; tries < 50; ++tries) {
            const CellIndex cell = pick(kCellCount);
            if (session.ToolFits(cell)) {
                session.ClickTerritory(cell);
                break;
            }
        }
        session.PutToolDown();
    }
}

// Where the two modes draw the same: the header and the board, left of the strip and the keys'
// tags beside it, and the round box at the strip's top.
std::string FirstDifferentPixel(const sf::Image& one, const sf::Image& other, const Settings& s) {
    const sf::IntRect areas[] = {
        {0, 0, s.FieldRight + 10, s.FieldBottom},
        {s.AllBtnX - 5, 0, s.WindowWidth - s.AllBtnX + 5, s.BtnEndPhaseY - 8}};
    for (const sf::IntRect& area : areas) {
        for (int y = area.top; y < area.top + area.height; ++y) {
            for (int x = area.left; x < area.left + area.width; ++x) {
                if (one.getPixel(x, y) != other.getPixel(x, y)) {
                    return std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
    }
    return "";
}

// A whole game played in the window; after every move, its board and state, and now and then
// the frame. Then the viewer, stepped with the keys from the first move to the last, shows the
// same game after each move, and the same frame where one was taken.
TEST(Viewer, ShowsTheGameAfterEveryMoveAsTheGameShowedIt) {
    ViewerTable table;
    std::mt19937 random(2718);
    std::vector<Snapshot> after = {SnapshotOf(table.Live())};
    std::vector<std::pair<size_t, sf::Image>> frames;
    for (int command = 0; command < 5000 && !table.Live().Finished(); ++command) {
        const size_t before = table.Live().Moves().size();
        PlayOne(table.Live(), random);
        if (table.Live().Moves().size() == before) {
            continue;
        }
        ASSERT_EQ(table.Live().Moves().size(), before + 1);
        after.push_back(SnapshotOf(table.Live()));
        // Frames where no key's tag stands on the header: while building, and at the end.
        const bool building = table.Live().State().phase == GamePhase::Construction;
        if ((building && after.size() % 15 == 0 && frames.size() < 4) || table.Live().Finished()) {
            frames.emplace_back(after.size() - 1, table.Frame());
        }
    }
    ASSERT_TRUE(table.Live().Finished());
    const size_t moveCount = table.Live().Moves().size();
    ASSERT_GT(moveCount, 100u);
    ASSERT_GE(frames.size(), 3u);

    table.modes.View(table.Live().Record());
    ASSERT_TRUE(table.modes.Viewing());
    ASSERT_EQ(table.viewer.StepCount(), moveCount);
    size_t nextFrame = 0;
    for (size_t step = 0; step <= moveCount; ++step) {
        ASSERT_EQ(table.viewer.Step(), step);
        ASSERT_EQ(Difference(after[step], table.viewer.Shown()), "") << "after move " << step;
        if (nextFrame < frames.size() && frames[nextFrame].first == step) {
            EXPECT_EQ(FirstDifferentPixel(frames[nextFrame].second, table.Frame(), table.settings),
                      "")
                << "frame after move " << step;
            ++nextFrame;
        }
        table.Key(sf::Keyboard::Right);
    }
    EXPECT_EQ(nextFrame, frames.size());
    // Past the last move, Right does nothing; Home, End and Left go where they name.
    EXPECT_EQ(table.viewer.Step(), moveCount);
    table.Key(sf::Keyboard::Home);
    EXPECT_EQ(table.viewer.Step(), 0u);
    table.Key(sf::Keyboard::Left);
    EXPECT_EQ(table.viewer.Step(), 0u);
    table.Key(sf::Keyboard::End);
    EXPECT_EQ(table.viewer.Step(), moveCount);
    EXPECT_TRUE(table.viewer.Shown().Finished());
    table.Key(sf::Keyboard::Left);
    EXPECT_EQ(table.viewer.Step(), moveCount - 1);
    EXPECT_EQ(Difference(after[moveCount - 1], table.viewer.Shown()), "");
}

// A short game in progress, left with a tool in hand and a sky tower waiting, as players leave it
// to look at another game.
void PlayAFewMoves(GameSession& session) {
    std::mt19937 random(31);
    while (session.State().round < 2 || session.State().phase != GamePhase::Construction) {
        PlayOne(session, random);
    }
    session.TakeTool(BuildingType::SkyTower);
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        if (session.ToolFits(cell)) {
            session.ClickTerritory(cell);
            break;
        }
    }
}

// Whatever the viewer did, Escape or its last button gives back the game in progress as it was:
// the same moves, the same tool in hand and waiting tower, the same frame; and the game goes on
// from there.
TEST(Viewer, LeavesTheGameInProgressAsItWas) {
    struct Way {
        const char* name;
        std::function<void(ViewerTable&)> leave;
    };
    const Way ways[] = {
        {"Escape", [](ViewerTable& t) { t.Key(sf::Keyboard::Escape); }},
        {"its button", [](ViewerTable& t) { t.Click(t.viewer.ControlArea(ViewerControl::Leave)); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ViewerTable table;
        PlayAFewMoves(table.Live());
        ASSERT_NE(table.Live().WaitingTower(), kNoCell);
        const sf::Image before = table.Frame();
        const std::vector<Move> moves = table.Live().Moves();
        const uint64_t revision = table.Live().Revision();
        const CellIndex tower = table.Live().WaitingTower();

        GameRecord other{.moves = {moves.begin(), moves.begin() + moves.size() / 2}};
        table.modes.View(other);
        table.Key(sf::Keyboard::End);
        table.Key(sf::Keyboard::Left);
        table.Key(sf::Keyboard::Space);
        table.now += 5000;
        EXPECT_NE(FirstDifferentPixel(before, table.Frame(), table.settings), "");
        way.leave(table);

        EXPECT_FALSE(table.modes.Viewing());
        EXPECT_EQ(table.Live().Moves(), moves);
        EXPECT_EQ(table.Live().Revision(), revision);
        EXPECT_EQ(table.Live().Tool(), BuildingType::SkyTower);
        EXPECT_EQ(table.Live().WaitingTower(), tower);
        const sf::Image again = table.Frame();
        ASSERT_EQ(again.getSize(), before.getSize());
        EXPECT_TRUE(std::equal(before.getPixelsPtr(),
                               before.getPixelsPtr() + 4 * before.getSize().x * before.getSize().y,
                               again.getPixelsPtr()))
            << "the game's frame changed";
        // Keys go to the game again: Ctrl+Z takes the waiting tower back.
        sf::Event undo{};
        undo.type = sf::Event::KeyPressed;
        undo.key = {sf::Keyboard::Z, false, true, false, false};
        table.modes.HandleEvent(undo, table.window);
        EXPECT_EQ(table.Live().WaitingTower(), kNoCell);
    }
}

// The game drawn over its last frame, as the program draws on a display that shows part of a
// frame, before and after the viewer showed another game in the window: the frames that only
// follow the pointer are still drawn from the kept layers, where the pointer changes them, and
// each is the frame drawn whole.
TEST(Viewer, LeavesTheGameDrawnOverItsLastFrameAsBefore) {
    ViewerTable table;
    PlayAFewMoves(table.Live());
    // The pointer where the waiting tower's partner may go: its picture and link follow it.
    CellIndex partner = kNoCell;
    for (CellIndex cell = 0; cell < kCellCount && !IsCell(partner); ++cell) {
        partner = table.Live().ToolFits(cell) ? cell : kNoCell;
    }
    ASSERT_TRUE(IsCell(partner));
    const sf::Vector2f centre = CellCentre(partner, table.settings);
    const sf::Vector2i at = table.window.mapCoordsToPixel(centre);
    const auto whole = [&table](sf::Vector2i pointer) {
        table.game.DrawWholeFrames(true);
        const sf::Image frame = DrawFrame(table.window, table.modes, pointer);
        table.game.DrawWholeFrames(false);
        return frame;
    };
    const auto same = [](const sf::Image& one, const sf::Image& other) {
        return one.getSize() == other.getSize() &&
               std::equal(one.getPixelsPtr(),
                          one.getPixelsPtr() + 4 * one.getSize().x * one.getSize().y,
                          other.getPixelsPtr());
    };
    // A frame shown in part: a rectangle of the window, not all of it.
    const auto shownInPart = [&table] {
        const std::optional<sf::IntRect> area = table.modes.ChangedArea();
        const sf::Vector2u size = table.window.getSize();
        return area && int64_t{area->width} * area->height < int64_t{size.x} * size.y;
    };
    const sf::Image wholeThere = whole(at);
    const sf::Image wholeAway = whole(kAway);

    FramePresenter presenter(table.window);
    const auto drawOver = [&](sf::Vector2i pointer) {
        return DrawOverLastFrame(table.window, table.modes, presenter, pointer);
    };
    drawOver(kAway);
    EXPECT_TRUE(same(drawOver(at), wholeThere)) << "before the viewer";
    ASSERT_TRUE(shownInPart()) << "a frame that follows the pointer";

    const std::vector<Move> moves = table.Live().Moves();
    table.modes.View(GameRecord{.moves = {moves.begin(), moves.begin() + moves.size() / 2}});
    drawOver(at);
    EXPECT_FALSE(table.modes.ChangedArea()) << "the viewer's frames are shown whole";
    table.Key(sf::Keyboard::Escape);
    ASSERT_FALSE(table.modes.Viewing());
    EXPECT_TRUE(same(drawOver(at), wholeThere)) << "the first frame after the viewer";
    EXPECT_TRUE(same(drawOver(kAway), wholeAway)) << "the pointer gone";
    EXPECT_TRUE(same(drawOver(at), wholeThere)) << "the pointer back";
    EXPECT_TRUE(shownInPart()) << "frames that follow the pointer, after the viewer";
}

// Played back, a move follows every half second from where the viewer stands, from the start
// when it stood at the end; it stops at the last move, and any step stops it.
TEST(Viewer, PlaysBackTwoMovesASecond) {
    ViewerTable table;
    std::mt19937 random(5);
    while (table.Live().Moves().size() < 12) {
        PlayOne(table.Live(), random);
    }
    table.modes.View(table.Live().Record());
    table.Key(sf::Keyboard::Right);
    table.Key(sf::Keyboard::Space);
    EXPECT_TRUE(table.viewer.Playing());
    EXPECT_EQ(table.modes.MillisecondsToNextChange(), 500u);
    table.now += 499;
    EXPECT_EQ(table.modes.MillisecondsToNextChange(), 1u);
    table.Frame();
    EXPECT_EQ(table.viewer.Step(), 1u);
    table.now += 1;
    EXPECT_TRUE(table.modes.FrameOutdated());
    EXPECT_EQ(table.viewer.Step(), 2u);
    table.now += 1250;
    table.Frame();
    EXPECT_EQ(table.viewer.Step(), 4u);
    EXPECT_EQ(table.modes.MillisecondsToNextChange(), 250u);
    table.now += 60000;
    table.Frame();
    EXPECT_EQ(table.viewer.Step(), 12u);
    EXPECT_FALSE(table.viewer.Playing());
    EXPECT_EQ(table.modes.MillisecondsToNextChange(), std::nullopt);

    // From the end, play starts again at the first move; a step stops it.
    table.Click(table.viewer.ControlArea(ViewerControl::Play));
    EXPECT_TRUE(table.viewer.Playing());
    EXPECT_EQ(table.viewer.Step(), 0u);
    table.now += 1000;
    table.Key(sf::Keyboard::Right);
    EXPECT_FALSE(table.viewer.Playing());
    EXPECT_EQ(table.viewer.Step(), 3u);
    table.now += 5000;
    table.Frame();
    EXPECT_EQ(table.viewer.Step(), 3u);
}

// The strip tells which move is shown, when it was made (the round and phase before it) and what
// it did, in the words of the score sheet and the undo notes.
TEST(Viewer, NamesTheMoveShownWithItsRoundPhaseAndWhatItDid) {
    ViewerTable table;
    std::mt19937 random(77);
    while (table.Live().State().round < 2) {
        PlayOne(table.Live(), random);
    }
    const size_t moves = table.Live().Moves().size();
    table.modes.View(table.Live().Record());
    EXPECT_EQ(table.viewer.StepText(),
              L"Move 0 of " + std::to_wstring(moves) + L"\nBefore the first move");
    const std::vector<Move>& played = table.Live().Moves();
    // The first two moves each take a territory, each another one.
    ASSERT_NE(MoveText(played[0]), MoveText(played[1]));
    table.Key(sf::Keyboard::Right);
    EXPECT_EQ(table.viewer.StepText(), L"Move 1 of " + std::to_wstring(moves) +
                                           L"\nRound 1, Exploration: " + MoveText(played[0]));
    EXPECT_NE(MoveText(played[0]).find(L" takes "), std::wstring::npos) << MoveText(played[0]);
    table.Key(sf::Keyboard::Right);
    EXPECT_EQ(table.viewer.StepText(), L"Move 2 of " + std::to_wstring(moves) +
                                           L"\nRound 1, Exploration: " + MoveText(played[1]));
    // The last move ended the Construction phase of round 1.
    table.Key(sf::Keyboard::End);
    EXPECT_EQ(table.viewer.StepText(), L"Move " + std::to_wstring(moves) + L" of " +
                                           std::to_wstring(moves) +
                                           L"\nRound 1, Construction: End of the phase");
}

// The score sheet follows the step shown while it is open, F2 opening and closing it in the
// viewer too, and shows the game in progress again once the viewer is left.
TEST(Viewer, TheScoreSheetFollowsTheStepShownAndThenTheGameAgain) {
    ViewerTable table;
    std::mt19937 random(31);
    while (table.Live().State().round < 3) {
        PlayOne(table.Live(), random);
    }
    table.Live().NamePlayer(Bunny::Red, L"Anna");
    const std::vector<Move> played = table.Live().Moves();
    const auto sheetAfter = [&played](size_t moves) {
        ScoreSheet sheet =
            MakeScoreSheet(std::vector<Move>(played.begin(), played.begin() + moves));
        sheet.names[SlotOfBunny(Bunny::Red)] = L"Anna";
        return sheet;
    };
    table.Key(sf::Keyboard::F2);
    table.Frame();
    ASSERT_TRUE(table.scoreSheet.open);
    EXPECT_EQ(table.scoreSheet.shown, sheetAfter(played.size()));

    table.modes.View(table.Live().Record());
    table.Frame();
    EXPECT_EQ(table.scoreSheet.shown, sheetAfter(0));
    // A step at a time, several at once, and to the end: the sheet is the game's after as many
    // moves as the board shows.
    struct Step {
        sf::Keyboard::Key key;
        int presses;
        size_t moves;
    };
    const size_t last = played.size();
    for (const Step& step :
         {Step{sf::Keyboard::Right, 1, 1}, Step{sf::Keyboard::Right, 5, 6},
          Step{sf::Keyboard::End, 1, last}, Step{sf::Keyboard::Left, 2, last - 2}}) {
        for (int i = 0; i < step.presses; ++i) {
            table.Key(step.key);
        }
        table.Frame();
        EXPECT_EQ(table.scoreSheet.shown, sheetAfter(step.moves)) << step.moves << " moves";
    }
    // The sheet of round 2 differs from the game's own: the test tells the two apart.
    ASSERT_NE(sheetAfter(last - 2), sheetAfter(last));

    table.Key(sf::Keyboard::F2);
    table.Frame();
    EXPECT_FALSE(table.scoreSheet.open);
    table.Key(sf::Keyboard::Home);
    table.Frame();
    table.Key(sf::Keyboard::F2);
    table.Frame();
    EXPECT_TRUE(table.scoreSheet.open);
    EXPECT_EQ(table.scoreSheet.shown, sheetAfter(0));

    table.Key(sf::Keyboard::Escape);
    table.Frame();
    EXPECT_FALSE(table.modes.Viewing());
    EXPECT_EQ(table.scoreSheet.shown, sheetAfter(played.size()));
    EXPECT_EQ(table.Live().Moves().size(), played.size());
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Ctrl+H lists the store's games; the one viewed from there is shown from its first move to its
// last, and its file is left as it was, to the byte and the time it was written.
TEST(Viewer, ShowsAGameChosenInTheHistoryAndLeavesItsFileAsItWas) {
    HistoryFolder folder;
    const std::filesystem::path file =
        folder.store->FinishedFolder() / "game-2026-03-02T20-00-00Z.txt";
    // Written a while ago: a write now would show.
    const auto written = std::filesystem::file_time_type::clock::now() - std::chrono::hours(30);
    std::filesystem::last_write_time(file, written);
    const std::string bytes = Bytes(file);

    ViewerTable table(folder.store.get());
    RecordingHistoryWindow history;
    table.game.UseHistory(&history,
                          [&table](const GameRecord& record) { table.modes.View(record); });
    sf::Event ctrlH{};
    ctrlH.type = sf::Event::KeyPressed;
    ctrlH.key = {sf::Keyboard::H, false, true, false, false};
    table.modes.HandleEvent(ctrlH, table.window);
    ASSERT_TRUE(history.open);
    ASSERT_EQ(history.listing.games.size(), 4u);
    ASSERT_EQ(history.listing.games[2].file, file);
    // Exported, the chosen games are those rows' games.
    const std::vector<HistoryGame> games = ReadHistory(*folder.store);
    EXPECT_EQ(history.actions.csv({2, 0}), HistoryCsv({games[2], games[0]}));
    EXPECT_NE(history.actions.csv({2}).find("Anna"), std::string::npos);

    history.actions.view(2);
    ASSERT_TRUE(table.modes.Viewing());
    // The history gives way to the board.
    EXPECT_FALSE(history.open);
    const GameRecord record = folder.Played(true, 4, {L"", L"Anna", L"", L""}, 0);
    EXPECT_EQ(table.viewer.StepCount(), record.moves.size());
    EXPECT_EQ(table.viewer.Step(), 0u);
    table.Frame();
    table.Key(sf::Keyboard::End);
    table.Frame();
    EXPECT_TRUE(table.viewer.Shown().Finished());
    EXPECT_EQ(table.viewer.Shown().State().score, (std::array<int32_t, kBunnyCount>{4, 12, 0, 0}));
    table.Key(sf::Keyboard::Home);
    table.Key(sf::Keyboard::Escape);
    EXPECT_FALSE(table.modes.Viewing());
    // Ctrl+H opens the history again, and closes it.
    table.modes.HandleEvent(ctrlH, table.window);
    EXPECT_TRUE(history.open);
    table.modes.HandleEvent(ctrlH, table.window);
    EXPECT_FALSE(history.open);

    EXPECT_EQ(Bytes(file), bytes);
    EXPECT_EQ(std::filesystem::last_write_time(file), written);
}

// Resume, after the players said Yes, plays the game put aside on in place of the game in play,
// which goes aside in its turn; No changes nothing.
TEST(Viewer, ResumesAGamePutAsideFromTheHistoryAfterAsking) {
    HistoryFolder folder;
    ViewerTable table(folder.store.get());
    RecordingHistoryWindow history;
    table.game.UseHistory(&history, [](const GameRecord&) {});
    table.Frame();  // the first frame offers what the store holds: nothing here
    table.Live().ClickTerritory(CellFromName(L"J10"));
    const std::vector<Move> inPlay = table.Live().Moves();
    ASSERT_EQ(inPlay.size(), 1u);
    table.game.ToggleHistory();
    ASSERT_TRUE(history.open);
    ASSERT_TRUE(history.actions.resume);
    const HistoryListRow aside = history.listing.games[1];
    ASSERT_TRUE(aside.canResume);

    table.ui.Answer(MessageAnswer::No);
    history.actions.resume(1);
    EXPECT_EQ(table.Live().Moves(), inPlay);
    EXPECT_TRUE(history.open);

    table.ui.Answer(MessageAnswer::Yes);
    history.actions.resume(1);
    EXPECT_FALSE(history.open);
    const GameRecord resumed = folder.Played(true, 1, {L"Ben", L"", L"", L""}, 0);
    EXPECT_EQ(table.Live().Moves(), resumed.moves);
    EXPECT_EQ(table.Live().NameOf(Bunny::Black), L"Ben");
    // The game that was in play is listed now, put aside, with its one move.
    table.game.ToggleHistory();
    const auto put = std::find_if(
        history.listing.games.begin(), history.listing.games.end(),
        [](const HistoryListRow& row) { return row.canResume && row.bunnies == L"Red bunny 0"; });
    EXPECT_NE(put, history.listing.games.end());
}

}  // namespace
