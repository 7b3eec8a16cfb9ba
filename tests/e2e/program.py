"""One run of the real program on the test's desktop: started, shown, played, and ended."""

import os
import subprocess
import time

import accessible
import board_view
import screen

# A point of the window where nothing reacts to the pointer: right of the Exit button.
RESTING_POINT = (996, 796)


class ProgramRun:
    def __init__(self, environment=None, title=screen.TITLE, board_picture="board.png",
                 errors=None, other_than=(), launcher=()):
        """Starts the program, with these environment variables changed (None removes one), and
        waits for its window with this title to show this board picture. `errors`, an open file,
        takes what the program writes to its standard error; `other_than` names the windows of
        copies already running. `launcher` is a command that ends by running the program in its
        own process (with exec)."""
        screen.xdotool("mousemove", 0, 0)  # the pointer starts off the window
        self.started = time.monotonic()
        variables = dict(os.environ)
        for name, value in (environment or {}).items():
            if value is None:
                variables.pop(name, None)
            else:
                variables[name] = value
        self.process = subprocess.Popen([*launcher, os.environ["QUENDREL_PROGRAM"]], env=variables,
                                        stderr=errors)
        window = screen.wait_for_board(title=title, board_picture=board_picture,
                                       other_than=other_than)
        if window is None:
            self.stop()
            raise AssertionError("the board did not appear")
        self.board_shown = time.monotonic()
        self.window = screen.GameWindow(window)
        self.ui = accessible.Program(self.process.pid)
        self.layout = board_view.Layout()

    def running(self):
        return self.process.poll() is None

    def exit_status(self, timeout=10):
        return self.process.wait(timeout)

    def stop(self):
        if self.running():
            self.process.kill()
            self.process.wait()

    def view(self):
        """The window as it is now, with the pointer resting where it changes nothing."""
        self.window.move_pointer(*RESTING_POINT)
        return board_view.BoardView(self.window.shot(), self.layout)

    def wait_for_view(self, check, what, timeout=10.0):
        """Polls screenshots until the check holds of one; fails the test otherwise."""
        found = screen.wait_until(lambda: check(self.view()), timeout, step=0.05)
        if not found:
            raise AssertionError(f"the window does not show {what}")

    def click_cell(self, name):
        self.window.click(*self.layout.cell_centre(name))

    def click_button(self, key):
        self.window.click(*self.layout.strip_button_centre(key))

    def answer(self, expected_text, button):
        """Waits for the question, checks its text, presses the button, waits until it is gone."""
        message = self.ui.wait_for_message()
        if message.text != expected_text:
            raise AssertionError(f"question {message.text!r}, expected {expected_text!r}")
        if not message.press(button):
            raise AssertionError(f"cannot press {button!r} in {message.buttons()}")
        self.ui.wait_until_closed(message)
        return message
