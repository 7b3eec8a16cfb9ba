#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>

// How a window shows the layout: the whole layout, as large as the window allows while keeping
// its proportions, centred on whole pixels; the window's rest is left to a border.
struct LayoutView {
    sf::View view;
    float scale = 1.0f;  // device pixels per layout pixel
};

// The view of a layout of `layoutSize` pixels in a window of `windowSize` pixels.
LayoutView FitLayout(sf::Vector2u windowSize, sf::Vector2i layoutSize);

// The layout pixel under a window pixel, as the target's view shows it; outside the layout in
// the border around it.
sf::Vector2i LayoutPoint(const sf::RenderTarget& target, sf::Vector2i windowPixel);

// The smallest rectangle that holds both; an empty one (no width or height) counts as none.
sf::FloatRect Union(const sf::FloatRect& a, const sf::FloatRect& b);
sf::IntRect Union(const sf::IntRect& a, const sf::IntRect& b);
// True when every pixel of `inner` lies in `outer`.
bool Contains(const sf::IntRect& outer, const sf::IntRect& inner);

// The window pixels that show a rectangle of the layout, as the target's view shows it, with a
// pixel or two around it for rounding and smoothing, within the target; empty for an empty one.
sf::IntRect WindowArea(const sf::RenderTarget& target, const sf::FloatRect& layoutArea);

// Gives the text its size in layout pixels for a window shown `scale` times the layout's size:
// its letters are drawn at the size they take on the screen, not enlarged from a smaller one.
void SetTextSize(sf::Text& text, unsigned layoutSize, float scale);
