/*
 * Shows one challenge record as a row: title, first win reward, clear mark and special-reward
 * chest. SetInfo reads the record from ManagerChallenge and derives the chest's state, and
 * SetSpecialRewardState turns that state into sprites. PlaySpecialRewardAble animates the change
 * to collectable and then goes through the same setter, so the animated and the direct path end in
 * the same look.
 */
#include "ui/social/ChallengeHandler.h"

#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/social/ManagerChallenge.h"
#include "panels/SpecialRewardChest.h"
#include "panels/UIEffectTriggers.h"

#include <glm/vec3.hpp>

namespace game {

namespace {

template <class T>
void Show(const engine::Ref<T>& part, bool shown)
{
    if (T* found = part.Get())
        found->GetGameObject().SetActive(shown);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* found = object.Get())
        found->SetActive(shown);
}

} // namespace

void ChallengeHandler::Awake() { Resolve(); }

void ChallengeHandler::Resolve() { clonedRefs_.Resolve(GetTransform()); }

// The copy keeps the references in its own clonedRefs_. Resolve binds them to the copy's
// transform, from Awake or from SetInfo.
engine::Component* ChallengeHandler::CloneOnto(engine::GameObject& object) const
{
    auto* copy = object.AddComponent<ChallengeHandler>();
    const engine::Transform& root = GetTransform();
    RowRefs& refs = copy->clonedRefs_;
    refs.Copy(root, lbTitle, copy->lbTitle);
    refs.Copy(root, rhRewardItem, copy->rhRewardItem);
    refs.Copy(root, indicator, copy->indicator);
    refs.Copy(root, clear, copy->clear);
    refs.Copy(root, btnSpecialReward, copy->btnSpecialReward);
    refs.Copy(root, spSpReward_disable, copy->spSpReward_disable);
    refs.Copy(root, spSpReward_able, copy->spSpReward_able);
    refs.Copy(root, spSpReward_opened, copy->spSpReward_opened);
    refs.Copy(root, seBoxUnLock, copy->seBoxUnLock);
    return copy;
}

void ChallengeHandler::SetInfo(int group, int index, bool isClear)
{
    // Repeated here so that the row can be filled even if Awake has not run yet.
    Resolve();
    _group = group;
    _index = index;
    const ManagerChallenge& challenges = ManagerChallenge::Instance();
    const ManagerChallenge::ChallengePtr record = challenges.GetChallengeInfo(group, index);
    // Only the first win reward of the row is shown.
    IRewardItemHandler* card = rhRewardItem.Get();
    // Hidden first, so a reused row whose record has no win reward does not keep the previous
    // card.
    Show(rhRewardItem, false);
    // Type, ID and number are parallel lists sharing one slot index. With types {0, 2, 5}, slot 0
    // is skipped, slot 1 is shown and the loop ends.
    for (std::size_t slot = 0; card && slot < record->WinRewardType.size(); ++slot) {
        if (record->WinRewardType[slot] <= 0)
            continue;
        card->GetGameObject().SetActive(true);
        card->SetInfo(record->WinRewardType[slot], record->WinRewardID[slot], record->WinRewardNum[slot],
                      IRewardItemHandler::LayoutSize::Small, true);
        break;
    }
    Show(clear, isClear);
    if (card)
        card->SetItemEnable(isClear);
    const bool hasSpecial = record->SpecialRewardType > 0;
    Show(btnSpecialReward, hasSpecial);
    if (hasSpecial) {
        // A row not yet cleared is Disable whatever the collect record says. A cleared row is
        // Opened once its reward was collected, and Able until then.
        const SpecialRewardState state = !isClear                                   ? SpecialRewardState::Disable
                                         : challenges.IsSpRewardCollect(group, index) ? SpecialRewardState::Opened
                                                                                      : SpecialRewardState::Able;
        SetSpecialRewardState(state);
    }
    if (engine::UILabel* title = lbTitle.Get())
        title->SetText(GameData::GetUIString(PanelUiDefine::PANEL_PVP_EVENT, TitleText, std::to_string(index)));
}

void ChallengeHandler::SetSpecialRewardState(SpecialRewardState state)
{
    _state = state;
    Show(spSpReward_disable, state == SpecialRewardState::Disable);
    Show(spSpReward_able, state == SpecialRewardState::Able);
    Show(spSpReward_opened, state == SpecialRewardState::Opened);
    // The able sprite stands at 1.0 while the chest is disabled and at 1.25 in the other two
    // states, so going back to Disable also undoes the enlargement.
    if (engine::UISprite* able = spSpReward_able.Get())
        able->GetTransform().SetLocalScale(
            glm::vec3(state == SpecialRewardState::Disable ? BTN_SPEC_REWARD_OFF_SCALE : BTN_SPEC_REWARD_ON_SCALE));
}

Task ChallengeHandler::PlaySpecialRewardAble()
{
    // The row may be destroyed while the animation runs. After the co_yield the code therefore
    // goes through this reference and does not touch its own members directly.
    engine::Ref<ChallengeHandler> self(this);
    co_yield PlayChestTurningAble(spSpReward_disable, spSpReward_able, seBoxUnLock, BTN_SPEC_REWARD_JUMP_SCALE,
                                  BTN_SPEC_REWARD_ON_SCALE);
    ChallengeHandler* row = self.Get();
    if (!row)
        co_return;
    row->SetSpecialRewardState(SpecialRewardState::Able);
    // Full alpha is restored on the now hidden sprite, so a later switch to Disable shows it
    // opaque.
    if (engine::UISprite* closed = row->spSpReward_disable.Get())
        closed->SetAlpha(1.0f);
}

} // namespace game
