#include "render/HeaderNames.h"

#include <algorithm>

namespace {

// The bunny's picture takes the panel's left part; the key tag, with its inset, its top right.
constexpr float kPictureWidth = 62.0f;
constexpr float kKeyTagRoom = 28.0f;
constexpr float kTop = 2.0f;
constexpr float kHeight = 17.0f;
constexpr wchar_t kEllipsis = L'\u2026';

}  // namespace

sf::FloatRect HeaderNameArea(const HeaderPlace& place, const Settings& s) {
    const float width =
        std::max(0.0f, static_cast<float>(place.panelWidth) - kPictureWidth - kKeyTagRoom);
    return {static_cast<float>(place.panelX) + kPictureWidth,
            static_cast<float>(s.BunnyInfoY) + kTop, width, kHeight};
}

std::wstring ShortenedToWidth(std::wstring_view name, float width,
                              const std::function<float(std::wstring_view)>& widthOf) {
    if (widthOf(name) <= width) {
        return std::wstring(name);
    }
    // The widths grow with the length: the longest beginning that fits is found by halving.
    size_t fits = 0;
    size_t tooLong = name.size();
    std::wstring shortened;
    while (tooLong - fits > 1) {
        const size_t middle = (fits + tooLong) / 2;
        shortened = std::wstring(name.substr(0, middle)) + kEllipsis;
        (widthOf(shortened) <= width ? fits : tooLong) = middle;
    }
    std::wstring kept(name.substr(0, fits));
    kept.erase(kept.find_last_not_of(L' ') + 1);
    kept += kEllipsis;
    return widthOf(kept) <= width ? kept : std::wstring();
}
