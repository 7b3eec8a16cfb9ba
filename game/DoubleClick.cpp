/*
 * Matches each press against the last one; the unsigned subtraction keeps the interval right
 * across a clock wrap.
 */
#include "game/DoubleClick.h"

bool DoubleClick::Press(int target, uint32_t tick) {
    // A negative target never counts, and after a double-click lastTarget becomes -1, so the next
    // press starts afresh.
    const bool second = target >= 0 && target == lastTarget && tick - lastTick <= kMilliseconds;
    lastTarget = second ? -1 : target;
    lastTick = tick;
    return second;
}
