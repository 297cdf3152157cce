#pragma once

#include "core/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "panels/IRewardItemHandler.h"
#include "panels/RowRefs.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

class QXUIPlaysound;

// One row of the PvP event's stage list: the win count it stands for, its
// first win reward on a small card, the clear mark of a reached row and the
// special-reward chest in its three looks. The event screen binds the chest.
class ChallengeHandler final : public engine::Component, public engine::UICloneable {
public:
    enum class SpecialRewardState { Disable = 0, Able = 1, Opened = 2 };

    static constexpr float BTN_SPEC_REWARD_OFF_SCALE = 1.0f;
    static constexpr float BTN_SPEC_REWARD_JUMP_SCALE = 1.75f;
    static constexpr float BTN_SPEC_REWARD_ON_SCALE = 1.25f;
    // The row title of section PANEL_PVP_EVENT ({0} the row index).
    static constexpr int TitleText = 1;

    engine::Ref<engine::UILabel> lbTitle;
    engine::Ref<IRewardItemHandler> rhRewardItem;
    engine::Ref<engine::GameObject> indicator, clear, btnSpecialReward;
    engine::Ref<engine::UISprite> spSpReward_disable, spSpReward_able, spSpReward_opened;
    engine::Ref<QXUIPlaysound> seBoxUnLock;

    // Fills the row for the record at `index` of the event `group`.
    void SetInfo(int group, int index, bool isClear);
    void SetSpecialRewardState(SpecialRewardState state);
    // The chest turning collectable, for a panel's worker; ends in Able.
    Task PlaySpecialRewardAble();

    int Group() const { return _group; }
    int Index() const { return _index; }
    SpecialRewardState State() const { return _state; }

    engine::Component* CloneOnto(engine::GameObject& object) const override;

protected:
    void Awake() override;

private:
    void Resolve();

    int _group = 0;
    int _index = 0;
    SpecialRewardState _state = SpecialRewardState::Disable;
    RowRefs clonedRefs_;
};

} // namespace game
