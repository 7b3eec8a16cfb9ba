"""Ending the real program: its window's close button asks first, and only Yes ends it, with
exit status 0."""

import unittest

import screen
from program import ProgramRun

END_PROGRAM = "Are you sure you want to end the game?"


class Closing(unittest.TestCase):
    def setUp(self):
        self.run_ = ProgramRun()
        self.addCleanup(self.run_.stop)

    def close_and_answer(self, button):
        self.run_.window.close()
        self.run_.answer(END_PROGRAM, button)

    def test_the_close_button_ends_the_program_only_on_yes(self):
        run = self.run_
        for button in ["No", "Cancel"]:
            self.close_and_answer(button)
            self.assertTrue(run.running())
            self.assertIsNotNone(screen.wait_for_board(timeout=5))
        # Escape answers like Cancel.
        run.window.close()
        question = run.ui.wait_for_message()
        screen.press_into_focus("Escape")
        run.ui.wait_until_closed(question)
        self.assertTrue(run.running())
        self.close_and_answer("Yes")
        self.assertEqual(run.exit_status(), 0)


if __name__ == "__main__":
    unittest.main()
