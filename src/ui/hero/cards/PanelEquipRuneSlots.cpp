// The rune equip screen's page: its slots, free points, unique text and
// ability summary, and placing runes on it by drag under the page's rules.

#include "ui/hero/cards/PanelEquipRune.h"

#include "design/GameData.h"
#include "design/IconDefineDataPacket.h"
#include "design/RunesDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/SingleEquipRune.h"
#include "scenes/SceneServices.h"
#include "panels/PanelManager.h"
#include "panels/QXTooltip.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/ShowWeaponPram.h"

#include <any>
#include <array>

namespace game {

namespace {

// Draws a hero's rune page into its slots, labels and summary rows, and changes that page when
// runes are dragged, filled in automatically or cleared. A drag off a slot takes its rune out of
// the page at once and keeps the slot in `dragIdx`; the drop that follows reads this source back,
// picks a target, checks it and writes the result. Drag and drop mark the screen dirty, while the
// auto and clear buttons redraw the page directly. Both drag handlers learn their slot from the
// current drag container, so they depend on it being set when they run.
constexpr int GoldSlots = 3;
constexpr int RuneAbilityIcon = 24;

// One summary row per ability flag. The `v` and `p` flags of the same ability have their own
// titles but share tooltip and icon, as with vHp and pHp: titles 1 and 2, both tooltip 115 and
// icon 1.
struct AbilityRow {
    std::uint32_t flag;
    int title;
    int tooltip;
    int icon;
};

// Title n of RUNE_ABILLITY_TITLE, the tooltip's string and icon n of kind 24.
constexpr std::array<AbilityRow, 21> AbilityRows{{
    {EnumSearchRuneFlags::vHp, 1, 115, 1},
    {EnumSearchRuneFlags::pHp, 2, 115, 1},
    {EnumSearchRuneFlags::vAttackDamage, 3, 102, 2},
    {EnumSearchRuneFlags::pAttackDamage, 4, 102, 2},
    {EnumSearchRuneFlags::vAttackResistance, 5, 104, 3},
    {EnumSearchRuneFlags::pAttackResistance, 6, 104, 3},
    {EnumSearchRuneFlags::vAttackPenetration, 7, 106, 4},
    {EnumSearchRuneFlags::pAttackPenetration, 8, 106, 4},
    {EnumSearchRuneFlags::vMagicDamage, 9, 103, 5},
    {EnumSearchRuneFlags::pMagicDamage, 10, 103, 5},
    {EnumSearchRuneFlags::vMagicResistance, 11, 105, 6},
    {EnumSearchRuneFlags::pMagicResistance, 12, 105, 6},
    {EnumSearchRuneFlags::vMagicPenetration, 13, 107, 7},
    {EnumSearchRuneFlags::pMagicPenetration, 14, 107, 7},
    {EnumSearchRuneFlags::vLifeRecover, 15, 109, 8},
    {EnumSearchRuneFlags::vLifeSteal, 16, 111, 9},
    {EnumSearchRuneFlags::vAttackReflect, 17, 110, 10},
    {EnumSearchRuneFlags::vJumpDollor, 18, 101, 11},
    {EnumSearchRuneFlags::vTrueDamage, 19, 100, 12},
    {EnumSearchRuneFlags::vShield, 20, 112, 13},
    {EnumSearchRuneFlags::vPCriticalStrike, 21, 116, 14},
}};

// Null for a flag outside the table; each getter below turns that into its own default.
const AbilityRow* RowOf(std::uint32_t flag) {
    for (const AbilityRow& row : AbilityRows)
        if (row.flag == flag) return &row;
    return nullptr;
}

// The pointer form of any_cast gives null for a parameter that is not an int instead of throwing.
// No container, a foreign parameter and the page area therefore all come out as -1.
int CurrentSlot() {
    const engine::UIDragDropContainer* container = engine::UIDragDropContainer::current;
    const int* slot = container ? std::any_cast<int>(&container->parameter) : nullptr;
    return slot ? *slot : -1;
}

RuneItemView* RuneOf(engine::GameObject& dragged) { return dragged.GetComponent<RuneItemView>(); }

} // namespace

// An unknown flag falls back to title 1, the same text as vHp, while tooltip and icon fall back to
// 0.
int PanelEquipRune::GetRuneAbilityTitle(std::uint32_t flag) {
    const AbilityRow* row = RowOf(flag);
    return row ? row->title : 1;
}

int PanelEquipRune::GetRuneAbilityTooltipID(std::uint32_t flag) {
    const AbilityRow* row = RowOf(flag);
    return row ? row->tooltip : 0;
}

int PanelEquipRune::GetRuneAbilitySprite(std::uint32_t flag) {
    const AbilityRow* row = RowOf(flag);
    return row ? row->icon : 0;
}

// Works without a page too: the points read 0, every slot shows locked and all summary rows are
// hidden.
void PanelEquipRune::UpdateEquipRuneData() {
    SingleEquipRune* page = Page();
    if (engine::UILabel* rest = RestPoint.Get()) rest->SetText(std::to_string(page ? page->EquipPonit() : 0));
    // Reset first, because the loop below writes this label only when it meets a rune of rarity 4;
    // without the reset the text of a removed rune would stay. With several such runes the last
    // slot wins.
    if (engine::UILabel* unique = lbUniqueText.Get()) unique->SetText(NoUniqueText);
    const auto& slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        RuneListHandler* slot = slots[i].Get();
        if (!slot) continue;
        const int index = static_cast<int>(i);
        const bool gold = index < GoldSlots;
        slot->GetGameObject().SetActive(true);
        if (!page || !page->CheckPosVaild(index)) {
            // A locked slot carries rune id 0, which sends a tap in OnClickRune past the info
            // panel and on to the purchase.
            slot->SetRuneID(0, -1, EnumRuneDisplayMode::Normal, eShowType::EQUIP);
            // Slot types come in pairs: 0 locked and 1 open for ordinary slots, 2 locked and 3
            // open for the gold slots 0 to 2.
            slot->SetRuneSlotType(gold ? 2 : 0);
            continue;
        }
        const int id = page->GetRuneID(index);
        slot->SetRuneID(id, id > 0 ? 1 : 0, EnumRuneDisplayMode::Normal, eShowType::EQUIP);
        slot->SetNameShow(false);
        slot->SetCountShow(false);
        slot->SetRuneSlotType(gold ? 3 : 1);
        const SingleRune* rune = id > 0 ? ManagerRune::Instance().GetItem(id) : nullptr;
        if (rune && rune->Rarity() == 4)
            if (engine::UILabel* unique = lbUniqueText.Get()) unique->SetText(rune->Description());
    }
    const std::size_t abilities = page ? page->AbilityValue().size() : 0;
    // The number of title labels sets the number of rows, so abilities beyond it are not shown.
    // The number and icon lists may be shorter, hence their own bounds checks.
    for (std::size_t i = 0; i < Label_Rune_Type.size(); ++i) {
        engine::UILabel* title = Label_Rune_Type[i].Get();
        engine::UILabel* number = i < Label_Rune_Num.size() ? Label_Rune_Num[i].Get() : nullptr;
        engine::UISprite* icon = i < Sprite_Rune_Type.size() ? Sprite_Rune_Type[i].Get() : nullptr;
        const bool shown = i < abilities;
        if (title) title->GetGameObject().SetActive(shown);
        if (number) number->GetGameObject().SetActive(shown);
        // A row's icon goes with its labels: a stale icon of an earlier page stays otherwise.
        if (icon) icon->GetGameObject().SetActive(shown);
        if (!shown) continue;
        const cRuneAbility& ability = page->AbilityValue()[i];
        const std::uint32_t flag = static_cast<std::uint32_t>(ability.AttrFlag);
        if (title) {
            title->SetText(GameData::GetUIString(PanelUiDefine::RUNE_ABILLITY_TITLE, GetRuneAbilityTitle(flag)));
            if (auto* tooltip = title->GetGameObject().GetComponent<QXShowTooltip>()) tooltip->UIStringID = GetRuneAbilityTooltipID(flag);
        }
        // The cast cuts a fraction off and does not round: 12.9 would read 12.
        if (number) number->SetText(std::to_string(static_cast<int>(ability.AttrValue)));
        if (icon) SetUIIcon(icon, RuneAbilityIcon, GetRuneAbilitySprite(flag));
    }
}

