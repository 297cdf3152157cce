/*
 * Edits one rune page of one hero: runes move between a paged card list and the page's slots, the
 * page can be renamed, and a compose mode lists runes to craft. OnSetActive stores which hero and
 * page to edit, and InitData checks them and returns the screen to normal mode. Most changes then
 * only mark the panel dirty, and OnPanelDirty rebuilds the lists, refreshes the slots and saves
 * the hero. The hero and page are looked up by id on each use instead of being held, so a null
 * page has to be expected everywhere.
 */
#include "ui/hero/cards/PanelEquipRune.h"

#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "engine/templates/TemplateParts.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/SingleEquipRune.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/MsgboxAck.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneServices.h"
#include "panels/ItemFilter.h"
#include "panels/PanelManager.h"
#include "panels/PanelTutorial.h"
#include "panels/QxEventListener.h"
#include "panels/UIDragDropItems.h"
#include "panels/WidgetNeighbours.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/ShowWeaponPram.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

std::string RuneText(int id) { return GameData::GetUIString(PanelUiDefine::PANEL_RUNE, id); }

// These ids belong to different string tables, so equal numbers do not clash: RuneText reads the
// compose texts from PANEL_RUNE, while the rename title and the default name come from
// PANEL_HERO_EQUIP.
constexpr int TextComposeTitle = 2, TextComposeOn = 5, TextComposeOff = 6;
constexpr int TextRenameTitle = 4, TextDefaultName = 2, CommonRenameText = 18;
constexpr int NameCharacters = 4;

} // namespace

std::vector<std::string> PanelEquipRune::MissingParts() const {
    return Parts().Missing(*this);
}

// Ids of 0 and below mean that no hero is chosen; InitData uses 0 for this.
SingleHero* PanelEquipRune::Hero() const { return _heroID > 0 ? ManagerHero::Instance().GetItem(_heroID) : nullptr; }

// The index is checked against the hero's current page count on each call, so a stale or cleared
// index gives null instead of reading out of range.
SingleEquipRune* PanelEquipRune::Page() const {
    SingleHero* hero = Hero();
    if (!hero || _runePageID < 0 || _runePageID >= hero->RunePageCount()) return nullptr;
    return hero->GetRunePage(_runePageID);
}

// The cards are made on the first call and kept. The flag marks that, not the list's size, so an
// empty result is not built again. A card without a handler still gets an entry, which keeps
// positions in step with the cards.
const std::vector<engine::Ref<RuneListHandler>>& PanelEquipRune::Items() {
    if (itemsMade_) return items_;
    itemsMade_ = true;
    for (engine::GameObject* made : MakeCards(ItemPart, btnPopWindow, "rune")) {
        RuneListHandler* item = made ? made->GetComponent<RuneListHandler>() : nullptr;
        if (made && !made->GetComponent<UIDragDropRune>()) made->AddComponent<UIDragDropRune>();
        if (item) item->InitClickEvent();
        items_.emplace_back(item);
    }
    return items_;
}

// Works like Items, but InitClickEvent is not called: InitEventListener binds each slot's click
// itself, with the slot's index.
const std::vector<engine::Ref<RuneListHandler>>& PanelEquipRune::Slots() {
    if (slotsMade_) return slots_;
    slotsMade_ = true;
    for (engine::GameObject* made : MakeCards(ItemPart, rootsEquipRune, "slot", false)) {
        if (made && !made->GetComponent<UIDragDropRune>()) made->AddComponent<UIDragDropRune>();
        slots_.emplace_back(made ? made->GetComponent<RuneListHandler>() : nullptr);
    }
    return slots_;
}

void PanelEquipRune::OnSetActive(bool, const std::any& value) {
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // such a call leaves the current hero and page as they were.
    const auto* parm = std::any_cast<RuneEquipParm>(&value);
    if (!parm) return;
    _equipParm = *parm;
    InitData();
}

