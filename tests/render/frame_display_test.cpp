#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Sleep.hpp>
#include <SFML/Window/Mouse.hpp>
#include <ostream>

#include "board/CellNames.h"
#include "common/ResourceData.h"
#include "dialogs/DialogTemplate.h"
#include "game/GameTable.h"
#include "render/Colours.h"
#include "render/SpriteAtlas.h"
#include "support/NamedCases.h"

namespace sf {
// Rectangles in failure messages, as left, top, width, height.
void PrintTo(const IntRect& r, std::ostream* out) {
    *out << "(" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << ")";
}
}  // namespace sf

using enum ButtonId;

namespace {

CellIndex Cell(const wchar_t* name) {
    return CellFromName(name);
}

sf::Image EmbeddedPicture(ResourceId id) {
    ResourceBytes bytes = FindResourceBytes(ResourceKind::Png, id);
    sf::Image image;
    EXPECT_TRUE(image.loadFromMemory(bytes.data, bytes.size));
    return image;
}

// Waits until the window manager has put the new window where it stays, so that a pointer
// placed relative to it stays there.
void WaitUntilWindowStill(sf::RenderWindow& window) {
    sf::Vector2i last = window.getPosition();
    for (int still = 0, tries = 0; still < 3 && tries < 100; ++tries) {
        sf::sleep(sf::milliseconds(15));
        sf::Event event;
        while (window.pollEvent(event)) {
        }
        sf::Vector2i now = window.getPosition();
        still = now == last ? still + 1 : 0;
        last = now;
    }
}

// Somewhere outside the window, where nothing follows the pointer.
const sf::Vector2i kAway(-60, -60);

// Keeps the other processes of these tests from moving the one pointer of the display while
// this one draws, for as long as it lives.
class PointerLock {
  public:
    PointerLock() : file(open("/tmp/quendrel-pointer-tests.lock", O_CREAT | O_RDWR, 0666)) {
        flock(file, LOCK_EX);
    }
    ~PointerLock() { close(file); }
    PointerLock(const PointerLock&) = delete;
    PointerLock& operator=(const PointerLock&) = delete;

