#include "render/HeaderTexts.h"

#include <cstdio>

#include "board/GameState.h"

std::string ScoreText(int32_t score) {
    char text[16];
    std::snprintf(text, sizeof text, "%03u", static_cast<unsigned>(score));
    return text;
}

std::string RoundText(int32_t round) {
    // Compared unsigned, so that any value outside 0..4 reads as over.
    if (static_cast<uint32_t>(round) > static_cast<uint32_t>(kLastRound)) {
        return "-";
    }
    return std::to_string(round);
}
