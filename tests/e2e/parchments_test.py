"""The Parchments dialog at the end of a real game stays open until OK: Escape and its close box
leave it open; closed, it leaves no complaint of the toolkit on standard error."""

import tempfile
import time
import unittest

import screen
from program import ProgramRun

END_PHASE = "Are you sure you want to end the current phase?"
END_ROUND = END_PHASE + " This will end the current round."
END_GAME = END_PHASE + " This will activate the parchments scoring and game end."


class ParchmentsDialog(unittest.TestCase):
    def setUp(self):
        # What the program writes to standard error, read once the dialog has gone.
        self.errors = tempfile.TemporaryFile()
        self.addCleanup(self.errors.close)
        self.run_ = ProgramRun(errors=self.errors)
        self.addCleanup(self.run_.stop)

    def standard_error(self):
        self.errors.seek(0)
        return self.errors.read().decode("utf-8", "replace")

    def play_to_the_end(self):
        run = self.run_
        for cell in ["A4", "A5"]:  # Red: a city and Fish, 1 point a round
            run.click_cell(cell)
        run.window.click(*run.layout.header_centre("black"))
        for cell in ["B3", "B4"]:  # Black: the same
            run.click_cell(cell)
        for question in [END_PHASE, END_ROUND] * 3 + [END_PHASE, END_GAME]:
            run.click_button("btnendphasey")
            run.answer(question, "Yes")
        return run.ui.wait_for_dialog("Parchment scoring")

    def test_escape_and_the_close_box_leave_it_open(self):
        run = self.run_
        dialog = self.play_to_the_end()
        screen.press_into_focus("Escape")
        screen.press_into_focus("alt+F4")
        time.sleep(0.5)
        dialog = run.ui.wait_for_dialog("Parchment scoring", timeout=2)
        self.assertTrue(dialog.press("OK"))
        # Red and Black tie with 4 points: the final message names both.
        message = run.ui.wait_for_message()
        self.assertIn("The winner is... Black bunny and Red bunny! Congratulations!", message.text)

    def test_closing_it_with_every_tab_visited_leaves_no_toolkit_warning(self):
        # The accessibility bus of the test's desktop is on: every tab's page is in the tree
        # while the dialog closes.
        run = self.run_
        dialog = self.play_to_the_end()
        self.assertEqual(dialog.tabs(), ["Black bunny", "Red bunny"])
        dialog.select_tab("Red bunny")
        dialog.toggle_row(dialog.row_of("Royal Ring"))
        self.assertTrue(dialog.press("OK"))
        run.ui.wait_until_closed(dialog)
        message = run.ui.wait_for_message()
        self.assertIn("The winner is... Red bunny! Congratulations!", message.text)
        self.assertTrue(message.press("OK"))
        run.ui.wait_until_closed(message)
        warnings = [line for line in self.standard_error().splitlines()
                    if "Gtk-CRITICAL" in line or "Gtk-WARNING" in line]
        self.assertEqual(warnings, [])


if __name__ == "__main__":
    unittest.main()