  private:
    int file;
};

// Draws one frame as the main loop does, with the pointer at a place relative to the window, and
// reads it back. Other programs on the display may move the pointer too: a frame during which it
// moved is drawn again.
sf::Image DrawFrame(GameTable& table, sf::Vector2i pointer) {
    WaitUntilWindowStill(table.window);
    sf::Texture frame;
    frame.create(table.window.getSize().x, table.window.getSize().y);
    PointerLock lock;
    for (int attempt = 0; attempt < 20; ++attempt) {
        sf::Mouse::setPosition(pointer, table.window);
        table.mode.DrawBackground(table.window);
        table.mode.Draw(table.window);
        frame.update(table.window);
        table.window.display();
        if (sf::Mouse::getPosition(table.window) == pointer) {
            break;
        }
    }
    return frame.copyToImage();
}

// The smallest rectangle that holds every pixel of `area` passing the test; empty when none does.
template <typename PixelTest>
sf::IntRect BoundingBox(sf::IntRect area, PixelTest test) {
    int left = area.left + area.width, top = area.top + area.height, right = area.left - 1,
        bottom = area.top - 1;
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            if (test(x, y)) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < left ? sf::IntRect()
                        : sf::IntRect(left, top, right - left + 1, bottom - top + 1);
}

// Where two frames differ, within `area`.
sf::IntRect ChangedArea(const sf::Image& before, const sf::Image& after, sf::IntRect area) {
    return BoundingBox(area,
                       [&](int x, int y) { return before.getPixel(x, y) != after.getPixel(x, y); });
}

sf::IntRect ChangedArea(const sf::Image& before, const sf::Image& after) {
    sf::Vector2u size = before.getSize();
    return ChangedArea(before, after, {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
}

// Where an atlas picture leaves its mark when drawn with its top-left corner at `place`.
sf::IntRect MarkOf(AtlasSprite sprite, sf::Vector2i place) {
    static const sf::Image atlas = EmbeddedPicture(ResourceId::kSpriteAtlas);
    sf::IntRect tile = AtlasRectangle(Settings(), sprite);
    sf::IntRect opaque =
        BoundingBox(tile, [&](int x, int y) { return atlas.getPixel(x, y).a > 0; });
    return {opaque.left - tile.left + place.x, opaque.top - tile.top + place.y, opaque.width,
            opaque.height};
}

struct PlacementCase {
    const char* name;
    BuildingType building;
    BunnyColor owner;
    AtlasSprite picture;
    sf::Vector2i onFirstTerritory;  // where the picture stands on A1
};

class TerritoryPicture : public testing::TestWithParam<PlacementCase> {};

// Drawn on A9, an empty Plains territory 8 columns right of A1.
TEST_P(TerritoryPicture, StandsWhereTheLayoutPutsIt) {
    const PlacementCase& c = GetParam();
    GameTable table;
    const sf::Image empty = DrawFrame(table, kAway);
    table.board[Cell(L"A9")].building = c.building;
    table.board[Cell(L"A9")].owner = c.owner;
    const sf::Image drawn = DrawFrame(table, kAway);
    EXPECT_EQ(ChangedArea(empty, drawn),
              MarkOf(c.picture, c.onFirstTerritory + sf::Vector2i(560, 0)));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, TerritoryPicture,
    testing::Values(
        PlacementCase{
            "City", BuildingType::CityLevel1, Bunny::None, AtlasSprite::Castle1, {50, 104}},
        PlacementCase{
            "Farm", BuildingType::WoodFarm, Bunny::None, AtlasSprite::WoodFarm, {46, 101}},
        PlacementCase{
            "Camp", BuildingType::CampPink, Bunny::None, AtlasSprite::PinkCamp, {46, 101}},
        PlacementCase{"TradingPost",
                      BuildingType::TradingPostFish,
                      Bunny::None,
                      AtlasSprite::FishTradingPost,
                      {45, 100}},
        PlacementCase{
            "SkyTower", BuildingType::SkyTower, Bunny::None, AtlasSprite::SkyTower, {45, 100}},
        PlacementCase{
            "Spot", BuildingType::None, Bunny::Yellow, AtlasSprite::YellowSpot, {62, 116}}),
    CaseName());

struct LinkCase {
    const char* name;
    BunnyColor firstOwner;
    BunnyColor secondOwner;
    sf::Color core;  // the colour of the later end's bunny
    sf::Color edge;  // a colour that sets it off from every terrain
};

class SkyTowerLink : public testing::TestWithParam<LinkCase> {};

// The link is drawn from both ends; the end with the higher index is drawn last. Across it,
// halfway between A1 and A3 on the dark Forest of A2: a band in the bunny's colour between two
// edges of the contrasting colour.
TEST_P(SkyTowerLink, ShowsABandInTheColourOfTheLaterEndBetweenContrastingEdges) {
    GameTable table;
    for (auto [cell, other, owner] :
         {std::tuple{Cell(L"A1"), Cell(L"A3"), GetParam().firstOwner},
          std::tuple{Cell(L"A3"), Cell(L"A1"), GetParam().secondOwner}}) {
        table.board[cell].building = BuildingType::SkyTower;
        table.board[cell].linkedCell = other;
        table.board[cell].owner = owner;
    }
    const sf::Image frame = DrawFrame(table, kAway);
    const sf::IntRect across(150, 110, 1, 50);
    const sf::IntRect core =
        BoundingBox(across, [&](int x, int y) { return frame.getPixel(x, y) == GetParam().core; });
    const sf::IntRect edges =
        BoundingBox(across, [&](int x, int y) { return frame.getPixel(x, y) == GetParam().edge; });
    EXPECT_GE(core.height, 4);
    EXPECT_TRUE(core.contains(150, 133));  // the line between the centres
    EXPECT_EQ(edges.top, core.top - 2);
    EXPECT_EQ(edges.top + edges.height, core.top + core.height + 2);
}

const sf::Color kDarkEdge(36, 22, 26);
const sf::Color kLightEdge(245, 245, 245);

INSTANTIATE_TEST_SUITE_P(
    Owners, SkyTowerLink,
    testing::Values(
        LinkCase{"Red", Bunny::Red, Bunny::Red, sf::Color(247, 43, 32), kDarkEdge},
        LinkCase{"Black", Bunny::Black, Bunny::Black, sf::Color(0, 0, 0), kLightEdge},
        LinkCase{"LaterEndPink", Bunny::Red, Bunny::Pink, sf::Color(253, 31, 150), kDarkEdge},
        LinkCase{"LaterEndYellow", Bunny::Pink, Bunny::Yellow, sf::Color(230, 210, 11), kDarkEdge}),
    CaseName());

sf::IntRect ButtonArea(const GameTable& table, ButtonId id) {
    const Settings& s = table.settings;
    return {s.AllBtnX, table.StripButtonY(id), s.AllBtnWidth, s.AllBtnHeight};
}

TEST(ButtonPictures, DisabledButtonsAreCoveredGrey) {
    GameTable table;
    const sf::Image frame = DrawFrame(table, kAway);
    const sf::Image board = EmbeddedPicture(ResourceId::kBoardPicture);
    for (ButtonId id : kBuildingButtons) {
        sf::IntRect grey = BoundingBox(ButtonArea(table, id), [&](int x, int y) {
            return frame.getPixel(x, y) == DisabledButtonFill;
        });
        EXPECT_EQ(grey, ButtonArea(table, id)) << id;
    }
    for (ButtonId id : {BtnEndPhase, BtnExit}) {
        sf::IntRect changed = BoundingBox(ButtonArea(table, id), [&](int x, int y) {
            return frame.getPixel(x, y) != board.getPixel(x, y);
        });
        EXPECT_EQ(changed, sf::IntRect()) << id;
    }
}

TEST(ButtonPictures, EndPhaseHoverPicturePopsOut) {
    GameTable table;
    const sf::Image plain = DrawFrame(table, kAway);
    const sf::Image hovered = DrawFrame(table, {900, 175});
    const sf::IntRect changed = ChangedArea(plain, hovered);
    EXPECT_EQ(changed.left, 806);
    EXPECT_EQ(changed.top, 146);
    EXPECT_NEAR(changed.left + changed.width, 996, 1);  // 1.05 x 181 wide
    EXPECT_NEAR(changed.top + changed.height, 202, 1);  // 1.05 x 53 high
    // Darker than the painted button.
    sf::Color before = plain.getPixel(850, 160), after = hovered.getPixel(850, 160);
    EXPECT_LT(after.r + after.g + after.b, before.r + before.g + before.b);

    // A disabled button shows no hover picture.
    EXPECT_EQ(ChangedArea(plain, DrawFrame(table, {900, 350})), sf::IntRect());
}

// Red holds A1 (Forest) and A5 (Water) in the Construction phase and has chosen a Pearl farm,
// which only water takes. The frames are compared left of the right strip, whose building
// buttons grey out while a tool is in hand.
class PointerPicture : public testing::Test {
  protected:
    void SetUp() override {
        table.ClickCell(Cell(L"A1"));
        table.ClickCell(Cell(L"A5"));
        table.EndPhase();
        withoutTool = DrawFrame(table, pointer);
        table.ui.OnDialog([](ScriptedDialog& dialog) {
            dialog.Click(1011);  // Pearl farm
            dialog.Click(kIdOk);
        });
        table.ClickButton(BtnAddFarm);
    }

    const sf::Vector2i pointer{300, 500};  // on F4, a Forest of nobody

    sf::IntRect AtPointer(AtlasSprite picture) { return MarkOf(picture, pointer); }
    static sf::IntRect Changed(const sf::Image& before, const sf::Image& after) {
        return ChangedArea(before, after, {0, 0, 800, 800});
    }

    GameTable table;
    sf::Image withoutTool;
};

TEST_F(PointerPicture, RefusedTerritoryShowsTheNoSign) {
    EXPECT_EQ(Changed(withoutTool, DrawFrame(table, pointer)), AtPointer(AtlasSprite::NoSign));
}

TEST_F(PointerPicture, AllowedTerritoryShowsTheTool) {
    BoardCell& underPointer = table.board[Cell(L"F4")];
    underPointer.owner = Bunny::Red;
    underPointer.terrain = TerrainType::Water;
    const sf::Image before = DrawFrame(table, pointer);
    table.Press(sf::Keyboard::Escape);
    EXPECT_EQ(Changed(DrawFrame(table, pointer), before), AtPointer(AtlasSprite::PearlFarm));
}

TEST_F(PointerPicture, OffTheBoardTheToolFollowsThePointer) {
    const sf::Image withTool = DrawFrame(table, {20, 500});
    table.Press(sf::Keyboard::Escape);
    EXPECT_EQ(Changed(DrawFrame(table, {20, 500}), withTool),
              MarkOf(AtlasSprite::PearlFarm, {20, 500}));
}

struct HighlightCase {
    const char* name;
    bool setting;
    bool darkened;
};

class FiefHighlight : public testing::TestWithParam<HighlightCase> {};

// Red's Fief of A1 and A2, hovered on A1: A2 darkens with the setting on; A3 never does.
TEST_P(FiefHighlight, DarkensTheHoveredFief) {
    Settings settings;
    settings.HighlightFiefOnHover = GetParam().setting;
    GameTable table(settings);
    table.ClickCell(Cell(L"A1"));
    table.ClickCell(Cell(L"A2"));
    const sf::Image away = DrawFrame(table, kAway);
    const sf::Image hovered = DrawFrame(table, {60, 160});

    const sf::Vector2i onA2(170, 160), onA3(240, 160);
    sf::Color plain = away.getPixel(onA2.x, onA2.y), shown = hovered.getPixel(onA2.x, onA2.y);
    if (GetParam().darkened) {
        EXPECT_NEAR(shown.g, plain.g * 210 / 255, 1);
    } else {
        EXPECT_EQ(shown, plain);
    }
    EXPECT_EQ(hovered.getPixel(onA3.x, onA3.y), away.getPixel(onA3.x, onA3.y));
}

INSTANTIATE_TEST_SUITE_P(Settings, FiefHighlight,
                         testing::Values(HighlightCase{"On", true, true},
                                         HighlightCase{"Off", false, false}),
                         CaseName());

TEST(HeaderPictures, GreyedBunnyShowsNoNumbers) {
    GameTable table;
    table.ClickCell(Cell(L"A1"));
    table.EndPhase();
    table.EndPhase();  // round 2: only Red holds a territory
    const sf::Image frame = DrawFrame(table, kAway);
    const Settings& s = table.settings;
    const sf::IntRect pink(s.PinkBunnyInfoX, s.BunnyInfoY, s.PinkBunnyInfoWidth, s.BunnyInfoHeight);
    EXPECT_EQ(
        BoundingBox(pink, [&](int x, int y) { return frame.getPixel(x, y) == DisabledButtonFill; }),
        pink);
}

// The round box at the end: "-" for the round, the left arrow as in odd rounds, no phase label.
TEST(RoundBoxPictures, GameOverShowsNoPhase) {
    GameTable table;
    const Settings& s = table.settings;
    const sf::IntRect number(s.RoundNumberX, s.RoundNumberY, 1000 - s.RoundNumberX, 40);
    const sf::IntRect arrow(s.RoundArrowX, s.RoundArrowY, s.ArrowsWidth, s.ArrowHeight);
    const sf::IntRect label(s.PhaseTextX, s.PhaseTextY, s.PhaseTextWidth, s.PhaseTextHeight);
    const sf::Image board = EmbeddedPicture(ResourceId::kBoardPicture);
    const sf::Image roundOne = DrawFrame(table, kAway);
    table.EndPhase();
    table.EndPhase();
    const sf::Image roundTwo = DrawFrame(table, kAway);
    for (int phase = 2; phase < 8; ++phase) {
        table.EndPhase();
    }
    const sf::Image over = DrawFrame(table, kAway);  // the end itself opens one frame later

    auto changed = [](const sf::Image& a, const sf::Image& b, sf::IntRect area) {
        return BoundingBox(area,
                           [&](int x, int y) { return a.getPixel(x, y) != b.getPixel(x, y); });
    };
    EXPECT_NE(changed(roundOne, over, number), sf::IntRect());
    EXPECT_EQ(changed(roundOne, over, arrow), sf::IntRect());
    EXPECT_NE(changed(roundTwo, over, arrow), sf::IntRect());
    EXPECT_EQ(changed(board, over, label), sf::IntRect());
    EXPECT_NE(changed(board, roundOne, label), sf::IntRect());
}

}  // namespace
