/*
 * Passes the decoded values of the stage-module message to the one StageManager, where the lobby's
 * queries read them. The whole-progress call replaces every bit array and then reuses the daily
 * call for its last two values. The single-stage call goes through the setters that look the stage
 * up first.
 */
#include "player/profile/StageApply.h"

#include "player/profile/StageManager.h"

namespace game::PlayerApply {

void StageModuleDaily(std::int32_t maxDaily, std::int32_t dailyCompleted)
{
    StageManager& stages = StageManager::Instance();
    stages.MaxDailyStageTime = maxDaily;
    stages.DailyCompleteTime = dailyCompleted;
}

// Takes the progress by value so that each array can be moved on, not copied; the struct's arrays
// are spent afterwards.
void StageModuleAll(StageProgress progress)
{
    StageManager& stages = StageManager::Instance();
    stages.SetStageOpen(std::move(progress.stageOpen));
    for (int n = 0; n < StageManager::MAX_STAR_NUM; ++n)
        stages.SetStagefinishStar(n, std::move(progress.stageStar[static_cast<std::size_t>(n)]));
    stages.SetSpecialCollect(std::move(progress.stageSpecial));
    stages.SetGroupOpen(std::move(progress.groupOpen));
    for (int n = 0; n < StageManager::MAX_STAR_NUM; ++n)
        stages.SetGroupfinishStar(n, std::move(progress.groupStar[static_cast<std::size_t>(n)]));
    stages.SetGroupSpecialCollect(std::move(progress.groupSpecial));
    StageModuleDaily(progress.maxDaily, progress.dailyCompleted);
}

// For a stage of a group these five writes land on the group's bits, so its sibling stages change
// with it.
void StageModuleStage(std::int32_t stageID, bool open, bool star1, bool star2, bool star3, bool special)
{
    StageManager& stages = StageManager::Instance();
    stages.SetStageOpen(stageID, open);
    stages.SetStagefinishStar(stageID, 0, star1);
    stages.SetStagefinishStar(stageID, 1, star2);
    stages.SetStagefinishStar(stageID, 2, star3);
    stages.SetSpecialCollect(stageID, special);
}

} // namespace game::PlayerApply
