// The committed pictures (res/*.png): sizes and formats, and that they agree with the rules and
// the default layout wherever the program draws over them or reads them. The board picture and
// the atlas of every language (res/<language>/) are held to the same checks as the English ones.

#include <gtest/gtest.h>
#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "board/Adjacency.h"
#include "board/Board.h"
#include "board/BoardLayout.h"
#include "common/Settings.h"
#include "support/NamedCases.h"

namespace {

const std::string kResDir = std::string(QUENDREL_SOURCE_DIR) + "/res/";

const sf::Color kStrip(184, 175, 175);  // header and right strip, DisabledButtonFill
const sf::Color kMaroon(122, 24, 45);   // frame and grid; Remove bld. and Exit frames
const sf::Color kGreen(21, 130, 13);    // End phase and Add frames
// A wall: two courses of stones with joints between them, in a dark outline.
const sf::Color kStone(222, 212, 188);
const sf::Color kStoneShade(184, 172, 150);
const sf::Color kStoneJoint(92, 80, 70);
const sf::Color kWallOutline(40, 30, 26);

bool IsWallStone(sf::Color c) {
    return c == kStone || c == kStoneShade || c == kStoneJoint;
}
const sf::Color kDialogGrey(240, 240, 240);

sf::Color TerrainColour(TerrainType terrain) {
    switch (terrain) {
        case TerrainType::Forest:
            return {21, 130, 13};
        case TerrainType::Plains:
            return {73, 201, 64};
        case TerrainType::Water:
            return {45, 112, 208};
        case TerrainType::Mountain:
            return {128, 128, 128};
        case TerrainType::Field:
            return {154, 91, 58};
    }
    return sf::Color::Transparent;
}

std::string Text(sf::Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ", " + std::to_string(c.a) + ")";
}

sf::Image Load(const std::string& name) {
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(kResDir + name)) << name;
    return image;
}

// A picture read once and kept for every test that looks at it.
const sf::Image& Loaded(const std::string& name) {
    static std::map<std::string, sf::Image> pictures;
    auto found = pictures.find(name);
    if (found == pictures.end()) {
        found = pictures.emplace(name, Load(name)).first;
    }
    return found->second;
}

