#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>

#include "common/Settings.h"

// A button the program draws itself, for a command the painted picture has no button for: a
// framed white box with its label centred, lit under the pointer. Places and sizes are in layout
// pixels; the label is drawn at its size on the screen (SetTextSize).

// The New game and History buttons: under the board, side by side from its left edge, in the row
// of the keys' hint, which the strip's buttons and the score sheet's button leave no room for.
sf::IntRect NewGameButtonArea(const Settings& s);
sf::IntRect HistoryButtonArea(const Settings& s);

// The room under the board right of the two buttons, where the keys' hint stands.
sf::IntRect KeysHintArea(const Settings& s);

// The labels' type size, as large as the strip's own texts.
constexpr unsigned kDrawnButtonTextSize = 13;

// Sets a text at `size`, or smaller where a language's words are long, to fit `area` with a little
// room around it, down to the smallest type that stays readable: a button's label, the hint.
void FitTextInArea(sf::Text& text, const sf::IntRect& area, unsigned size, float scale);

void DrawDrawnButton(sf::RenderTarget& target, sf::Text& label, const sf::IntRect& area, bool lit);
