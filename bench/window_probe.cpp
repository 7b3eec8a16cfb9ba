// Drives a window with synthetic pointer input and watches what it shows, for tools/bench-cpu.sh.
//
//   quendrel_window_probe <window> move <moves> <per-second> <x0> <y0> <x1> <y1> <steps>
//       Moves the pointer to and fro between two window points, <steps> moves from one end to
//       the other, <moves> moves at <per-second>. Between two moves it reads the window's
//       picture until it differs from the last one it saw, and prints after how many moves it
//       did: "changes <n>".
//   quendrel_window_probe <window> click <clicks> <x> <y> <left> <top> <width> <height>
//       Clicks <clicks> times at a window point, each time with the pointer resting there
//       first, and prints for each click the milliseconds until the window's picture changes
//       inside the rectangle, or "timeout".
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Rect {
    int left, top, width, height;
};

// A picture that could not be read (the window is gone or off the screen) reads as empty.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

std::vector<char> ReadPicture(Display* display, Window window, Rect area) {
    XImage* image = XGetImage(display, window, area.left, area.top, area.width, area.height,
                              AllPlanes, ZPixmap);
    if (image == nullptr) {
        return {};
    }
    std::vector<char> bytes(image->data, image->data + image->bytes_per_line * image->height);
    XDestroyImage(image);
    return bytes;
}

void MovePointer(Display* display, Window window, int x, int y) {
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XFlush(display);
}

int Move(Display* display, Window window, char** args) {
    const int moves = std::atoi(args[0]);
    const double perSecond = std::atof(args[1]);
    const int x0 = std::atoi(args[2]), y0 = std::atoi(args[3]);
    const int x1 = std::atoi(args[4]), y1 = std::atoi(args[5]);
    const int steps = std::atoi(args[6]);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    const Rect whole{0, 0, attributes.width, attributes.height};

    const auto interval = std::chrono::duration<double>(1.0 / perSecond);
    const Clock::time_point start = Clock::now();
    std::vector<char> last = ReadPicture(display, window, whole);
    int changes = 0;
    for (int move = 0; move < moves; ++move) {
        // To and fro: 0, 1, ..., steps, steps - 1, ..., 1, 0, 1, ...
        const int phase = move % (2 * steps);
        const int step = phase <= steps ? phase : 2 * steps - phase;
        MovePointer(display, window, x0 + (x1 - x0) * step / steps, y0 + (y1 - y0) * step / steps);
        // Until the next move, looks for a picture other than the last one.
        const auto next =
            start + std::chrono::duration_cast<Clock::duration>(interval * (move + 1));
        for (bool changed = false; !changed && Clock::now() < next;) {
            std::vector<char> picture = ReadPicture(display, window, whole);
            changed = picture != last;
            if (changed) {
                ++changes;
                last = std::move(picture);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        std::this_thread::sleep_until(next);
    }
    std::printf("changes %d\n", changes);
    return 0;
}

int Click(Display* display, Window window, char** args) {
    const int clicks = std::atoi(args[0]);
    const int x = std::atoi(args[1]), y = std::atoi(args[2]);
    const Rect probe{std::atoi(args[3]), std::atoi(args[4]), std::atoi(args[5]),
                     std::atoi(args[6])};
    for (int click = 0; click < clicks; ++click) {
        MovePointer(display, window, x, y);
        // Whatever the move itself brings is drawn before the click.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const std::vector<char> before = ReadPicture(display, window, probe);
        const Clock::time_point clicked = Clock::now();
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
        const Clock::time_point deadline = clicked + std::chrono::seconds(2);
        bool changed = false;
        while (!changed && Clock::now() < deadline) {
            changed = ReadPicture(display, window, probe) != before;
        }
        if (changed) {
            std::printf("%.2f\n",
                        std::chrono::duration<double, std::milli>(Clock::now() - clicked).count());
        } else {
            std::printf("timeout\n");
        }
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 2 ? argv[2] : "";
    if (!((command == "move" && argc == 10) || (command == "click" && argc == 10))) {
        std::fprintf(stderr,
                     "usage: %s <window> move <moves> <per-second> <x0> <y0> <x1> <y1> <steps>\n"
                     "       %s <window> click <clicks> <x> <y> <left> <top> <width> <height>\n",
                     argv[0], argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: no display\n", argv[0]);
        return 1;
    }
    XSetErrorHandler(IgnoreError);
    const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    const int status =
        command == "move" ? Move(display, window, argv + 3) : Click(display, window, argv + 3);
    XCloseDisplay(display);
    return status;
}
