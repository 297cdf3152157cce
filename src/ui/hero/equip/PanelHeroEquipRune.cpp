// The hero equipment screen's rune page: the selected rune page's 13 slots,
// its free points, its unique rune's text and the summary of its abilities,
// and the move of a rune from one slot to another by drag.

#include "ui/hero/equip/PanelHeroEquip.h"

#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "scenes/SceneBase.h"
#include "panels/PanelManager.h"
#include "panels/UISwitch.h"
#include "ui/items/RuneEquipParm.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/ShowWeaponPram.h"

#include <array>
#include <utility>

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

void Text(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* found = label.Get()) found->SetText(text);
}

// Which ability label shows a flag, and whether the flag is the percent
// twin appended under the flat value. Flags not listed are not summed up.
struct AbilityPlace {
    std::uint32_t flag;
    int label;
    bool percent;
};
// Label 9 stands for no ability.
constexpr std::array<AbilityPlace, 17> AbilityPlaces{{
    {EnumSearchRuneFlags::vAttackDamage, 0, false},
    {EnumSearchRuneFlags::pAttackDamage, 0, true},
    {EnumSearchRuneFlags::vAttackResistance, 1, false},
    {EnumSearchRuneFlags::pAttackResistance, 1, true},
    {EnumSearchRuneFlags::vAttackPenetration, 2, false},
    {EnumSearchRuneFlags::pAttackPenetration, 2, true},
    {EnumSearchRuneFlags::vLifeSteal, 3, false},
    {EnumSearchRuneFlags::vMagicDamage, 4, false},
    {EnumSearchRuneFlags::pMagicDamage, 4, true},
    {EnumSearchRuneFlags::vMagicResistance, 5, false},
    {EnumSearchRuneFlags::pMagicResistance, 5, true},
    {EnumSearchRuneFlags::vMagicPenetration, 6, false},
    {EnumSearchRuneFlags::pMagicPenetration, 6, true},
    {EnumSearchRuneFlags::vLifeRecover, 7, false},
    {EnumSearchRuneFlags::vTrueDamage, 8, false},
    {EnumSearchRuneFlags::vJumpDollor, 10, false},
    {EnumSearchRuneFlags::vAttackReflect, 11, false},
}};

const AbilityPlace* PlaceOf(std::uint32_t flag) {
    for (const AbilityPlace& place : AbilityPlaces)
        if (place.flag == flag) return &place;
    return nullptr;
}

constexpr int RunePageStripX = PanelHeroEquip::pageWidth;

} // namespace

const std::vector<engine::Ref<RuneListHandler>>& PanelHeroEquip::btnPickRune() {
    if (runeSlotsMade_) return btnPickRune_;
    runeSlotsMade_ = true;
    for (engine::GameObject* slot : MakeSlots(btnPickRuneTemplate.Get(), rootsBtnPickRune, RuneSlotPart))
        btnPickRune_.emplace_back(slot ? slot->GetComponent<RuneListHandler>() : nullptr);
    return btnPickRune_;
}

