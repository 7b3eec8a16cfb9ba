/*
 * Greys out, from round 2 on, the buttons of bunnies with zero Fiefs and moves a preset off them.
 */
#include "dialogs/BunnyChoice.h"

int GreyOutBunniesWithoutFiefs(IDialogHost& controls, int round,
                               const std::array<int, kBunnyCount>& fiefCounts, int preset) {
    if (round <= 1) {
        return preset;
    }
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        if (fiefCounts[slot] != 0) {
            continue;
        }
        controls.EnableControl(kBunnyButtonIds[slot], false);
        // Walking the slots in order lets the preset move more than once: with Black and Red both
        // without Fiefs, preset 0 becomes 1, then 2.
        if (preset == slot && slot < kBunnyCount - 1) {
            preset = slot + 1;
        }
    }
    return preset;
}
