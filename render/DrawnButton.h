#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>

#include "common/Settings.h"

// A button the program draws itself, for a command the painted picture has no button for: a
// framed white box with its label centred, lit under the pointer. Places and sizes are in layout
// pixels; the label is drawn at its size on the screen (SetTextSize).

// The New game button: under the board, at its left edge, in the row of the keys' hint, which
// the strip's buttons and the score sheet's button leave no room for.
sf::IntRect NewGameButtonArea(const Settings& s);

// The middle of the room under the board right of the New game button, where the keys' hint
// stands.
sf::Vector2f KeysHintCentre(const Settings& s);

void DrawDrawnButton(sf::RenderTarget& target, sf::Text& label, const sf::IntRect& area, bool lit);