struct Rect {
    int x, y, w, h;
    bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// Every pixel of the rectangle has the same colour.
::testing::AssertionResult IsPlain(const sf::Image& image, Rect r) {
    const sf::Color first = image.getPixel(r.x, r.y);
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (image.getPixel(x, y) != first)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << Text(image.getPixel(x, y))
                       << ", (" << r.x << ", " << r.y << ") is " << Text(first);
    return ::testing::AssertionSuccess();
}

int CountPixels(const sf::Image& image, Rect r, sf::Color colour) {
    int count = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            count += image.getPixel(x, y) == colour;
    return count;
}

int CountOpaque(const sf::Image& image, Rect r) {
    int count = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            count += image.getPixel(x, y).a == 255;
    return count;
}

// The folders of the board picture and atlas in every language: "" for English, then "de/"
// and the others of po/LINGUAS that have pictures of their own (the others show English ones).
std::vector<std::string> PictureFolders() {
    std::vector<std::string> folders = {""};
    std::ifstream linguas(std::string(QUENDREL_SOURCE_DIR) + "/po/LINGUAS");
    std::string line;
    while (std::getline(linguas, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        for (std::string language; words >> language;)
            if (std::ifstream(kResDir + language + "/board.png"))
                folders.push_back(language + "/");
    }
    return folders;
}

std::string LanguageOfFolder(const std::string& folder) {
    return folder.empty() ? "English" : folder.substr(0, folder.size() - 1);
}

std::string FolderName(const testing::TestParamInfo<std::string>& info) {
    return LanguageOfFolder(info.param);
}

// Perceived lightness, 0..255.
double Lightness(sf::Color c) {
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

// ---------------------------------------------------------------------------------------------
// Sizes and formats

struct PictureFile {
    const char* name;
    unsigned width;
    unsigned height;
};

class PictureFormat : public ::testing::TestWithParam<PictureFile> {};

TEST_P(PictureFormat, IsAnEightBitRgbaPngOfItsSize) {
    const PictureFile& file = GetParam();
    std::ifstream in(kResDir + file.name, std::ios::binary);
    ASSERT_TRUE(in) << file.name;
    std::vector<unsigned char> head(26);
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    ASSERT_EQ(in.gcount(), 26);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, head.begin()));
    EXPECT_EQ(std::string(head.begin() + 12, head.begin() + 16), "IHDR");
    auto be32 = [&](int at) {
        return (unsigned(head[at]) << 24) | (unsigned(head[at + 1]) << 16) |
               (unsigned(head[at + 2]) << 8) | unsigned(head[at + 3]);
    };
    EXPECT_EQ(be32(16), file.width);
    EXPECT_EQ(be32(20), file.height);
    EXPECT_EQ(head[24], 8) << "bit depth";
    EXPECT_EQ(head[25], 6) << "colour type (6 is RGBA)";

    const sf::Image image = Load(file.name);
    EXPECT_EQ(image.getSize(), sf::Vector2u(file.width, file.height));
}

INSTANTIATE_TEST_SUITE_P(
    Res, PictureFormat,
    ::testing::Values(PictureFile{"board.png", 1000, 800}, PictureFile{"atlas.png", 800, 350},
                      PictureFile{"board-2x.png", 2000, 1600},
                      PictureFile{"atlas-2x.png", 1600, 700}, PictureFile{"icon-32.png", 32, 32},
                      PictureFile{"icon-48.png", 48, 48}, PictureFile{"icon-128.png", 128, 128},
                      PictureFile{"icon-256.png", 256, 256}, PictureFile{"bunny-pink.png", 52, 54},
                      PictureFile{"bunny-black.png", 52, 54}, PictureFile{"bunny-red.png", 52, 54},
                      PictureFile{"bunny-yellow.png", 52, 54}),
    [](const auto& info) {
        std::string name = info.param.name;
        name = name.substr(0, name.find('.'));
        for (char& c : name)
            if (c == '-')
                c = '_';
        return name;
    });

// ---------------------------------------------------------------------------------------------
// The pictures for dense screens: the same drawing at twice the size

// How far the large picture, each 2 x 2 block averaged with its alpha, lies from the small one,
// as a share of 255: on average over the picture, and over the worst square of 16 by 16 pixels
// of the small picture.
struct HalvedDifference {
    double mean = 0;
    double worstSquare = 0;
};

HalvedDifference CompareHalved(const sf::Image& small, const sf::Image& large) {
    constexpr unsigned kSquare = 16;
    const sf::Vector2u size = small.getSize();
    const unsigned across = (size.x + kSquare - 1) / kSquare;
    std::vector<double> squares(across * ((size.y + kSquare - 1) / kSquare), 0.0);
    double total = 0;
    auto premultiplied = [](sf::Color c, int k) {
        const double channel[4] = {double(c.r), double(c.g), double(c.b), 255.0};
        return channel[k] * c.a / 255.0;
    };
    for (unsigned y = 0; y < size.y; ++y) {
        for (unsigned x = 0; x < size.x; ++x) {
            double difference = 0;
            for (int k = 0; k < 4; ++k) {
                double halved = 0;
                for (unsigned d = 0; d < 4; ++d)
                    halved += premultiplied(large.getPixel(2 * x + d % 2, 2 * y + d / 2), k) / 4;
                difference += std::abs(halved - premultiplied(small.getPixel(x, y), k)) / 4;
            }
            total += difference;
            squares[(y / kSquare) * across + x / kSquare] += difference;
        }
    }
    const double worst = *std::max_element(squares.begin(), squares.end());
    return {total / (size.x * size.y) / 255.0, worst / (kSquare * kSquare) / 255.0};
}

// In every language: a picture's folder ("" or "de/") and name.
class DoubleSizePicture : public ::testing::TestWithParam<std::tuple<std::string, const char*>> {};

TEST_P(DoubleSizePicture, HalvedShowsTheSamePictureInTheSamePlaces) {
    const std::string name = std::get<0>(GetParam()) + std::get<1>(GetParam());
    const sf::Image& small = Loaded(name + ".png");
    const sf::Image& large = Loaded(name + "-2x.png");
    ASSERT_EQ(large.getSize(), small.getSize() * 2u);
    // Edges and text are drawn anew at the larger size, so single pixels differ; a shifted
    // picture shows in the mean, a missing or moved piece in the square it lies in.
    const HalvedDifference difference = CompareHalved(small, large);
    EXPECT_LT(difference.mean, 0.005) << name;
    EXPECT_LT(difference.worstSquare, 0.15) << name;
}

INSTANTIATE_TEST_SUITE_P(Res, DoubleSizePicture,
                         ::testing::Combine(::testing::ValuesIn(PictureFolders()),
                                            ::testing::Values("board", "atlas")),
                         [](const auto& info) {
                             return LanguageOfFolder(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param);
                         });

TEST(IconSvg, IsAnSvgOf256Pixels) {
    std::ifstream in(kResDir + "icon.svg");
    ASSERT_TRUE(in);
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("viewBox=\"0 0 256 256\""), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// Board picture: territories, grid and walls agree with the rules

class BoardPicture : public ::testing::TestWithParam<std::string> {
  protected:
    const sf::Image* picture = &Loaded(GetParam() + "board.png");
    Settings layout;
};

INSTANTIATE_TEST_SUITE_P(Languages, BoardPicture, ::testing::ValuesIn(PictureFolders()),
                         FolderName);

// The terrain is drawn as terrain (trees, waves, grass, peaks, rows), over the terrain's colour,
// which stays the colour most of the territory shows.
TEST_P(BoardPicture, EveryTerritoryShowsTheTerrainInitBoardGivesIt) {
    Board board;
    InitBoard(board);
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        const WindowPoint o = CellOrigin(cell, layout);
        const Rect inside{o.x + 1, o.y + 1, layout.CellWidth - 2, layout.CellHeight - 2};
        std::map<uint32_t, int> counts;
        for (int y = inside.y; y < inside.y + inside.h; ++y)
            for (int x = inside.x; x < inside.x + inside.w; ++x)
                ++counts[picture->getPixel(x, y).toInteger()];
        const auto majority = std::max_element(counts.begin(), counts.end(),
                                               [](auto a, auto b) { return a.second < b.second; });
        const sf::Color expected = TerrainColour(board[cell].terrain);
        EXPECT_EQ(Text(sf::Color(majority->first)), Text(expected)) << "territory " << cell;
        // Drawn, not a flat field: a good part of it shows something else.
        const int plain = counts[expected.toInteger()];
        EXPECT_LT(plain, inside.w * inside.h * 9 / 10) << "territory " << cell << " is flat";
    }
}

TEST_P(BoardPicture, TerritoriesAreSeparatedByTwoPixelGridLinesAndKeepTheirInsideForMarkers) {
    Board board;
    InitBoard(board);
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        const WindowPoint o = CellOrigin(cell, layout);
        const sf::Color terrain = TerrainColour(board[cell].terrain);
        // The two pixels of the grid line right of and above the territory: the last pixel
        // column before the next origin, and that origin's; the pixel row before the origin
        // and the origin's own.
        const int nextX = o.x + layout.CellWidth;
        for (int x : {nextX - 1, nextX}) {
            const sf::Color line = picture->getPixel(x, o.y + layout.CellHeight / 2);
            EXPECT_TRUE(line == kMaroon || IsWallStone(line)) << cell << ": " << Text(line);
        }
        for (int y : {o.y - 1, o.y}) {
            const sf::Color line = picture->getPixel(o.x + layout.CellWidth / 2, y);
            EXPECT_TRUE(line == kMaroon || IsWallStone(line)) << cell << ": " << Text(line);
        }
        // A marker (drawn at +1 and ending 2 pixels short of the grid line on the right and
        // bottom) lies on plain terrain at its edges, even next to a wall.
        EXPECT_EQ(Text(picture->getPixel(o.x + layout.CellWidth - 4, o.y + 3)), Text(terrain))
            << cell;
        EXPECT_EQ(Text(picture->getPixel(o.x + 4, o.y + layout.CellHeight - 4)), Text(terrain))
            << cell;
        EXPECT_EQ(Text(picture->getPixel(o.x + 3, o.y + layout.CellHeight / 2)), Text(terrain))
            << cell;
    }
}

