#include "app/StartMode.h"

#include "common/ResourceData.h"
#include "platform/WindowIcon.h"
#include "render/ResourceLoaders.h"

void StartMode(IGameMode& mode, sf::RenderWindow& window, const Settings& settings) {
    mode.Init(window, settings);
    const std::vector<sf::Image> pictures = LoadIconResource(ResourceId::kIcon);
    std::vector<IconPicture> sizes;
    for (const sf::Image& picture : pictures) {
        sizes.push_back({picture.getSize().x, picture.getSize().y, picture.getPixelsPtr()});
    }
    SetWindowIcon(window.getSystemHandle(), sizes);
}
