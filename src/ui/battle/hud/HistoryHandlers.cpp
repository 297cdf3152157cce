/*
 * Draws the battle's action history in two sizes, a small row and a detail card, both filled from
 * an ArrangeHEvent. The handlers pick icon kinds and numbers from the event and look up skills,
 * weapons and units by the ids it carries, while the helpers at the top resolve unit names and
 * heads. Icons pass through HistoryIconPlaceholders, which has to see a sprite before its first
 * icon change so that the template picture can be put back. The card also puts the event into
 * words with Describe.
 */
#include "ui/battle/hud/HistoryHandlers.h"

#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "design/PanelUiDefine.h"
#include "design/SkillDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "player/equip/ManagerWeapon.h"
#include "ui/items/WeaponSmallHandler.h"
#include "panels/PanelBase.h"

#include <string>

namespace game {

namespace {

// Icon kinds of the history.
constexpr int MarkIcons = 23;
constexpr int SkillIcons = 3;
constexpr int WeaponShapes = 4;
constexpr int HeadIcons = 12;

// Returns an owned string, so the views handed in may point at temporaries of the calling
// expression, as Describe does with std::string(skill->Name).
std::string UIString(int id, std::string_view first = {}, std::string_view second = {})
{
    return GameData::GetUIString(PanelUiDefine::PANEL_BATTLE, id, first, second);
}

// Accepts null, so callers can pass an unassigned part directly, and calls SetActive on a real
// change alone.
void ShowObject(engine::Component* widget, bool show)
{
    if (widget && widget->GetGameObject().ActiveSelf() != show)
        widget->GetGameObject().SetActive(show);
}

// The unit's name, and its head on `head` when it has one: the row's head
// icon, the next one for the other team when the row has team colours.
std::string UnitOf(int dataID, bool localTeam, engine::UISprite* head, HistoryIconPlaceholders* placeholders = nullptr)
{
    // Hidden before the lookup, so that an id of 0 or less, a missing row or a row without a head
    // icon leaves no head from the unit shown before.
    ShowObject(head, false);
    const MonsterGameData* row = dataID > 0 ? GameData::Instance().GetMonsterData(dataID) : nullptr;
    if (!row)
        return {};
    if (head && row->headIcon > 0) {
        // With a headIcon of 40 and the colour flag, the local team gets icon 40 and the other
        // team 41; without the flag both get 40.
        const bool other = (row->flag & MonsterGameData::FLAG_TEAM_COLOR) != 0 && !localTeam;
        if (placeholders)
            placeholders->SetIcon(head, HeadIcons, row->headIcon + (other ? 1 : 0));
        else
            PanelBase::SetUIIcon(head, HeadIcons, row->headIcon + (other ? 1 : 0));
        ShowObject(head, true);
    }
    return std::string(row->name);
}

} // namespace

// Finds the sprite's picture by its address, or stores what the sprite shows at this moment, so
// the first call has to come before the icon is replaced. The reference points into the vector and
// may dangle once a later call adds a picture: use it at once.
const HistoryIconPlaceholders::Picture& HistoryIconPlaceholders::Kept(engine::UISprite& sprite)
{
    for (const Picture& picture : pictures_)
        if (picture.sprite == &sprite)
            return picture;
    return pictures_.emplace_back(Picture{&sprite, sprite.GetTexture(), sprite.Frame(), sprite.SpriteName()});
}

void HistoryIconPlaceholders::ShowPlaceholder(engine::UISprite* sprite)
{
    if (!sprite)
        return;
    // A sprite whose template had no texture is left as it is, since there is nothing to put back.
    const Picture& picture = Kept(*sprite);
    if (picture.texture)
        sprite->SetSprite(picture.texture, picture.frame, picture.name);
}

void HistoryIconPlaceholders::SetIcon(engine::UISprite* sprite, int kind, int number)
{
    if (!sprite)
        return;
    // Records the template picture before SetUIIcon overwrites it; the other way round the new
    // icon would be kept as the placeholder.
    Kept(*sprite);
    PanelBase::SetUIIcon(sprite, kind, number);
    if (!sprite->GetTexture())
        ShowPlaceholder(sprite);
}

// Every branch of the switch settles both the icon and the weapon card, so that a reused row shows
// one of them or neither.
void HistorySmallHandler::SetInfo(int serial, const ArrangeHEvent& aEvent)
{
    if (serial >= 0)
        serialNumber = serial;
    placeholders_.SetIcon(spBorder.Get(), MarkIcons, aEvent.actor.team ? 5 : 6);
    engine::UISprite* icon = spIcon.Get();
    WeaponSmallHandler* weapon = weaponHandler.Get();
    // Enables the sprite again, because an earlier event on this row may have disabled it.
    auto showIcon = [&](int kind, int number) {
        if (icon) {
            placeholders_.SetIcon(icon, kind, number);
            icon->SetEnabled(true);
        }
        ShowObject(weapon, false);
    };
    // What the row cannot name shows nothing: no earlier row's icon.
    auto clear = [&] {
        if (icon)
            icon->SetEnabled(false);
        ShowObject(weapon, false);
    };
    switch (aEvent.hType) {
    case HistoryHType::Skill:
        if (const SkillGameData* skill = GameData::Instance().GetSkillData(aEvent.param))
            showIcon(SkillIcons, skill->Icon);
        else
            clear();
        break;
    case HistoryHType::Counter:
        showIcon(MarkIcons, 7);
        break;
    case HistoryHType::BuyWeapon:
        // Needs both the weapon's row and the card widget; with either missing the row is cleared.
        if (const SingleWeapon* bought = ManagerWeapon::Instance().GetItem(aEvent.param); bought && weapon) {
            weapon->SetInfo(bought->ID(), true);
            if (icon)
                icon->SetEnabled(false);
            ShowObject(weapon, true);
        } else {
            clear();
        }
        break;
    case HistoryHType::Nothing:
        clear();
        break;
    }
}

void HistorySmallHandler::SetActive(bool active)
{
    if (GetGameObject().ActiveSelf() != active)
        GetGameObject().SetActive(active);
}

// Builds the action line and, below it, the effect on the target. A skill that does 5 damage to
// three units named Wolf gives the skill text, a line break and the damage text filled with "Wolf
// x 3" and "5", then a full stop.
std::string HistoryHandler::Describe(const ArrangeHEvent& e)
{
    const std::string actor = UnitOf(e.actor.dataID, e.actor.team, nullptr);
    std::string target;
    // A self-targeted event ignores dataID and num. Otherwise an id without a row leaves the
    // target empty, and no count is added to an empty name.
    if (e.isSelf) {
        target = UIString(ItselfString);
    } else if (e.dataID > 0) {
        target = UnitOf(e.dataID, e.team, nullptr);
        if (!target.empty() && e.num > 1)
            target += " x " + std::to_string(e.num);
    }
    // The bare name stays as the first line when the weapon or skill has no row or the event has
    // no action.
    std::string text = actor;
    switch (e.hType) {
    case HistoryHType::BuyWeapon:
        if (const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(e.param))
            text = UIString(BuysWeaponString, actor, weapon->Name());
        break;
    case HistoryHType::Counter: text = UIString(CountersString, actor); break;
    case HistoryHType::Skill:
        if (const SkillGameData* skill = GameData::Instance().GetSkillData(e.param))
            text = UIString(UsesSkillString, actor, std::string(skill->Name));
        break;
    case HistoryHType::Nothing:
        break;
    }
    const std::string value = std::to_string(e.val);
    switch (e.type) {
    case HistoryCType::Damage: text += "\n" + UIString(DamagedString, target, value); break;
    case HistoryCType::Heal: text += "\n" + UIString(HealedString, target, value); break;
    case HistoryCType::Nothing:
        if (!target.empty()) text += "\n" + UIString(NoEffectString, target);
        break;
    }
    return text + ".";
}

void HistoryHandler::SetInfo(const ArrangeHEvent& e)
{
    // Record id and index together identify a line of the history; a repeated call for the same
    // one changes no widget.
    if (_event && _event->recordID == e.recordID && _event->index == e.index)
        return;
    _event = e;
    placeholders_.SetIcon(spArrow.Get(), MarkIcons, e.actor.team ? 1 : 2);
    placeholders_.SetIcon(spBorder.Get(), MarkIcons, e.actor.team ? 3 : 4);
    if (engine::UIWidget* back = spLeftBack.Get())
        back->SetColor(e.actor.team ? teamColor0 : teamColor1);
    if (engine::UIWidget* back = spRightBack.Get()) {
        // Unit ids count from 1, so 0 or less means there is no target and its side is hidden.
        ShowObject(back, e.dataID >= 1);
        back->SetColor(e.team ? teamColor0 : teamColor1);
    }
    UnitOf(e.actor.dataID, e.actor.team, spLeftChar.Get(), &placeholders_);
    // Hidden here because a self-targeted event skips the UnitOf call that would otherwise remove
    // the old head.
    ShowObject(spRightChar.Get(), false);
    if (!e.isSelf)
        UnitOf(e.dataID, e.team, spRightChar.Get(), &placeholders_);
    // The action's icon; an action whose row is missing shows none.
    engine::UISprite* icon = spSkillIcon.Get();
    // Stays false for an action without an icon or with a missing row; the sprite is then disabled
    // below instead of keeping the last event's picture.
    bool iconShown = false;
    if (icon) {
        if (e.hType == HistoryHType::BuyWeapon) {
            if (const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(e.param)) {
                placeholders_.SetIcon(icon, WeaponShapes, weapon->Shape());
                iconShown = true;
            }
        } else if (e.hType == HistoryHType::Counter) {
            placeholders_.SetIcon(icon, MarkIcons, 7);
            iconShown = true;
        } else if (e.hType == HistoryHType::Skill) {
            if (const SkillGameData* skill = GameData::Instance().GetSkillData(e.param)) {
                placeholders_.SetIcon(icon, SkillIcons, skill->Icon);
                iconShown = true;
            }
        }
        icon->SetEnabled(iconShown);
    }
    if (engine::UILabel* label = lbDescrip.Get())
        label->SetText(Describe(e));
}

void HistoryHandler::SetActive(bool active)
{
    if (GetGameObject().ActiveSelf() != active)
        GetGameObject().SetActive(active);
}

} // namespace game
