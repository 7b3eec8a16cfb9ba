#pragma once

#include <SFML/Graphics/Color.hpp>

// The fixed colours of the drawing.

// Tint of a button's hover picture: a little darker than the painted button.
inline const sf::Color ButtonHoverTint(212, 212, 212, 255);
// Fill of the cover over a disabled button; the same grey as the header and the right strip, so
// that a greyed button blends into them.
inline const sf::Color DisabledButtonFill(184, 175, 175, 255);
// Tint of the territory highlight and of the selected bunny's header panel.
inline const sf::Color OverlayTint(210, 210, 210, 255);
