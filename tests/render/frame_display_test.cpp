#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <algorithm>
#include <ostream>
#include <vector>

#include "board/CellNames.h"
#include "common/ResourceData.h"
#include "common/Translation.h"
#include "dialogs/DialogTemplate.h"
#include "game/DrawnFrame.h"
#include "game/GameTable.h"
#include "game/TwoFiefs.h"
#include "render/Colours.h"
#include "render/HeaderNumbers.h"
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
    table.mode.Session().BoardArranged();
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

// Runs of pixels that pass the test, along a line of `count` pixels from `start` by `step`: the
// length of each run.
template <typename PixelTest>
std::vector<int> Runs(sf::Vector2i start, sf::Vector2i step, int count, PixelTest test) {
    std::vector<int> runs;
    bool inside = false;
    for (int i = 0; i < count; ++i) {
        const sf::Vector2i at = start + step * i;
        if (test(at.x, at.y)) {
            if (!inside) {
                runs.push_back(0);
            }
            ++runs.back();
            inside = true;
        } else {
            inside = false;
        }
    }
    return runs;
}

// Towers on two territories, linked; the end with the higher index is drawn last.
sf::Image LinkedTowers(GameTable& table, const wchar_t* first, const wchar_t* second,
                       BunnyColor firstOwner, BunnyColor secondOwner) {
    for (auto [cell, other, owner] : {std::tuple{Cell(first), Cell(second), firstOwner},
                                      std::tuple{Cell(second), Cell(first), secondOwner}}) {
        table.board[cell].building = BuildingType::SkyTower;
        table.board[cell].linkedCell = other;
        table.board[cell].owner = owner;
        table.mode.Session().BoardArranged();
    }
    return DrawFrame(table, kAway);
}

