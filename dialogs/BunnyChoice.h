#pragma once

#include <array>

#include "board/Bunny.h"
#include "dialogs/DialogHost.h"

// The radio buttons of the bunnies in BunnySlot order (Black, Red, Yellow, Pink), as the
// coordinates and camp dialogs lay them out.
inline constexpr std::array<int, kBunnyCount> kBunnyButtonIds = {1001, 1002, 1003, 1004};

// From round 2 on, greys out the buttons of the bunnies without Fiefs and answers the preset
// moved past greyed-out Black, Red and Yellow buttons to the next bunny; a preset on Pink stays
// even when Pink is greyed out. In round 1 every bunny can be chosen and the preset stays.
int GreyOutBunniesWithoutFiefs(IDialogHost& controls, int round,
                               const std::array<int, kBunnyCount>& fiefCounts, int preset);
