/*
 * Starts the mode, then gives its window the program's icon pictures and a smallest size. Init
 * runs first, because the rest uses the window's handle and size as Init leaves them.
 */
#include "app/StartMode.h"

#include <algorithm>

#include "common/ResourceData.h"
#include "common/WindowLimits.h"
#include "platform/WindowIcon.h"
#include "platform/WindowSizeLimit.h"
#include "render/ResourceLoaders.h"

void StartMode(IGameMode& mode, sf::RenderWindow& window, const Settings& settings) {
    mode.Init(window, settings);
    const std::vector<sf::Image> pictures = LoadIconResource(ResourceId::kIcon);
    std::vector<IconPicture> sizes;
    for (const sf::Image& picture : pictures) {
        sizes.push_back({picture.getSize().x, picture.getSize().y, picture.getPixelsPtr()});
    }
    SetWindowIcon(window.getSystemHandle(), sizes);
    // Not smaller than where the texts stay readable, unless the screen made it smaller still.
    const sf::Vector2u size = window.getSize();
    // If SmallestWindowSide gave 600 but the window opened 500 wide, the smallest width becomes
    // 500, so the limit never asks for more than the window has.
    SetSmallestWindowSize(
        window.getSystemHandle(),
        std::min<int32_t>(SmallestWindowSide(settings.WindowWidth), static_cast<int32_t>(size.x)),
        std::min<int32_t>(SmallestWindowSide(settings.WindowHeight), static_cast<int32_t>(size.y)));
}
