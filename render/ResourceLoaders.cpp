/*
 * Turns embedded resource bytes into SFML textures, fonts and icon images. Empty bytes count as a
 * missing resource and are never handed to a loader.
 */
#include "render/ResourceLoaders.h"

#include "common/ResourceData.h"

bool LoadPngResource(sf::Texture& texture, ResourceId id) {
    ResourceBytes bytes = FindResourceBytes(ResourceKind::Png, id);
    // An empty result counts as a missing picture.
    if (bytes.size == 0) {
        return false;
    }
    // Load into a copy so that a failure leaves the caller's texture untouched.
    sf::Texture loaded;
    if (!loaded.loadFromMemory(bytes.data, bytes.size)) {
        return false;
    }
    texture.swap(loaded);
    return true;
}

bool LoadFontResource(sf::Font& font) {
    ResourceBytes bytes = FindResourceBytes(ResourceKind::Font, ResourceId::kFont);
    return bytes.size != 0 && font.loadFromMemory(bytes.data, bytes.size);
}

std::vector<sf::Image> LoadIconResource(ResourceId id) {
    std::vector<sf::Image> sizes;
    for (const ResourceBytes& bytes : FindResourceGroup(ResourceKind::Icon, id)) {
        sf::Image picture;
        if (picture.loadFromMemory(bytes.data, bytes.size)) {
            // A size that cannot be read is skipped, so the result may be empty when none of the
            // sizes can be read.
            sizes.push_back(picture);
        }
    }
    return sizes;
}
