#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class IRewardItemHandler;

// The lobby home's small pop-up describing one reward of a mission: a
// single reward card, the nine runes one drop always holds, or, for a
// summon skill the player has, the skill information box instead.
class ShowMissionItemDesc final : public engine::Component {
public:
    static constexpr int SkillReward = 14;
    static constexpr int DropReward = 10;
    static constexpr int RuneReward = 4;
    static constexpr int HeroReward = 2;
    // The drop whose nine runes the pop-up lists, and those runes in order.
    static constexpr int NineRuneDrop = 1001;
    static constexpr std::array<int, 9> NineRunes{1, 2, 3, 4, 5, 7, 9, 18, 35};
    // A drop row whose icon is of this kind is shown as that hero's card.
    static constexpr int HeroIconType = 12;

    std::vector<engine::Ref<IRewardItemHandler>> reward9S1;
    engine::Ref<IRewardItemHandler> rewardItem;
    engine::Ref<engine::GameObject> btnBack, grp9S1, grpDefault;

    void SetInfo(int rewardType, int rewardID, int rewardCount);

protected:
    void Start() override;
};

} // namespace game
