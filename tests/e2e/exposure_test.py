"""A window that lost part of its picture draws it again without any input: moved half off the
screen and back, with the pointer away from it, it shows the board as before. On a desktop
without a compositor the X server keeps no picture of what was off the screen."""

import unittest

import screen
from program import ProgramRun


def window_position(window):
    geometry = screen.xdotool("getwindowgeometry", "--shell", window)
    values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
    return int(values["X"]), int(values["Y"])


def steady_shot(window):
    """A screenshot of the window once two in a row agree."""
    last = [None]

    def settled():
        shot = screen.capture(window)
        same = shot is not None and last[0] is not None and shot.data == last[0].data
        last[0] = shot
        return shot if same else None

    return screen.wait_until(settled, timeout=5, step=0.1)


class Exposure(unittest.TestCase):
    def setUp(self):
        self.run_ = ProgramRun()
        self.addCleanup(self.run_.stop)

    def test_moved_off_the_screen_and_back_it_draws_the_board_again(self):
        window = self.run_.window.window
        screen.xdotool("mousemove", 1279, 1023)  # the far corner, away from every place below
        before = steady_shot(window)
        self.assertIsNotNone(before)
        x, y = window_position(window)
        screen.xdotool("windowmove", "--sync", window, x - 3 * before.width // 4, y)
        screen.xdotool("windowmove", "--sync", window, x, y)
        shown = screen.wait_until(
            lambda: (shot := screen.capture(window)) is not None and shot.data == before.data,
            timeout=5, step=0.05)
        self.assertTrue(shown, "the part that was off the screen stays stale")


if __name__ == "__main__":
    unittest.main()
