"""The game window at another size than its layout's: where a layout point lies in the window,
and the window's place on the screen beside the work area."""

import os
import subprocess

import accessible
import board_view
import screen

LAYOUT_SIZE = (1000, 800)
SAVED_GAME = os.path.join(os.environ["XDG_STATE_HOME"], "quendrel-companion-app",
                          "current-game.txt")


def root_property(name):
    return subprocess.run(["xprop", "-root", name], capture_output=True, text=True).stdout


def work_area():
    """The first desktop's work area: (x, y, width, height)."""
    values = root_property("_NET_WORKAREA").split("=", 1)[1]
    return tuple(int(v) for v in values.replace(",", " ").split()[:4])


def frame_extents(window):
    """The frame the window manager gave the window: (left, right, top, bottom)."""
    text = subprocess.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"],
                          capture_output=True, text=True).stdout
    if "=" not in text:
        return (0, 0, 0, 0)
    return tuple(int(v) for v in text.split("=", 1)[1].replace(",", " ").split())


def fitted(window_size):
    """Scale and offset of the layout in a window of this size: as large as fits, centred."""
    width, height = window_size
    scale = min(width / LAYOUT_SIZE[0], height / LAYOUT_SIZE[1])
    shown = (round(LAYOUT_SIZE[0] * scale), round(LAYOUT_SIZE[1] * scale))
    return scale, ((width - shown[0]) // 2, (height - shown[1]) // 2), shown


def to_window(window_size, point):
    """The window pixel in the middle of the layout pixel."""
    scale, (left, top), _ = fitted(window_size)
    return int(left + (point[0] + 0.5) * scale), int(top + (point[1] + 0.5) * scale)


def check_record():
    """The saved game: {"round": n, "own": {territory: bunny}, "fiefs": {bunny: n}}; an empty one
    while no game is saved yet, as right after a first click the saving thread may not have
    written it."""
    if not os.path.exists(SAVED_GAME):
        return {"round": 0, "own": {}, "fiefs": {}}
    result = subprocess.run([os.environ["QUENDREL_RECORD_CHECK"], SAVED_GAME],
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise AssertionError(f"the saved game is broken: {result.stdout}")
    lines = [line.split() for line in result.stdout.splitlines()]
    return {"round": int(lines[0][2]),
            "own": {line[1]: line[2] for line in lines if line[0] == "own"},
            "fiefs": {line[1]: int(line[2]) for line in lines if line[0] == "fiefs"}}


class ScaledRun:
    """The program started on the test's desktop with extra environment, its window found."""

    def __init__(self, environment=None):
        screen.xdotool("mousemove", 0, 0)
        self.process = subprocess.Popen([os.environ["QUENDREL_PROGRAM"]],
                                        env={**os.environ, **(environment or {})})
        self.ui = accessible.Program(self.process.pid)
        self.layout = board_view.Layout()
        self.window = screen.wait_until(self._drawn_window, 30.0, step=0.2)
        if self.window is None:
            self.stop()
            raise AssertionError("no window showed the board")

    def _drawn_window(self):
        for window in screen.titled_windows():
            shot = screen.capture(window)
            # Drawn: A1 shows the Forest colour.
            if shot is not None and shot.width > 100:
                x, y = to_window((shot.width, shot.height), self.layout.terrain_point("a1"))
                if shot.pixel(x, y) == (21, 130, 13):
                    return window
        return None

    def size(self):
        return screen.window_size(self.window)

    def shot(self):
        return screen.capture(self.window)

    def click_layout(self, point):
        screen.xdotool("windowactivate", "--sync", self.window)
        x, y = to_window(self.size(), point)
        screen.xdotool("mousemove", "--window", self.window, x, y, "click", 1)

    def click_cell(self, name):
        self.click_layout(self.layout.cell_centre(name))

    def answer_yes(self, expected_start):
        message = self.ui.wait_for_message()
        if not message.text.startswith(expected_start):
            raise AssertionError(f"question {message.text!r}")
        message.press("Yes")
        self.ui.wait_until_closed(message)
        return message

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
