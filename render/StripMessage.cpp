#include "render/StripMessage.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <algorithm>
#include <cmath>

#include "render/Colours.h"
#include "render/LayoutView.h"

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
    // Word by word, a new line where the next word would cross the box's inner width.
    const float width = box.width - 2 * (kPadding + kFrame);
    std::wstring wrapped;
    std::wstring line;
    size_t start = 0;
    while (start < message.size()) {
        size_t end = message.find(L' ', start);
        if (end == std::wstring::npos) {
            end = message.size();
        }
        const std::wstring word = message.substr(start, end - start);
        const std::wstring longer = line.empty() ? word : line + L" " + word;
        text.setString(sf::String(longer));
        if (!line.empty() && text.getGlobalBounds().width > width) {
            wrapped += line + L"\n";
            line = word;
        } else {
            line = longer;
        }
        start = end + 1;
    }
    wrapped += line;
    text.setString(sf::String(wrapped));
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