TEST_P(BoardPicture, TheFrameIsTwoPixelsWideOnEverySide) {
    const int left = layout.FieldXOffset, top = layout.FieldYOffset;
    const int right = left + 10 * layout.CellWidth, bottom = top + 10 * layout.CellHeight;
    for (int i = 0; i < 10; ++i) {
        const int y = top + i * layout.CellHeight + layout.CellHeight / 2;
        const int x = left + i * layout.CellWidth + layout.CellWidth / 2;
        EXPECT_EQ(picture->getPixel(left - 2, y), kStrip);
        EXPECT_EQ(picture->getPixel(left - 1, y), kMaroon);
        EXPECT_EQ(picture->getPixel(left, y), kMaroon);
        EXPECT_EQ(picture->getPixel(right - 1, y), kMaroon);
        EXPECT_EQ(picture->getPixel(right, y), kMaroon);
        EXPECT_EQ(picture->getPixel(right + 1, y), kStrip);
        EXPECT_EQ(picture->getPixel(x, top - 2), kStrip);
        EXPECT_EQ(picture->getPixel(x, top - 1), kMaroon);
        EXPECT_EQ(picture->getPixel(x, top), kMaroon);
        EXPECT_EQ(picture->getPixel(x, bottom - 1), kMaroon);
        EXPECT_EQ(picture->getPixel(x, bottom), kMaroon);
        EXPECT_EQ(picture->getPixel(x, bottom + 1), kStrip);
    }
}

TEST_P(BoardPicture, WallsStandOnExactlyTheEdgesOfTerritoriesThatAreNoNeighbours) {
    int walls = 0;
    for (CellIndex a = 0; a < kCellCount; ++a) {
        for (CellIndex b : {a + 1, a + 10}) {
            const bool vertical = b == a + 1;
            if ((vertical && a % 10 == 9) || b >= kCellCount)
                continue;
            const WindowPoint o = CellOrigin(b, layout);
            // The edge's grid line is the pixel before b's origin and the origin itself; look at
            // both in the middle of the edge, and at the origin's near both ends of the edge.
            std::vector<sf::Color> line;
            if (vertical) {
                for (int dy : {layout.CellHeight / 2, 6, layout.CellHeight - 6})
                    line.push_back(picture->getPixel(o.x, o.y + dy));
                line.push_back(picture->getPixel(o.x - 1, o.y + layout.CellHeight / 2));
            } else {
                for (int dx : {layout.CellWidth / 2, 6, layout.CellWidth - 6})
                    line.push_back(picture->getPixel(o.x + dx, o.y));
                line.push_back(picture->getPixel(o.x + layout.CellWidth / 2, o.y - 1));
            }
            const bool wall = !AreAdjacent(a, b);
            walls += wall;
            for (sf::Color c : line) {
                if (wall)
                    EXPECT_TRUE(IsWallStone(c))
                        << "edge between " << a << " and " << b << ": " << Text(c);
                else
                    EXPECT_EQ(Text(c), Text(kMaroon)) << "edge between " << a << " and " << b;
            }
        }
    }
    EXPECT_EQ(walls, static_cast<int>(Barriers.size()));
}

