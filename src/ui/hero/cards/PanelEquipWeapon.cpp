/*
 * Edits one weapon page of one hero: the page's `EquipList` fills the slots, and a paged list of
 * weapon cards supplies what can be dragged onto them. OnSetActive selects hero and page,
 * InitEventListener ties slots, drop area and rent box to their handlers, and the handlers change
 * the list in place and then ask for a redraw. The list has no gaps, so a slot index is also a
 * list index and removing a weapon moves the later ones forward. A drag off a slot removes the
 * weapon before any drop is judged, and PlaceWeapon's counts rely on that.
 */
#include "ui/hero/cards/PanelEquipWeapon.h"

#include "ui/hero/cards/WeaponRentSlot.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/templates/TemplateParts.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerWeapon.h"
#include "player/equip/SingleEquipWeapon.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneServices.h"
#include "panels/PanelManager.h"
#include "panels/UIDragDropItems.h"
#include "panels/UIEffectTriggers.h"
#include "panels/WidgetNeighbours.h"
#include "ui/items/ShowWeaponPram.h"
#include "ui/items/WeaponCardHandler.h"
#include "ui/items/WeaponEquipParm.h"
#include "ui/items/WeaponSmallHandler.h"

#include <algorithm>
#include <any>
#include <string>

namespace game {

namespace {

std::string WeaponText(int id) { return GameData::GetUIString(PanelUiDefine::PANEL_WEAPON, id); }

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* found = label.Get()) found->SetText(text);
}

// The slot index the current container carries, or -1 for the slot area.
int CurrentSlot() {
    const engine::UIDragDropContainer* container = engine::UIDragDropContainer::current;
    if (!container) return -1;
    // Matches only a stored int; another integer type would give null and the slot would be taken
    // for the area.
    const int* slot = std::any_cast<int>(&container->parameter);
    return slot ? *slot : -1;
}

// The small weapon icon a drag object carries: its own or a direct child's.
WeaponSmallView* SmallIcon(engine::GameObject& dragged) {
    if (auto* own = dragged.GetComponent<WeaponSmallView>()) return own;
    engine::Transform& t = dragged.GetTransform();
    for (std::size_t i = t.ChildCount(); i-- > 0;)
        if (auto* child = t.GetChild(i)->GetGameObject().GetComponent<WeaponSmallView>()) return child;
    return nullptr;
}

WeaponCardView* CardOf(engine::GameObject& dragged) {
    engine::Transform& t = dragged.GetTransform();
    for (std::size_t i = t.ChildCount(); i-- > 0;)
        if (auto* child = t.GetChild(i)->GetGameObject().GetComponent<WeaponCardView>()) return child;
    return nullptr;
}

} // namespace

std::vector<std::string> PanelEquipWeapon::MissingParts() const {
    return Parts().Missing(*this);
}

// Looked up anew on each call, so the screen keeps an id and not a pointer that could go stale.
// Zero means no hero.
SingleHero* PanelEquipWeapon::Hero() const { return _heroID > 0 ? ManagerHero::Instance().GetItem(_heroID) : nullptr; }

// The gate for every edit: handlers get null when the hero is gone or the page index is outside 0
// to GetWeaponPageCount() - 1, and then change nothing.
SingleEquipWeapon* PanelEquipWeapon::Page() const {
    SingleHero* hero = Hero();
    if (!hero || _weaponPageID < 0 || _weaponPageID >= hero->GetWeaponPageCount()) return nullptr;
    return hero->GetWeaponPage(_weaponPageID);
}

const std::vector<engine::Ref<WeaponCardHandler>>& PanelEquipWeapon::Cards() {
    if (cardsMade_) return cards_;
    // Set before the cards are made, so they are built once even if the result is empty.
    cardsMade_ = true;
    for (engine::GameObject* made : MakeCards(CardPart, rootsBtnCard, "card")) cards_.emplace_back(ReadyWeaponCard(made));
    return cards_;
}

