#include "render/DrawnButton.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <algorithm>
#include <cmath>

#include "common/WindowLimits.h"
#include "render/Colours.h"
#include "render/LayoutView.h"

namespace {

constexpr int64_t kWidth = 160;
constexpr int64_t kHeight = 22;
constexpr int64_t kGap = 10;  // between the buttons, and between them and the hint
constexpr float kFrame = 1.0f;

// The room under the board, in 64 bits: a settings file can put these anywhere a 32-bit number
// reaches.
int64_t RoomTop(const Settings& s) {
    return int64_t{s.FieldBottom};
}

int64_t RoomHeight(const Settings& s) {
    return std::max<int64_t>(0, int64_t{s.WindowHeight} - s.FieldBottom);
}

// The `place`th button from the board's left edge, no further right than the board's edge.
sf::IntRect UnderBoardButtonArea(const Settings& s, int64_t place) {
    const int64_t height = std::min(kHeight, RoomHeight(s));
    const int64_t left = std::min(int64_t{s.FieldXOffset} + place * (kWidth + kGap),
                                  std::max<int64_t>(s.FieldXOffset, s.FieldRight));
    const int64_t width = std::min(kWidth, std::max<int64_t>(0, int64_t{s.FieldRight} - left));
    return {static_cast<int32_t>(left),
            static_cast<int32_t>(RoomTop(s) + (RoomHeight(s) - height) / 2),
            static_cast<int32_t>(width), static_cast<int32_t>(height)};
}

}  // namespace

sf::IntRect NewGameButtonArea(const Settings& s) {
    return UnderBoardButtonArea(s, 0);
}

sf::IntRect HistoryButtonArea(const Settings& s) {
    return UnderBoardButtonArea(s, 1);
}

sf::IntRect KeysHintArea(const Settings& s) {
    const sf::IntRect button = HistoryButtonArea(s);
    const int64_t left = int64_t{button.left} + button.width + kGap;
    const int64_t right = std::max<int64_t>(left, s.FieldRight);
    return {static_cast<int32_t>(left), static_cast<int32_t>(RoomTop(s)),
            static_cast<int32_t>(right - left), static_cast<int32_t>(RoomHeight(s))};
}

void FitTextInArea(sf::Text& text, const sf::IntRect& area, unsigned size, float scale) {
    SetTextSize(text, size, scale);
    while ((text.getGlobalBounds().width > static_cast<float>(area.width) - 8 ||
            text.getGlobalBounds().height > static_cast<float>(area.height) - 4) &&
           size > kSmallestTextSize) {
        SetTextSize(text, --size, scale);
    }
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
