#pragma once

#include <cstdint>

// Tells a double-click from two single clicks: the second press on the same target within the
// time, read from a steady millisecond clock that may wrap.
class DoubleClick {
  public:
    // As long as GTK's own double-click time by default.
    static constexpr uint32_t kMilliseconds = 400;

    // A press on `target` at `tick`: true when it ends a double-click. A press that ends one
    // starts no other, so three quick presses make one double-click.
    bool Press(int target, uint32_t tick);

  private:
    int lastTarget = -1;
    uint32_t lastTick = 0;
};