// From A1 to A3, in the colour of the later end: across it, two stripes of the bunny's colour
// held in the edge colour; along it, dashes with the ground between them.
TEST_P(SkyTowerLink, ShowsDashesOfTwoStripesInTheColourOfTheLaterEnd) {
    GameTable table;
    const sf::Image frame =
        LinkedTowers(table, L"A1", L"A3", GetParam().firstOwner, GetParam().secondOwner);
    auto core = [&](int x, int y) { return frame.getPixel(x, y) == GetParam().core; };
    auto edge = [&](int x, int y) { return frame.getPixel(x, y) == GetParam().edge; };
    // Across a dash on A2, between the towers' pictures: the column of A2 with the most of the
    // bunny's colour.
    int across = 118;
    auto coreIn = [&](int x) { return BoundingBox({x, 120, 1, 28}, core).height; };
    for (int x = 118; x < 183; ++x) {
        across = coreIn(x) > coreIn(across) ? x : across;
    }
    const std::vector<int> stripes = Runs({across, 120}, {0, 1}, 28, core);
    ASSERT_EQ(stripes.size(), 2u) << "stripes across the dash at x " << across;
    for (int stripe : stripes) {
        EXPECT_GE(stripe, 2);
    }
    const sf::IntRect stripesArea = BoundingBox({across, 120, 1, 28}, core);
    const sf::IntRect edgeArea = BoundingBox({across, 120, 1, 28}, edge);
    EXPECT_TRUE(stripesArea.contains(across, 133)) << "the line between the centres";
    EXPECT_LT(edgeArea.top, stripesArea.top);
    EXPECT_GT(edgeArea.top + edgeArea.height, stripesArea.top + stripesArea.height);
    // Along one stripe, across A2: dashes with gaps between them.
    const std::vector<int> dashes = Runs({116, stripesArea.top + 1}, {1, 0}, 68, core);
    EXPECT_GE(dashes.size(), 3u);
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

// A link across a wall, from B1 to B3 over the wall between B1 and B2: none of the link's pixels
// has a colour of the wall's, and the wall runs on where the link's dashes leave gaps, so that
// the two never read as one another.
TEST(SkyTowerLinkAcrossAWall, SharesNoColourWithTheWall) {
    GameTable table;
    const sf::Image board = EmbeddedPicture(ResourceId::kBoardPicture);
    const sf::Image frame = LinkedTowers(table, L"B1", L"B3", Bunny::Red, Bunny::Red);
    // The wall's colours: what the board picture shows on the wall, on the grid line at x 115.
    std::vector<sf::Color> wall;
    for (int y = 170; y < 230; ++y) {
        for (int x = 112; x < 118; ++x) {
            if (std::find(wall.begin(), wall.end(), board.getPixel(x, y)) == wall.end()) {
                wall.push_back(board.getPixel(x, y));
            }
        }
    }
    ASSERT_GE(wall.size(), 2u);
    // The link's pixels near the wall, those that differ from the board picture: right of B1's
    // tower picture, which stands over the link, to the middle of B2.
    const sf::IntRect nearTheWall(113, 188, 40, 25);
    int linkPixels = 0;
    for (int y = nearTheWall.top; y < nearTheWall.top + nearTheWall.height; ++y) {
        for (int x = nearTheWall.left; x < nearTheWall.left + nearTheWall.width; ++x) {
            const sf::Color c = frame.getPixel(x, y);
            if (c == board.getPixel(x, y)) {
                continue;
            }
            ++linkPixels;
            EXPECT_EQ(std::find(wall.begin(), wall.end(), c), wall.end())
                << "a wall's colour at " << x << ", " << y;
        }
    }
    EXPECT_GT(linkPixels, 150);
    // Along the link's line, from B1's tower picture to B3's, the link leaves gaps, where the
    // wall would run on whole.
    const std::vector<int> dashes = Runs({113, 200}, {1, 0}, 90, [&](int x, int y) {
        return frame.getPixel(x, y) != board.getPixel(x, y);
    });
    EXPECT_GE(dashes.size(), 4u);
}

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

// All six sky towers on the board: the Add sky twr button looks out of use, its label still
// readable through the cover, and a tag on its corner gives the count. One tower fewer, or the
// tool in hand at the limit, shows the button as painted.
TEST(ButtonPictures, AButtonAtItsLimitLooksOutOfUseAndSaysWhy) {
    GameTable table;
    for (const wchar_t* name : {L"A1", L"A3", L"A5"}) {
        table.ClickCell(Cell(name));
    }
    table.EndPhase();
    for (int i = 0; i < 4; ++i) {
        table.board[Cell(L"J1") + i].building = BuildingType::SkyTower;
    }
    table.ClickButton(BtnAddSkyTower);
    table.ClickCell(Cell(L"A1"));
    table.ClickCell(Cell(L"A3"));
    const sf::Image atLimit = DrawFrame(table, kAway);

    const sf::IntRect button = ButtonArea(table, BtnAddSkyTower);
    int covered = 0;
    int label = 0;
    const sf::Image board = EmbeddedPicture(ResourceId::kBoardPicture);
    for (int y = button.top; y < button.top + button.height; ++y) {
        for (int x = button.left; x < button.left + button.width; ++x) {
            const sf::Color shown = atLimit.getPixel(x, y);
            covered += shown != board.getPixel(x, y) ? 1 : 0;
            label += shown.r + shown.g + shown.b < 3 * 150 ? 1 : 0;
        }
    }
    EXPECT_GT(covered, button.width * button.height * 9 / 10);
    EXPECT_GT(label, 100) << "the label shows through the cover";
    const sf::IntRect around(button.left, button.top - 10, button.width, button.height + 10);
    const sf::IntRect tag =
        BoundingBox(around, [&](int x, int y) { return atLimit.getPixel(x, y) == LimitTagFill; });
    const sf::IntRect count = BoundingBox(tag, [&](int x, int y) {
        const sf::Color ink = atLimit.getPixel(x, y);
        return ink.r + ink.g + ink.b > 3 * 150;
    });
    EXPECT_LT(tag.top, button.top) << "over the button's top edge";
    EXPECT_GT(tag.left, button.left + button.width / 2) << "on its right";
    EXPECT_GT(count.width, 10) << "with the count in it";

    auto asPainted = [&](const sf::Image& frame) {
        return BoundingBox(around, [&](int x, int y) {
                   return frame.getPixel(x, y) != board.getPixel(x, y);
               }) == sf::IntRect();
    };
    table.board[Cell(L"J1")].building = BuildingType::None;
    table.mode.Session().BoardArranged();
    EXPECT_TRUE(asPainted(DrawFrame(table, kAway)));
    table.ClickButton(BtnAddSkyTower);
    table.ClickCell(Cell(L"A5"));
    EXPECT_TRUE(asPainted(DrawFrame(table, kAway))) << "the button drops the tool in hand";
}

// Red holds A1 (Forest) and A5 (Water) in the Construction phase and has chosen a Pearl farm,
// which only water takes. The frames are compared left of the right strip and of the key tags
// in its margin: the building buttons grey out while a tool is in hand, and their tags go. The
// Fief under the pointer is not darkened, so that a frame with the pointer on a territory differs
// from one with the pointer away only by what follows the pointer.
class ToolUnderPointer : public testing::Test {
  protected:
    void SetUp() override {
        table.ClickCell(Cell(L"A1"));
        table.ClickCell(Cell(L"A5"));
        table.EndPhase();
        withoutTool = DrawFrame(table, pointer);
        ChoosePearlFarm(table);
        toolAway = DrawFrame(table, kAway);
    }

    static Settings WithoutFiefHighlight() {
        Settings settings;
        settings.HighlightFiefOnHover = false;
        return settings;
    }

    const sf::Vector2i pointer{300, 500};  // on F4, a Forest of nobody
    const sf::Vector2i f4{255, 435};       // F4's top-left corner
    const sf::Vector2i a5{325, 100};       // A5's top-left corner

    static sf::IntRect Changed(const sf::Image& before, const sf::Image& after) {
        return ChangedArea(before, after, {0, 0, 770, 800});
    }

    GameTable table{WithoutFiefHighlight()};
    sf::Image withoutTool;
    sf::Image toolAway;  // the tool in hand, the pointer off the window
};

// The territories the tool may go to, and only they, are framed: a thin frame inside the
// territory, which leaves its middle as it was.
TEST_F(ToolUnderPointer, MarksEveryTerritoryTheToolMayGoToAndHidesNothing) {
    const sf::IntRect marked = Changed(withoutTool, toolAway);
    EXPECT_EQ(marked, sf::IntRect(a5.x + 4, a5.y + 4, 70 - 8, 67 - 8));
    EXPECT_EQ(ChangedArea(withoutTool, toolAway, {a5.x + 7, a5.y + 7, 70 - 14, 67 - 14}),
              sf::IntRect());
    // Another water territory taken: it is framed too.
    table.board[Cell(L"A6")].owner = Bunny::Red;
    table.mode.Session().BoardArranged();
    const sf::IntRect both = Changed(withoutTool, DrawFrame(table, kAway));
    EXPECT_EQ(both, sf::IntRect(a5.x + 4, a5.y + 4, 2 * 70 - 8, 67 - 8));
}

// The sign stands in the middle of the territory, wherever the pointer is on it.
TEST_F(ToolUnderPointer, RefusedTerritoryShowsTheNoSignInItsMiddle) {
    const sf::Image refused = DrawFrame(table, pointer);
    EXPECT_EQ(Changed(toolAway, refused), MarkOf(AtlasSprite::NoSign, f4 + sf::Vector2i(16, 15)));
    EXPECT_EQ(Changed(refused, DrawFrame(table, f4 + sf::Vector2i(66, 64))), sf::IntRect());
}

// The farm shows where it will stand once placed, see-through until then.
TEST_F(ToolUnderPointer, AllowedTerritoryShowsTheToolWhereItWillStand) {
    BoardCell& underPointer = table.board[Cell(L"F4")];
    underPointer.owner = Bunny::Red;
    underPointer.terrain = TerrainType::Water;
    table.mode.Session().BoardArranged();
    const sf::Image preview = DrawFrame(table, pointer);
    EXPECT_EQ(Changed(preview, DrawFrame(table, f4 + sf::Vector2i(3, 2))), sf::IntRect());
    const sf::Image marked = DrawFrame(table, kAway);
    table.Press(sf::Keyboard::Escape);
    const sf::Image without = DrawFrame(table, pointer);
    underPointer.building = BuildingType::PearlFarm;
    table.mode.Session().BoardArranged();
    const sf::Image placed = DrawFrame(table, pointer);

    const sf::IntRect previewed = Changed(marked, preview);
    EXPECT_EQ(previewed, Changed(without, placed));
    EXPECT_EQ(previewed, MarkOf(AtlasSprite::PearlFarm, f4 + sf::Vector2i(1, 1)));
    EXPECT_NE(Changed(placed, preview), sf::IntRect()) << "the preview is see-through";
}

TEST_F(ToolUnderPointer, OffTheBoardNothingFollowsThePointer) {
    EXPECT_EQ(Changed(DrawFrame(table, {20, 500}), toolAway), sf::IntRect());
}

// The partner of a waiting tower on the bottom row shows where it will stand, whole, with the
// link it will make.
TEST(SkyTowerPreview, ShowsThePartnerAndItsLinkOnTheBottomRow) {
    Settings settings;
    settings.HighlightFiefOnHover = false;  // which would darken the hovered Fief as well
    GameTable table(settings);
    table.ClickCell(Cell(L"A1"));
    table.ClickCell(Cell(L"J10"));
    table.EndPhase();
    table.ClickButton(BtnAddSkyTower);
    table.ClickCell(Cell(L"A1"));
    const sf::Vector2i nearTheEdge(740, 765);  // on J10, its bottom-right corner
    const sf::Image preview = DrawFrame(table, nearTheEdge);
    const sf::Image without = DrawFrame(table, kAway);
    table.board[Cell(L"J10")].building = BuildingType::SkyTower;
    table.board[Cell(L"J10")].linkedCell = Cell(L"A1");
    table.board[Cell(L"A1")].linkedCell = Cell(L"J10");
    table.mode.Session().BoardArranged();
    const sf::Image placed = DrawFrame(table, kAway);
    const sf::IntRect board(0, 0, 800, 800);
    EXPECT_EQ(ChangedArea(without, preview, board), ChangedArea(without, placed, board));
    // The tower stands whole on J10, inside the window.
    const sf::IntRect tower = MarkOf(AtlasSprite::SkyTower, {675, 703});
    EXPECT_EQ(ChangedArea(without, preview, tower), tower);
    const sf::IntRect previewed = ChangedArea(without, preview, board);
    EXPECT_LE(previewed.top + previewed.height, 703 + 67);
}

// While exploring, the territory under the pointer shows the active bunny's spot where taking
// it puts the spot, see-through.
TEST(SpotPreview, StandsWhereTakingTheTerritoryPutsIt) {
    GameTable table;
    const sf::Vector2i onA9(605, 110);
    const sf::Image without = DrawFrame(table, kAway);
    const sf::Image preview = DrawFrame(table, onA9);
    EXPECT_EQ(ChangedArea(preview, DrawFrame(table, onA9 + sf::Vector2i(60, 50))), sf::IntRect());
    table.board[Cell(L"A9")].owner = Bunny::Red;
    table.mode.Session().BoardArranged();
    const sf::Image taken = DrawFrame(table, kAway);
    const sf::IntRect board(0, 0, 800, 800);
    EXPECT_EQ(ChangedArea(without, preview, board), MarkOf(AtlasSprite::RedSpot, {622, 116}));
    EXPECT_EQ(ChangedArea(without, taken, board), MarkOf(AtlasSprite::RedSpot, {622, 116}));
    EXPECT_NE(ChangedArea(taken, preview, board), sf::IntRect()) << "the preview is see-through";
}

struct HighlightCase {
    const char* name;
    bool setting;
    bool highlighted;
};

class FiefHighlight : public testing::TestWithParam<HighlightCase> {};

// Red's Fief of A1 and A2, hovered on A1: with the setting on, A2 darkens and every territory
// outside the Fief, A3 and B1 here, lightens; with it off, nothing changes.
TEST_P(FiefHighlight, SetsTheHoveredFiefOffFromTheRest) {
    Settings settings;
    settings.HighlightFiefOnHover = GetParam().setting;
    GameTable table(settings);
    table.ClickCell(Cell(L"A1"));
    table.ClickCell(Cell(L"A2"));
    const sf::Image away = DrawFrame(table, kAway);
    const sf::Image hovered = DrawFrame(table, {60, 160});

    const sf::Vector2i onA2(170, 160);
    sf::Color plain = away.getPixel(onA2.x, onA2.y), shown = hovered.getPixel(onA2.x, onA2.y);
    if (GetParam().highlighted) {
        EXPECT_NEAR(shown.g, plain.g * 210 / 255, 1);
    } else {
        EXPECT_EQ(shown, plain);
    }
    for (sf::Vector2i outside : {sf::Vector2i(240, 160), sf::Vector2i(100, 220)}) {
        plain = away.getPixel(outside.x, outside.y);
        shown = hovered.getPixel(outside.x, outside.y);
        if (GetParam().highlighted) {
            // A veil of white at 110 of 255.
            EXPECT_NEAR(shown.r, plain.r + (255 - plain.r) * 110 / 255, 1);
            EXPECT_NEAR(shown.b, plain.b + (255 - plain.b) * 110 / 255, 1);
        } else {
            EXPECT_EQ(shown, plain);
        }
    }
    // The grid lines stay as they are, so the board keeps its squares.
    EXPECT_EQ(hovered.getPixel(255, 160), away.getPixel(255, 160));
}

INSTANTIATE_TEST_SUITE_P(Settings, FiefHighlight,
                         testing::Values(HighlightCase{"On", true, true},
                                         HighlightCase{"Off", false, false}),
                         CaseName());

// A bunny greyed out after round 1 keeps its panel in place, dimmed: its head still shows, in a
// paler colour, and no numbers.
TEST(HeaderPictures, GreyedBunnyStaysDimmedWithoutNumbers) {
    GameTable table;
    table.ClickCell(Cell(L"A1"));
    const sf::Image roundOne = DrawFrame(table, kAway);
    table.EndPhase();
    table.EndPhase();  // round 2: only Red holds a territory
    const sf::Image frame = DrawFrame(table, kAway);
    const sf::Image board = EmbeddedPicture(ResourceId::kBoardPicture);
    const Settings& s = table.settings;
    const sf::IntRect pink(s.PinkBunnyInfoX, s.BunnyInfoY, s.PinkBunnyInfoWidth, s.BunnyInfoHeight);
    // Every pixel of the panel is the board's, veiled in the strip's grey: the numbers, written
    // in round 1 right of the labels, are gone.
    const sf::Color veil = DimmedButtonVeil;
    auto veiled = [&](int under, int over) { return under + (over - under) * veil.a / 255; };
    int wrong = 0;
    for (int y = pink.top; y < pink.top + pink.height; ++y) {
        for (int x = pink.left; x < pink.left + pink.width; ++x) {
            const sf::Color under = board.getPixel(x, y), seen = frame.getPixel(x, y);
            wrong += std::abs(seen.r - veiled(under.r, veil.r)) > 1 ||
                     std::abs(seen.g - veiled(under.g, veil.g)) > 1;
        }
    }
    EXPECT_EQ(wrong, 0);
    const sf::IntRect numbers(s.PinkBunnyFiefTextX, s.BunnyInfoY, 40, s.BunnyInfoHeight);
    EXPECT_NE(ChangedArea(board, roundOne, numbers), sf::IntRect());
}

// Perceived lightness, 0..255.
double Lightness(sf::Color c) {
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

// In every language each bunny's numbers stand inside its panel, right of its labels: the widest
// of them, "000" in the narrowest panel, is set left where it would come closer than the margin
// to the panel's edge, and still keeps clear of the labels the picture shows in that language.
TEST(HeaderPictures, NumbersStayInsideTheirPanelsRightOfTheLabelsInEveryLanguage) {
    std::vector<std::string> languages = AvailableLanguages();
    languages.insert(languages.begin(), "");
    for (const std::string& language : languages) {
        ASSERT_TRUE(UseLanguage(language));
        GameTable table;
        table.EndPhase();  // building: no panel is darkened for the chosen bunny
        const sf::Image frame = DrawFrame(table, kAway);
        const sf::Image board = EmbeddedPicture(ResourceId::kBoardPicture);
        const Settings& s = table.settings;
        const sf::IntRect panels[] = {
            {s.BlackBunnyInfoX, s.BunnyInfoY, s.BlackBunnyInfoWidth, s.BunnyInfoHeight},
            {s.RedBunnyInfoX, s.BunnyInfoY, s.RedBunnyInfoWidth, s.BunnyInfoHeight},
            {s.YellowBunnyInfoX, s.BunnyInfoY, s.YellowBunnyInfoWidth, s.BunnyInfoHeight},
            {s.PinkBunnyInfoX, s.BunnyInfoY, s.PinkBunnyInfoWidth, s.BunnyInfoHeight}};
        const int fiefX[] = {s.BlackBunnyFiefTextX, s.RedBunnyFiefTextX, s.YellowBunnyFiefTextX,
                             s.PinkBunnyFiefTextX};
        for (int slot = 0; slot < 4; ++slot) {
            const sf::IntRect& panel = panels[slot];
            const sf::IntRect numbers = ChangedArea(board, frame, panel);
            ASSERT_NE(numbers, sf::IntRect()) << language << " panel " << slot;
            // The labels' ink in the picture: dark pixels right of the bunny's head, above the
            // panel's frame.
            const sf::IntRect labelArea(panel.left + 66, panel.top, fiefX[slot] - panel.left - 66,
                                        panel.height - 4);
            const sf::IntRect labels = BoundingBox(
                labelArea, [&](int x, int y) { return Lightness(board.getPixel(x, y)) < 100; });
            ASSERT_NE(labels, sf::IntRect()) << language << " panel " << slot;
            EXPECT_GE(numbers.left, labels.left + labels.width + 3)
                << language << " panel " << slot << ": the numbers touch the labels";
            // Clear pixels between the numbers' last ink and the panel's frame, its last column.
            const int frameX = panel.left + panel.width - 1;
            EXPECT_GE(frameX - (numbers.left + numbers.width),
                      static_cast<int>(kHeaderNumberMargin))
                << language << " panel " << slot << ": the numbers come too close to the edge";
        }
    }
    UseLanguage("");
}

// The round box at the end: "-" for the round, the left arrow as in odd rounds, and in the phase
// label's place the label that says the game is over.
TEST(RoundBoxPictures, GameOverSaysSoWhereThePhaseStood) {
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
    // The end itself opens one frame later; the areas compared do not follow the pointer.
    const sf::Image over = DrawFrame(table, kAway, 1);

    auto changed = [](const sf::Image& a, const sf::Image& b, sf::IntRect area) {
        return BoundingBox(area,
                           [&](int x, int y) { return a.getPixel(x, y) != b.getPixel(x, y); });
    };
    EXPECT_NE(changed(roundOne, over, number), sf::IntRect());
    EXPECT_EQ(changed(roundOne, over, arrow), sf::IntRect());
    EXPECT_NE(changed(roundTwo, over, arrow), sf::IntRect());
    // Where the phase label stands, the atlas's third label, which neither phase shows.
    const sf::Image atlas = EmbeddedPicture(ResourceId::kSpriteAtlas);
    const sf::IntRect overLabel = AtlasRectangle(s, AtlasSprite::GameOverLabel);
    int differing = 0;
    for (int y = 0; y < label.height; ++y) {
        for (int x = 0; x < label.width; ++x) {
            const sf::Color want = atlas.getPixel(overLabel.left + x, overLabel.top + y);
            const sf::Color seen = over.getPixel(label.left + x, label.top + y);
            differing += want.a == 255 && seen != want;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_NE(changed(roundOne, over, label), sf::IntRect());
    EXPECT_NE(changed(roundTwo, over, label), sf::IntRect());
}

bool SamePicture(const sf::Image& a, const sf::Image& b) {
    return a.getSize() == b.getSize() &&
           std::equal(a.getPixelsPtr(), a.getPixelsPtr() + a.getSize().x * a.getSize().y * 4,
                      b.getPixelsPtr());
}

struct PointerWalk {
    const char* name;
    void (*setUp)(GameTable& table);
};

class PointerMoves : public testing::TestWithParam<PointerWalk> {};

// The mode asks for a frame after a pointer move exactly when the frame drawn after the move
// differs from the one before: a move that changes nothing on the screen costs no frame, and no
// change goes undrawn. The walk goes within and between territories of one Fief, of no Fief and
// of another bunny's Fief, off the board, along the right strip and over a button and a header
// panel.
TEST_P(PointerMoves, AskForAFrameExactlyWhenThePictureChanges) {
    GameTable table;
    GetParam().setUp(table);
    const sf::Vector2i endPhase = table.ButtonCentre(BtnEndPhase);
    const sf::Vector2i redPanel = table.ButtonCentre(BtnRedBunny);
    // clang-format off
    const std::vector<sf::Vector2i> walk = {
        {60, 110}, {100, 150},              // within A1, of Red's Fief of A1 and A2
        {130, 120},                         // onto A2, the same Fief
        {200, 130}, {270, 130},             // onto A3 and A4, of no Fief
        {340, 380}, {380, 420}, {410, 400}, // within E5 and onto E6, Black's Fief
        {20, 400}, {25, 450},               // off the board, left of it
        {899, 313}, {905, 318},             // in the right strip, between two buttons
        endPhase, endPhase + sf::Vector2i(5, 3),           // over the End phase button
        {899, 313}, redPanel, redPanel + sf::Vector2i(9, 4), // over Red's header panel
        {60, 110}};
    // clang-format on
    sf::Image shown = DrawFrame(table, walk.front());
    int asked = 0;
    for (size_t step = 1; step < walk.size(); ++step) {
        table.MovePointer(walk[step]);
        const bool outdated = table.mode.FrameOutdated();
        const sf::Image next = DrawFrame(table, walk[step]);
        EXPECT_EQ(outdated, !SamePicture(shown, next))
            << "moving from " << walk[step - 1].x << ", " << walk[step - 1].y << " to "
            << walk[step].x << ", " << walk[step].y;
        asked += outdated ? 1 : 0;
        shown = next;
    }
    EXPECT_GT(asked, 0);
}

INSTANTIATE_TEST_SUITE_P(Game, PointerMoves,
                         testing::Values(PointerWalk{"Exploring", TakeTwoFiefs},
                                         PointerWalk{"BuildingWithoutTool", StartBuilding},
                                         PointerWalk{"BuildingWithTheRemoveTool", TakeRemoveTool},
                                         PointerWalk{"BuildingWithAFarm", TakePearlFarm}),
                         CaseName());

// The keys' hint under Remove bld. is as wide as the buttons at most, in every language: a
// longer translation is set smaller.
TEST(UndoHintPicture, FitsUnderTheButtonsInEveryLanguage) {
    std::vector<std::string> languages = AvailableLanguages();
    languages.insert(languages.begin(), "");
    for (const std::string& language : languages) {
        ASSERT_TRUE(UseLanguage(language));
        GameTable table;
        table.ClickCell(Cell(L"A1"));  // something to undo: the hint shows
        const Settings& s = table.settings;
        const sf::Image board = EmbeddedPicture(ResourceId::kBoardPicture);
        const sf::Image frame = DrawFrame(table, kAway);
        const int gapTop = s.BtnRemoveAllY + s.AllBtnHeight;
        const sf::IntRect hint = ChangedArea(board, frame, {780, gapTop, 220, s.BtnExitY - gapTop});
        EXPECT_NE(hint, sf::IntRect()) << language;
        EXPECT_GE(hint.left, s.AllBtnX) << language;
        EXPECT_LE(hint.left + hint.width, s.AllBtnX + s.AllBtnWidth) << language;
    }
    UseLanguage("");
}

// The hint stands under the score sheet's button, and only while undo or redo can do something:
// not before the first move, not once the game is over.
TEST(UndoHintPicture, ShowsOnlyWhileUndoOrRedoCanAct) {
    GameTable table;
    const Settings& s = table.settings;
    const int hintTop = s.BtnRemoveAllY + s.AllBtnHeight + 25;
    const sf::IntRect hintArea(s.AllBtnX, hintTop, s.AllBtnWidth, s.BtnExitY - hintTop);
    const sf::Image board = EmbeddedPicture(ResourceId::kBoardPicture);
    const auto hintShown = [&] {
        return ChangedArea(board, DrawFrame(table, kAway), hintArea) != sf::IntRect();
    };
    EXPECT_FALSE(hintShown()) << "before the first move";
    table.ClickCell(Cell(L"A4"));
    table.ClickCell(Cell(L"A5"));
    EXPECT_TRUE(hintShown()) << "after a move";
    table.Press(sf::Keyboard::Z, true);
    table.Press(sf::Keyboard::Z, true);
    EXPECT_TRUE(hintShown()) << "with moves to make again";
    table.Press(sf::Keyboard::Y, true);
    table.Press(sf::Keyboard::Y, true);
    table.ClickButton(BtnBlackBunny);
    table.ClickCell(Cell(L"B3"));
    table.ClickCell(Cell(L"B4"));
    for (int phase = 0; phase < 8; ++phase) {
        table.EndPhase();
    }
    table.ui.OnDialog([](ScriptedDialog& dialog) { dialog.Click(kIdOk); });
    table.ui.Answer(MessageAnswer::Ok);
    table.Frame();
    table.Frame();
    ASSERT_TRUE(table.Session().Finished());
    EXPECT_FALSE(hintShown()) << "once the game is over";
}

// A first sky tower whose bunny has no other Fief to link to: the strip says so, in a box
// under End phase. With a Fief to link to, the strip says nothing and the partner's place is
// marked.
TEST(SkyTowerPreview, TheStripSaysWhenThePartnerHasNowhereToStand) {
    for (bool secondFief : {false, true}) {
        GameTable table;
        table.ClickCell(Cell(L"A1"));
        if (secondFief) {
            table.ClickCell(Cell(L"J10"));
        }
        table.EndPhase();
        table.ClickButton(BtnAddSkyTower);
        const sf::Image toolInHand = DrawFrame(table, kAway);
        table.ClickCell(Cell(L"A1"));
        const sf::Image waiting = DrawFrame(table, kAway);
        const Settings& s = table.settings;
        const int top = s.BtnEndPhaseY + s.AllBtnHeight;
        const sf::IntRect underEndPhase(s.AllBtnX, top, s.AllBtnWidth, s.BtnAddCityY - top);
        const sf::IntRect said = ChangedArea(toolInHand, waiting, underEndPhase);
        EXPECT_EQ(said != sf::IntRect(), !secondFief) << "second Fief " << secondFief;
        if (!secondFief) {
            // The message covers the picture's legend there whole, none of it half hidden.
            EXPECT_EQ(said,
                      sf::IntRect(s.AllBtnX, top + 4, s.AllBtnWidth, s.BtnAddCityY - top - 8));
        }
        // J10 stays marked as long as the partner may stand there.
        const sf::IntRect j10(675 + 4, 703 + 4, 62, 59);
        EXPECT_EQ(ChangedArea(toolInHand, waiting, j10), sf::IntRect());
        const sf::Image nothing = DrawFrame(table, kAway);
        table.Press(sf::Keyboard::Escape);
        EXPECT_EQ(ChangedArea(DrawFrame(table, kAway), nothing, j10) != sf::IntRect(), secondFief)
            << "second Fief " << secondFief;
    }
}

}  // namespace
