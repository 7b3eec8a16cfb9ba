#pragma once

#include <SFML/System/Time.hpp>
#include <SFML/Window/Window.hpp>
#include <memory>

// Lets the program sleep while nothing happens. It wakes for input and other notices from the X
// server on the window's connection, for GLib's work (GTK's, the accessibility bus's), and at the
// end of the wait its caller asked for; GLib's work that became due then runs. It also tells
// when the X server reports that part of the window lost its picture, which the window library
// keeps to itself.
class WindowWaiter {
  public:
    explicit WindowWaiter(sf::Window& window);
    ~WindowWaiter();
    WindowWaiter(const WindowWaiter&) = delete;
    WindowWaiter& operator=(const WindowWaiter&) = delete;

    // Returns once the window has events to poll or GLib's work has run, and after `limit` at
    // the latest; at once when `limit` is not positive.
    void Wait(sf::Time limit);

    // True once after the window was uncovered, mapped or otherwise lost some of its picture.
    bool TakeExposure();

  private:
    struct Connections;

    sf::Window& window;
    std::unique_ptr<Connections> connections;
};
