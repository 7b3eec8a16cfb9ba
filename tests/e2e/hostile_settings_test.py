"""Settings files with every key at once, and the window and cell sizes one at a time, at 0, -1
and both ends of 32 bits, through the real program: each start shows a window a player can see,
of the default size where the file asks for one that cannot be shown, and keeps drawing."""

import unittest

from hostile import ENDS, StartChecks, every_key_at, one_key_at


class HostileSettings(StartChecks, unittest.TestCase):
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


if __name__ == "__main__":
    unittest.main()
