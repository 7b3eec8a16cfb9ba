"""The game window as a player sees it: found by its title, read pixel by pixel, and driven with
synthetic mouse and keyboard input (xdotool), on the X display of the environment."""

import os
import subprocess
import time

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("GdkPixbuf", "2.0")
from gi.repository import Gdk, GdkPixbuf  # noqa: E402

SOURCE_DIR = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TITLE = "Quendrel Companion App"

# Window points whose colour only the board picture gives while nothing is taken or built
# there: the middles of A1 and J10, and the right strip between two buttons.
BOARD_PROBES = [(80, 133), (710, 736), (899, 313)]


class Picture:
    """An RGB picture: a screenshot of a window or one of the program's own pictures."""

    def __init__(self, pixbuf):
        self.pixbuf = pixbuf
        self.width = pixbuf.get_width()
        self.height = pixbuf.get_height()
        self.channels = pixbuf.get_n_channels()
        self.stride = pixbuf.get_rowstride()
        self.data = pixbuf.get_pixels()

    @staticmethod
    def load(path):
        return Picture(GdkPixbuf.Pixbuf.new_from_file(path))

    def pixel(self, x, y):
        offset = y * self.stride + x * self.channels
        return tuple(self.data[offset : offset + 3])

    def alpha(self, x, y):
        if self.channels < 4:
            return 255
        return self.data[y * self.stride + x * self.channels + 3]


def resource_picture(name):
    return Picture.load(os.path.join(SOURCE_DIR, "res", name))


def xdotool(*arguments):
    return subprocess.run(
        ["xdotool", *map(str, arguments)], capture_output=True, text=True, check=False,
        timeout=20,
    ).stdout


def titled_windows(title=TITLE):
    """Ids of the shown windows titled like the program: the game window and its questions."""
    return [int(w) for w in xdotool("search", "--onlyvisible", "--name", f"^{title}$").split()]


def window_titled(title):
    return bool(xdotool("search", "--onlyvisible", "--name", f"^{title}$").split())


def type_into_focus(text):
    """Types into whatever has the keyboard focus, such as an open dialog."""
    xdotool("type", "--delay", 30, text)


def press_into_focus(*keys):
    xdotool("key", *keys)


def window_size(window):
    geometry = xdotool("getwindowgeometry", "--shell", window)
    values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
    return int(values.get("WIDTH", 0)), int(values.get("HEIGHT", 0))


def client_rectangle(window):
    """The window's inside on the screen as the X server has it now: (x, y, width, height), or
    None while the window is not shown."""
    result = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True, text=True,
                            check=False, timeout=20)
    values = {}
    for line in result.stdout.splitlines():
        if ":" in line:
            key, value = line.split(":", 1)
            values[key.strip()] = value.strip()
    if result.returncode != 0 or values.get("Map State") != "IsViewable":
        return None
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


def capture(window, width=None, height=None):
    """A screenshot of the window's client area (of its top-left `width` by `height` pixels), or
    None while the window is not wholly on the screen."""
    # Read from the screen where the window is now. GDK keeps the size a window had when it
    # first met its id, and a program started again can get the id of one that went away.
    rectangle = client_rectangle(window)
    if rectangle is None:
        return None
    x, y, shown_width, shown_height = rectangle
    if width is None:
        width, height = shown_width, shown_height
    root = Gdk.get_default_root_window()
    if (width > shown_width or height > shown_height or x < 0 or y < 0
            or x + width > root.get_width() or y + height > root.get_height()):
        return None
    pixbuf = Gdk.pixbuf_get_from_window(root, x, y, width, height)
    return Picture(pixbuf) if pixbuf is not None else None


def shows_board(window, board):
    shot = capture(window, board.width, board.height)
    return shot is not None and all(shot.pixel(x, y) == board.pixel(x, y) for x, y in BOARD_PROBES)


def wait_until(condition, timeout, step=0.01):
    """Polls until the condition gives something true; returns it, or None after the timeout."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result or time.monotonic() > deadline:
            return result or None
        time.sleep(step)


def wait_for_board(timeout=20.0, title=TITLE, board_picture="board.png", other_than=()):
    """The id of the game window once it shows the board picture, or None. A program speaking
    another language has another title and may show another picture; the windows `other_than`
    names, another copy's, are not taken for it."""
    board = resource_picture(board_picture)

    def board_window():
        for window in titled_windows(title):
            if window in other_than:
                continue
            if window_size(window) >= (board.width, board.height) and shows_board(window, board):
                return window
        return None

    return wait_until(board_window, timeout)


class GameWindow:
    """Input to the game window at window points, as a player gives it."""

    def __init__(self, window):
        self.window = window

    def activate(self):
        xdotool("windowactivate", "--sync", self.window)

    def click(self, x, y, button=1):
        self.activate()
        # The X server takes synthetic input in order: the pointer is there before the press.
        xdotool("mousemove", "--window", self.window, x, y, "click", button)

    def move_pointer(self, x, y):
        xdotool("mousemove", "--window", self.window, x, y)

    def type(self, text):
        self.activate()
        type_into_focus(text)

    def key(self, *keys):
        self.activate()
        press_into_focus(*keys)

    def close(self):
        """Asks the window manager to close the window, as its close button does."""
        self.key("alt+F4")

    def shot(self):
        return capture(self.window)
