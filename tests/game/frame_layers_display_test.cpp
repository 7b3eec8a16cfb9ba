// A frame drawn from the kept layers with the pointer's part over them is the frame drawn whole,
// pixel for pixel, in every state of the game and the window, whether the window is drawn whole
// from the kept layers or the frame is drawn over the last one, which the window kept; and every
// change of the game or the window draws the kept layers anew.

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "board/BoardLayout.h"
#include "board/CellNames.h"
#include "common/Translation.h"
#include "dialogs/DialogTemplate.h"
#include "game/DrawnFrame.h"
#include "game/GameTable.h"
#include "game/TwoFiefs.h"
#include "platform/FramePresenter.h"
#include "render/DrawnButton.h"
#include "support/NamedCases.h"
#include "support/RecordingHistoryWindow.h"

using enum ButtonId;

namespace {

CellIndex Cell(const wchar_t* name) {
    return CellFromName(name);
}

// Where two frames of the same size differ: the bounding box of the differing pixels.
struct Difference {
    int pixels = 0;
    sf::IntRect box;
};

std::ostream& operator<<(std::ostream& out, const Difference& d) {
    return out << d.pixels << " pixels differ within (" << d.box.left << ", " << d.box.top << ", "
               << d.box.width << ", " << d.box.height << ")";
}

// Frames of different sizes differ everywhere.
Difference Compare(const sf::Image& a, const sf::Image& b) {
    Difference d;
    const sf::Vector2u size = a.getSize();
    if (size != b.getSize()) {
        d.pixels = static_cast<int>(std::max(size.x * size.y, b.getSize().x * b.getSize().y));
        d.box = {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
        return d;
    }
    int left = size.x, top = size.y, right = -1, bottom = -1;
    for (unsigned y = 0; y < size.y; ++y) {
        for (unsigned x = 0; x < size.x; ++x) {
            if (a.getPixel(x, y) != b.getPixel(x, y)) {
                ++d.pixels;
                left = std::min<int>(left, x);
                top = std::min<int>(top, y);
                right = std::max<int>(right, x);
                bottom = std::max<int>(bottom, y);
            }
        }
    }
    if (d.pixels > 0) {
        d.box = {left, top, right - left + 1, bottom - top + 1};
    }
    return d;
}

// The frame with the pointer at a window pixel, drawn whole as before the layers were kept.
sf::Image WholeFrame(GameTable& table, sf::Vector2i pointer) {
    table.mode.DrawWholeFrames(true);
    const sf::Image frame = DrawFrame(table, pointer);
    table.mode.DrawWholeFrames(false);
    return frame;
}

void Resize(GameTable& table, unsigned width, unsigned height) {
    table.window.setSize({width, height});
    sf::Event event;
    event.type = sf::Event::Resized;
    event.size = {width, height};
    table.mode.HandleEvent(event, table.window);
}

// A sky tower on A1 waits for its partner.
void PlaceFirstTower(GameTable& table) {
    StartBuilding(table);
    table.ClickButton(BtnAddSkyTower);
    table.ClickCell(Cell(L"A1"));
}

// Five sky towers and a sixth waiting: Add sky twr is at its limit, with its tag over its top.
void ReachTowerLimit(GameTable& table) {
    StartBuilding(table);
    for (int i = 0; i < 4; ++i) {
        table.board[Cell(L"J1") + i].building = BuildingType::SkyTower;
    }
    table.mode.Session().BoardArranged();
    table.ClickButton(BtnAddSkyTower);
    table.ClickCell(Cell(L"A1"));
    table.ClickCell(Cell(L"A2"));
}

// The note of undo and redo goes by itself; its own frames are compared on their own, as it may
// go between two frames.
void WaitUntilTheNoteHasGone(GameTable& table) {
    for (int wait = 0; wait < 200 && !table.mode.Note().empty(); ++wait) {
        sf::sleep(sf::milliseconds(50));
    }
    ASSERT_TRUE(table.mode.Note().empty());
}

void UndoTheLastTerritory(GameTable& table) {
    TakeTwoFiefs(table);
    table.Press(sf::Keyboard::Z, true);
    WaitUntilTheNoteHasGone(table);
}

void EndTheGame(GameTable& table) {
    for (int phase = 0; phase < 8; ++phase) {
        table.EndPhase();
    }
    // The end of the game opens two frames later: the Parchments, none held, and the result.
    table.ui.OnDialog([](ScriptedDialog& dialog) { dialog.Click(kIdOk); });
    table.ui.Answer(MessageAnswer::Ok);
    for (int frame = 0; frame < 3; ++frame) {
        table.Frame();
    }
}

// The keyboard's cursor shows on E6, in Black's Fief, where the pointer was last.
void CursorOnAFief(GameTable& table) {
    TakeTwoFiefs(table);
    table.Press(sf::Keyboard::Right);
    table.Press(sf::Keyboard::Left);
    EXPECT_TRUE(table.mode.CursorShown());
    EXPECT_EQ(table.mode.CursorCell(), Cell(L"E6"));
}

// The cursor two territories right of E6, where no Fief is: its frame reaches past the spot.
void CursorOnAnEmptyTerritory(GameTable& table) {
    TakeTwoFiefs(table);
    table.Press(sf::Keyboard::Right);
    table.Press(sf::Keyboard::Right);
    EXPECT_TRUE(table.mode.CursorShown());
    EXPECT_LT(table.board[table.mode.CursorCell()].fiefIndex, 0);
}

// The cursor next to A1 with a sky tower in hand, its partner's link drawn from A1.
void CursorWithATowerWaiting(GameTable& table) {
    PlaceFirstTower(table);
    table.Press(sf::Keyboard::Right);
    EXPECT_TRUE(table.mode.CursorShown());
}

// A sky tower in hand: the territories it may go to are marked.
void ToolMarks(GameTable& table) {
    StartBuilding(table);
    table.ClickButton(BtnAddSkyTower);
    EXPECT_FALSE(table.mode.Session().ToolPlaces().empty());
}

// Red's first sky tower waits on A1, and Red has no other Fief for its partner: the strip says so.
void StripMessage(GameTable& table) {
    PlaceFirstTower(table);
    EXPECT_TRUE(table.mode.Session().ToolPlaces().empty());
    EXPECT_TRUE(IsCell(table.mode.Session().WaitingTower()));
}

// The game with a history to show, whose button stands under the board.
void WithHistory(GameTable& table) {
    static RecordingHistoryWindow history;
    table.mode.UseHistory(&history, {});
    TakeTwoFiefs(table);
}

void TakeTwoFiefsInALargerWindow(GameTable& table) {
    TakeTwoFiefs(table);
    Resize(table, 1300, 900);
}

struct FrameState {
    const char* name;
    void (*setUp)(GameTable& table);
    // Where the pointer is, in the layout's pixels; none: off the window.
    std::function<std::optional<sf::Vector2i>(const GameTable&)> pointer;
    double scale = 1.0;
    const char* language = "";
};

std::function<std::optional<sf::Vector2i>(const GameTable&)> On(const wchar_t* cell) {
    return [cell](const GameTable& table) { return Middle(table, cell); };
}

std::function<std::optional<sf::Vector2i>(const GameTable&)> OnButton(ButtonId id) {
    return [id](const GameTable& table) { return table.ButtonCentre(id); };
}

std::optional<sf::Vector2i> Away(const GameTable&) {
    return std::nullopt;
}

class KeptLayers : public testing::TestWithParam<FrameState> {};

// The pointer comes to the place from off the window and goes off it again: the frames in
// between are drawn from the layers kept for the first one, the window whole or over the frame
// before, and each equals the frame drawn whole.
TEST_P(KeptLayers, GiveTheFrameDrawnWhole) {
    const FrameState& c = GetParam();
    ASSERT_TRUE(UseLanguage(c.language));
    Settings settings;
    if (c.scale != 1.0) {
        settings.WindowWidth = 620;  // small enough for the tests' screen at twice the size
        settings.WindowHeight = 480;
    }
    const double scale = c.scale;
    GameTable table(settings, nullptr, [scale] { return DesktopScreen{scale, {}, {}}; });
    c.setUp(table);
    const std::optional<sf::Vector2i> layoutPoint = c.pointer(table);
    const bool cursorShown = table.mode.CursorShown();
    const sf::Vector2i at = layoutPoint ? WindowPixel(table, *layoutPoint) : kAway;

    DrawFrame(table, kAway);
    const sf::Image kept = DrawFrame(table, at);
    const sf::Image whole = WholeFrame(table, at);
    EXPECT_EQ(Compare(kept, whole).pixels, 0) << "with the pointer there: " << Compare(kept, whole);
    const sf::Image keptAway = DrawFrame(table, kAway);
    const sf::Image wholeAway = WholeFrame(table, kAway);
    EXPECT_EQ(Compare(keptAway, wholeAway).pixels, 0)
        << "with the pointer gone: " << Compare(keptAway, wholeAway);

    FramePresenter presenter(table.window);
    DrawOverLastFrame(table, presenter, kAway);
    ASSERT_TRUE(presenter.FrameKept()) << "the tests' display shows part of a frame";
    const sf::Image over = DrawOverLastFrame(table, presenter, at);
    EXPECT_EQ(Compare(over, whole).pixels, 0)
        << "over the last frame, with the pointer there: " << Compare(over, whole);
    const sf::Image overAway = DrawOverLastFrame(table, presenter, kAway);
    EXPECT_EQ(Compare(overAway, wholeAway).pixels, 0)
        << "over the last frame, with the pointer gone: " << Compare(overAway, wholeAway);
    EXPECT_EQ(table.mode.CursorShown(), cursorShown) << "the frames leave the cursor as it was";

    // A change of the view with the pointer there: the frame that keeps the layers anew (or,
    // with a large pointer's part, leaves that to a later one), and the one after it.
    sf::Event focus;
    focus.type = sf::Event::GainedFocus;
    table.mode.HandleEvent(focus, table.window);
    const sf::Image changed = DrawFrame(table, at);
    EXPECT_EQ(Compare(changed, whole).pixels, 0)
        << "after a change, with the pointer there: " << Compare(changed, whole);
    const sf::Image afterChange = DrawFrame(table, at);
    EXPECT_EQ(Compare(afterChange, whole).pixels, 0)
        << "the frame after a change, with the pointer there: " << Compare(afterChange, whole);
    UseLanguage("");
}

INSTANTIATE_TEST_SUITE_P(
    States, KeptLayers,
    testing::Values(
        FrameState{"ExploringOverAnEmptyTerritory", TakeTwoFiefs, On(L"C5")},
        FrameState{"ExploringOverAFief", TakeTwoFiefs, On(L"E6")},
        FrameState{"ExploringOffTheWindow", TakeTwoFiefs, Away},
        FrameState{"ExploringOffTheBoard", TakeTwoFiefs,
                   [](const GameTable&) {
                       return std::optional<sf::Vector2i>({20, 400});
                   }},
        FrameState{"EndPhaseLit", TakeTwoFiefs, OnButton(BtnEndPhase)},
        FrameState{"HeaderPanelLit", TakeTwoFiefs, OnButton(BtnRedBunny)},
        FrameState{"BuildingOverAFief", StartBuilding, On(L"A2")},
        FrameState{"FarmInHandRefused", TakePearlFarm, On(L"F4")},
        FrameState{"RemoveToolRefused", TakeRemoveTool, On(L"C5")},
        FrameState{"TowerWaitingForItsPartner", PlaceFirstTower, On(L"E6")},
        FrameState{"ButtonLitAboveOneAtItsLimit", ReachTowerLimit, OnButton(BtnAddPost)},
        FrameState{"AfterUndo", UndoTheLastTerritory, On(L"E5")},
        // The pointer stays on C5 while the cursor shows elsewhere.
        FrameState{"KeyboardCursorOnAFief", CursorOnAFief, On(L"C5")},
        FrameState{"KeyboardCursorOnAnEmptyTerritory", CursorOnAnEmptyTerritory, On(L"C5")},
        FrameState{"KeyboardCursorWithATowerWaiting", CursorWithATowerWaiting, Away},
        FrameState{"KeyTagBesideALitToolButton", StartBuilding, OnButton(BtnAddFarm)},
        FrameState{"ToolMarksAndThePointerOnOne", ToolMarks, On(L"C5")},
        FrameState{"ScoreSheetButtonLit", TakeTwoFiefs,
                   [](const GameTable& table) {
                       return std::optional<sf::Vector2i>(table.SheetButtonCentre());
                   }},
        FrameState{"NewGameButtonLit", TakeTwoFiefs,
                   [](const GameTable& table) {
                       const sf::IntRect area = NewGameButtonArea(table.settings);
                       return std::optional<sf::Vector2i>(
                           {area.left + area.width / 2, area.top + area.height / 2});
                   }},
        FrameState{"HistoryButtonLit", WithHistory,
                   [](const GameTable& table) {
                       const sf::IntRect area = HistoryButtonArea(table.settings);
                       return std::optional<sf::Vector2i>(
                           {area.left + area.width / 2, area.top + area.height / 2});
                   }},
        FrameState{"StripMessageOfATowerWithNowhereForItsPartner", StripMessage, On(L"C5")},
        FrameState{"KeyTagInsideALitPanelInFrench", TakeTwoFiefs, OnButton(BtnPinkBunny), 1.0,
                   "fr"},
        FrameState{"GameOver", EndTheGame, On(L"E5")},
        FrameState{"GameOverExitLit", EndTheGame, OnButton(BtnExit)},
        FrameState{"AfterAResize", TakeTwoFiefsInALargerWindow, On(L"E6")},
        FrameState{"InGerman", TakeTwoFiefs, OnButton(BtnEndPhase), 1.0, "de"},
        FrameState{"AtScaleTwoOverAFief", TakeTwoFiefs, On(L"A1"), 2.0},
        FrameState{"AtScaleTwoButtonLit", TakeTwoFiefs, OnButton(BtnEndPhase), 2.0}),
    CaseName());

// The pointer from a territory of a Fief to another of it, to the other Fief, off the Fiefs and
// back: the frames drawn over the last one, which keep the veiled layers from Fief to Fief, each
// equal the frame drawn whole.
TEST(KeptLayersOverFiefs, GiveTheFrameDrawnWholeFromFiefToFief) {
    GameTable table;
    TakeTwoFiefs(table);
    const char* const walk[] = {"A1", "A2", "E5", "E6", "C5", "E5", "A1"};
    std::vector<sf::Vector2i> points;
    std::vector<sf::Image> wholes;
    for (const char* name : walk) {
        const std::wstring cell(name, name + 2);
        points.push_back(WindowPixel(table, Middle(table, cell.c_str())));
        wholes.push_back(WholeFrame(table, points.back()));
    }
    FramePresenter presenter(table.window);
    DrawOverLastFrame(table, presenter, kAway);
    for (size_t step = 0; step < points.size(); ++step) {
        const sf::Image over = DrawOverLastFrame(table, presenter, points[step]);
        EXPECT_EQ(Compare(over, wholes[step]).pixels, 0)
            << "the pointer on " << walk[step] << ": " << Compare(over, wholes[step]);
    }
}

// The note of what undo took back shows for a moment over the board, and goes by itself: the kept
// frame equals the frame drawn whole while it shows, and once it has gone, without a change of
// the game in between. The note is shown anew, by undo or redo in turn, until a pair of frames
// is drawn within its time.
TEST(KeptLayersWithANote, GiveTheFrameDrawnWholeWhileItShowsAndOnceItHasGone) {
    GameTable table;
    TakeTwoFiefs(table);
    // Over an empty territory: the pointer's part is small, far from the note.
    const sf::Vector2i at = WindowPixel(table, Middle(table, L"C5"));
    bool compared = false;
    for (int attempt = 0; attempt < 20 && !compared; ++attempt) {
        table.Press(attempt % 2 == 0 ? sf::Keyboard::Z : sf::Keyboard::Y, true);
        ASSERT_FALSE(table.mode.Note().empty());
        DrawFrame(table, kAway);
        const sf::Image kept = DrawFrame(table, at);
        const sf::Image whole = WholeFrame(table, at);
        if (table.mode.Note().empty()) {
            continue;  // the note went while the frames were drawn
        }
        EXPECT_EQ(Compare(kept, whole).pixels, 0) << "with the note: " << Compare(kept, whole);
        compared = true;
    }
    ASSERT_TRUE(compared) << "no pair of frames was drawn while a note showed";
    WaitUntilTheNoteHasGone(table);
    ASSERT_TRUE(table.mode.FrameOutdated()) << "the note's going asks for a frame";
    DrawFrame(table, at);
    const sf::Image kept = DrawFrame(table, at);
    const sf::Image whole = WholeFrame(table, at);
    EXPECT_EQ(Compare(kept, whole).pixels, 0) << "once the note has gone: " << Compare(kept, whole);
}

struct GameChange {
    const char* name;
    void (*setUp)(GameTable& table);
    void (*change)(GameTable& table);
};

class ChangeOfTheGame : public testing::TestWithParam<GameChange> {};

// After a change the frame is drawn whole; the next one, which only follows the pointer, is drawn
// from the layers, and shows the change as the frame drawn whole does: the layers kept before the
// change are not used again, nor the veiled ones, kept while the pointer was on a Fief.
TEST_P(ChangeOfTheGame, DrawsTheKeptLayersAnew) {
    const GameChange& c = GetParam();
    GameTable table;
    c.setUp(table);
    // Black's Fief, where the set-up made one.
    const sf::Vector2i onE5 = WindowPixel(table, Middle(table, L"E5"));
    DrawFrame(table, kAway);
    const sf::Image before = DrawFrame(table, kAway);  // from the layers
    DrawFrame(table, onE5);
    c.change(table);
    WaitUntilTheNoteHasGone(table);
    for (const sf::Vector2i at : {kAway, onE5}) {
        DrawFrame(table, at);
        const sf::Image kept = DrawFrame(table, at);
        const sf::Image whole = WholeFrame(table, at);
        EXPECT_EQ(Compare(kept, whole).pixels, 0)
            << "pointer at " << at.x << ", " << at.y << ": " << Compare(kept, whole);
        if (at == kAway) {
            ASSERT_GT(Compare(before, whole).pixels, 0) << "the change shows on the screen";
        }
    }
}

void Nothing(GameTable&) {}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeOfTheGame,
    testing::Values(
        GameChange{"TakeATerritory", Nothing, [](GameTable& t) { t.ClickCell(Cell(L"C5")); }},
        GameChange{"ChooseABunny", Nothing, [](GameTable& t) { t.ClickButton(BtnPinkBunny); }},
        GameChange{"EndAPhase", TakeTwoFiefs, [](GameTable& t) { t.EndPhase(); }},
        GameChange{"TakeATool", StartBuilding, [](GameTable& t) { t.ClickButton(BtnAddSkyTower); }},
        GameChange{"PlaceAPicture", StartBuilding,
                   [](GameTable& t) {
                       t.ClickButton(BtnAddSkyTower);
                       t.ClickCell(Cell(L"A1"));
                       t.ClickCell(Cell(L"E5"));
                   }},
        GameChange{"DropTheTool", PlaceFirstTower,
                   [](GameTable& t) { t.Press(sf::Keyboard::Escape); }},
        GameChange{"Undo", TakeTwoFiefs, [](GameTable& t) { t.Press(sf::Keyboard::Z, true); }},
        GameChange{"Redo", UndoTheLastTerritory,
                   [](GameTable& t) { t.Press(sf::Keyboard::Y, true); }},
        GameChange{"ChangeTheBoardOutsideTheRules", Nothing,
                   [](GameTable& t) {
                       t.board[Cell(L"B2")].building = BuildingType::CityLevel2;
                       t.mode.Session().BoardArranged();
                   }},
        GameChange{"ResizeTheWindow", TakeTwoFiefs, [](GameTable& t) { Resize(t, 1100, 800); }}),
    CaseName());

}  // namespace
