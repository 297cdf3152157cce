#pragma once

#include "player/profile/FunctionStateManager.h"
#include "player/social/SingleActivity.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class RandomSource;
}

namespace game {

// The activities the server has sent, in arrival order, and the screens'
// questions about them: the activities of a board, how many are done or
// open, which activity grants a sale, which one the lobby suggests.
class ManagerActivity {
public:
    using ActivityPtr = std::shared_ptr<SingleActivity>;

    static constexpr std::int32_t ACTIVITY_DEFINE_TUTORIAL_ONE = 51;
    static constexpr std::int32_t ACTIVITY_DEFINE_TUTORIAL_TWO = 52;
    static constexpr std::int32_t ACTIVITY_DEFINE_TUTORIAL_THREE = 53;
    static constexpr std::int32_t ACTIVITY_DEFINE_TUTORIAL_COMPLETE = 54;
    static constexpr std::int32_t ACTIVITY_DEFINE_ADV_STAGE_CLEAR = 1265;
    // The function tutorial after which the lobby suggests activities by order.
    static constexpr int GuideTutorial = FunctionStateManager::FUNCTION_GUIDE_NEW_PLAYER;

    static ManagerActivity& Instance();

    void AddItem(ActivityPtr item);
    // Every record with that id.
    void RemoveItem(std::int32_t id);
    void Clear();

    // The first record with that id, running or not; null when none.
    ActivityPtr GetItem(std::int32_t id) const;
    // The running records of a board, in list order.
    std::vector<ActivityPtr> GetListPostType(std::int32_t type) const;
    std::vector<ActivityPtr> GetImpactListPostType(std::int32_t type, bool isImpact) const;
    // Board 0: every record, running or not, done or not.
    int GetCount(std::int32_t type, bool isImpact) const;
    // The first record with an action of that kind and target, running or not.
    ActivityPtr GetActivityImpactID(std::int32_t thentype, std::int32_t id) const;
    // Before the guide tutorial, the first tutorial activity (maybe null);
    // then one of the running, unfinished activities of the lowest non-zero
    // order, drawn anew at each call; null when there is none.
    ActivityPtr GetGuideAct() const;
    // A uniformly chosen record, or null for an empty list.
    ActivityPtr GetRandomAct(const std::vector<ActivityPtr>& activities) const;

    const std::vector<ActivityPtr>& Items() const { return _activitiyList; }

    // The draws come from the engine's shared source unless one is set here
    // (null restores it). Never the battle's generator.
    void SetRandomSource(engine::RandomSource* source) { random_ = source; }

private:
    std::vector<ActivityPtr> _activitiyList;
    engine::RandomSource* random_ = nullptr;
};

} // namespace game
