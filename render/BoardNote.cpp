/*
 * Draws a one-line note on a maroon band centred on the bottom row of the board. SetUp must run
 * first: it fixes the font, the scale, the band's centre and the widest allowed text from the
 * layout. Draw then shrinks the type until the line fits that width.
 */
#include "render/BoardNote.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <cmath>

#include "render/Colours.h"
#include "render/LayoutView.h"

namespace {

constexpr unsigned kTextSize = 18;
constexpr unsigned kSmallestTextSize = 10;
const sf::Vector2f kPadding(14.0f, 7.0f);

}  // namespace

void CBoardNote::SetUp(const sf::Font& font, const Settings& layout, float windowScale) {
    text.setFont(font);
    text.setFillColor(NoteInk);
    scale = windowScale;
    // In 64 bits: a settings file can put the board anywhere a 32-bit number reaches.
    const int64_t boardWidth = int64_t{layout.CellWidth} * 10;
    const int64_t boardHeight = int64_t{layout.CellHeight} * 10;
    // With a cell width of 50, the board is 500 wide and the centre lies 250 right of the offset;
    // centreY is the middle of the bottom row.
    centreX = static_cast<float>(layout.FieldXOffset + boardWidth / 2);
    centreY = static_cast<float>(layout.FieldYOffset + boardHeight - layout.CellHeight / 2);
    widest = static_cast<float>(boardWidth) - 2 * kPadding.x;
}

void CBoardNote::Draw(sf::RenderTarget& target, const std::wstring& note) {
    text.setString(sf::String(note));
    // As large as it fits on the board.
    unsigned size = kTextSize;
    SetTextSize(text, size, scale);
    // Shrinks one size at a time and never goes below kSmallestTextSize.
    while (text.getGlobalBounds().width > widest && size > kSmallestTextSize) {
        SetTextSize(text, --size, scale);
    }
    const sf::FloatRect bounds = text.getGlobalBounds();
    const sf::Vector2f bandSize(std::round(bounds.width + 2 * kPadding.x),
                                std::round(bounds.height + 2 * kPadding.y));
    sf::RectangleShape band(bandSize);
    band.setPosition(std::round(centreX - bandSize.x / 2), std::round(centreY - bandSize.y / 2));
    band.setFillColor(NoteFill);
    target.draw(band);
    const sf::Vector2f position = text.getPosition();
    // Subtracting bounds.left and bounds.top lines up the glyphs' visible edges with the padding,
    // not the text's origin.
    text.setPosition(std::round(band.getPosition().x + kPadding.x + position.x - bounds.left),
                     std::round(band.getPosition().y + kPadding.y + position.y - bounds.top));
    target.draw(text);
}
