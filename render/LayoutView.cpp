/*
 * Fits the layout into the window and converts between window pixels and layout coordinates.
 * FitLayout finds the largest uniform scale, rounds the shown size to whole pixels and centres it
 * through a viewport. LayoutPoint and WindowArea convert through the target's current view, and
 * SetTextSize uses the same scale so that letters are drawn at their size on the screen. Union and
 * Contains combine and compare the rectangles these functions produce.
 */
#include "render/LayoutView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

LayoutView FitLayout(sf::Vector2u windowSize, sf::Vector2i layoutSize) {
    const float layoutWidth = static_cast<float>(std::max(layoutSize.x, 1));
    const float layoutHeight = static_cast<float>(std::max(layoutSize.y, 1));
    // Zero sizes count as 1, so none of the divisions below divides by zero.
    const float windowWidth = static_cast<float>(std::max(windowSize.x, 1u));
    const float windowHeight = static_cast<float>(std::max(windowSize.y, 1u));
    // The smaller ratio keeps the proportions: an 800×600 layout in a 1920×1080 window gives
    // min(2.4, 1.8) = 1.8.
    const float scale = std::min(windowWidth / layoutWidth, windowHeight / layoutHeight);
    // Whole pixels, so that a picture at twice the size lies texel on pixel.
    const float shownWidth = std::max(std::round(layoutWidth * scale), 1.0f);
    const float shownHeight = std::max(std::round(layoutHeight * scale), 1.0f);
    const float left = std::floor((windowWidth - shownWidth) / 2);
    const float top = std::floor((windowHeight - shownHeight) / 2);

    LayoutView fitted;
    fitted.view.reset({0, 0, layoutWidth, layoutHeight});
    // The viewport is in fractions of the window: in the example, its left edge is 240 / 1920 =
    // 0.125.
    fitted.view.setViewport({left / windowWidth, top / windowHeight, shownWidth / windowWidth,
                             shownHeight / windowHeight});
    fitted.scale = scale;
    return fitted;
}

namespace {

int32_t WholePixel(float coordinate) {
    // Floor rather than truncation, so a point just left of or above the layout gives −1, not 0;
    // the clamp keeps huge values within int32.
    return static_cast<int32_t>(std::clamp<double>(std::floor(coordinate), INT32_MIN, INT32_MAX));
}

}  // namespace

sf::Vector2i LayoutPoint(const sf::RenderTarget& target, sf::Vector2i windowPixel) {
    const sf::Vector2f point = target.mapPixelToCoords(windowPixel);
    return {WholePixel(point.x), WholePixel(point.y)};
}

namespace {

template <typename T>
sf::Rect<T> Bounding(const sf::Rect<T>& a, const sf::Rect<T>& b) {
    // An empty rectangle is dropped, so a union with one never stretches toward its origin.
    if (a.width <= 0 || a.height <= 0) {
        return b;
    }
    if (b.width <= 0 || b.height <= 0) {
        return a;
    }
    const T left = std::min(a.left, b.left);
    const T top = std::min(a.top, b.top);
    return {left, top, std::max(a.left + a.width, b.left + b.width) - left,
            std::max(a.top + a.height, b.top + b.height) - top};
}

}  // namespace

sf::FloatRect Union(const sf::FloatRect& a, const sf::FloatRect& b) {
    return Bounding(a, b);
}

sf::IntRect Union(const sf::IntRect& a, const sf::IntRect& b) {
    return Bounding(a, b);
}

bool Contains(const sf::IntRect& outer, const sf::IntRect& inner) {
    // Edges may coincide, so a rectangle contains itself.
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

sf::IntRect WindowArea(const sf::RenderTarget& target, const sf::FloatRect& layoutArea) {
    if (layoutArea.width <= 0 || layoutArea.height <= 0) {
        return {};
    }
    // Mapping truncates, and a smooth picture reaches a pixel past its edge.
    constexpr int kMargin = 2;
    const sf::Vector2i topLeft = target.mapCoordsToPixel({layoutArea.left, layoutArea.top});
    const sf::Vector2i bottomRight = target.mapCoordsToPixel(
        {layoutArea.left + layoutArea.width, layoutArea.top + layoutArea.height});
    const sf::Vector2u size = target.getSize();
    const int left = std::max(topLeft.x - kMargin, 0);
    const int top = std::max(topLeft.y - kMargin, 0);
    // Kept within the target: a rectangle mapped to pixels 100..200 gives 98..202, and 0 at most
    // on the near side.
    const int right = std::min(bottomRight.x + kMargin, static_cast<int>(size.x));
    const int bottom = std::min(bottomRight.y + kMargin, static_cast<int>(size.y));
    return right > left && bottom > top ? sf::IntRect(left, top, right - left, bottom - top)
                                        : sf::IntRect();
}

void SetTextSize(sf::Text& text, unsigned layoutSize, float scale) {
    // At scale 1.8, a 12-pixel text is drawn at lround(21.6) = 22 pixels and scaled by 1 / 1.8
    // back to layout size; the size is never below 1.
    const unsigned shown =
        std::max(1u, static_cast<unsigned>(std::lround(static_cast<float>(layoutSize) * scale)));
    text.setCharacterSize(shown);
    text.setScale(1.0f / scale, 1.0f / scale);
}
