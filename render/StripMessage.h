#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>
#include <string>

// A message in a box of the right strip, its words wrapped to the box's width: white, framed in
// the maroon of the board, covering the whole box and whatever the strip shows there.
class CStripMessage {
  public:
    // The font and the box, in layout pixels, for a window `scale` times the layout's size.
    void SetUp(const sf::Font& font, sf::FloatRect box, float scale);
    void Draw(sf::RenderTarget& target, const std::wstring& message);

  private:
    sf::Text text;
    sf::FloatRect box;
    float scale = 1.0f;
};
