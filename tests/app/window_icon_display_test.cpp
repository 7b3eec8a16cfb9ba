#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <vector>

#include "app/StartMode.h"
#include "board/Board.h"
#include "common/ResourceData.h"
#include "game/MainGameMode.h"
#include "render/TerritorySprites.h"
#include "support/ScriptedUserInterface.h"
#include "support/WindowRequests.h"

namespace {

// The title bar and the task switcher show the program's icon, at each of the sizes it is drawn
// in, pixel for pixel, on the window the game mode makes when it starts.
TEST(GameWindow, CarriesTheProgramIconAtEverySize) {
    TerritorySprites territorySprites;
    ScriptedUserInterface ui;
    sf::RenderWindow window;
    CMainGameMode mode(territorySprites, ui);
    StartMode(mode, window, Settings());
    const std::vector<unsigned long> icon = WindowIconProperty(window.getSystemHandle());
    const std::vector<ResourceBytes> pictures =
        FindResourceGroup(ResourceKind::Icon, ResourceId::kIcon);
    std::vector<unsigned> sizes;
    size_t at = 0;
    for (const ResourceBytes& bytes : pictures) {
        sf::Image picture;
        ASSERT_TRUE(picture.loadFromMemory(bytes.data, bytes.size));
        ASSERT_LE(at + 2, icon.size());
        ASSERT_EQ(icon[at], picture.getSize().x);
        ASSERT_EQ(icon[at + 1], picture.getSize().y);
        sizes.push_back(picture.getSize().x);
        at += 2;
        int wrongPixels = 0;
        for (unsigned y = 0; y < picture.getSize().y; ++y) {
            for (unsigned x = 0; x < picture.getSize().x; ++x, ++at) {
                const sf::Color colour = picture.getPixel(x, y);
                const unsigned long argb = static_cast<unsigned long>(colour.a) << 24 |
                                           colour.r << 16 | colour.g << 8 | colour.b;
                wrongPixels += at < icon.size() && icon[at] == argb ? 0 : 1;
            }
        }
        EXPECT_EQ(wrongPixels, 0) << "at " << sizes.back() << " pixels";
    }
    EXPECT_EQ(sizes, (std::vector<unsigned>{32, 48, 128, 256}));
    EXPECT_EQ(at, icon.size());
}

// The window may not be made smaller than three quarters of the layout, where the smallest texts
// are still 9 pixels high.
TEST(GameWindow, MayNotBeMadeSmallerThanWhereTheTextsStayReadable) {
    TerritorySprites territorySprites;
    ScriptedUserInterface ui;
    sf::RenderWindow window;
    CMainGameMode mode(territorySprites, ui);
    StartMode(mode, window, Settings());
    EXPECT_EQ(SmallestWindowSizeHint(window.getSystemHandle()), sf::Vector2i(750, 600));
}

}  // namespace
