#include "render/LayoutView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

LayoutView FitLayout(sf::Vector2u windowSize, sf::Vector2i layoutSize) {
    const float layoutWidth = static_cast<float>(std::max(layoutSize.x, 1));
    const float layoutHeight = static_cast<float>(std::max(layoutSize.y, 1));
    const float windowWidth = static_cast<float>(std::max(windowSize.x, 1u));
    const float windowHeight = static_cast<float>(std::max(windowSize.y, 1u));
    const float scale = std::min(windowWidth / layoutWidth, windowHeight / layoutHeight);
    // Whole pixels, so that a picture at twice the size lies texel on pixel.
    const float shownWidth = std::max(std::round(layoutWidth * scale), 1.0f);
    const float shownHeight = std::max(std::round(layoutHeight * scale), 1.0f);
    const float left = std::floor((windowWidth - shownWidth) / 2);
    const float top = std::floor((windowHeight - shownHeight) / 2);

    LayoutView fitted;
    fitted.view.reset({0, 0, layoutWidth, layoutHeight});
    fitted.view.setViewport({left / windowWidth, top / windowHeight, shownWidth / windowWidth,
                             shownHeight / windowHeight});
    fitted.scale = scale;
    return fitted;
}

namespace {

int32_t WholePixel(float coordinate) {
    return static_cast<int32_t>(std::clamp<double>(std::floor(coordinate), INT32_MIN, INT32_MAX));
}

}  // namespace

sf::Vector2i LayoutPoint(const sf::RenderTarget& target, sf::Vector2i windowPixel) {
    const sf::Vector2f point = target.mapPixelToCoords(windowPixel);
    return {WholePixel(point.x), WholePixel(point.y)};
}

void SetTextSize(sf::Text& text, unsigned layoutSize, float scale) {
    const unsigned shown =
        std::max(1u, static_cast<unsigned>(std::lround(static_cast<float>(layoutSize) * scale)));
    text.setCharacterSize(shown);
    text.setScale(1.0f / scale, 1.0f / scale);
}
