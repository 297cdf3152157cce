#pragma once

#include "core/ServerBitArray.h"

#include <array>
#include <cstdint>

// What the stage-module message (489) writes into the stage progress, one
// function per key. It stamps no module.
namespace game::PlayerApply {

// Key 7: the daily limit and today's count.
void StageModuleDaily(std::int32_t maxDaily, std::int32_t dailyCompleted);

// Key 8: every array, then the daily values.
struct StageProgress {
    ServerBitArray stageOpen;
    std::array<ServerBitArray, 3> stageStar;
    ServerBitArray stageSpecial;
    ServerBitArray groupOpen;
    std::array<ServerBitArray, 3> groupStar;
    ServerBitArray groupSpecial;
    std::int32_t maxDaily = 0;
    std::int32_t dailyCompleted = 0;
};
void StageModuleAll(StageProgress progress);

// Key 100 + stage id: the stage's (or its group's) five flags.
void StageModuleStage(std::int32_t stageID, bool open, bool star1, bool star2, bool star3, bool special);

} // namespace game::PlayerApply
