#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <vector>

#include "common/ResourceData.h"

// Loads the embedded PNG picture with this id into `texture`. False, with the texture left as it
// was, when the picture is missing or cannot be read.
bool LoadPngResource(sf::Texture& texture, ResourceId id);

// Loads the embedded font into `font`. The font keeps reading the embedded bytes, which live as
// long as the program.
bool LoadFontResource(sf::Font& font);

// The pictures of the embedded icon with this id, one per size; the ones that cannot be read are
// left out.
std::vector<sf::Image> LoadIconResource(ResourceId id);