const std::vector<engine::Ref<WeaponSmallHandler>>& PanelEquipWeapon::Slots() {
    if (slotsMade_) return slots_;
    slotsMade_ = true;
    for (engine::GameObject* made : MakeCards(SlotPart, rootsBtnEquip, "slot", false)) {
        // A weapon is dragged off its slot as icon and card together.
        if (made && !made->GetComponent<UIDragDropWeapon>()) made->AddComponent<UIDragDropWeapon>()->changeWeaponCount = false;
        // A missing object still adds an empty entry, which keeps position i in `slots_` equal to
        // slot index i; users of the list therefore test each entry.
        slots_.emplace_back(made ? made->GetComponent<WeaponSmallHandler>() : nullptr);
    }
    return slots_;
}

// A value of another type keeps the current hero and page.
void PanelEquipWeapon::OnSetActive(bool, const std::any& value) {
    const auto* parm = std::any_cast<WeaponEquipParm>(&value);
    if (!parm) return;
    _heroID = parm->HeroID;
    _weaponPageID = parm->WeaponPageID;
    // A parameter naming no hero or page leaves nothing to edit: the slots
    // show locked and no drop is taken, rather than editing a stale page.
    if (!Page()) {
        _heroID = 0;
        _weaponPageID = -1;
    }
}

void PanelEquipWeapon::OnPanelAwake() { InitEventListener(); }

void PanelEquipWeapon::OnPanelStart() {
    if (engine::GameObject* anchor = topAnchor.Get()) anchor->GetTransform().SetLocalPosition(PanelFrame::GetTopAnchor());
}

void PanelEquipWeapon::InitEventListener() {
    BindSharedControls();
    BindClick(btnGoBack, &PanelEquipWeapon::OnGoBack);
    BindClick(dropRent, &PanelEquipWeapon::OnClickRent);
    // The handlers capture this Ref and test it on each call, so one that fires after the screen
    // is gone does nothing.
    engine::Ref<PanelEquipWeapon> self(this);
    const auto& slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        WeaponSmallHandler* slot = slots[i].Get();
        if (!slot) continue;
        // Must be an int, since CurrentSlot reads the container parameter back as exactly that
        // type; storing the size_t would turn every drop on a slot into a drop on the area.
        const int index = static_cast<int>(i);
        engine::UIDragDropContainer* container = engine::UIDragDropContainer::Get(*slot);
        container->parameter = index;
        container->onDragged = [self](engine::GameObject& dragged) {
            if (PanelEquipWeapon* screen = self.Get()) screen->OnDragEquip(dragged);
        };
        container->onDropped = [self](engine::GameObject& dragged) {
            if (PanelEquipWeapon* screen = self.Get()) screen->OnDropEquip(dragged);
        };
        BindClick(engine::Ref<engine::GameObject>(&slot->GetGameObject()), [self, index] {
            if (PanelEquipWeapon* screen = self.Get()) screen->OnClickEquip(index);
        });
    }
    if (engine::GameObject* area = dropEquip.Get()) {
        engine::UIDragDropContainer* container = engine::UIDragDropContainer::Get(*area);
        // No slot is named, so PlaceWeapon appends the weapon, or ignores it when the page is
        // full.
        container->parameter = -1;
        container->onDropped = [self](engine::GameObject& dragged) {
            if (PanelEquipWeapon* screen = self.Get()) screen->OnDropEquip(dragged);
        };
    }
    if (engine::GameObject* rent = dropRent.Get())
        engine::UIDragDropContainer::Get(*rent)->onDropped = [self](engine::GameObject& dragged) {
            if (PanelEquipWeapon* screen = self.Get()) screen->OnDropRent(dragged);
        };
    // Creates the cards now; CloneCard reads `cards_` directly and would find nothing before this
    // call.
    Cards();
}

void PanelEquipWeapon::ShowCounts() {
    SetText(txtRefineStone, std::to_string(RefineStones()));
    SetText(txtChip, std::to_string(Chips()));
}

