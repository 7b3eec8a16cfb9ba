"""Waits until the program's window shows the board picture and prints the window's id; exits
with 1 when it does not within the timeout (seconds, the first argument, 20 by default)."""

import sys

import screen

if __name__ == "__main__":
    window = screen.wait_for_board(float(sys.argv[1]) if len(sys.argv) > 1 else 20.0)
    if window is None:
        sys.exit(1)
    print(window)
