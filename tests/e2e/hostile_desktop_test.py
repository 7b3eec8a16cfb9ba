"""Settings files that cannot be read, and desktops the program cannot show its window on,
through the real program: a file that cannot be read is said so once, before the key messages,
and the game starts with the defaults; without a display, or on one without OpenGL, the program
ends at once with a plain message and status 104."""

import subprocess
import tempfile
import unittest

import screen
from hostile import NO_DISPLAY, Start, StartChecks


class HostileDesktop(StartChecks, unittest.TestCase):
    def test_a_file_that_cannot_be_read_is_said_so_first(self):
        utf16_without_mark = "[MainGame]\nCellWidth=80\n".encode("utf-16-le")
        for what, settings, reason in [
            ("folder", None, "it is not a file"),
            ("UTF-16 without its mark", utf16_without_mark, "it is not UTF-8 text"),
            ("NUL in a value", b"[MainGame]\nCellWidth=8\x000\n", "it is not UTF-8 text"),
        ]:
            with self.subTest(what):
                lines = self.assert_shows_a_window(settings)
                # What the window's libraries say when it opens comes after the settings.
                said = [i for i, line in enumerate(lines) if line.startswith("Settings file ")]
                self.assertEqual(len(said), 1, lines)
                self.assertRegex(lines[said[0]], r"^Settings file .*settings\.ini was found but "
                                 rf"could not be read: {reason}$")
                keys = lines[said[0] + 1:said[0] + 86]
                self.assertEqual(keys[0], "Failed to load setting: HighlightFiefOnHover")
                self.assertEqual(keys[-1], "Failed to load setting: AllCampsY")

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


if __name__ == "__main__":
    unittest.main()
