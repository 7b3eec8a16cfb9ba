#include "render/StripMessage.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <algorithm>
#include <cmath>

#include "render/Colours.h"
#include "render/LayoutView.h"
#include "render/WrappedText.h"

namespace {

constexpr unsigned kTextSize = 13;
constexpr float kPadding = 6.0f;
constexpr float kFrame = 2.0f;

}  // namespace

void CStripMessage::SetUp(const sf::Font& font, sf::FloatRect newBox, float windowScale) {
    text.setFont(font);
    text.setFillColor(LimitTagFill);
    box = newBox;
    scale = windowScale;
    SetTextSize(text, kTextSize, scale);
}

void CStripMessage::Draw(sf::RenderTarget& target, const std::wstring& message) {
    WrapToWidth(text, message, box.width - 2 * (kPadding + kFrame));
    const sf::FloatRect bounds = text.getGlobalBounds();
    // The whole box, so that nothing of the picture under it shows half covered; taller only
    // for a text that needs more room.
    const float height =
        std::max(box.height - 2 * kFrame, std::round(bounds.height + 2 * kPadding));
    sf::RectangleShape panel(sf::Vector2f(box.width - 2 * kFrame, height));
    panel.setPosition(box.left + kFrame, box.top + kFrame);
    panel.setFillColor(sf::Color::White);
    panel.setOutlineColor(LimitTagFill);
    panel.setOutlineThickness(kFrame);
    target.draw(panel);
    // The text in the middle of the panel's height.
    const sf::Vector2f position = text.getPosition();
    text.setPosition(
        std::round(box.left + kFrame + kPadding + position.x - bounds.left),
        std::round(box.top + kFrame + (height - bounds.height) / 2 + position.y - bounds.top));
    target.draw(text);
}
