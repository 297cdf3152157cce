#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

// What the screens below the shop use of the reward card: the info pages,
// the battle result and the lobby fill one through this interface. The
// shop's `RewardItemHandler` (template type "RewardItemHandler") is the card.
class IRewardItemHandler : public engine::Component {
public:
    // `SmallNoName` is the small layout without the name.
    enum class LayoutSize { Big = 0, Small = 1, SmallNoName = 2 };

    // Fills the card for a reward; false only when a gacha pack's id has no
    // gacha record.
    virtual bool SetInfo(int type, int id, int count, LayoutSize size, bool active) = 0;
    // Switches the touch colliders of the card's hero, weapon and rune parts.
    virtual void SetEventListener(bool enabled) = 0;
    // The item look in white (true) or greyed out (false).
    virtual void SetItemEnable(bool enable) = 0;
    void EnableCollider(bool enabled) { SetEventListener(enabled); }

    int RewardType() const { return rewardType_; }
    int RewardID() const { return rewardID_; }
    int RewardCount() const { return rewardCount_; }
    // The shown weapon's or rune's rarity; -1 for every other type.
    int Rarity() const { return rarity_; }
    LayoutSize Size() const { return size_; }
    void SetRewardType(int value) { rewardType_ = value; }
    void SetRewardID(int value) { rewardID_ = value; }
    void SetRewardCount(int value) { rewardCount_ = value; }
    void SetRarity(int value) { rarity_ = value; }
    void SetSize(LayoutSize value) { size_ = value; }

protected:
    int rewardType_ = 0;
    int rewardID_ = 0;
    int rewardCount_ = 0;
    int rarity_ = -1;
    LayoutSize size_ = LayoutSize::Big;
};

// What "Panel_show_reward", the reward information popup, is opened with:
// one reward, or an icon and a title (the daily bonus: `info9S1` is
// `DailyBonusMarker`).
struct ShowRewardParam {
    static constexpr const char* PanelName = "Panel_show_reward";
    static constexpr const char* DailyBonusMarker = "isDailyBonus";

    int rewardType = 0;
    int rewardID = 0;
    int rewardCount = 0;
    int rewardIconType = 0;
    int rewardIconID = 0;
    std::string rewardTitle;
    std::string info9S1;
};

} // namespace game