TEST_P(BoardPicture, WallsAreStonesInADarkOutlineAndStayOffTheTerritoriesInsides) {
    for (auto [a, b] : Barriers) {
        const bool vertical = b - a == 1;
        const WindowPoint o = CellOrigin(b, layout);
        // Along the wall, every pixel of its length, between the grid lines it joins.
        const int length = vertical ? layout.CellHeight : layout.CellWidth;
        int joints = 0;
        for (int along = 2; along < length - 1; ++along) {
            const int mx = vertical ? o.x : o.x + along;
            const int my = vertical ? o.y + along : o.y;
            // Across the wall: the outline, four pixels of stone, the outline, centred on the
            // grid line.
            for (int d = -3; d <= 2; ++d) {
                const sf::Color c =
                    picture->getPixel(vertical ? mx + d : mx, vertical ? my : my + d);
                if (d == -3 || d == 2)
                    EXPECT_EQ(Text(c), Text(kWallOutline)) << a << "|" << b << " " << d;
                else
                    EXPECT_TRUE(IsWallStone(c)) << a << "|" << b << " " << d << ": " << Text(c);
                joints += c == kStoneJoint;
            }
            // Just beyond the outline the territories' insides begin, where markers go.
            for (int d : {-4, 3}) {
                const sf::Color c =
                    picture->getPixel(vertical ? mx + d : mx, vertical ? my : my + d);
                EXPECT_FALSE(IsWallStone(c) || c == kWallOutline) << a << "|" << b << " " << d;
            }
        }
        // Stones, not a band: joints between them.
        EXPECT_GE(joints, length / 8) << a << "|" << b;
    }
}

TEST_P(BoardPicture, TheHeaderPanelsShowTheirBunnyAndLeaveTheNumbersPlacePlain) {
    struct Panel {
        int x, w, fiefX, scoreX;
        sf::Color bunny;
    };
    const Panel panels[] = {
        {layout.BlackBunnyInfoX, layout.BlackBunnyInfoWidth, layout.BlackBunnyFiefTextX,
         layout.BlackScoreTextX, sf::Color(0, 0, 0)},
        {layout.RedBunnyInfoX, layout.RedBunnyInfoWidth, layout.RedBunnyFiefTextX,
         layout.RedScoreTextX, sf::Color(247, 43, 32)},
        {layout.YellowBunnyInfoX, layout.YellowBunnyInfoWidth, layout.YellowBunnyFiefTextX,
         layout.YellowScoreTextX, sf::Color(230, 210, 11)},
        {layout.PinkBunnyInfoX, layout.PinkBunnyInfoWidth, layout.PinkBunnyFiefTextX,
         layout.PinkScoreTextX, sf::Color(253, 31, 150)},
    };
    for (const Panel& p : panels) {
        const Rect panel{p.x, layout.BunnyInfoY, p.w, layout.BunnyInfoHeight};
        EXPECT_GT(CountPixels(*picture, panel, p.bunny), 300) << "bunny head in panel at " << p.x;
        // Size-20 text has its baseline 20 below its y; three digits are about 35 wide.
        const Rect fief{p.fiefX, layout.BunnyFiefTextY + 3, 34, 20};
        const Rect score{p.scoreX, layout.ScoreTextY + 3, 34, 20};
        EXPECT_TRUE(IsPlain(*picture, fief)) << "Fief count of panel at " << p.x;
        EXPECT_TRUE(IsPlain(*picture, score)) << "score of panel at " << p.x;
        EXPECT_GT(Lightness(picture->getPixel(p.fiefX, layout.BunnyFiefTextY + 10)), 180);
        // The panel's picture lies inside its button rectangle: just outside is the strip.
        EXPECT_EQ(picture->getPixel(p.x + p.w / 2, layout.BunnyInfoHeight), kStrip);
        // Labels (dark ink) left of the numbers.
        int ink = 0;
        for (int y = layout.BunnyFiefTextY; y < layout.ScoreTextY + 24; ++y)
            for (int x = p.fiefX - 60; x < p.fiefX; ++x)
                ink += Lightness(picture->getPixel(x, y)) < 100;
        EXPECT_GT(ink, 60) << "Fiefs and Score labels of panel at " << p.x;
    }
}

TEST_P(BoardPicture, TheRoundBoxLeavesTheRoundNumberArrowAndPhaseLabelPlacesPlain) {
    // Size-35 text: a digit or "-" lies within about 22 pixels right of x, 18 to 36 below y.
    EXPECT_TRUE(IsPlain(*picture, {layout.RoundNumberX, layout.RoundNumberY + 8, 26, 30}));
    EXPECT_TRUE(IsPlain(*picture, {layout.RoundArrowX, layout.RoundArrowY, layout.ArrowsWidth,
                                   layout.ArrowHeight}));
    EXPECT_TRUE(IsPlain(*picture, {layout.PhaseTextX, layout.PhaseTextY, layout.PhaseTextWidth,
                                   layout.PhaseTextHeight}));
    EXPECT_GT(Lightness(picture->getPixel(layout.RoundArrowX, layout.RoundArrowY)), 180);
    EXPECT_GT(Lightness(picture->getPixel(layout.RoundNumberX, layout.RoundNumberY + 20)), 180);
}

