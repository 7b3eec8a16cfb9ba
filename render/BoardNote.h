#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>
#include <string>

#include "common/Settings.h"

// A short note over the foot of the board, such as what undo took back: one line of text on a
// band, centred on the board.
class CBoardNote {
  public:
    // The font and the layout to write by, for a window `scale` times the layout's size.
    void SetUp(const sf::Font& font, const Settings& layout, float scale);
    void Draw(sf::RenderTarget& target, const std::wstring& note);

  private:
    sf::Text text;
    float scale = 1.0f;
    float centreX = 0;
    float centreY = 0;
    float widest = 0;
};