// Puts the screen back to its opening state each time it is shown. Search and fusion mode are
// reset before the redraw is requested, because OnPanelDirty builds the weapon list from them.
void PanelEquipWeapon::OnPanelEnable() {
    ResetShowState();
    PanelInStep(FirstPart.Get(), SecondPart.Get(), curvePanelIn, BtnGroup.Get(), true);
    ShowCounts();
    ClearSearchFlag();
    showPopSearch(false);
    ForceFirstPage();
    _currFusionMode = false;
    PanelFrame::bannerTopActive(false);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Hide);
    MarkUIDirty();
    ResetPaperBurnAnimation();
}

// Gives each slot a weapon id, 0 for open but empty, or -1 for locked. With a limit of 4 and two
// weapons, slots 0 and 1 show them, 2 and 3 get 0, and any further slot gets -1; without a page
// all get -1.
void PanelEquipWeapon::FillSlots() {
    const SingleEquipWeapon* page = Page();
    const auto& slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        WeaponSmallHandler* slot = slots[i].Get();
        if (!slot) continue;
        const int index = static_cast<int>(i);
        int id = -1;
        if (page && index < page->SlotLimit())
            id = i < page->EquipList.size() ? page->EquipList[i] : 0;
        slot->SetInfo(id, true);
    }
}

void PanelEquipWeapon::OnPanelDirty() {
    FillSlots();
    const SingleEquipWeapon* page = Page();
    // A unique weapon bound to another hero is never offered.
    _currList = ListedWeapons(_currFusionMode, _heroID);
    // Needs the list rebuilt just above: the page count comes from its size, and FillCards reads
    // its entries.
    ApplyPaging(static_cast<int>(_currList.size()), CardsPerPage);
    WeaponRentSlot::Show(btnRent.Get());
    if (engine::UILabel* title = pageTitle.Get())
        title->SetText(_currFusionMode ? WeaponText(TextFusionTitle)
                                       : engine::TextMarkup::Escape(page ? page->PageName : std::string()));
    ShowCounts();
}

// Shows one page of `_currList`. Card k shows entry page * CardsPerPage + k, with a negative page
// taken as 0; cards past the end of the list are hidden.
void PanelEquipWeapon::FillCards(int page) {
    const int chips = Chips();
    const SingleEquipWeapon* equipped = Page();
    const auto& made = Cards();
    for (std::size_t k = 0; k < made.size(); ++k) {
        WeaponCardHandler* card = made[k].Get();
        if (!card) continue;
        const std::size_t entry = static_cast<std::size_t>(std::max(page, 0)) * CardsPerPage + k;
        const SingleWeapon* weapon = entry < _currList.size() ? ManagerWeapon::Instance().GetItem(_currList[entry]) : nullptr;
        card->GetGameObject().SetActive(weapon != nullptr);
        if (!weapon) continue;
        if (weapon->Count() < 1) {
            ShowUnownedWeapon(*card, *weapon, chips);
            continue;
        }
        const int onPage = equipped ? equipped->GetEquippedCount(weapon->ID()) : 0;
        // Shows the copies still free: 3 owned with 2 on the page leaves 1. The clamp keeps the
        // number at 0 when the page holds more than are owned.
        card->SetInfo(weapon->ID(), std::max(weapon->Count() - onPage, 0), EnumWeaponDisplayMode::Normal, eShowType::EQUIP);
        // Its click shows the owned count, not the copies left.
        card->IsTmpWeaponCount = onPage > 0;
    }
}

std::string PanelEquipWeapon::ModeTitle(bool special) const { return WeaponText(special ? TextFusionTitle : TextTitle); }

std::string PanelEquipWeapon::ModeLabel(bool special) const { return WeaponText(special ? TextFusionOn : TextFusionOff); }

// Returns null for an index without a card or when no clone could be made, so callers must check.
engine::GameObject* PanelEquipWeapon::CloneCard(std::size_t i, engine::Transform& parent) {
    const WeaponCardHandler* source = i < cards_.size() ? cards_[i].Get() : nullptr;
    engine::GameObject* clone = source ? MakeClone(CardPart, parent) : nullptr;
    if (!clone) return nullptr;
    // The clone keeps the card's local values under the fly-out layer.
    const engine::Transform& from = source->GetTransform();
    clone->GetTransform().SetLocalPose(from.LocalPosition(), from.LocalRotation(), from.LocalScale());
    ShowAsClone(*clone, *source);
    return clone;
}

