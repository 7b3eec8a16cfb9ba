#include "render/DrawnButton.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <algorithm>
#include <cmath>

#include "render/Colours.h"

namespace {

constexpr int64_t kWidth = 170;
constexpr int64_t kHeight = 22;
constexpr int64_t kGap = 10;  // between the button and the hint
constexpr float kFrame = 1.0f;

// The room under the board, in 64 bits: a settings file can put these anywhere a 32-bit number
// reaches.
int64_t RoomTop(const Settings& s) {
    return int64_t{s.FieldBottom};
}

int64_t RoomHeight(const Settings& s) {
    return std::max<int64_t>(0, int64_t{s.WindowHeight} - s.FieldBottom);
}

}  // namespace

sf::IntRect NewGameButtonArea(const Settings& s) {
    const int64_t height = std::min(kHeight, RoomHeight(s));
    const int64_t width = std::min(kWidth, std::max<int64_t>(0, int64_t{s.FieldRight} -
                                                                    s.FieldXOffset));
    return {s.FieldXOffset, static_cast<int32_t>(RoomTop(s) + (RoomHeight(s) - height) / 2),
            static_cast<int32_t>(width), static_cast<int32_t>(height)};
}

sf::Vector2f KeysHintCentre(const Settings& s) {
    const sf::IntRect button = NewGameButtonArea(s);
    const int64_t left = int64_t{button.left} + button.width + kGap;
    return {static_cast<float>((left + std::max<int64_t>(left, s.FieldRight)) / 2),
            static_cast<float>(RoomTop(s) + RoomHeight(s) / 2)};
}

void DrawDrawnButton(sf::RenderTarget& target, sf::Text& label, const sf::IntRect& area, bool lit) {
    sf::RectangleShape box(
        sf::Vector2f(static_cast<float>(area.width) - 2 * kFrame, area.height - 2 * kFrame));
    box.setPosition(static_cast<float>(area.left) + kFrame, static_cast<float>(area.top) + kFrame);
    box.setFillColor(lit ? ButtonHoverTint : sf::Color::White);
    box.setOutlineThickness(kFrame);
    box.setOutlineColor(LimitTagFill);
    target.draw(box);
    // The label's bounds in layout pixels: it is drawn at its size on the screen.
    const sf::Vector2f scale = label.getScale();
    const sf::FloatRect local = label.getLocalBounds();
    label.setPosition(
        std::round(area.left + (area.width - local.width * scale.x) / 2 - local.left * scale.x),
        std::round(area.top + (area.height - local.height * scale.y) / 2 - local.top * scale.y));
    target.draw(label);
}