void PanelEquipRune::InitData() {
    // Both ids have to be in place before Page is asked, since it looks the page up through them.
    _heroID = _equipParm.HeroID;
    _runePageID = _equipParm.RunePageID;
    // A record naming no hero or page leaves nothing to edit: the previous
    // page is neither shown nor saved, the slots show locked.
    if (!Page()) {
        _heroID = 0;
        _runePageID = -1;
        return;
    }
    if (engine::UILabel* title = pageTitle.Get()) title->SetText(ModeTitle(false));
    _runeMode = eRunePageMode::NORMAL;
    if (engine::UISprite* back = craftModeBack.Get()) back->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    ClearSearchFlag();
    // The rune list depends on the mode, which has just been set back to normal, so a list
    // gathered for compose must not be reused.
    _needReloadShowData = true;
    MarkUIDirty();
}

void PanelEquipRune::OnPanelAwake() { SetUIStringType(PanelUiDefine::PANEL_EQUIP_RUNE); }

void PanelEquipRune::OnPanelStart() {
    InitEventListener();
    if (engine::GameObject* anchor = topAnchor.Get()) anchor->GetTransform().SetLocalPosition(PanelFrame::GetTopAnchor());
}

void PanelEquipRune::InitEventListener() {
    BindSharedControls();
    BindClick(btnBack, &PanelEquipRune::OnBack);
    engine::Ref<PanelEquipRune> self(this);
    if (engine::GameObject* title = btnTitle.Get())
        UIEvent(*title)->runLongPress = [self](engine::GameObject&) {
            PanelEquipRune* screen = self.Get();
            return screen ? RoutinePtr(screen->OnPressTitle()) : RoutinePtr();
        };
    const auto& slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        RuneListHandler* slot = slots[i].Get();
        if (!slot) continue;
        // The index is copied into the click handler and into the container's parameter, so drag
        // and click both name the same slot.
        const int index = static_cast<int>(i);
        engine::UIDragDropContainer* container = engine::UIDragDropContainer::Get(*slot);
        container->parameter = index;
        container->onDragged = [self](engine::GameObject& dragged) {
            if (PanelEquipRune* screen = self.Get()) screen->OnDragEndEquip(dragged);
        };
        container->onDropped = [self](engine::GameObject& dragged) {
            if (PanelEquipRune* screen = self.Get()) screen->OnDropEndEquip(dragged);
        };
        BindClick(engine::Ref<engine::GameObject>(&slot->GetGameObject()), [self, index] {
            if (PanelEquipRune* screen = self.Get()) screen->OnClickRune(index);
        });
    }
    if (engine::GameObject* area = dropRoot.Get()) {
        engine::UIDragDropContainer* container = engine::UIDragDropContainer::Get(*area);
        // Slots carry 0 and up, so -1 tells a drop on the open area from a drop on a slot.
        container->parameter = -1;
        container->onDropped = [self](engine::GameObject& dragged) {
            if (PanelEquipRune* screen = self.Get()) screen->OnDropEndEquip(dragged);
        };
    }
    // A drag from the list is no drag from a slot: whatever slot a drag
    // released outside left behind is forgotten.
    if (UIPageView* pages = pageView.Get())
        engine::UIDragDropContainer::Get(*pages)->onDragged = [self](engine::GameObject&) {
            if (PanelEquipRune* screen = self.Get()) screen->dragIdx = -1;
        };
    Items();
}

void PanelEquipRune::OnPanelEnable() {
    ResetShowState();
    PanelInStep(FirstPart.Get(), SecondPart.Get(), curvePanelIn, BtnGroup.Get(), true);
    // The stored record is applied again, so enabling the panel without a new OnSetActive still
    // starts in normal mode with the search cleared.
    InitData();
    PanelFrame::bannerTopActive(false);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Hide);
    ResetPaperBurnAnimation();
    showPopSearch(false);
    RandomizeFlows(Items(), runeFlowRnd);
    MarkUIDirty();
}