TEST_P(BoardPicture, TheButtonFacesFillTheirRectanglesWithTheirFrameColour) {
    const std::pair<int, sf::Color> buttons[] = {
        {layout.BtnEndPhaseY, kGreen},    {layout.BtnAddCityY, kGreen},
        {layout.BtnAddFarmY, kGreen},     {layout.BtnAddPostY, kGreen},
        {layout.BtnAddSkyTowerY, kGreen}, {layout.BtnAddCampY, kGreen},
        {layout.BtnRemoveAllY, kMaroon},  {layout.BtnExitY, kMaroon},
    };
    const int x = layout.AllBtnX, w = layout.AllBtnWidth, h = layout.AllBtnHeight;
    for (auto [y, frame] : buttons) {
        // The frame runs along all four edges of the rectangle.
        EXPECT_EQ(Text(picture->getPixel(x, y + h / 2)), Text(frame)) << y;
        EXPECT_EQ(Text(picture->getPixel(x + w - 1, y + h / 2)), Text(frame)) << y;
        EXPECT_EQ(Text(picture->getPixel(x + w / 2, y)), Text(frame)) << y;
        EXPECT_EQ(Text(picture->getPixel(x + w / 2, y + h - 1)), Text(frame)) << y;
        // Outside it is the strip, so that the grey cover of a disabled button blends in.
        EXPECT_EQ(picture->getPixel(x - 1, y + h / 2), kStrip) << y;
        EXPECT_EQ(picture->getPixel(x + w, y + h / 2), kStrip) << y;
        EXPECT_EQ(picture->getPixel(x + w / 2, y - 1), kStrip) << y;
        EXPECT_EQ(picture->getPixel(x + w / 2, y + h), kStrip) << y;
        // A black label on a light face.
        const Rect face{x + 8, y + 8, w - 16, h - 16};
        EXPECT_GT(CountPixels(*picture, face, sf::Color::Black), 40) << y;
        EXPECT_GT(Lightness(picture->getPixel(x + 6, y + 6)), 200) << y;
    }
}

// A word too long for its button is set smaller, never run over the frame: the ink of the word
// keeps a few pixels clear of the frame on both sides.
TEST_P(BoardPicture, TheButtonWordsKeepClearOfTheFrames) {
    const int x = layout.AllBtnX, w = layout.AllBtnWidth, h = layout.AllBtnHeight;
    constexpr int kClear = 8;  // the frame (3 pixels) and 5 more
    for (int y :
         {layout.BtnEndPhaseY, layout.BtnAddCityY, layout.BtnAddFarmY, layout.BtnAddPostY,
          layout.BtnAddSkyTowerY, layout.BtnAddCampY, layout.BtnRemoveAllY, layout.BtnExitY}) {
        int left = w, right = -1;
        for (int dy = 4; dy < h - 4; ++dy) {
            for (int dx = 0; dx < w; ++dx) {
                const sf::Color c = picture->getPixel(x + dx, y + dy);
                if (c.r < 90 && c.g < 90 && c.b < 90) {  // the word's ink, not a frame colour
                    left = std::min(left, dx);
                    right = std::max(right, dx);
                }
            }
        }
        ASSERT_LE(left, right) << "no word on the button at " << y;
        EXPECT_GE(left, kClear) << "button at " << y;
        EXPECT_LT(right, w - kClear) << "button at " << y;
    }
}

TEST_P(BoardPicture, TheHeaderAndRightStripAreTheDisabledButtonColour) {
    for (auto [x, y] : {std::pair{10, 10}, {995, 795}, {800, 300}, {25, 790}, {770, 400}})
        EXPECT_EQ(picture->getPixel(x, y), kStrip) << x << ", " << y;
}

// ---------------------------------------------------------------------------------------------
// Sprite atlas: every tile at its default rectangle, nothing outside the tiles

struct Tile {
    std::string name;
    Rect rect;
    // Where the frame drawing puts the tile inside a territory; -1 for tiles not drawn there.
    int offsetX = -1, offsetY = -1;
    bool isMarker = false;
};

