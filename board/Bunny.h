#pragma once

#include <cstdint>

// Id of a bunny, as territories, camps and every rule name it.
using BunnyColor = int32_t;

namespace Bunny {
inline constexpr BunnyColor None = 0;
inline constexpr BunnyColor Red = 1;
inline constexpr BunnyColor Black = 2;
inline constexpr BunnyColor Yellow = 3;
inline constexpr BunnyColor Pink = 4;
}  // namespace Bunny

// Position of a bunny in every per-bunny array: 0 Black, 1 Red, 2 Yellow, 3 Pink. This order is
// not the order of the colour ids; SlotOfBunny and BunnyOfSlot are the only translation.
using BunnySlot = int32_t;

inline constexpr int32_t kBunnyCount = 4;

inline constexpr bool IsBunny(BunnyColor bunny) {
    return bunny >= Bunny::Red && bunny <= Bunny::Pink;
}

// The slot of a bunny; -1 for a value that names no bunny.
inline constexpr BunnySlot SlotOfBunny(BunnyColor bunny) {
    switch (bunny) {
        case Bunny::Black:
            return 0;
        case Bunny::Red:
            return 1;
        case Bunny::Yellow:
            return 2;
        case Bunny::Pink:
            return 3;
        default:
            return -1;
    }
}

// The bunny of a slot; Bunny::None for a slot outside 0..3.
inline constexpr BunnyColor BunnyOfSlot(BunnySlot slot) {
    constexpr BunnyColor kBunnies[kBunnyCount] = {Bunny::Black, Bunny::Red, Bunny::Yellow,
                                                  Bunny::Pink};
    return slot >= 0 && slot < kBunnyCount ? kBunnies[slot] : Bunny::None;
}
