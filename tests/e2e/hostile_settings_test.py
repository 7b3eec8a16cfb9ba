"""Hostile settings files and desktops, through the real program: every key at once and the
window and cell sizes one at a time at 0, -1 and both ends of 32 bits, files that cannot be read,
and no display. Each start must either show a window a player can see, or end at once with a
plain message and the documented status; it must never crash, hang, or run unseen."""

import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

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
        """The program's game window once it is shown and has stood for a moment, or None when
        the program ended first or showed none in time."""

        def shown():
            if self.process.poll() is not None:
                return "ended"
            found = screen.xdotool(
                "search", "--onlyvisible", "--pid", self.process.pid, "--name", f"^{screen.TITLE}$"
            ).split()
            return int(found[-1]) if found else None

        window = screen.wait_until(shown, timeout, step=0.1)
        if window in (None, "ended"):
            return None
        # The window made at start is replaced by the game's own: give the game a moment to
        # draw its first frames in its own window.
        time.sleep(1.0)
        return window if shown() == window else shown()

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


class HostileSettings(unittest.TestCase):
    def assert_shows_a_window(self, settings, messages=(), environment=None):
        """The program shows a window of the default size on the screen, keeps running while it
        draws, and writes the messages, each on a line of its own."""
        start = Start(settings, environment)
        window = start.window()
        running = start.process.poll() is None
        shot = screen.capture(window) if window is not None else None
        place = geometry(window) if window is not None else None
        status, errors = start.finish()
        self.assertIsNotNone(window, f"no window; status {status}, standard error:\n{errors}")
        self.assertTrue(running, f"ended after showing its window: status {status}\n{errors}")
        x, y, width, height = place
        self.assertEqual((width, height), DEFAULT_SIZE)
        # Seen: it lies on the screen, at least partly.
        self.assertTrue(
            x < SCREEN_SIZE[0] and y < SCREEN_SIZE[1] and x + width > 0 and y + height > 0, place
        )
        self.assertIsNotNone(shot)
        self.assertGreater(len(set(shot.data)), 2, "nothing drawn in the window")
        lines = errors.splitlines()
        for message in messages:
            self.assertIn(message, lines)
        self.assertNotIn("runtime error", errors)
        self.assertNotIn("Sanitizer", errors)
        return lines

    def test_every_key_at_once_at_either_end(self):
        for value in ENDS:
            with self.subTest(every_key=value):
                self.assert_shows_a_window(
                    every_key_at(value),
                    [
                        "Failed to load setting: WindowWidth",
                        "Failed to load setting: WindowHeight",
                    ],
                )

    def test_window_and_cell_sizes_one_at_a_time(self):
        for key in ["WindowWidth", "WindowHeight", "CellWidth", "CellHeight"]:
            for value in ENDS:
                with self.subTest(key=key, value=value):
                    refused = key.startswith("Window")
                    lines = self.assert_shows_a_window(
                        one_key_at("MainGame", key, value),
                        [f"Failed to load setting: {key}"] if refused else [],
                    )
                    if not refused:
                        self.assertNotIn(f"Failed to load setting: {key}", lines)

    def test_a_window_the_driver_cannot_draw_keeps_the_default_size(self):
        self.assert_shows_a_window(
            b"[MainGame]\nWindowWidth=32767\nWindowHeight=32767\n",
            ["Failed to load setting: WindowWidth", "Failed to load setting: WindowHeight"],
        )

    def test_a_file_that_cannot_be_read_is_said_so_first(self):
        utf16_without_mark = "[MainGame]\nCellWidth=80\n".encode("utf-16-le")
        for what, settings, reason in [
            ("folder", None, "it is not a file"),
            ("UTF-16 without its mark", utf16_without_mark, "it is not UTF-8 text"),
            ("NUL in a value", b"[MainGame]\nCellWidth=8\x000\n", "it is not UTF-8 text"),
        ]:
            with self.subTest(what):
                lines = self.assert_shows_a_window(settings)
                self.assertRegex(lines[-86], r"^Settings file .*settings\.ini was found but "
                                 rf"could not be read: {reason}$")
                self.assertEqual(lines[-85], "Failed to load setting: HighlightFiefOnHover")
                self.assertEqual(lines[-1], "Failed to load setting: AllCampsY")

    def test_a_file_in_utf16_with_its_mark_is_read(self):
        text = "\ufeff[MainGame]\r\nCellWidth=80\r\n".encode("utf-16-le")
        lines = self.assert_shows_a_window(text)
        self.assertNotIn("Failed to load setting: CellWidth", lines)
        self.assertIn("Failed to load setting: CellHeight", lines)

    def test_without_a_display_it_ends_at_once_with_a_message(self):
        for display in [None, "", ":4095"]:
            with self.subTest(display=display):
                status, errors = self.exit_of(Start(b"", {"DISPLAY": display}))
                self.assertEqual(status, NO_DISPLAY)
                self.assertRegex(errors, r"^Quendrel Companion App: no display could be opened: ")
                self.assertEqual(len(errors.splitlines()), 1)

    def test_a_display_without_opengl_ends_it_at_once_with_a_message(self):
        with tempfile.TemporaryFile() as number:
            server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(number.fileno()), "-extension", "GLX", "-nolisten",
                 "tcp"],
                pass_fds=[number.fileno()], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            )
            try:
                def display_number():
                    number.seek(0)
                    return number.read().decode().strip()

                display = ":" + (screen.wait_until(display_number, 20, step=0.05) or "")
                status, errors = self.exit_of(Start(b"", {"DISPLAY": display}))
            finally:
                server.terminate()
                server.wait()
        self.assertEqual(status, NO_DISPLAY)
        self.assertEqual(
            errors,
            f'Quendrel Companion App: display "{display}" cannot show the window: it has no '
            "OpenGL (GLX)\n",
        )

    def exit_of(self, start):
        """The exit status and standard error of a start that must end by itself, at once."""
        try:
            start.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            start.finish()
            self.fail("the program kept running")
        return start.finish()


if __name__ == "__main__":
    unittest.main()