std::vector<Tile> AtlasTiles(const Settings& s) {
    const int W = s.AllFarmsWidth, H = s.AllFarmsHeight;
    const int spotX = (s.CellWidth - s.BunnySpotWidth) / 2;
    const int spotY = (s.CellHeight - s.BunnySpotHeight) / 2;
    const int castleX = (s.CellWidth - s.CastleWidth) / 2;
    const int castleY = (s.CellHeight - s.CastleHeight) / 2;
    const int markX = (s.CellWidth - W) / 2, markY = (s.CellHeight - H) / 2;
    const Rect spot{0, 0, s.BunnySpotWidth, s.BunnySpotHeight};
    std::vector<Tile> tiles = {
        {"red spot", {s.RedBunnyXOffset, s.RedBunnyYOffset, spot.w, spot.h}, spotX, spotY},
        {"black spot", {s.BlackBunnyXOffset, s.BlackBunnyYOffset, spot.w, spot.h}, spotX, spotY},
        {"yellow spot", {s.YellowBunnyXOffset, s.YellowBunnyYOffset, spot.w, spot.h}, spotX, spotY},
        {"pink spot", {s.PinkBunnyXOffset, s.PinkBunnyYOffset, spot.w, spot.h}, spotX, spotY},
        {"Exploration",
         {s.ExplorationTextX, s.ExplorationTextY, s.PhaseTextWidth, s.PhaseTextHeight}},
        {"Construction",
         {s.ConstructionTextX, s.ConstructionTextY, s.PhaseTextWidth, s.PhaseTextHeight}},
        {"Game over",
         {s.ConstructionTextX, 2 * s.ConstructionTextY - s.ExplorationTextY, s.PhaseTextWidth,
          s.PhaseTextHeight}},
        {"left arrow", {s.LeftArrowX, s.LeftArrowY, s.ArrowsWidth, s.ArrowHeight}},
        {"right arrow", {s.RightArrowX, s.RightArrowY, s.ArrowsWidth, s.ArrowHeight}},
        {"castle 1", {s.Castle1X, s.CastlesY, s.CastleWidth, s.CastleHeight}, castleX, castleY},
        {"castle 2", {s.Castle2X, s.CastlesY, s.CastleWidth, s.CastleHeight}, castleX, castleY},
        {"castle 3", {s.Castle3X, s.CastlesY, s.CastleWidth, s.CastleHeight}, castleX, castleY},
        {"no sign", {s.RedCircleX, s.RedCircleY, s.RedCircleWidth, s.RedCircleWidth}},
    };
    // The four half discs that no sprite uses, in the top row from x = 140 to 280.
    for (int i = 0; i < 4; ++i)
        tiles.push_back({"half disc " + std::to_string(i), {140 + 35 * i, 0, 35, 35}});
    const char* farms[] = {"Wood farm",  "Fish farm", "Carrot farm", "Pearl farm", "Mushroom farm",
                           "Spice farm", "quarry 1",  "quarry 2",    "quarry 3",   "quarry 4"};
    for (int i = 0; i < 10; ++i)
        tiles.push_back({farms[i], {i * W, s.AllFarmsY, W, H}, markX, markY, true});
    // Camp row: trading posts and the sky tower are drawn at (0, 0) of a territory.
    const struct {
        const char* name;
        bool atOrigin;
    } camps[] = {{"Wood trading post", true}, {"sky tower", true},           {"blank camp", false},
                 {"Fish trading post", true}, {"Carrot trading post", true}, {"red camp", false},
                 {"black camp", false},       {"yellow camp", false},        {"pink camp", false}};
    for (int i = 0; i < 9; ++i)
        tiles.push_back({camps[i].name,
                         {i * W, s.AllCampsY, W, H},
                         camps[i].atOrigin ? 0 : markX,
                         camps[i].atOrigin ? 0 : markY,
                         true});
    return tiles;
}

class AtlasPicture : public ::testing::TestWithParam<std::string> {
  protected:
    const sf::Image* picture = &Loaded(GetParam() + "atlas.png");
    Settings layout;
};

INSTANTIATE_TEST_SUITE_P(Languages, AtlasPicture, ::testing::ValuesIn(PictureFolders()),
                         FolderName);

TEST_P(AtlasPicture, EveryTileHasOpaquePixels) {
    for (const Tile& tile : AtlasTiles(layout))
        EXPECT_GT(CountOpaque(*picture, tile.rect), 30) << tile.name;
}

