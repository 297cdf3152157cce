/*
 * Gives a unit its floating hit point bar and keeps that bar current. SetHpBar asks the battle
 * screen for a bar and ties it to an anchor under the model. V_UpdateAfter redraws it through
 * UpdateHpBar only while hpUiDirty is set, so several changes between two updates cost one redraw.
 */
#include <cmath>

#include "rules/board/BattleGlobal.h"
#include "rules/board/BattlePlayer.h"
#include "rules/board/BattleScreenServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/HPHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LayerMask.h"

namespace game {

HPHandler* CharObject::hpBar() const
{
    return hpBar_.Get();
}

engine::GameObject* CharObject::hpAnchor() const
{
    return hpAnchor_.Get();
}

void CharObject::V_UpdateAfter()
{
    ModelObject::V_UpdateAfter();
    if (hpUiDirty) {
        UpdateHpBar();
        hpUiDirty = false;
    }
}

// Does nothing while a bar is held, so it can be called again after RequestHP gave none; the
// anchor from the earlier call is then reused.
void CharObject::SetHpBar()
{
    if (IsStatusHideHp() || hpBar_) {
        return;
    }
    engine::Transform* modelRoot = root();
    if (!hpAnchor_ && modelRoot) {
        engine::GameObject* anchor = engine::GameObject::Create("UIAnchor", modelRoot);
        // Turns degrees into radians. A yaw of 90 puts the anchor at about (0.5, 0, 0), half a
        // unit from the root's origin.
        const float yaw = modelRoot->LocalEulerAngles().y * 0.017453292f;
        engine::Transform& transform = anchor->GetTransform();
        transform.SetLocalPosition({std::sin(yaw) * 0.5f, 0.0f, std::cos(yaw) * 0.5f});
        transform.SetLocalScale(glm::vec3(0.0f));
        anchor->SetLayer(engine::LayerMask::NameToLayer("Game"));
        hpAnchor_ = anchor;
    }
    BattleScreenServices* screens = BattleScreenServices::Instance();
    HPHandler* bar = screens ? screens->RequestHP() : nullptr;
    if (!bar) {
        return;
    }
    hpBar_ = bar;
    bar->SetActive(true);
    bar->SetAnchor(hpAnchor_ ? &hpAnchor_->GetTransform() : nullptr, volume);
    const BattleGlobal& battle = BattleGlobal::Instance();
    const BattlePlayer* me = battle.MyPlayer();
    const bool isMyTeam = ownTeamID() == battle.MyPlayerTeamID();
    const bool isMe = me && ownPlayerID() == me->playerID() && isHero();
    bar->SetHPTeam(isMyTeam, isMe);
}

void CharObject::UpdateHpBar()
{
    HPHandler* bar = hpBar_.Get();
    if (!bar) {
        return;
    }
    // A hidden, invisible or dead unit keeps its bar, only switched off, so a later update can
    // show it again.
    if (IsStatusHideHp() || IsInvisible(BattleGlobal::Instance().MyPlayerTeamID(), true) || isDead()) {
        bar->SetActive(false);
        return;
    }
    bar->SetActive(true);
    bar->SetHP(maxHp(), hpBase(), stats_.shield + stats_.remainPShield);
    bar->SetHp(hpBase());
    if (BattleScreenServices* screens = BattleScreenServices::Instance()) {
        screens->MarkPanelDirty("Panel_battle_main");
        screens->MarkPanelDirty("Panel_battle_info");
    }
}

} // namespace game
