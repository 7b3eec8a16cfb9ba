// Buttons out of use, in a window shown at other sizes than the layout's: drawn as the game draws
// them, over the board picture at the density the size asks for, in a view that scales the layout.

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <cmath>

#include "common/Settings.h"
#include "render/ButtonedWindow.h"
#include "render/Colours.h"
#include "render/LayoutView.h"
#include "support/NamedCases.h"

namespace {

struct ScaleCase {
    const char* name;
    float scale;
};

class HiddenButtons : public testing::TestWithParam<ScaleCase> {};

// The strip's eight buttons, the six that build hidden as in the Exploration phase: around and on
// each hidden one the window shows nothing but the strip's grey, however the edges fall between
// device pixels.
TEST_P(HiddenButtons, LeaveNothingButTheStripsGreyAroundThem) {
    const float scale = GetParam().scale;
    const Settings s;
    const sf::Vector2u size(static_cast<unsigned>(std::lround(s.WindowWidth * scale)),
                            static_cast<unsigned>(std::lround(s.WindowHeight * scale)));
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(size.x, size.y));
    target.setView(FitLayout(size, {s.WindowWidth, s.WindowHeight}).view);
    LayoutPicture board(ResourceId::kBoardPicture, ResourceId::kBoardPicture2x);
    ASSERT_TRUE(LoadLayoutPicture(board, scale));
    sf::Sprite background;
    CutSprite(background, board, {0, 0, s.WindowWidth, s.WindowHeight});

    CButtonedWindow buttons;
    const ButtonId strip[] = {ButtonId::BtnEndPhase,    ButtonId::BtnAddCity,
                              ButtonId::BtnAddFarm,     ButtonId::BtnAddPost,
                              ButtonId::BtnAddSkyTower, ButtonId::BtnAddCamp,
                              ButtonId::BtnRemoveAll,   ButtonId::BtnExit};
    const int32_t tops[] = {s.BtnEndPhaseY,    s.BtnAddCityY, s.BtnAddFarmY,   s.BtnAddPostY,
                            s.BtnAddSkyTowerY, s.BtnAddCampY, s.BtnRemoveAllY, s.BtnExitY};
    for (int i = 0; i < 8; ++i) {
        buttons.AddButton(board, strip[i], s.AllBtnX, tops[i], s.AllBtnWidth, s.AllBtnHeight, true);
    }
    for (int i = 1; i < 7; ++i) {
        buttons.SetButtonEnabled(strip[i], false);
    }
    target.clear();
    target.draw(background);
    buttons.DrawButtons(target, std::nullopt);
    target.display();
    const sf::Image frame = target.getTexture().copyToImage();

    // Every device pixel that shows part of a hidden button or of the 4 layout pixels round it.
    constexpr int kAround = 4;
    for (int i = 1; i < 7; ++i) {
        const sf::Vector2i from = target.mapCoordsToPixel(
            sf::Vector2f(s.AllBtnX - kAround, static_cast<float>(tops[i] - kAround)));
        const sf::Vector2i to = target.mapCoordsToPixel(
            sf::Vector2f(s.AllBtnX + s.AllBtnWidth + kAround,
                         static_cast<float>(tops[i] + s.AllBtnHeight + kAround)));
        int stray = 0;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                const sf::Color c = frame.getPixel(x, y);
                if (c != DisabledButtonFill && ++stray <= 3) {
                    ADD_FAILURE() << "button at " << tops[i] << ": device pixel (" << x << ", " << y
                                  << ") is (" << int(c.r) << ", " << int(c.g) << ", " << int(c.b)
                                  << ")";
                }
            }
        }
        EXPECT_EQ(stray, 0) << "button at " << tops[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, HiddenButtons,
                         testing::Values(ScaleCase{"Half", 0.5f}, ScaleCase{"ThreeQuarters", 0.75f},
                                         ScaleCase{"Laptop", 0.928f},
                                         ScaleCase{"OneAndAQuarter", 1.25f},
                                         ScaleCase{"OneAndAHalf", 1.5f}, ScaleCase{"Twice", 2.0f}),
                         CaseName());

}  // namespace
