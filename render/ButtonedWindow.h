#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Vector2.hpp>
#include <cstdint>
#include <optional>
#include <vector>

#include "render/ButtonId.h"
#include "render/LayoutPicture.h"

// How a button out of use looks: gone, its place covered in the grey it stands on, or still in
// place, dimmed.
enum class DisabledLook { Hidden, Dimmed };

// A button painted on the board picture: the program only knows where it is and whether it can
// be used. Both edges are inclusive, so a button reacts on (width + 1) by (height + 1) pixels.
struct Button {
    bool enabled = true;  // false: hidden or dimmed, no hover picture, ignores clicks
    bool active = true;   // false: drawn as painted, no hover picture, ignores clicks
    ButtonId id{};
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool popOut = false;  // the hover picture stands slightly out of the painted button
    DisabledLook disabledLook = DisabledLook::Hidden;
    sf::Sprite sprite;  // the hover picture: the painted button, darker

    bool Contains(int32_t px, int32_t py) const {
        return x <= px && px <= int64_t{x} + width && y <= py && py <= int64_t{y} + height;
    }
};

// The buttons of a window without native controls. Lookups by id take the first button with
// that id and do nothing when there is none.
class CButtonedWindow {
  public:
    // Adds an enabled, active button whose hover picture is the piece of `picture` under it; a
    // popped-out hover picture is slightly larger than the button.
    void AddButton(const LayoutPicture& picture, ButtonId id, int32_t x, int32_t y, int32_t width,
                   int32_t height, bool popOut, DisabledLook disabledLook = DisabledLook::Hidden);
    // Cuts every button's hover picture again, from the picture loaded anew at another density.
    void CutButtonPictures(const LayoutPicture& picture);
    // Disabled buttons hidden or dimmed, and the hover picture of the usable button under the
    // pointer, when there is one.
    void DrawButtons(sf::RenderTarget& target, std::optional<sf::Vector2i> pointer) const;
    // The rectangle that holds the hover pictures DrawButtons draws for the pointer; empty when
    // it draws none.
    sf::FloatRect HoverArea(sf::Vector2i pointer) const;
    // The id of the first enabled, active button at the point, or none.
    std::optional<ButtonId> ButtonAt(int32_t x, int32_t y) const;
    void SetButtonEnabled(ButtonId id, bool enabled);
    void SetButtonActive(ButtonId id, bool active);
    bool IsButtonEnabled(ButtonId id) const;
    bool IsButtonActive(ButtonId id) const;
    // Where the button with the id stands; an empty rectangle when there is none.
    sf::IntRect ButtonArea(ButtonId id) const;

  private:
    std::vector<Button> buttons;
};
