// The preparation screen's weapon and rune pages: one tab per page of the
// hero, the chosen page's slots, and the rune page's free points and sums
// beside the hero's base values. Nothing is edited here.

#include "ui/hero/prepare/PanelHeroPrepare.h"
#include "ui/hero/prepare/HeroPrepareSlots.h"

#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/SingleEquipRune.h"
#include "player/equip/SingleEquipWeapon.h"
#include "player/profile/FunctionStateManager.h"
#include "panels/UISwitch.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/WeaponSmallHandler.h"

#include <array>

namespace game {

namespace {

// These two stand in for a weapon id in the call to SetInfo, so a slot's state and its weapon
// travel in one number.
constexpr int LockedSlot = -1;
constexpr int EmptySlot = 0;
// Ids for GetUIString; each text is given one number, already turned into a string.
constexpr int PointsText = 14;
constexpr int FlatText = 38;
constexpr int PercentText = 39;
// A rune slot's name box, in the slot's own units (the slots are drawn at
// 0.8 and stand 90 apart): two lines of the name's font.
constexpr int RuneSlotNameWidth = 108, RuneSlotNameHeight = 46;

// Where each rune ability shows among the twelve rows, flat and percent.
struct SummaryRow {
    // Each flag is compared for equality with an ability's AttrFlag; 0 means the row has no sum of
    // that kind.
    std::uint32_t flat;
    std::uint32_t percent;
};
// The position in this table is the row on screen: it indexes Label_Rune_Num and must match the
// order of the base values in UpdateHeroBaseValues. Row 9 has no rune flag but keeps its place,
// because the hero's speed shows there; removing it would shift the rows below.
constexpr std::array<SummaryRow, PanelHeroPrepare::RuneSummaryRows> SummaryRows{{
    {EnumSearchRuneFlags::vAttackDamage, EnumSearchRuneFlags::pAttackDamage},
    {EnumSearchRuneFlags::vAttackResistance, EnumSearchRuneFlags::pAttackResistance},
    {EnumSearchRuneFlags::vAttackPenetration, EnumSearchRuneFlags::pAttackPenetration},
    {EnumSearchRuneFlags::vLifeSteal, 0},
    {EnumSearchRuneFlags::vMagicDamage, EnumSearchRuneFlags::pMagicDamage},
    {EnumSearchRuneFlags::vMagicResistance, EnumSearchRuneFlags::pMagicResistance},
    {EnumSearchRuneFlags::vMagicPenetration, EnumSearchRuneFlags::pMagicPenetration},
    {EnumSearchRuneFlags::vLifeRecover, 0},
    {EnumSearchRuneFlags::vTrueDamage, 0},
    {0, 0},
    {EnumSearchRuneFlags::vJumpDollor, 0},
    {EnumSearchRuneFlags::vAttackReflect, 0},
}};

void Text(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* found = label.Get())
        found->SetText(text);
}

// Reads a label's text back, so that UpdateRunePage can add a percent line below a flat one. A
// missing label reads as empty.
std::string Text(const engine::Ref<engine::UILabel>& label)
{
    const engine::UILabel* found = label.Get();
    return found ? found->Text() : std::string();
}

} // namespace

void PanelHeroPrepare::TabButton::SetActive(bool b)
{
    if (engine::UILabel* name = lbName.Get())
        name->SetEnabled(b);
    if (engine::UIWidget* lock = spLock.Get())
        lock->SetEnabled(!b);
    // A tab without a page also loses its selected look. Turning a tab on does not select it; that
    // is left to the caller's own call of Select.
    if (!b)
        Select(false);
}

void PanelHeroPrepare::TabButton::SetText(const std::string& t)
{
    if (engine::UILabel* name = lbName.Get())
        name->SetText(t);
}

void PanelHeroPrepare::TabButton::Select(bool b)
{
    engine::GameObject* tab = gameObject.Get();
    if (UITab* look = tab ? tab->GetComponent<UITab>() : nullptr)
        look->SetActiveState(b);
}

const std::vector<engine::Ref<WeaponSmallHandler>>& PanelHeroPrepare::WeaponSlots()
{
    if (!pageWeapon.made) {
        // Set before the slots are made, so the press events are hooked up once, and an empty
        // result is not tried again.
        pageWeapon.made = true;
        pageWeapon.m_btnItem = hero_prepare::MakeSlots(pageWeapon.btnItemTemplate.Get(), pageWeapon.rootsBtnItem, WeaponSlotPart);
        for (const auto& slot : pageWeapon.m_btnItem)
            if (WeaponSmallHandler* item = slot.Get())
                item->InitPressEvent();
    }
    return pageWeapon.m_btnItem;
}

