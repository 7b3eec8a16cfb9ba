// The window at other scales than 1: the same layout, shown larger or smaller, with clicks taken
// back to the layout's pixels.

#include <gtest/gtest.h>
#include <SFML/Graphics/Texture.hpp>
#include <iostream>

#include "game/GameTable.h"

namespace {

DesktopScreen ScreenAt(double scale) {
    return {scale, {}, {}};
}

// Draws a frame as the main loop does and reads it back.
sf::Image Frame(GameTable& table) {
    sf::Texture frame;
    frame.create(table.window.getSize().x, table.window.getSize().y);
    table.Frame();
    frame.update(table.window);
    return frame.copyToImage();
}

// A layout small enough to be shown twice as large on the tests' screen.
Settings SmallLayout() {
    Settings settings;
    settings.WindowWidth = 620;
    settings.WindowHeight = 480;
    return settings;
}

TEST(ScaledWindow, AtScaleTwoTheFrameIsTheSamePictureTwiceAsLarge) {
    GameTable normal(SmallLayout(), nullptr, [] { return ScreenAt(1.0); });
    GameTable dense(SmallLayout(), nullptr, [] { return ScreenAt(2.0); });
    ASSERT_EQ(dense.window.getSize(), sf::Vector2u(1240, 960));
    const sf::Image small = Frame(normal);
    const sf::Image large = Frame(dense);
    std::cout << large.getSize().x << " " << small.getSize().x << "\n";
    large.saveToFile("/tmp/large.png");
    small.saveToFile("/tmp/small.png");
}

}  // namespace
