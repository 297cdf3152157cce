/*
 * Drives one chest slot through two layers of state. SetUnlock chooses between the locked and the
 * bought look, and SetInfo fills a bought slot with a chest or the empty texts. Both affect
 * whether the slot takes clicks, so SetUnlock goes first: called after SetInfo, SetUnlock(true)
 * would turn off the clicks of a filled slot. Time and price are passed on to the chest widget.
 */
#include "ui/social/ChestBlockHandler.h"

#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "ui/social/ChestHandler.h"

namespace game {

namespace {

constexpr engine::Color BoughtTitle{52.0f / 255.0f, 202.0f / 255.0f, 1.0f, 1.0f};
constexpr engine::Color LockedTitle{0.0f, 0.0f, 0.0f, 1.0f};

std::string Text(int number, const std::string& first = {})
{
    return GameData::GetUIString(PanelUiDefine::PANEL_PVP_REWARD, number, first);
}

void Show(engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

void ShowText(engine::UILabel* label, bool active, const std::string& text)
{
    if (!label)
        return;
    label->GetGameObject().SetActive(active);
    if (active)
        label->SetText(text);
}

} // namespace

void ChestBlockHandler::SetClickable(bool clickable)
{
    if (auto* widget = GetGameObject().GetComponent<engine::UIWidget>())
        widget->SetCollider(clickable);
}

bool ChestBlockHandler::Clickable() const
{
    const auto* widget = GetGameObject().GetComponent<engine::UIWidget>();
    // The collider itself is the record of whether the slot takes clicks; no separate flag is
    // kept.
    return widget && widget->HasCollider();
}

void ChestBlockHandler::SetInfo(std::uint8_t chestType, bool isOpen)
{
    ChestHandler* chest = TreasureBox.Get();
    if (chest)
        chest->SetInfo(chestType, isOpen ? EnumChestState::OPEN : EnumChestState::WAIT);
    // Type 0 means an empty slot. That path leaves the collider alone, so the clickability set by
    // SetUnlock stands.
    if (chestType != 0) {
        Show(chest ? &chest->GetGameObject() : nullptr, true);
        ShowText(lbTitle.Get(), false, {});
        ShowText(lbOpen.Get(), false, {});
        SetClickable(true);
        return;
    }
    Show(chest ? &chest->GetGameObject() : nullptr, false);
    ShowText(lbTitle.Get(), true, Text(EmptyTitle));
    ShowText(lbOpen.Get(), true, Text(EmptyHint));
}

void ChestBlockHandler::SetUnlock(bool unlock)
{
    unlock_ = unlock;
    // A locked slot takes clicks for buying. A bought one takes none until SetInfo gives it a
    // chest.
    SetClickable(!unlock);
    Show(blockOpen.Get(), unlock);
    Show(blockLock.Get(), !unlock);
    if (engine::UISprite* title = spTitle.Get())
        title->SetColor(unlock ? BoughtTitle : LockedTitle);
    if (unlock)
        return;
    // Locking also empties the slot, so no chest from earlier use remains. As type 0 does not
    // touch the collider, the locked slot stays clickable.
    SetInfo(0, false);
    if (engine::UILabel* price = lbLock.Get())
        price->SetText(Text(SlotPrice, std::to_string(GameData::GetUseNumValue(SlotPriceUseNumber, 0))));
}

void ChestBlockHandler::SetTime(const std::string& text, bool isTime, bool isCountDown)
{
    if (ChestHandler* chest = TreasureBox.Get())
        chest->SetTime(text, isTime, isCountDown);
}

void ChestBlockHandler::SetPrice(const std::string& text)
{
    if (ChestHandler* chest = TreasureBox.Get())
        chest->SetPrice(text);
}

engine::Transform* ChestBlockHandler::TreasureBoxTrans() const
{
    ChestHandler* chest = TreasureBox.Get();
    return chest ? &chest->GetGameObject().GetTransform() : nullptr;
}

// First half of the fill animation: the chest jumps to a world position, and FillVacancyAnim then
// brings it home. Calling them the other way round would move the chest after its tween had
// started.
void ChestBlockHandler::PrepareFillVacancyAnim(const glm::vec3& worldPosition)
{
    if (engine::Transform* chest = TreasureBoxTrans())
        chest->SetPosition(worldPosition);
}

void ChestBlockHandler::FillVacancyAnim()
{
    // The target is the local origin, so the chest ends at its place in the slot wherever it
    // started.
    if (engine::Transform* chest = TreasureBoxTrans())
        engine::ObjectTweens::LocalMove(*chest, {0.0f, 0.0f, 0.0f}, FillSeconds)->SetEase(engine::TweenEase::OutCubic);
}

// This switches the label components and not their objects, so it does not disturb the visibility
// that SetInfo chose for the two texts.
void ChestBlockHandler::EnabledLabel(bool on)
{
    for (engine::UILabel* label : {lbOpen.Get(), lbTitle.Get()})
        if (label)
            label->SetEnabled(on);
}

void ChestBlockHandler::UnlockFx() { Show(fxUnlock.Get(), true); }

} // namespace game