void PanelHeroEquip::UpdateRunePage() {
    if (!Hero) return;
    SetButtonText(btnGoWear.Get(), GetUIString(EquipRunesString));
    SetButtonText(btnAutoWear.Get(), GameData::GetUIString(PanelUiDefine::PANEL_EQUIP_RUNE, AutoFillString));
    for (std::size_t i = 0; i < btnPageCmd.size() && i < 3; ++i)
        changeButton(btnPageCmd[i].Get(), i == 2, i == 2 ? 550 : 450);
    // Before the screen has started the strip stays: the first redraw after
    // the start slides it.
    if (_heroEqMode != _lastHeroEqMode && resetIndicator)
        SwitchPageStrip(2, static_cast<float>(RunePageStripX), RunePageSlotLight.Get(), RunePageID);

    const int pageCount = Hero->RunePageCount();
    for (std::size_t i = 0; i < btnEditPageRune.size(); ++i) {
        engine::GameObject* tab = btnEditPageRune[i].Get();
        if (!tab) continue;
        const int index = static_cast<int>(i);
        if (auto* toggle = tab->GetComponent<UISwitch>()) toggle->SetToggle(index == RunePageID);
        const SingleEquipRune* page = index < pageCount ? Hero->GetRunePage(index) : nullptr;
        if (i < spEditPageRuneLock.size()) Show(spEditPageRuneLock[i], page == nullptr);
        ShowPageName(tab, page ? page->PageName : std::string());
    }

    const auto& slots = btnPickRune();
    SingleEquipRune* page = RunePageID < pageCount ? Hero->GetRunePage(RunePageID) : nullptr;
    Text(LabelRuneInfo, GetUIString(NoUniqueRuneString));
    for (const auto& label : Label_Rune_Num) Text(label, std::string());
    if (!page) {
        // The buy tab: the page is covered and shows the whole budget.
        Show(lockedRunePageBG, true);
        for (const auto& slot : slots)
            if (RuneListHandler* found = slot.Get()) found->SetActive(false);
        Text(RestPoint, GetUIString(RunePointsLeftString, std::to_string(SingleEquipRune::MAX_POINT)));
        // The header shows the hero without a page's bonuses.
        UpdateHeroStatus();
        return;
    }
    Show(lockedRunePageBG, false);
    for (std::size_t i = 0; i < slots.size() && i < static_cast<std::size_t>(RuneSlots); ++i) {
        RuneListHandler* slot = slots[i].Get();
        if (!slot) continue;
        const int index = static_cast<int>(i);
        const bool gold = index < GoldRuneSlots;
        slot->SetActive(true);
        if (!page->CheckPosVaild(index)) {
            slot->SetRuneID(0, -1, EnumRuneDisplayMode::Normal, eShowType::EQUIP);
            slot->SetNameShow(false);
            slot->SetCountShow(false);
            slot->SetRuneSlotType(gold ? 2 : 0);
            continue;
        }
        const int id = page->GetRuneID(index);
        const SingleRune* rune = id > 0 ? ManagerRune::Instance().GetItem(id) : nullptr;
        // A page holding a rune more often than the player owns it loses it here.
        if (rune && rune->Count < page->GetEquipCountByRuneID(id, RuneSlots)) {
            page->RemoveRune(index);
            rune = nullptr;
        }
        slot->SetRuneID(rune ? id : 0, -1, EnumRuneDisplayMode::Normal, eShowType::EQUIP);
        slot->SetNameShow(false);
        slot->SetCountShow(false);
        slot->SetRuneSlotType(gold ? 3 : 1);
        if (rune && rune->Rarity() == 4) Text(LabelRuneInfo, rune->Description());
    }
    // Taken off after the points were read: read them now.
    Text(RestPoint, GetUIString(RunePointsLeftString, std::to_string(page->EquipPonit())));

    for (const cRuneAbility& ability : page->AbilityValue()) {
        const AbilityPlace* place = PlaceOf(ability.AttrFlag);
        if (!place || place->label >= static_cast<int>(Label_Rune_Num.size())) continue;
        engine::UILabel* label = Label_Rune_Num[static_cast<std::size_t>(place->label)].Get();
        if (!label) continue;
        const std::string value = std::to_string(ability.AttrValue);
        if (!place->percent) {
            label->SetText(GetUIString(PlusValueString, value));
        } else {
            const std::string shown = label->Text();
            label->SetText(shown.empty() ? GetUIString(PlusPercentString, value)
                                         : shown + "\n" + GetUIString(PlusPercentString, value));
        }
    }
    // The header's HP, shield and passive follow the page shown.
    UpdateHeroStatus();
}

Task PanelHeroEquip::ShowEquipRune(engine::GameObject& btn) {
    const int slot = IndexOf(btn);
    if (!Hero || slot < 0) co_return;
    const SingleEquipRune* page = RunePageID < Hero->RunePageCount() ? Hero->GetRunePage(RunePageID) : nullptr;
    const int id = page ? page->GetRuneID(slot) : 0;
    const SingleRune* rune = id > 0 ? ManagerRune::Instance().GetItem(id) : nullptr;
    if (rune && GameData::Instance().GetRunesData(id)) {
        ShowWeaponPram pram;
        pram.ItemId = rune->ID();
        pram.ItemType = eShowItemType::RUNE;
        pram.ShowType = eShowType::INFO;
        if (PanelManager* panels = PanelManager::Instance()) panels->SetPanelActive(ShowWeaponPram::PanelName, true, pram);
        co_return;
    }
    if (ManagerHero::Instance().CheckSlotLimit(slot)) {
        GoEquipRunePage(btn);
        co_return;
    }
    co_yield RoutinePtr(coUnlockRuneSlot(slot));
}

void PanelHeroEquip::GoEquipRunePage(engine::GameObject&) {
    SceneBase* scene = Scene();
    if (!scene || !Hero || RunePageID >= Hero->RunePageCount()) return;
    scene->SwitchSubScene("equip_rune", RuneEquipParm{Hero->ID(), RunePageID}, false, true);
}

void PanelHeroEquip::DropRune(int from, int to) {
    if (dragRuneId == -1 || !Hero) return;
    SingleEquipRune* page = RunePageID < Hero->RunePageCount() ? Hero->GetRunePage(RunePageID) : nullptr;
    if (!page || from >= RuneSlots || to >= RuneSlots) return;
    const int moved = page->GetRuneID(from);
    const int displaced = page->GetRuneID(to);
    // A push may have changed the page since the drag began.
    if (moved != dragRuneId) return;
    // The hero's own unique rune never moves and is never displaced.
    const auto bound = [](int id) {
        const SingleRune* rune = id > 0 ? ManagerRune::Instance().GetItem(id) : nullptr;
        return rune && rune->UniqueHeroID() >= 1;
    };
    if (bound(moved) || bound(displaced)) return;
    page->RemoveRune(from);
    page->RemoveRune(to);
    // A placement the page refuses leaves that slot empty: the rune goes
    // back to the player's runes, without a word.
    if (displaced > 0) page->SetRuneID(from, displaced);
    page->SetRuneID(to, moved);
    dragRuneId = dragEquipIndex = -1;
    ResetDragEquip();
    ShowFuncArea(false);
    UpdateRunePage();
}

} // namespace game