// The order matters: the full list is gathered first if it is out of date, then filtered, then
// paged by the filtered size. The hero is saved at the end, after the page has been checked and
// the slots refreshed, and only if there is a page.
void PanelEquipRune::OnPanelDirty() {
    const ManagerRune& runes = ManagerRune::Instance();
    const bool compose = _runeMode == eRunePageMode::COMPOSE;
    if (_needReloadShowData) {
        _allShowRuneList.clear();
        for (const SingleRune& rune : runes.GetItems()) {
            // Compose lists all runes except quest ones, owned or not, since the missing ones are
            // what can be crafted. Normal mode lists only owned runes with a count above zero.
            const bool listed = compose ? !rune.isQuest() : rune.Count > 0 && rune.IsOwned;
            if (listed) _allShowRuneList.push_back(rune.ID());
        }
        _needReloadShowData = false;
    }
    SingleEquipRune* page = Page();
    if (page) page->CheckEquipVaild();
    // A unique rune of another hero is never offered.
    _curShowRuneList = ListedRunes(_allShowRuneList, compose, _heroID);
    ApplyPaging(static_cast<int>(_curShowRuneList.size()), MAX_RUNE_ITEM);
    UpdateEquipRuneData();
    if (engine::UILabel* chips = labelCraftingNum.Get()) chips->SetText(std::to_string(Chips()));
    if (page)
        if (SingleHero* hero = Hero()) hero->Save();
}

// A negative page is treated as the first, so the start index cannot go below zero.
void PanelEquipRune::FillCards(int page) { UpdateRuneItem(std::max(page, 0) * MAX_RUNE_ITEM); }

void PanelEquipRune::UpdateRuneItem(int startIndex) {
    const int chips = Chips();
    const SingleEquipRune* page = Page();
    const auto& made = Items();
    for (std::size_t i = 0; i < made.size(); ++i) {
        RuneListHandler* item = made[i].Get();
        if (!item) continue;
        const std::size_t entry = static_cast<std::size_t>(startIndex) + i;
        // On the last page the entries can run out before the cards do; the remaining cards get no
        // rune and are hidden.
        const SingleRune* rune = entry < _curShowRuneList.size() ? ManagerRune::Instance().GetItem(_curShowRuneList[entry]) : nullptr;
        item->GetGameObject().SetActive(rune != nullptr);
        if (!rune) continue;
        // Copies already placed on this page are taken off the count: with 3 owned and 2 in slots,
        // the card shows 1.
        const int left = rune->Count - (page ? page->GetEquipCountByRuneID(rune->ID(), SlotCount) : 0);
        // In compose mode a rune with no free copy is shown by whether the chips cover its fusion
        // cost, with the full count. A rune with copies left falls through and looks as it does in
        // normal mode.
        if (_runeMode == eRunePageMode::COMPOSE && (left <= 0 || !rune->IsOwned)) {
            const bool enough = chips >= rune->Fusion();
            item->SetRuneID(rune->ID(), rune->Count, enough ? EnumRuneDisplayMode::Enabled : EnumRuneDisplayMode::Disabled,
                            eShowType::EQUIP);
            continue;
        }
        // If the page holds more copies than the player has, say 2 against 1, the difference is -1
        // and the card shows 0.
        item->SetRuneID(rune->ID(), std::max(left, 0), EnumRuneDisplayMode::Normal, eShowType::EQUIP);
        item->SetCountShow(true);
    }
}

void PanelEquipRune::SetSpecialMode(bool special) { _runeMode = special ? eRunePageMode::COMPOSE : eRunePageMode::NORMAL; }

std::string PanelEquipRune::ModeTitle(bool special) const {
    if (special) return RuneText(TextComposeTitle);
    const SingleEquipRune* page = Page();
    // The page name is typed by the player, so it is escaped to keep the label from reading parts
    // of it as markup. No page gives an empty title.
    return engine::TextMarkup::Escape(page ? page->PageName : std::string());
}

std::string PanelEquipRune::ModeLabel(bool special) const { return RuneText(special ? TextComposeOn : TextComposeOff); }

