#pragma once

#include "board/BoardTypes.h"

// A step of the keyboard's cursor: a row up or down, a column left or right.
enum class CursorStep { Up, Down, Left, Right };

// The territory the keyboard points at. It starts on A1 and moves one territory at a time; at an
// edge of the board a step outwards leaves it where it is.
class BoardCursor {
  public:
    CellIndex Cell() const { return cell; }
    // Puts it on a territory; anything else leaves it where it is.
    void MoveTo(CellIndex to);
    void Step(CursorStep step);

  private:
    CellIndex cell = 0;
};
