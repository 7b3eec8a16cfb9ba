"""Starts of the real program with hostile settings files and desktops: each start must either
show a window a player can see, or end at once with a plain message and the documented status;
it must never crash, hang, or run unseen."""

import os
import re
import shutil
import subprocess
import tempfile
import time

import screen

LARGEST = 2**31 - 1
SMALLEST = -(2**31)
ENDS = [0, -1, LARGEST, SMALLEST]
NO_DISPLAY = 104
DEFAULT_SIZE = (1000, 800)
SCREEN_SIZE = (1280, 1024)  # of the test's virtual desktop
SHIPPED = os.path.join(screen.SOURCE_DIR, "res", "settings.ini")


def every_key_at(value):
    with open(SHIPPED, encoding="utf-8") as shipped:
        text = shipped.read()
    return re.sub(r"^(\w+)=.*$", rf"\g<1>={value}", text, flags=re.M).encode()


def one_key_at(section, key, value):
    return f"[{section}]\n{key}={value}\n".encode()


class Start:
    """One start of the program, copied into a folder of its own beside the settings file (or a
    folder in its place), with a home of its own."""

    def __init__(self, settings, environment=None):
        self.folder = tempfile.mkdtemp(prefix="quendrel-hostile-")
        program = os.path.join(self.folder, "VedidaraRivazirorAdi")
        shutil.copy(os.environ["QUENDREL_PROGRAM"], program)
        self.settings_path = os.path.join(self.folder, "settings.ini")
        if settings is None:
            os.mkdir(self.settings_path)
        else:
            with open(self.settings_path, "wb") as file:
                file.write(settings)
        variables = dict(os.environ)
        variables["HOME"] = os.path.join(self.folder, "home")
        variables["XDG_STATE_HOME"] = os.path.join(self.folder, "state")
        os.mkdir(variables["HOME"])
        os.mkdir(variables["XDG_STATE_HOME"])
        variables.update(environment or {})
        variables = {name: value for name, value in variables.items() if value is not None}
        self.process = subprocess.Popen(
            [program], env=variables, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE
        )

    def window(self, timeout=30.0):
        """The program's game window once it shows a drawn frame, or None when the program
        ended first or drew none in time."""

        def shown():
            if self.process.poll() is not None:
                return "ended"
            found = screen.xdotool(
                "search", "--onlyvisible", "--pid", self.process.pid, "--name", f"^{screen.TITLE}$"
            ).split()
            # The window made at start is replaced by the game's own, which draws the board.
            for window in reversed(found):
                shot = screen.capture(int(window))
                if shot is not None and len(set(shot.data)) > 2:
                    return int(window)
            return None

        window = screen.wait_until(shown, timeout, step=0.2)
        return None if window in (None, "ended") else window

    def finish(self, timeout=30.0):
        """Ends the program if it still runs; its exit status and standard error."""
        if self.process.poll() is None:
            self.process.terminate()
        try:
            _, errors = self.process.communicate(timeout=timeout)
        finally:
            shutil.rmtree(self.folder, ignore_errors=True)
        return self.process.returncode, errors.decode(errors="replace")


def geometry(window):
    values = dict(
        line.split("=", 1)
        for line in screen.xdotool("getwindowgeometry", "--shell", window).split()
        if "=" in line
    )
    return tuple(int(values.get(name, -1)) for name in ("X", "Y", "WIDTH", "HEIGHT"))


class StartChecks:
    """What every start must show, for the test cases that start the program."""

    def assert_shows_a_window(self, settings, messages=(), environment=None):
        """The program shows a window of the default size on the screen, keeps running while it
        draws, and writes the messages, each on a line of its own."""
        start = Start(settings, environment)
        window = start.window()
        # It goes on drawing frames.
        time.sleep(0.5)
        running = start.process.poll() is None
        place = geometry(window) if window is not None else None
        status, errors = start.finish()
        self.assertIsNotNone(
            window, f"no window drawn; status {status}, standard error:\n{errors}"
        )
        self.assertTrue(running, f"ended after showing its window: status {status}\n{errors}")
        x, y, width, height = place
        self.assertEqual((width, height), DEFAULT_SIZE)
        # Seen: it lies on the screen, at least partly.
        self.assertTrue(
            x < SCREEN_SIZE[0] and y < SCREEN_SIZE[1] and x + width > 0 and y + height > 0, place
        )
        lines = errors.splitlines()
        for message in messages:
            self.assertIn(message, lines)
        self.assertNotIn("runtime error", errors)
        self.assertNotIn("Sanitizer", errors)
        return lines

    def exit_of(self, start):
        """The exit status and standard error of a start that must end by itself, at once."""
        try:
            start.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            start.finish()
            self.fail("the program kept running")
        return start.finish()
