/*
 * Draws one chest widget: SetInfo looks the chest type up in the design data, picks the closed or
 * open shape for the state and starts or stops the box's bobbing. Awake clones the can-open effect
 * once and leaves it hidden; SetInfo hides it again on every call and shows it only for an open
 * chest. The bobbing moves the box itself, so its rest position is kept from the first SetInfo
 * that finds a box, and starting or stopping the motion puts the box back there. The time and
 * price texts are set separately and do not depend on the state.
 */
#include "ui/social/ChestHandler.h"

#include "core/Log.h"
#include "design/ChestDataPacket.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UICloneable.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "panels/PanelBase.h"

namespace game {

namespace {

std::string Text(int number) { return GameData::GetUIString(PanelUiDefine::PANEL_PVP_REWARD, number); }

void Show(engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

void ShowLabel(engine::UILabel* label, bool active)
{
    if (label)
        label->GetGameObject().SetActive(active);
}

} // namespace

void ChestHandler::Awake()
{
    engine::UISprite* box = spTreasureBox.Get();
    engine::GameObject* source = canOpenFxSource.Get();
    if (!box || !source)
        return;
    // The clone hangs under the box, so it follows the bobbing and disappears whenever the box is
    // hidden.
    engine::GameObject* made = engine::UICloneable::CloneTree(*source, &box->GetGameObject().GetTransform());
    if (!made)
        return;
    made->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    made->SetActive(false);
    canOpenFx = made;
}

bool ChestHandler::IsBobbing() const { return bob_ && bob_->IsActive(); }

void ChestHandler::StartBob()
{
    engine::UISprite* box = spTreasureBox.Get();
    // Redrawing a chest that is already open leaves the running tween alone, so the motion does
    // not jump.
    if (!box || IsBobbing())
        return;
    engine::Transform& moved = box->GetGameObject().GetTransform();
    moved.SetLocalPosition(defaultBoxPos);
    // Axis 1 is y. A box resting at y = 40 moves down to 30 in one second and back in the next,
    // without end.
    bob_ = engine::ObjectTweens::LocalMoveAxis(moved, 1, defaultBoxPos.y - BobHeight, BobSeconds);
    bob_->SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
}

void ChestHandler::StopBob()
{
    engine::UISprite* box = spTreasureBox.Get();
    if (!box || !IsBobbing())
        return;
    // The tween loops without end, so it has to die before the position is restored, or its next
    // step would move the box again.
    engine::TweenManager::Default().KillTarget(&box->GetGameObject().GetTransform());
    bob_.reset();
    box->GetGameObject().GetTransform().SetLocalPosition(defaultBoxPos);
}

void ChestHandler::SetInfo(std::uint8_t chestType, EnumChestState state)
{
    chestType_ = chestType;
    Show(canOpenFx.Get(), false);
    engine::UISprite* box = spTreasureBox.Get();
    // Read once, before the first bob can start: a later reading could catch the box in mid-swing
    // and shift its rest position for good.
    if (box && !hasSetDefaultBoxPos) {
        defaultBoxPos = box->GetGameObject().GetTransform().LocalPosition();
        hasSetDefaultBoxPos = true;
    }
    const ChestGameData* row = chestType == 0 ? nullptr : GameData::Instance().GetChestData(chestType);
    if (chestType != 0 && !row)
        Log::Error("ChestHandler: chest type {0} has no chest row; no box is drawn", static_cast<int>(chestType));
    if (!row) {
        // No chest, or one the design data does not know: an empty place.
        StopBob();
        Show(box ? &box->GetGameObject() : nullptr, false);
        if (engine::UILabel* name = lbName.Get())
            name->SetText(chestType == 0 ? Text(EmptyName) : std::string());
        return;
    }
    Show(box ? &box->GetGameObject() : nullptr, true);
    if (engine::UILabel* name = lbName.Get())
        name->SetText(std::string(row->Name));
    switch (state) {
    case EnumChestState::LOCK:
        PanelBase::SetUIIcon(box, ChestIcon, row->ShapeClose);
        ShowLabel(lbLock.Get(), true);
        if (engine::UILabel* lock = lbLock.Get())
            lock->SetText(Text(LockedText));
        StopBob();
        break;
    case EnumChestState::WAIT:
        PanelBase::SetUIIcon(box, ChestIcon, row->ShapeClose);
        ShowLabel(lbLock.Get(), true);
        if (engine::UILabel* lock = lbLock.Get())
            lock->SetText(Text(WaitingText));
        ShowLabel(lbPrice.Get(), true);
        StopBob();
        break;
    case EnumChestState::OPEN:
        PanelBase::SetUIIcon(box, ChestIcon, row->ShapeOpen);
        ShowLabel(lbLock.Get(), false);
        ShowLabel(lbPrice.Get(), false);
        Show(canOpenFx.Get(), true);
        StartBob();
        break;
    }
}

void ChestHandler::SetTime(const std::string& text, bool isTime, bool isCountDown)
{
    engine::UILabel* time = lbTime.Get();
    if (!time)
        return;
    time->SetText(text);
    Show(spTime.Get(), isTime);
    Show(fxCountDown.Get(), isCountDown);
    engine::TweenAlpha* blink = tweenCountDown.Get();
    // The blink is touched only when it has to change, so calling this repeatedly during a
    // count-down does not restart it.
    if (!blink || blink->Enabled() == isCountDown)
        return;
    if (isCountDown) {
        blink->PlayForward();
    } else {
        // Rewound before it is disabled, so that it does not stop half faded.
        blink->ResetToBeginning();
        blink->SetEnabled(false);
    }
}

void ChestHandler::SetPrice(const std::string& text)
{
    if (engine::UILabel* price = lbPrice.Get())
        price->SetText(text);
}

} // namespace game
