#pragma once

#include <algorithm>
#include <cstdint>

// A sum or product of 32-bit layout values, worked out in 64 bits, stopped at the limits of 32:
// whatever lies beyond them is far outside every window and picture.
inline constexpr int32_t ClampTo32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
