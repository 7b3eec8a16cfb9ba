#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "common/ResourceData.h"

// An embedded picture drawn over the layout, loaded at one of its densities: 1 texel per layout
// pixel, or 2 for windows shown at 1.5 times the layout's size or more. Sprites are cut from it by
// layout rectangles and come out at layout size whatever the density.
struct LayoutPicture {
    LayoutPicture(ResourceId normal, ResourceId dense) : normal(normal), dense(dense) {}

    ResourceId normal;  // the picture at layout size
    ResourceId dense;   // the same at twice the size
    sf::Texture texture;
    int density = 1;
};

// Loads the picture at the density that suits a window shown `scale` times the layout's size
// (the normal one when the dense one is missing), smoothed unless it is shown texel for pixel.
// False, with the picture left as it was, when it cannot be read.
bool LoadLayoutPicture(LayoutPicture& picture, float scale);

// Makes a loaded picture suit a window shown `scale` times the layout's size: smoothed or not,
// and loaded again when the density changes. True when it was loaded again: the sprites cut from
// it must then be cut again.
bool ShowLayoutPictureAt(LayoutPicture& picture, float scale);

// Makes `sprite` show the layout rectangle of the picture at layout size times `scale`.
void CutSprite(sf::Sprite& sprite, const LayoutPicture& picture, sf::IntRect layoutRect,
               float scale = 1.0f);