// Takes the rune off the page as soon as the drag starts, so a release that places it nowhere
// leaves it unequipped. The id has to be read before RemoveRune, since the dragged icon is given
// it afterwards.
void PanelEquipRune::OnDragEndEquip(engine::GameObject& dragged) {
    SingleEquipRune* page = Page();
    const int slot = CurrentSlot();
    if (!page || slot < 0 || slot >= SlotCount) return;
    dragIdx = slot;
    const int id = page->GetRuneID(slot);
    page->RemoveRune(slot);
    if (RuneItemView* shown = RuneOf(dragged)) shown->SetRuneID(id, 1, EnumRuneDisplayMode::Normal, eShowType::EQUIP);
    MarkUIDirty();
}

void PanelEquipRune::Refuse(int text, const std::string& name) {
    SceneServices::Global().RequestMsgbox_Confirm(GetUIString(text, name), "");
}

// Places the dragged rune, swapping where it can. Example: rune A dragged from slot 5 onto slot 8
// holding B gives source 5, target 8, displaced B; slot 8 is emptied, B is offered to slot 5 and A
// goes into slot 8. A rune from the list has source -1, so B simply leaves the page.
void PanelEquipRune::OnDropEndEquip(engine::GameObject& dragged) {
    const RuneItemView* shown = RuneOf(dragged);
    const SingleRune* rune = shown ? ManagerRune::Instance().GetItem(shown->RuneID()) : nullptr;
    // Every release handled here uses the slot its drag left, slot 0
    // included, and forgets it: a slot left by a drag released elsewhere
    // never becomes a later drop's source.
    const int source = dragIdx;
    dragIdx = -1;
    SingleEquipRune* page = Page();
    if (!rune || !page) return;
    const int id = rune->ID();
    const int dropped = CurrentSlot();
    int target = dropped;
    int displaced = 0;
    if (rune->Rarity() == 4 && rune->UniqueHeroID() > 0) {
        if (rune->UniqueHeroID() != _heroID) {
            const SingleHero* owner = ManagerHero::Instance().GetItem(rune->UniqueHeroID());
            Refuse(TextOtherHero, owner ? owner->Name() : std::string());
            return;
        }
        // A rune bound to this hero goes to slot 0 wherever it was released. `displaced` stays 0
        // on this path, so the former rune of slot 0 is not moved to the source.
        target = 0;
    } else if (rune->Rarity() == 4) {
        // Beyond the three gold slots the drop ends without a message. The area's -1 passes and is
        // resolved to an empty slot below.
        if (target > 2) return;
    } else if (target >= 0) {
        displaced = page->GetRuneID(target);
    }
    // Only a release over the page area gets here with a negative target; the slot found then goes
    // through the same checks as one chosen by hand.
    if (target < 0) {
        target = page->GetEmptySlot();
        if (target < 0) {
            Refuse(TextAreaFull);
            return;
        }
    }
    // All three checks come before the first change to the page, so a refused drop leaves the
    // target's rune where it was.
    if (!page->CheckPosVaild(target)) return Refuse(TextUnusable);
    if (!page->CheckCost(id, target)) return Refuse(TextCost);
    if (!page->IsVaildEquip(id, target)) return Refuse(TextKind);
    page->RemoveRune(target);
    // Skipped when the rune returns to the slot it came from: the drag already emptied that slot,
    // and there is nothing to swap.
    if (source >= 0 && source != target) {
        page->RemoveRune(source);
        // Refused there (a rule of the slot), it leaves the page.
        if (displaced > 0) page->SetRuneID(source, displaced);
    }
    page->SetRuneID(target, id);
    MarkUIDirty();
}