// Decides first and changes the list last, so every result but Placed leaves the page untouched. A
// weapon moved between slots is already off the list: with A owned once, dragging it from slot 0
// of [A, B, C] leaves [B, C] and a count of 0, and dropping it on slot 1 inserts it there, giving
// [B, A, C].
PanelEquipWeapon::DropResult PanelEquipWeapon::PlaceWeapon(SingleEquipWeapon& page, std::int32_t weaponID, int target) {
    const ManagerWeapon& weapons = ManagerWeapon::Instance();
    const SingleWeapon* weapon = weapons.GetItem(weaponID);
    // Cards of weapons not owned can be dragged as well; they end here.
    if (!weapon || weapon->Count() == 0) return DropResult::Ignored;
    std::vector<std::int32_t>& list = page.EquipList;
    const int count = static_cast<int>(list.size());
    const int onPage = page.GetEquippedCount(weaponID);
    // At most twice on a page, and never more often than owned.
    if (onPage >= 2 || onPage >= weapon->Count()) return DropResult::Ignored;

    enum class Change { Replace, Insert, Append };
    // False for the area's -1 and for an empty slot. A drop on slot 4 of a page with two weapons
    // therefore appends at index 2, which keeps the list without gaps.
    const bool filled = target >= 0 && target < count;
    const bool full = count >= page.SlotLimit();
    const SingleWeapon* there = filled ? weapons.GetItem(list[static_cast<std::size_t>(target)]) : nullptr;
    const bool sameBase = there && there->GetOrignalID() == weapon->GetOrignalID();
    Change change = Change::Append;
    // A full page can only exchange: the weapon under the drop leaves it, and dropping a weapon on
    // its own kind does nothing.
    if (filled && full) {
        if (list[static_cast<std::size_t>(target)] == weaponID) return DropResult::Ignored;
        change = Change::Replace;
    } else if (filled) {
        // With room left, the weapon is inserted and the later ones move back one place. The
        // exception is a unique weapon dropped on one with the same GetOrignalID(), which it
        // replaces, as the page may not hold both.
        change = weapon->IsUnique() && sameBase ? Change::Replace : Change::Insert;
    } else if (full) {
        return DropResult::Ignored;
    }

    if (weapon->IsShoes()) {
        const bool replacesShoes = change == Change::Replace && there && there->IsShoes();
        if (onPage > 0 && !replacesShoes) return DropResult::ShoesOnPage;
    } else if (weapon->IsUnique() && page.GetEquippedUniqueCount(weapon->GetOrignalID()) > 0) {
        // The one allowed case is landing on the matching weapon itself. With a unique weapon at
        // index 1, another of the same original id replaces it when dropped on index 1 and is
        // refused when dropped on index 3.
        if (!(change == Change::Replace && sameBase)) return DropResult::UniqueOnPage;
    }
    switch (change) {
    case Change::Replace:
        list[static_cast<std::size_t>(target)] = weaponID;
        break;
    case Change::Insert:
        list.insert(list.begin() + target, weaponID);
        break;
    case Change::Append:
        list.push_back(weaponID);
        break;
    }
    return DropResult::Placed;
}

// Turns the result into a redraw or a message; an ignored drop stays silent.
void PanelEquipWeapon::DropWeapon(std::int32_t weaponID, int target) {
    SingleEquipWeapon* page = Page();
    if (!page) return;
    switch (PlaceWeapon(*page, weaponID, target)) {
    case DropResult::Placed:
        MarkUIDirty();
        break;
    case DropResult::ShoesOnPage:
        SceneServices::Global().RequestMsgbox_Confirm(GameData::GetUIString(PanelUiDefine::PANEL_HERO_EQUIP, TextShoesOnPage), "");
        break;
    case DropResult::UniqueOnPage:
        SceneServices::Global().RequestMsgbox_Confirm(GameData::GetUIString(PanelUiDefine::PANEL_HERO_EQUIP, TextUniqueOnPage), "");
        break;
    case DropResult::Ignored:
        break;
    }
}