engine::GameObject* PanelEquipRune::CloneCard(std::size_t i, engine::Transform& parent) {
    // Reads items_ directly, so asking for a clone never builds the cards; an unknown index gives
    // null, which the flyout animations skip.
    const RuneListHandler* source = i < items_.size() ? items_[i].Get() : nullptr;
    engine::GameObject* clone = source ? MakeClone(ItemPart, parent) : nullptr;
    if (!clone) return nullptr;
    const engine::Transform& from = source->GetTransform();
    // The pose is copied in local terms, so the clone lines up with its card only if the given
    // parent sits where the card's own parent does.
    clone->GetTransform().SetLocalPose(from.LocalPosition(), from.LocalRotation(), from.LocalScale());
    ShowAsClone(*clone, *source);
    return clone;
}

void PanelEquipRune::SetReloadShowingData() {
    _needReloadShowData = true;
    MarkUIDirty();
}

void PanelEquipRune::ChangePage(int page) {
    // With no pages LastPage may be negative; raising it to 0 keeps the upper bound from falling
    // below the lower one, which std::clamp does not allow.
    SetCurrentPage(std::clamp(page, 0, std::max(LastPage(), 0)));
    MarkUIDirty();
}

Task PanelEquipRune::OnPressTitle() {
    auto box = SceneServices::Global().RequestMsgbox_InputPage(
        GameData::GetUIString(PanelUiDefine::PANEL_HERO_EQUIP, TextRenameTitle), GameData::GetCommonString(CommonRenameText),
        NameCharacters, std::string(), 0);
    // The routine is suspended until the box is answered. The page is therefore looked up
    // afterwards, and the rename is dropped if it no longer exists.
    co_yield RoutinePtr(box);
    if (box->ack != MsgboxAck::Yes) co_return;
    std::string name = box->arg;
    // An empty answer takes the default name with the page's index from 0,
    // where a new page's default counts from 1.
    if (name.empty()) name = GameData::GetUIString(PanelUiDefine::PANEL_HERO_EQUIP, TextDefaultName, std::to_string(_runePageID));
    SingleEquipRune* page = Page();
    if (!page) co_return;
    page->PageName = name;
    // The name is stored as typed and escaped only for display, so repeated edits do not pile up
    // escapes.
    if (engine::UILabel* title = pageTitle.Get()) title->SetText(engine::TextMarkup::Escape(name));
    MarkUIDirty();
}

void PanelEquipRune::OnBack() {
    SceneBase* scene = CurrentScene();
    // If there is no earlier sub-scene to go back to, the home scene is opened instead.
    if (scene && !scene->BackLastSubScene(false)) scene->SwitchSubScene("home", {}, false, true);
}

// The first number picks the tutorial step; an empty list or an unknown step does nothing.
void PanelEquipRune::onPanelTutorial(const std::vector<int>& parm) {
    if (parm.empty()) return;
    switch (parm[0]) {
    case 2:
        SelectWithoutCallback(2);
        AddRuneFlatFlags(EnumSearchRuneFlags::zEpic | EnumSearchRuneFlags::eHp);
        break;
    case 3:
        ChangeMode(eRunePageMode::COMPOSE);
        break;
    case 4:
        ChangeMode(eRunePageMode::NORMAL);
        break;
    case 5:
        ShowLessonRune(TutorialRune);
        break;
    default:
        break;
    }
}

// Step 1 is complete once the tutorial rune sits in any slot of the current page; until then the
// call does nothing and has to be made again.
void PanelEquipRune::onPanelWaitTutorial(const std::vector<int>& parm) {
    if (parm.empty() || parm[0] != 1) return;
    const SingleEquipRune* page = Page();
    if (!page) return;
    const auto& ids = page->equipRuneID();
    if (std::find(ids.begin(), ids.end(), TutorialRune) == ids.end()) return;
    if (PanelManager* panels = PanelManager::Instance())
        if (auto* tutorial = panels->GetPanel<PanelTutorial>(TutorialPanelName)) tutorial->OnSetComplete();
}

} // namespace game