// A filled slot opens the info panel, an empty open one does nothing, and one not yet bought
// starts the purchase. The id is the one the slot displays, not one read from the page.
void PanelEquipRune::OnClickRune(int slot) {
    const auto& slots = Slots();
    if (slot < 0 || slot >= static_cast<int>(slots.size()) || !slots[static_cast<std::size_t>(slot)]) return;
    const int id = slots[static_cast<std::size_t>(slot)]->RuneID();
    if (id >= 1) {
        PanelManager* panels = PanelManager::Instance();
        if (!panels || panels->PanelIsActive(ShowWeaponPram::PanelName)) return;
        ShowWeaponPram pram;
        pram.ItemId = id;
        pram.ItemType = eShowItemType::RUNE;
        pram.ShowType = eShowType::INFO;
        panels->SetPanelActive(ShowWeaponPram::PanelName, true, pram);
        return;
    }
    // Checking the latch here avoids starting a coroutine that would end at once; UnlockRuneSlot
    // takes the latch itself.
    if (ManagerHero::Instance().CheckSlotLimit(slot) || buying_.Busy()) return;
    GetWorker() + RoutinePtr(UnlockRuneSlot(slot));
}

void PanelEquipRune::OnClickAutoSetting() {
    SingleEquipRune* page = Page();
    if (!page) return;
    // Leaves the compose mode first, so the filled page is seen beside the player's own runes.
    ChangeMode(eRunePageMode::NORMAL);
    page->AutoEquip(0);
    UpdateEquipRuneData();
}

// Redraws even without a page, which then shows every slot locked.
void PanelEquipRune::OnClickClearAllRune() {
    if (SingleEquipRune* page = Page()) page->ClearAllEquip();
    UpdateEquipRuneData();
}

} // namespace game