const std::vector<engine::Ref<RuneListHandler>>& PanelHeroPrepare::RuneSlotItems()
{
    if (!pageRune.made) {
        pageRune.made = true;
        pageRune.m_handlers = hero_prepare::MakeSlots(pageRune.handlersTemplate.Get(), pageRune.rootsHandlers, RuneSlotPart);
        for (const auto& slot : pageRune.m_handlers)
            if (RuneListHandler* item = slot.Get())
                item->InitClickEvent();
    }
    return pageRune.m_handlers;
}

// The page shown decides which index a tab changes. Tabs beyond the hero's pages do nothing: with
// 2 weapon pages, tabs 0 and 1 are accepted and tab 2 is ignored. Only the index changes here; the
// drawing waits for the redraw.
void PanelHeroPrepare::OnClickSelectPage(int tab)
{
    if (!_curHeroInfo || tab < 0)
        return;
    if (_pvpEqMode == ePvpEqMode::Weapon && tab < _curHeroInfo->GetWeaponPageCount()) {
        _selectWeaponPageIndex = tab;
        MarkUIDirty();
    } else if (_pvpEqMode == ePvpEqMode::Rune && tab < _curHeroInfo->RunePageCount()) {
        _selectRunePageIndex = tab;
        MarkUIDirty();
    }
}

void PanelHeroPrepare::UpdateWeaponPage()
{
    // Done before the hero check, so the tabs show the selection even without a hero.
    for (std::size_t i = 0; i < pageWeapon.tabButtons.size(); ++i)
        pageWeapon.tabButtons[i].Select(static_cast<int>(i) == _selectWeaponPageIndex);
    if (!_curHeroInfo)
        return;
    SingleHero& hero = *_curHeroInfo;
    for (std::size_t i = 0; i < pageWeapon.tabButtons.size(); ++i) {
        TabButton& tab = pageWeapon.tabButtons[i];
        const SingleEquipWeapon* page = hero.GetWeaponPage(static_cast<int>(i));
        tab.SetActive(page != nullptr);
        if (page)
            tab.SetText(page->PageName);
        tab.Select(static_cast<int>(i) == _selectWeaponPageIndex);
    }
    const auto& slots = WeaponSlots();
    // An index beyond the hero's pages gives no page, and then each slot below is shown as locked.
    const SingleEquipWeapon* page =
        _selectWeaponPageIndex < hero.GetWeaponPageCount() ? hero.GetWeaponPage(_selectWeaponPageIndex) : nullptr;
    for (std::size_t j = 0; j < slots.size(); ++j) {
        WeaponSmallHandler* slot = slots[j].Get();
        if (!slot)
            continue;
        // Slots start as locked and open up to the page's limit. With a limit of 4 and 2 weapons
        // in the list, slots 0 and 1 show weapons, 2 and 3 are empty, and the rest stay locked.
        int id = LockedSlot;
        if (page && static_cast<int>(j) < page->SlotLimit())
            id = j < page->EquipList.size() ? page->EquipList[j] : EmptySlot;
        slot->SetInfo(id, true);
    }
}

// Puts the rune page in a blank state: tabs locked, the full point total, no rune in any slot.
// UpdateRunePage returns early without a hero or a page, so this is what stays on view then.
// Called after UpdateRunePage, it would wipe what that drew.
void PanelHeroPrepare::InitRunePage()
{
    for (TabButton& tab : pageRune.tabButtons)
        tab.SetActive(false);
    Text(pageRune.lbRestPoint, GetUIString(PointsText, std::to_string(SingleEquipRune::MAX_POINT)));
    for (const auto& slot : RuneSlotItems()) {
        RuneListHandler* item = slot.Get();
        if (!item)
            continue;
        item->SetRuneID(0, 0, EnumRuneDisplayMode::Normal, eShowType::INFO);
        item->SetDescriptionShow(false);
        item->SetCountShow(false);
    }
}

