#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <optional>

// Shows the frame drawn in the window's back buffer. Where the display can copy part of the back
// buffer to the screen (GLX_MESA_copy_sub_buffer, which the software OpenGL drivers offer), it
// shows only the rectangle that changed, and the back buffer keeps the whole frame for the next
// one to draw over. A frame new throughout, and every frame where the display cannot show a part,
// is shown by swapping the buffers, as the window library does (the quickest way to show a whole
// frame), after which the back buffer holds nothing that can be counted on.
class FramePresenter {
  public:
    explicit FramePresenter(sf::RenderWindow& window);

    // True when the back buffer still holds the frame shown last.
    bool FrameKept() const { return kept; }

    // Shows `area` of the frame, in window pixels (nothing when it is empty), keeping the frame
    // in the back buffer; without an area, or when the display cannot show a part, the whole
    // frame.
    void Present(std::optional<sf::IntRect> area);

  private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                   int height);

    sf::RenderWindow& window;
    CopySubBuffer copySubBuffer = nullptr;
    sf::Vector2u swappedAt;  // the window's size at the last swap
    bool kept = false;
};