TEST_P(AtlasPicture, IsFullyTransparentOutsideItsTiles) {
    const std::vector<Tile> tiles = AtlasTiles(layout);
    int stray = 0;
    for (unsigned y = 0; y < picture->getSize().y; ++y) {
        for (unsigned x = 0; x < picture->getSize().x; ++x) {
            bool inTile = false;
            for (const Tile& tile : tiles)
                inTile = inTile || tile.rect.Contains(int(x), int(y));
            if (!inTile && picture->getPixel(x, y).a != 0 && ++stray <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") outside every tile";
        }
    }
    EXPECT_EQ(stray, 0);
}

// The phase labels are shrunk to fit their tiles: nothing reaches a tile's left or right edge,
// where a longer word would be cut off.
TEST_P(AtlasPicture, ThePhaseLabelsKeepClearOfTheirTilesEdges) {
    for (const Tile& tile : AtlasTiles(layout)) {
        if (tile.name != "Exploration" && tile.name != "Construction" && tile.name != "Game over")
            continue;
        for (int dy = 0; dy < tile.rect.h; ++dy) {
            for (int dx : {0, 1, 2, tile.rect.w - 3, tile.rect.w - 2, tile.rect.w - 1}) {
                EXPECT_EQ(picture->getPixel(tile.rect.x + dx, tile.rect.y + dy).a, 0)
                    << tile.name << " at " << dx << ", " << dy;
            }
        }
    }
}

TEST_P(AtlasPicture, TheSpotsAreDiscsOfTheBunnyColours) {
    const std::pair<Rect, sf::Color> spots[] = {
        {{layout.RedBunnyXOffset, layout.RedBunnyYOffset, 0, 0}, {247, 43, 32}},
        {{layout.BlackBunnyXOffset, layout.BlackBunnyYOffset, 0, 0}, {0, 0, 0}},
        {{layout.YellowBunnyXOffset, layout.YellowBunnyYOffset, 0, 0}, {230, 210, 11}},
        {{layout.PinkBunnyXOffset, layout.PinkBunnyYOffset, 0, 0}, {253, 31, 150}},
    };
    for (auto [at, colour] : spots) {
        const int cx = at.x + layout.BunnySpotWidth / 2, cy = at.y + layout.BunnySpotHeight / 2;
        for (auto [dx, dy] : {std::pair{0, 0}, {6, 6}, {-4, 8}, {8, -2}})
            EXPECT_EQ(Text(picture->getPixel(cx + dx, cy + dy)), Text(colour)) << at.x;
        // Round: the corners are transparent.
        EXPECT_EQ(picture->getPixel(at.x, at.y).a, 0);
        EXPECT_EQ(
            picture->getPixel(at.x + layout.BunnySpotWidth - 1, at.y + layout.BunnySpotHeight - 1)
                .a,
            0);
    }
}

// Contrast as the ratio of the relative luminances, each plus 0.05: 1 for equal colours, 21 for
// black on white.
double Contrast(sf::Color a, sf::Color b) {
    auto luminance = [](sf::Color c) {
        auto linear = [](double v) {
            v /= 255;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A spot reads on every terrain and in every bunny's colour: its outer edge stands out from each
// terrain, and the bunny's colour from the ring round it (the edge itself, or a light ring
// between where the bunny's colour is dark), both by a contrast of 3 or more.
TEST_P(AtlasPicture, TheSpotsOutlinesStandOutFromEveryTerrainAndTheirBunnysColour) {
    constexpr double kLeastContrast = 3.0;
    const std::pair<sf::Vector2i, sf::Color> spots[] = {
        {{layout.RedBunnyXOffset, layout.RedBunnyYOffset}, {247, 43, 32}},
        {{layout.BlackBunnyXOffset, layout.BlackBunnyYOffset}, {0, 0, 0}},
        {{layout.YellowBunnyXOffset, layout.YellowBunnyYOffset}, {230, 210, 11}},
        {{layout.PinkBunnyXOffset, layout.PinkBunnyYOffset}, {253, 31, 150}},
    };
    const TerrainType terrains[] = {TerrainType::Forest, TerrainType::Plains, TerrainType::Water,
                                    TerrainType::Mountain, TerrainType::Field};
    for (auto [at, body] : spots) {
        const double cx = at.x + layout.BunnySpotWidth / 2.0;
        const double cy = at.y + layout.BunnySpotHeight / 2.0;
        // Pixels on eight rays, well inside the edge ring (16.3 from the centre) and the ring
        // round the bunny's colour (14.4).
        for (int ray = 0; ray < 8; ++ray) {
            const double angle = ray * 3.14159265 / 4 + 0.4;
            auto at_radius = [&](double r) {
                return picture->getPixel(static_cast<unsigned>(cx + r * std::cos(angle)),
                                         static_cast<unsigned>(cy + r * std::sin(angle)));
            };
            const sf::Color edge = at_radius(16.3);
            const sf::Color ring = at_radius(14.4);
            for (TerrainType terrain : terrains)
                EXPECT_GE(Contrast(edge, TerrainColour(terrain)), kLeastContrast)
                    << "spot at " << at.x << ", edge " << Text(edge) << ", terrain "
                    << static_cast<int>(terrain);
            EXPECT_GE(std::max(Contrast(ring, body), Contrast(edge, body)), kLeastContrast)
                << "spot at " << at.x << ", ring " << Text(ring);
        }
    }
}

// The three levels of a city are three different pictures around the owner's spot, not the same
// picture with small marks.
TEST_P(AtlasPicture, CityLevelsDifferInShapeAroundTheSpot) {
    const Rect castles[] = {
        {layout.Castle1X, layout.CastlesY, layout.CastleWidth, layout.CastleHeight},
        {layout.Castle2X, layout.CastlesY, layout.CastleWidth, layout.CastleHeight},
        {layout.Castle3X, layout.CastlesY, layout.CastleWidth, layout.CastleHeight}};
    // The spot covers the middle of a city: only what lies outside it can be seen.
    const double spotX = (layout.CellWidth - layout.BunnySpotWidth) / 2 -
                         (layout.CellWidth - layout.CastleWidth) / 2 + layout.BunnySpotWidth / 2.0;
    const double spotY = (layout.CellHeight - layout.BunnySpotHeight) / 2 -
                         (layout.CellHeight - layout.CastleHeight) / 2 +
                         layout.BunnySpotHeight / 2.0;
    for (int a = 0; a < 3; ++a) {
        for (int b = a + 1; b < 3; ++b) {
            int differing = 0;
            for (int y = 0; y < layout.CastleHeight; ++y) {
                for (int x = 0; x < layout.CastleWidth; ++x) {
                    if (std::hypot(x + 0.5 - spotX, y + 0.5 - spotY) <= layout.BunnySpotWidth / 2.0)
                        continue;
                    const sf::Color pa = picture->getPixel(castles[a].x + x, castles[a].y + y);
                    const sf::Color pb = picture->getPixel(castles[b].x + x, castles[b].y + y);
                    differing += std::abs(Lightness(pa) * pa.a - Lightness(pb) * pb.a) > 40 * 255;
                }
            }
            EXPECT_GT(differing, 150) << "city levels " << a + 1 << " and " << b + 1;
        }
    }
}

TEST_P(AtlasPicture, MarkersLeaveTheBunnySpotAndTheGridLinesFree) {
    const double spotCx =
        (layout.CellWidth - layout.BunnySpotWidth) / 2 + layout.BunnySpotWidth / 2.0;
    const double spotCy =
        (layout.CellHeight - layout.BunnySpotHeight) / 2 + layout.BunnySpotHeight / 2.0;
    for (const Tile& tile : AtlasTiles(layout)) {
        if (!tile.isMarker)
            continue;
        const bool camp = tile.name.find("camp") != std::string::npos;
        int inside = 0;
        for (int ty = 0; ty < tile.rect.h; ++ty) {
            for (int tx = 0; tx < tile.rect.w; ++tx) {
                const sf::Color c = picture->getPixel(tile.rect.x + tx, tile.rect.y + ty);
                // Territory coordinates of the pixel's centre.
                const double x = tile.offsetX + tx + 0.5, y = tile.offsetY + ty + 0.5;
                // Never over the grid lines: a territory's inside runs from 1 to 68 and 65.
                if (x < 1 || y < 1 || x > layout.CellWidth - 1 || y > layout.CellHeight - 1) {
                    EXPECT_EQ(c.a, 0) << tile.name << " over the grid at " << tx << ", " << ty;
                }
                // The spot stays visible (a camp's territory has no owner: its tent stands
                // there instead).
                if (!camp && std::hypot(x - spotCx, y - spotCy) <= layout.BunnySpotWidth / 2.0) {
                    EXPECT_EQ(c.a, 0) << tile.name << " covers the spot at " << tx << ", " << ty;
                }
                // It fills the bottom-right part: nothing in the top-left quarter.
                if (x < spotCx && y < spotCy && !camp) {
                    EXPECT_EQ(c.a, 0) << tile.name << " in the top-left at " << tx << ", " << ty;
                }
                inside += c.a == 255;
            }
        }
        // And it runs along the bottom and right edges.
        const int right = layout.CellWidth - 4 - tile.offsetX;
        const int bottom = layout.CellHeight - 4 - tile.offsetY;
        EXPECT_EQ(picture->getPixel(tile.rect.x + right, tile.rect.y + bottom - 20).a, 255)
            << tile.name;
        EXPECT_EQ(picture->getPixel(tile.rect.x + right - 30, tile.rect.y + bottom).a, 255)
            << tile.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Bunny pictures and icon

TEST(BunnyPictures, StandOnTheDialogGreyInTheirColour) {
    const std::pair<const char*, sf::Color> bunnies[] = {
        {"bunny-pink.png", {253, 31, 150}},
        {"bunny-black.png", {0, 0, 0}},
        {"bunny-red.png", {247, 43, 32}},
        {"bunny-yellow.png", {230, 210, 11}},
    };
    for (auto [name, colour] : bunnies) {
        const sf::Image image = Load(name);
        ASSERT_EQ(image.getSize(), sf::Vector2u(52, 54)) << name;
        EXPECT_EQ(CountOpaque(image, {0, 0, 52, 54}), 52 * 54) << name;
        for (auto [x, y] : {std::pair{0, 0}, {51, 0}, {0, 53}, {51, 53}})
            EXPECT_EQ(image.getPixel(x, y), kDialogGrey) << name;
        EXPECT_GT(CountPixels(image, {0, 0, 52, 54}, colour), 300) << name;
    }
}

TEST(Icon, IsTheSameRoundedTileAtEverySize) {
    for (int size : {32, 48, 128, 256}) {
        const sf::Image image = Load("icon-" + std::to_string(size) + ".png");
        ASSERT_EQ(image.getSize(), sf::Vector2u(size, size));
        EXPECT_EQ(image.getPixel(0, 0).a, 0) << size;  // rounded corners
        EXPECT_EQ(image.getPixel(size - 1, size - 1).a, 0) << size;
        EXPECT_EQ(image.getPixel(size / 2, size / 2).a, 255) << size;
        // The red bunny fills a good part of it.
        EXPECT_GT(CountPixels(image, {0, 0, size, size}, sf::Color(247, 43, 32)), size * size / 12)
            << size;
    }
}

}  // namespace