void PanelHeroPrepare::UpdateRunePage()
{
    if (!_curHeroInfo)
        return;
    SingleHero& hero = *_curHeroInfo;
    for (std::size_t i = 0; i < pageRune.tabButtons.size(); ++i) {
        TabButton& tab = pageRune.tabButtons[i];
        const int index = static_cast<int>(i);
        // The bound is checked before the page is fetched, so a tab past the last page is locked
        // without asking the hero for it.
        const SingleEquipRune* page = index < hero.RunePageCount() ? hero.GetRunePage(index) : nullptr;
        tab.SetActive(page != nullptr);
        if (page)
            tab.SetText(page->PageName);
        tab.Select(index == _selectRunePageIndex);
    }
    // Not const, unlike the tab loop's page, because the slot loop may take runes off it.
    SingleEquipRune* page =
        _selectRunePageIndex < hero.RunePageCount() ? hero.GetRunePage(_selectRunePageIndex) : nullptr;
    if (!page)
        return;
    const auto& slots = RuneSlotItems();
    const FunctionStateManager& functions = FunctionStateManager::Instance();
    for (int p = 0; p < RuneSlots && static_cast<std::size_t>(p) < slots.size(); ++p) {
        RuneListHandler* item = slots[static_cast<std::size_t>(p)].Get();
        if (!item)
            continue;
        item->SetActive(true);
        const int runeID = page->GetRuneID(p);
        // A rune id without a record is treated like an empty slot, so the slot shows only whether
        // its feature is open.
        const SingleRune* rune = runeID != 0 ? ManagerRune::Instance().GetItem(runeID) : nullptr;
        if (!rune) {
            // Slot p opens with feature p + 1.
            if (functions.CheckFunctionState(p + 1))
                item->SetNeedLv(false, "");
            else
                item->SetNeedLv(true, "Lv." + std::to_string(functions.GetFunctionLevel(p + 1)));
            continue;
        }
        // The placed copies are counted anew for each slot, so an earlier removal already counts.
        // With 2 copies owned and 3 placed, the first of the three slots gives its rune up (2 < 3)
        // and the other two keep theirs (2 < 2 fails).
        if (rune->Count < page->GetEquipCountByRuneID(runeID, RuneSlots)) {
            // Fewer copies than the page holds: this slot lets its rune go.
            page->RemoveRune(p);
            continue;
        }
        item->SetRuneID(runeID, 1, EnumRuneDisplayMode::Normal, eShowType::INFO);
        // The slots stand closer together than a rune's one-line name is
        // wide: the name wraps to two lines within its own slot's share of
        // the row instead of running over its neighbour's.
        if (engine::UILabel* name = item->runeLabelName1.Get())
            name->SetDimensions(RuneSlotNameWidth, RuneSlotNameHeight);
    }
    // Read after the slot loop, so that the points, and the sums below, no longer include runes
    // removed there.
    Text(pageRune.lbRestPoint, GetUIString(PointsText, std::to_string(page->EquipPonit())));
    // The labels must be cleared first: the percent pass appends to the text it finds, so without
    // this each redraw could add another percent line.
    for (const auto& label : pageRune.Label_Rune_Num)
        Text(label, std::string());
    // The flat sums first, then the percent ones below them: a percent rune
    // placed before a flat one of the same kind keeps its line.
    for (const bool percent : {false, true}) {
        for (const cRuneAbility& ability : page->AbilityValue()) {
            for (std::size_t row = 0; row < SummaryRows.size() && row < pageRune.Label_Rune_Num.size(); ++row) {
                const engine::Ref<engine::UILabel>& label = pageRune.Label_Rune_Num[row];
                const std::uint32_t flag = percent ? SummaryRows[row].percent : SummaryRows[row].flat;
                // The zero check keeps rows without a flag of this kind from matching an ability
                // whose own flag is 0.
                if (flag == 0 || ability.AttrFlag != flag)
                    continue;
                if (!percent) {
                    Text(label, GetUIString(FlatText, std::to_string(ability.AttrValue)));
                    continue;
                }
                // The label itself holds the flat line from the first pass. A row with both kinds
                // ends up with two lines; one with only a percent sum gets no leading line break.
                const std::string shown = Text(label);
                Text(label, (shown.empty() ? shown : shown + "\n") +
                                GetUIString(PercentText, std::to_string(ability.AttrValue)));
            }
        }
    }
}

void PanelHeroPrepare::UpdateHeroBaseValues()
{
    // Cleared before the early returns below, so a hero without skins or without a unit row shows
    // blanks, not the previous hero's values.
    for (const auto& label : pageRune.Label_Hero_Num)
        Text(label, std::string());
    if (!_curHeroInfo)
        return;
    const auto& skins = _curHeroInfo->SkinList();
    if (skins.empty())
        return;
    // A used skin the hero does not have reads its first skin.
    const int used = _curHeroInfo->UseSkinIndex;
    // With 3 skins, a used index of 2 is kept, while 5 or -1 falls back to 0. The list is known
    // not to be empty here, so index 0 exists.
    const std::size_t index = used >= 0 && static_cast<std::size_t>(used) < skins.size() ? static_cast<std::size_t>(used) : 0;
    // An empty skin entry gives no row, and the values stay blank.
    const MonsterGameData* row = skins[index] ? GameData::Instance().GetMonsterData(skins[index]->monID()) : nullptr;
    if (!row)
        return;
    // Same row order as SummaryRows, so a base value and its rune sum share a line. Row 10 has a
    // rune flag but no base value taken from the unit row, so it shows 0.
    const std::array<int, RuneSummaryRows> values{row->VAttackDamage,      row->VAttackResistance, row->VAttackPenetration,
                                                  row->LifeSteal,          row->VMagicDamage,      row->VMagicResistance,
                                                  row->VMagicPenetration,  row->LifeRecover,       row->RealHurt,
                                                  row->Speed,              0,                      row->AttackReflect};
    for (std::size_t i = 0; i < values.size() && i < pageRune.Label_Hero_Num.size(); ++i)
        Text(pageRune.Label_Hero_Num[i], std::to_string(values[i]));
}

} // namespace game
