#pragma once

#include <cstdint>
#include <string>

// A score in the header: at least three digits, zero-padded ("000", "007", "1234").
std::string ScoreText(int32_t score);

// The round in the right strip: its number during the four rounds, "-" once the game is over.
std::string RoundText(int32_t round);
