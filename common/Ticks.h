#pragma once

#include <cstdint>

// Milliseconds of a steady clock, wrapping at 2^32 like a 32-bit tick counter: differences of two
// readings taken as unsigned 32-bit values stay right across one wrap.
uint32_t GetTickCount();
