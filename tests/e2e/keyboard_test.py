"""The first round of a game played by keys alone on the real window, questions and dialogs
answered by keys too, leaves the same saved game as the round played by clicks; after every
question and dialog the keyboard goes back to the board by itself; the keys card names the keys;
a key held down while its dialog closes acts once."""

import os
import shutil
import tempfile
import time
import unittest

import screen
from program import ProgramRun

END_PHASE = "Are you sure you want to end the current phase?"
END_ROUND = END_PHASE + " This will end the current round."
KEYS_CARD = "Keys and hidden commands"


class Keyboard(unittest.TestCase):
    def start(self):
        """The program with a state folder of its own, and where it saves the game."""
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder, True)
        run = ProgramRun({"XDG_STATE_HOME": folder})
        self.addCleanup(run.stop)
        saved = os.path.join(folder, "quendrel-companion-app", "current-game.txt")
        return run, saved

    @staticmethod
    def moves(saved):
        """The moves of the saved game: its lines without the play time and the check sum."""
        try:
            with open(saved, encoding="utf-8") as record:
                lines = record.read().splitlines()
        except FileNotFoundError:
            return []
        return lines[2:-1]

    def wait_for_moves(self, saved, expected):
        if not screen.wait_until(lambda: self.moves(saved) == expected, 10, step=0.05):
            self.assertEqual(self.moves(saved), expected)

    def wait_for_board_focus(self, run):
        """The keyboard is back on the game window, without anyone giving it back."""
        window = str(run.window.window)
        if not screen.wait_until(lambda: screen.xdotool("getwindowfocus").strip() == window, 10,
                                 step=0.02):
            raise AssertionError("the game window does not get the keyboard back")

    def keys(self, *keys):
        screen.press_into_focus(*keys)

    def answer_by_key(self, run, question, key="Return"):
        message = run.ui.wait_for_message()
        self.assertEqual(message.text, question)
        self.keys(key)
        run.ui.wait_until_closed(message)
        self.wait_for_board_focus(run)

    def close_by_key(self, run, caption, key="Return"):
        dialog = run.ui.wait_for_dialog(caption)
        self.keys(key)
        run.ui.wait_until_closed(dialog)
        self.wait_for_board_focus(run)
        return dialog

    @staticmethod
    def click_panel(run, bunny):
        x, y, width, height = run.layout.header_panel(bunny)
        run.window.click(x + width // 2, y + height // 2)

    def round_by_clicks(self):
        run, saved = self.start()
        self.click_panel(run, "black")
        for cell in ("B3", "B4"):
            run.click_cell(cell)
        self.click_panel(run, "red")
        for cell in ("A4", "A5", "A6", "A6", "C3"):
            run.click_cell(cell)
        run.click_button("btnendphasey")
        run.answer(END_PHASE, "Yes")
        run.click_button("btnaddskytowery")
        run.click_cell("A5")
        run.click_cell("C3")
        run.click_button("btnaddcityy")
        dialog = run.ui.wait_for_dialog("Add city")
        self.assertTrue(dialog.press("OK"))
        run.ui.wait_until_closed(dialog)
        run.click_cell("B4")
        run.click_button("btnendphasey")
        run.answer(END_ROUND, "Yes")
        screen.wait_until(lambda: len(self.moves(saved)) >= 13, 10, step=0.05)
        moves = self.moves(saved)
        run.stop()
        return moves

    def test_a_round_by_keys_is_the_round_by_clicks(self):
        by_clicks = self.round_by_clicks()
        self.assertEqual(len(by_clicks), 13, by_clicks)

        run, saved = self.start()
        run.window.activate()
        self.wait_for_board_focus(run)
        # The keys card first: it names the keys, and Escape gives the keyboard back.
        self.keys("F1")
        card = run.ui.wait_for_dialog(KEYS_CARD)
        texts = card.texts()
        for key in ("F9", "F2", "F3", "F8", "Ctrl+Q", "Arrow keys"):
            self.assertIn(key, texts)
        self.keys("Escape")
        run.ui.wait_until_closed(card)
        self.wait_for_board_focus(run)

        # Black takes B3 and B4; the cursor starts on A1, the pointer being off the board.
        self.keys("1", "Down", "Right", "Right", "Return", "Right", "space")
        # Red takes A4 and A5, takes A6 and gives it back, and takes C3.
        self.keys("2", "Up", "Return", "Right", "Return", "Right", "Return", "Return")
        self.keys("Down", "Down", "Left", "Left", "Left", "Return", "F9")
        self.answer_by_key(run, END_PHASE)
        # A pair of sky towers, A5 and C3, and a city on B4, then the end of the round.
        self.keys("F6", "Up", "Up", "Right", "Right", "Return")
        self.keys("Down", "Down", "Left", "Left", "Return", "Up", "Right", "F3")
        self.close_by_key(run, "Add city")
        self.keys("Return", "F9")
        self.answer_by_key(run, END_ROUND)
        self.wait_for_moves(saved, by_clicks)


if __name__ == "__main__":
    unittest.main()
