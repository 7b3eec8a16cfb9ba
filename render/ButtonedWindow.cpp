#include "render/ButtonedWindow.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <algorithm>

#include "render/Colours.h"
#include "render/LayoutView.h"

namespace {

// The hover picture of a popped-out button stands out of the painted one by this much.
constexpr float kPopOutScale = 1.05f;
constexpr float kPopOutShiftX = 3.0f;
constexpr float kPopOutShiftY = 2.0f;

// The first button with the id, or null; for the const and the changing lookups alike.
template <typename Buttons>
auto* FindButton(Buttons& buttons, ButtonId id) {
    auto found = std::find_if(buttons.begin(), buttons.end(),
                              [id](const Button& button) { return button.id == id; });
    return found == buttons.end() ? nullptr : &*found;
}

// A usable button shows its hover picture while the pointer is on it.
bool Lit(const Button& button, sf::Vector2i pointer) {
    return button.enabled && button.active && button.Contains(pointer.x, pointer.y);
}

void CutHoverPicture(Button& button, const LayoutPicture& picture) {
    CutSprite(button.sprite, picture, {button.x, button.y, button.width, button.height},
              button.popOut ? kPopOutScale : 1.0f);
}

// A hidden button's cover reaches this far past the button on every side, over the plain grey
// round it: in a window shown at another size than the layout's, the smoothed board picture
// spreads the painted frame by up to a pixel beyond its edge, and the cover's own edge falls
// between device pixels.
constexpr float kHiddenCoverMargin = 2.0f;

sf::RectangleShape DisabledCover(const Button& button) {
    const float margin = button.disabledLook == DisabledLook::Hidden ? kHiddenCoverMargin : 0.0f;
    sf::RectangleShape cover(sf::Vector2f(button.width + 2 * margin, button.height + 2 * margin));
    cover.setPosition(button.x - margin, button.y - margin);
    cover.setFillColor(button.disabledLook == DisabledLook::Hidden ? DisabledButtonFill
                                                                   : DimmedButtonVeil);
    return cover;
}

}  // namespace

void CButtonedWindow::AddButton(const LayoutPicture& picture, ButtonId id, int32_t x, int32_t y,
                                int32_t width, int32_t height, bool popOut,
                                DisabledLook disabledLook) {
    Button button;
    button.id = id;
    button.x = x;
    button.y = y;
    button.width = width;
    button.height = height;
    button.popOut = popOut;
    button.disabledLook = disabledLook;
    CutHoverPicture(button, picture);
    button.sprite.setColor(ButtonHoverTint);
    if (popOut) {
        button.sprite.setPosition(x - kPopOutShiftX, y - kPopOutShiftY);
    } else {
        button.sprite.setPosition(x, y);
    }
    buttons.push_back(button);
}

void CButtonedWindow::CutButtonPictures(const LayoutPicture& picture) {
    for (Button& button : buttons) {
        CutHoverPicture(button, picture);
    }
}

void CButtonedWindow::DrawButtons(sf::RenderTarget& target,
                                  std::optional<sf::Vector2i> pointer) const {
    for (const Button& button : buttons) {
        if (!button.enabled) {
            target.draw(DisabledCover(button));
        } else if (pointer && Lit(button, *pointer)) {
            target.draw(button.sprite);
        }
    }
}

sf::FloatRect CButtonedWindow::HoverArea(sf::Vector2i pointer) const {
    sf::FloatRect area;
    for (const Button& button : buttons) {
        if (Lit(button, pointer)) {
            area = Union(area, button.sprite.getGlobalBounds());
        }
    }
    return area;
}

std::optional<ButtonId> CButtonedWindow::ButtonAt(int32_t x, int32_t y) const {
    auto hit = std::find_if(buttons.begin(), buttons.end(), [x, y](const Button& button) {
        return button.enabled && button.active && button.Contains(x, y);
    });
    return hit == buttons.end() ? std::nullopt : std::optional<ButtonId>(hit->id);
}

void CButtonedWindow::SetButtonEnabled(ButtonId id, bool enabled) {
    if (auto* button = FindButton(buttons, id)) {
        button->enabled = enabled;
    }
}

void CButtonedWindow::SetButtonActive(ButtonId id, bool active) {
    if (auto* button = FindButton(buttons, id)) {
        button->active = active;
    }
}

bool CButtonedWindow::IsButtonEnabled(ButtonId id) const {
    const auto* button = FindButton(buttons, id);
    return button != nullptr && button->enabled;
}

sf::IntRect CButtonedWindow::ButtonArea(ButtonId id) const {
    const auto* button = FindButton(buttons, id);
    return button != nullptr ? sf::IntRect(button->x, button->y, button->width, button->height)
                             : sf::IntRect();
}

bool CButtonedWindow::IsButtonActive(ButtonId id) const {
    const auto* button = FindButton(buttons, id);
    return button != nullptr && button->active;
}
