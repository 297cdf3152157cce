#pragma once

#include "core/ServerBitArray.h"

#include <cstdint>

// What the function-state message (371) writes into the player data, one
// function per key; its end stamps the FunctionState module.
namespace game::PlayerApply {

void FunctionStateUnlocks(ServerBitArray array);   // key 1
// Key 2; the end of the new-player guide (bit 172) goes to the attribution
// service.
void FunctionStateTutorials(ServerBitArray array); // key 2
void FunctionStateScreenTutorials(ServerBitArray array); // key 3
void FunctionStateVip(std::int32_t level);         // key 4
void FunctionStateEnd();

} // namespace game::PlayerApply