// The weapon is known only through the small icon of the dragged object; without one the drop is
// ignored.
void PanelEquipWeapon::OnDropEquip(engine::GameObject& dragged) {
    const WeaponSmallView* icon = SmallIcon(dragged);
    if (icon) DropWeapon(icon->GetWeaponID(), CurrentSlot());
}

// Takes the weapon out of the page when its drag starts, so a release that places it nowhere
// leaves it unequipped.
void PanelEquipWeapon::OnDragEquip(engine::GameObject& dragged) {
    SingleEquipWeapon* page = Page();
    const int slot = CurrentSlot();
    if (!page || slot < 0 || slot >= static_cast<int>(page->EquipList.size())) return;
    const std::int32_t id = page->EquipList[static_cast<std::size_t>(slot)];
    // Closes the gap: dragging B out of [A, B, C] leaves [A, C], and slot 1 shows C after
    // FillSlots. The id has to be read before this line.
    page->EquipList.erase(page->EquipList.begin() + slot);
    if (WeaponSmallView* icon = SmallIcon(dragged)) icon->SetInfo(id, true);
    if (WeaponCardView* card = CardOf(dragged)) card->SetInfo(id, -1, EnumWeaponDisplayMode::Normal, eShowType::EQUIP);
    FillSlots();
    // The card of that weapon on the list gets its copy back when the drag ends.
    auto* drag = dragged.GetComponent<UIDragDropWeapon>();
    if (!drag) return;
    for (const auto& card : Cards()) {
        WeaponCardHandler* shown = card.Get();
        // Hidden cards are skipped, because FillCards switches them off without clearing the
        // weapon they showed last.
        if (shown && shown->GetGameObject().ActiveSelf() && shown->GetWeaponID() == id) {
            drag->handler = shown;
            drag->changeWeaponCount = true;
            break;
        }
    }
}

// Opens the details of the weapon in a filled slot; empty slots do nothing. The limit is checked
// besides the list size because entries beyond it are drawn as locked.
void PanelEquipWeapon::OnClickEquip(int slot) {
    const SingleEquipWeapon* page = Page();
    if (!page || slot < 0 || slot >= page->SlotLimit() || slot >= static_cast<int>(page->EquipList.size())) return;
    PanelManager* panels = PanelManager::Instance();
    if (!panels) return;
    ShowWeaponPram pram;
    pram.ItemId = page->EquipList[static_cast<std::size_t>(slot)];
    pram.ShowType = eShowType::EQUIP;
    pram.ItemType = eShowItemType::WEAPON;
    pram.HeroID = _heroID;
    pram.EquipID = _weaponPageID;
    panels->SetPanelActive(ShowWeaponPram::PanelName, true, pram);
}

// The page's `EquipList` is not changed here; a lend that fails gives neither sound nor redraw.
void PanelEquipWeapon::OnDropRent(engine::GameObject& dragged) {
    // Sent at once: this screen's redraws never send it.
    if (!WeaponRentSlot::Lend(dragged)) return;
    Play(seWeaponRent);
    MarkUIDirty();
}

void PanelEquipWeapon::OnClickRent() { WeaponRentSlot::Click(WeaponText(TextNoSupportWeapon)); }

// Empties the whole page at once, without asking.
void PanelEquipWeapon::OnClickTakeoff() {
    if (SingleEquipWeapon* page = Page()) page->EquipList.clear();
    MarkUIDirty();
}

// Goes to the previous sub-scene, and to "home" when BackLastSubScene reports there is none to
// return to.
void PanelEquipWeapon::OnGoBack() {
    SceneBase* scene = CurrentScene();
    if (scene && !scene->BackLastSubScene(false)) scene->SwitchSubScene("home", {}, false, true);
}

} // namespace game
