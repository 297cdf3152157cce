// The hero equipment screen's weapon page, with the mechanics the weapon and
// rune pages share: the page-strip switch, the drag of an equipped item,
// the wear group and its automatic fill.

#include "ui/hero/equip/PanelHeroEquip.h"

#include "design/AutoWeaponDataPacket.h"
#include "design/GameData.h"
#include "design/HeroDataPacket.h"
#include "design/IconDefineDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenComponent.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "player/equip/ManagerHero.h"
#include "scenes/MsgboxAck.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneServices.h"
#include "panels/QxEventListener.h"
#include "panels/UISwitch.h"
#include "ui/items/BuyingComponet.h"
#include "ui/items/RuneEquipParm.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/ShowWeaponPram.h"
#include "ui/items/WeaponEquipParm.h"
#include "ui/items/WeaponSmallHandler.h"
#include "panels/PanelManager.h"

namespace game {

namespace {
// A reference whose object is missing is passed over without effect, so callers can hand in
// template parts without testing them first.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

// A UIPanel on the group takes the alpha; only without one is a UIWidget on the same object tried.
// A group with neither keeps its look.
void SetGroupAlpha(engine::GameObject& group, float alpha) {
    if (auto* panel = group.GetComponent<engine::UIPanel>())
        panel->SetAlpha(alpha);
    else if (auto* widget = group.GetComponent<engine::UIWidget>())
        widget->SetAlpha(alpha);
}

// Every tween component on the object and below it plays again from the start.
void RestartTweens(engine::GameObject& object) {
    for (engine::TweenComponent* tween : object.GetComponentsInChildren<engine::TweenComponent>(true)) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}
} // namespace

// The result has one entry per root, in root order, so an index means the same place in both
// lists. Entry 0 is the model itself, which already stands in the template, and the later entries
// are instantiated under their own root. A copy that can't be instantiated still takes its entry,
// as null, so the entries after it don't shift. With no roots the list is empty, even when there
// is a model.
std::vector<engine::GameObject*> PanelHeroEquip::MakeSlots(engine::GameObject* model,
                                                          const std::vector<engine::Ref<engine::GameObject>>& roots,
                                                          const char* part) {
    std::vector<engine::GameObject*> made;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        engine::GameObject* slot = model;
        if (i > 0 && model && roots[i]) {
            // The copies are made from the part the template's own slot is.
            slot = engine::TemplateLibrary::Shared().Instantiate(part, &roots[i]->GetTransform());
            if (slot) {
                slot->SetLayer(model->Layer());
                slot->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
                // The copies are numbered after their root: for a model named "Slot", the one
                // under root 2 becomes "Slot2", while the model keeps its plain name.
                slot->SetName(model->Name() + std::to_string(i));
            }
        }
        made.push_back(slot);
    }
    return made;
}

const std::vector<engine::Ref<WeaponSmallHandler>>& PanelHeroEquip::btnOnWeapon() {
    // The flag is tested rather than the list, so an empty result counts as made and the copies
    // are instantiated once in the panel's life. Later calls hand out the same vector.
    if (slotsMade_) return btnOnWeapon_;
    slotsMade_ = true;
    // A slot without a handler is kept as a null entry: slot i has to go on matching entry i of
    // the page's EquipList. Everyone who walks this list therefore tests each entry.
    for (engine::GameObject* slot : MakeSlots(btnOnWeaponTemplate.Get(), rootsBtnOnWeapon, SlotPart))
        btnOnWeapon_.emplace_back(slot ? slot->GetComponent<WeaponSmallHandler>() : nullptr);
    return btnOnWeapon_;
}

// Draws the weapon page anew from the hero's data and keeps no state of its own about the weapons.
// That is why a drop only has to change EquipList and call this.
void PanelHeroEquip::UpdateWeaponPage() {
    if (!Hero) return;
    SetButtonText(btnGoWear.Get(), GetUIString(EquipString));
    SetButtonText(btnAutoWear.Get(), GetUIString(AutoEquipString));
    for (std::size_t i = 0; i < btnPageCmd.size() && i < 3; ++i)
        changeButton(btnPageCmd[i].Get(), i == 1, i == 1 ? 550 : 450);
    // The strip slides only when the kind of page has changed. SwitchPageStrip stores the new kind
    // in _lastHeroEqMode, so further redraws of the same page don't start the tweens again.
    if (_heroEqMode != _lastHeroEqMode) SwitchPageStrip(1, 0.0f, WeaponPageSlotLight.Get(), WeaponPageID);

    const int pageCount = Hero->GetWeaponPageCount();
    for (std::size_t i = 0; i < spEditPageWeapon.size(); ++i) {
        engine::GameObject* tab = spEditPageWeapon[i].Get();
        if (!tab) continue;
        const int index = static_cast<int>(i);
        if (auto* toggle = tab->GetComponent<UISwitch>()) toggle->SetToggle(index == WeaponPageID);
        // The hero's pages fill the tabs from the left. With a page count of 2 and four tabs, tabs
        // 0 and 1 show their page names without a lock, and tabs 2 and 3 show the lock and an
        // empty name.
        const bool bought = index < pageCount;
        if (i < spEditPageWeaponLock.size()) Show(spEditPageWeaponLock[i], !bought);
        const SingleEquipWeapon* page = bought ? Hero->GetWeaponPage(index) : nullptr;
        ShowPageName(tab, page ? page->PageName : std::string());
    }

    const auto& slots = btnOnWeapon();
    SingleEquipWeapon* page = WeaponPageID < pageCount ? Hero->GetWeaponPage(WeaponPageID) : nullptr;
    // The selected tab may lie past the hero's pages. Then every slot is given -1, the same value
    // as a slot beyond the limit, and no page data is touched.
    if (!page) {
        for (const auto& slot : slots)
            if (WeaponSmallHandler* found = slot.Get()) found->SetInfo(-1, true);
        return;
    }
    // This comes before the loop reads EquipList, so that the slots show the list as it stands
    // after the check.
    page->CheckEquippedList();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        WeaponSmallHandler* slot = slots[i].Get();
        if (!slot) continue;
        const int index = static_cast<int>(i);
        // A slot is filled, empty or closed. With 3 weapons in the list, a limit of 5 and 7 slots,
        // slots 0 to 2 get their weapon ids, slots 3 and 4 get 0, and slots 5 and 6 get -1.
        const int id = i < page->EquipList.size() ? page->EquipList[i] : index < page->SlotLimit() ? 0 : -1;
        slot->SetInfo(id, true);
    }
}

// Moves the indicator to the tab, slides the strip to stripX and replays the tweens of the light
// and the tab. The tab must not be negative, as only its upper end is checked; a tab past the end,
// or an empty one, just leaves the indicator where it is.
void PanelHeroEquip::SwitchPageStrip(int tab, float stripX, engine::GameObject* slotLight, int pageIndex) {
    engine::GameObject* tabObject = tab < static_cast<int>(btnPageCmd.size()) ? btnPageCmd[tab].Get() : nullptr;
    if (engine::GameObject* indicator = selectIndicator.Get(); indicator && tabObject) {
        // In the indicator's parent's space: the screen may not stand under
        // the scaled UI root yet when it is first drawn.
        engine::Transform& moved = indicator->GetTransform();
        const glm::vec3 world = tabObject->GetTransform().Position();
        const glm::vec3 target = moved.Parent() ? moved.Parent()->InverseTransformPoint(world) : world;
        engine::ObjectTweens::LocalMove(moved, target, StripSeconds)->SetEase(engine::TweenEase::OutCubic);
    }
    // All pages are switched on for the slide, because the strip passes over the ones in between.
    // The completion handler below switches the others off again.
    for (const auto& page : EquipPage) Show(page, true);
    if (engine::GameObject* mover = pageMover.Get()) {
        // The kind is copied, so the handler judges by the page this slide was started for and not
        // by whatever _heroEqMode holds when it ends.
        const eheroEqMode kind = _heroEqMode;
        auto slide = engine::ObjectTweens::LocalMoveAxis(mover->GetTransform(), 0, stripX, StripSeconds);
        slide->SetEase(engine::TweenEase::OutCubic);
        // Once the strip stands, only the page of the kind shown stays.
        engine::Ref<PanelHeroEquip> self(this);
        // The handler holds a Ref and not a bare pointer, since the panel may be gone by the time
        // the tween completes.
        slide->OnComplete([self, kind] {
            PanelHeroEquip* panel = self.Get();
            if (!panel) return;
            // The numbers are places in EquipPage. Any other kind gives -1, which matches no
            // place, so all pages are hidden.
            const int keep = kind == eheroEqMode::Skill ? 0 : kind == eheroEqMode::Weapon ? 1 : kind == eheroEqMode::Rune ? 2 : -1;
            for (std::size_t i = 0; i < panel->EquipPage.size(); ++i) Show(panel->EquipPage[i], static_cast<int>(i) == keep);
        });
    }
    if (slotLight) {
        // The skill page's light stands where the template has it.
        if (pageIndex >= 0) slotLight->GetTransform().SetLocalPosition(SlotLightPosition(pageIndex));
        RestartTweens(*slotLight);
    }
    if (tabObject) RestartTweens(*tabObject);
    // UpdateWeaponPage compares against this value. Without the assignment each redraw would slide
    // the strip and replay the tweens.
    _lastHeroEqMode = _heroEqMode;
}

void PanelHeroEquip::changeButton(engine::GameObject* btn, bool onTop, int depth) {
    if (!btn) return;
    SetDepth(btn, depth);
    if (auto* label = btn->GetComponentInChildren<engine::UILabel>(true))
        label->SetColor(onTop ? engine::Color::White() : engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

// A click on a slot has three outcomes: on a page the hero doesn't have yet it runs the purchase
// box, on a filled slot it opens the weapon's information, and on an empty one it goes on to the
// choice of weapons. The page count is tested first, so the page is looked up only with an index
// below it.
Task PanelHeroEquip::ShowEquipWeapon(engine::GameObject& btn) {
    const int slot = IndexOf(btn);
    if (!Hero || slot < 0) co_return;
    if (WeaponPageID >= Hero->GetWeaponPageCount()) {
        co_yield RoutinePtr(coBuyPageByBox(false));
        co_return;
    }
    const SingleEquipWeapon* page = Hero->GetWeaponPage(WeaponPageID);
    // The weapons stand at the front of the list without gaps, so a slot number at or past its
    // size means an empty slot. With 3 weapons, slot 2 opens the information and slot 3 falls
    // through to the wear group.
    if (page && slot < static_cast<int>(page->EquipList.size())) {
        ShowWeaponPram pram;
        pram.ItemId = page->EquipList[static_cast<std::size_t>(slot)];
        pram.ItemType = eShowItemType::WEAPON;
        pram.ShowType = eShowType::INFO;
        if (PanelManager* panels = PanelManager::Instance()) panels->SetPanelActive(ShowWeaponPram::PanelName, true, pram);
        co_return;
    }
    showGroupWear(true);
    if (BuyingComponet* price = BuyingInfo.Get()) price->SetActive(false);
    OnGoWear(btn);
}

// The button passed in plays no part: the target scene follows from _heroEqMode, which is why
// ShowEquipWeapon can pass its slot here. The hero's id and the page index go along, so the scene
// knows which page it fills.
void PanelHeroEquip::OnGoWear(engine::GameObject&) {
    SceneBase* scene = Scene();
    if (!scene || !Hero) return;
    if (_heroEqMode == eheroEqMode::Weapon) {
        scene->SwitchSubScene("equip_weapon", WeaponEquipParm{Hero->ID(), WeaponPageID}, false, true);
    } else if (_heroEqMode == eheroEqMode::Rune && RunePageID < Hero->RunePageCount()) {
        scene->SwitchSubScene("equip_rune", RuneEquipParm{Hero->ID(), RunePageID}, false, true);
    }
}

void PanelHeroEquip::OnDragEquipStart(engine::GameObject& btn) {
    // Everything is reset before the first check. A drag that begins on an empty slot returns
    // early with dragEquipIndex at -1, and both the drag end and the drop take that as no drag.
    dragTabIndex = dragEquipIndex = dragWeaponId = dragRuneId = -1;
    // Each drag gets a new number, even one that is refused below. A clearing still pending from
    // the previous drag sees the difference and leaves the new drag's fields alone.
    ++dragSerial_;
    const int slot = IndexOf(btn);
    if (!Hero) return;
    if (_heroEqMode == eheroEqMode::Rune) {
        if (RunePageID >= Hero->RunePageCount()) return;
        RuneListHandler* item = btn.GetComponent<RuneListHandler>();
        if (!item || item->RuneID() < 1) return;
        dragRuneId = item->RuneID();
        item->SetRuneID(0, -1, EnumRuneDisplayMode::Normal, eShowType::EQUIP);
        if (engine::GameObject* ghost = dragEquip_rune.Get()) {
            ghost->SetActive(true);
            engine::ObjectTweens::Scale(ghost->GetTransform(), {1.25f, 1.25f, 1.25f}, GhostSeconds)
                ->SetEase(engine::TweenEase::OutCubic);
            if (auto* shown = ghost->GetComponentInChildren<RuneListHandler>(true))
                shown->SetRuneID(dragRuneId, -1, EnumRuneDisplayMode::Normal, eShowType::EQUIP);
        }
    } else if (_heroEqMode == eheroEqMode::Weapon) {
        if (WeaponPageID >= Hero->GetWeaponPageCount()) return;
        WeaponSmallHandler* item = btn.GetComponent<WeaponSmallHandler>();
        if (!item || item->GetWeaponID() < 1) return;
        // The id is read before SetInfo empties the slot. Only the display changes here: the
        // page's EquipList keeps the weapon until a drop swaps it.
        dragWeaponId = item->GetWeaponID();
        item->SetInfo(0, true);
        if (engine::GameObject* ghost = dragEquip_weapon.Get()) {
            ghost->SetActive(true);
            engine::ObjectTweens::Scale(ghost->GetTransform(), {1.25f, 1.25f, 1.25f}, GhostSeconds)
                ->SetEase(engine::TweenEase::OutCubic);
            if (auto* shown = ghost->GetComponentInChildren<WeaponSmallHandler>(true)) shown->SetInfo(dragWeaponId, true);
        }
    } else {
        return;
    }
    // Set last, once an item has been found and its ghost shown, so an index other than -1 always
    // comes with a weapon or rune id above 0.
    dragEquipIndex = slot;
    ShowFuncArea(true);
}

void PanelHeroEquip::OnDragingEquip(engine::GameObject&, glm::vec2) {
    const bool rune = _heroEqMode == eheroEqMode::Rune;
    if (!rune && _heroEqMode != eheroEqMode::Weapon) return;
    engine::GameObject* ghost = rune ? dragEquip_rune.Get() : dragEquip_weapon.Get();
    engine::GameObject* tabGhost = rune ? dragTab_rune.Get() : dragTab_weapon.Get();
    const engine::UICamera* camera = engine::UICamera::Current();
    const engine::UICamera::TouchState* touch = engine::UICamera::CurrentTouch();
    if (!ghost || !camera || !touch) return;
    const glm::vec3 at = camera->ScreenToWorld(touch->position);
    // The pointer gives x and y only. The depth comes from the tab ghost when there is one, which
    // puts both ghosts on one plane, and otherwise the ghost keeps its own.
    const float z = tabGhost ? tabGhost->GetTransform().Position().z : ghost->GetTransform().Position().z;
    ghost->GetTransform().SetPosition({at.x, at.y, z});
}

// Puts the item back into the display of the slot it came from, unless the pointer is over the
// function area. A drop that succeeds afterwards redraws the whole page, so this does no harm to
// it.
void PanelHeroEquip::OnDragEquipEnd(engine::GameObject&) {
    if (dragEquipIndex != -1 && !inFuncArea) {
        const auto index = static_cast<std::size_t>(dragEquipIndex);
        if (_heroEqMode == eheroEqMode::Weapon && dragWeaponId > 0) {
            const auto& slots = btnOnWeapon();
            if (index < slots.size())
                if (WeaponSmallHandler* slot = slots[index].Get()) slot->SetInfo(dragWeaponId, true);
        } else if (_heroEqMode == eheroEqMode::Rune && dragRuneId > 0) {
            const auto& slots = btnPickRune();
            if (index < slots.size())
                if (RuneListHandler* slot = slots[index].Get())
                    slot->SetRuneID(dragRuneId, 1, EnumRuneDisplayMode::Normal, eShowType::EQUIP);
        }
    }
    ResetDragEquip();
    ShowFuncArea(false);
    // The drop on a slot comes right after the drag end: the drag's fields
    // stay for it, and go a frame later, so that nothing dropped afterwards
    // (a page tab, a drop after the page was pruned) finds them.
    const int serial = dragSerial_;
    engine::Ref<PanelHeroEquip> self(this);
    // The panel and the number are parameters and not captures. A coroutine copies its parameters
    // into its frame, while captures would stay in the lambda object, which is destroyed at the
    // end of this statement, before the next frame resumes the task.
    GetWorker() + RoutinePtr([](engine::Ref<PanelHeroEquip> panel, int serial) -> Task {
        co_yield nullptr;
        PanelHeroEquip* found = panel.Get();
        if (found && found->dragSerial_ == serial) found->ClearDrag();
    }(self, serial));
}

// The index alone is enough to make OnDropEquip refuse. dragTabIndex is not touched here.
void PanelHeroEquip::ClearDrag() {
    dragEquipIndex = dragWeaponId = dragRuneId = -1;
}

void PanelHeroEquip::OnDropEquip(engine::GameObject& dst, engine::GameObject* src) {
    if (dragEquipIndex == -1 || inFuncArea || !src || !Hero) return;
    const int from = IndexOf(*src);
    const int to = IndexOf(dst);
    if (from < 0 || to < 0) return;
    // Only the dragged slot may be the source.
    if (from != dragEquipIndex) return;
    if (_heroEqMode == eheroEqMode::Rune) {
        DropRune(from, to);
        return;
    }
    if (_heroEqMode != eheroEqMode::Weapon || dragWeaponId <= 0) return;
    SingleEquipWeapon* page = WeaponPageID < Hero->GetWeaponPageCount() ? Hero->GetWeaponPage(WeaponPageID) : nullptr;
    if (!page) return;
    const int length = static_cast<int>(page->EquipList.size());
    // Both ends must still name entries of the page: a push may have pruned
    // it since the drag began.
    if (to >= length || from >= length) return;
    // The two entries change places, so the list keeps its length. Dragging slot 0 onto slot 2
    // turns {11, 12, 13} into {13, 12, 11}. A drop on an empty slot was turned away above and
    // changes nothing.
    std::swap(page->EquipList[static_cast<std::size_t>(from)], page->EquipList[static_cast<std::size_t>(to)]);
    // The fields are cleared at once, so the same drag can't be dropped a second time before the
    // delayed clearing runs.
    ClearDrag();
    ResetDragEquip();
    ShowFuncArea(false);
    UpdateWeaponPage();
}

void PanelHeroEquip::ResetDragEquip() {
    for (engine::GameObject* ghost : {dragEquip_weapon.Get(), dragEquip_rune.Get()}) {
        if (!ghost) continue;
        ghost->SetActive(false);
        // The next drag tweens from the current scale to 1.25, so the ghost has to go back to 1 to
        // grow again.
        ghost->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void PanelHeroEquip::showGroupWear(bool show) {
    engine::GameObject* group = Group_wear.Get();
    if (!show) {
        isShowGroupWear = false;
        if (group) group->SetActive(false);
        return;
    }
    if (group) group->SetActive(true);
    // The fade runs only on the change from hidden to shown. Repeated calls, such as one per click
    // on an empty slot, would otherwise make the group flash.
    if (isShowGroupWear) return;
    if (group) {
        SetGroupAlpha(*group, 0.1f);
        engine::ObjectTweens::Alpha(*group, 1.0f, WearFadeSeconds);
    }
    isShowGroupWear = true;
}

void PanelHeroEquip::ShowAutoEquipCases() {
    const HeroGameData* row = Hero ? GameData::Instance().GetHeroData(Hero->ID()) : nullptr;
    for (std::size_t i = 0; i < btnEquipCase.size(); ++i) {
        engine::GameObject* button = btnEquipCase[i].Get();
        if (!button) continue;
        // A case of 0 stands for no case and hides its button. Without a hero or its design row
        // every case is 0, and the popup opens with no buttons shown.
        const int equipCase = row && i < row->EquipCase.size() ? row->EquipCase[i] : 0;
        button->SetActive(equipCase != 0);
        if (equipCase == 0) continue;
        const AutoWeaponGameData* autoRow = GameData::Instance().GetAutoWeaponData(equipCase);
        SetButtonText(button, autoRow ? std::string(autoRow->EquipCase) : std::string());
        // The row can be used without a test here, since a case other than 0 can only have come
        // from it.
        if (i < row->EquipCasePic.size() && i < spEquipCase.size() && spEquipCase[i])
            SetUIIcon(spEquipCase[i].Get(), IconDefineGameData::ICON_DEF_WEAPON, row->EquipCasePic[i]);
    }
    // The layout follows the loop, so it runs once the shown and hidden buttons are settled.
    if (engine::UIGrid* grid = gridAutoEquip.Get()) {
        grid->SetEnabled(true);
        grid->Reposition();
    }
    Show(PopAutoEquip, true);
}

void PanelHeroEquip::OnClickAutoWear(engine::GameObject&) { ShowAutoEquipCases(); }

void PanelHeroEquip::OnClickAutoEquipReturn(engine::GameObject&) { Show(PopAutoEquip, false); }

// Fills the shown page with one of the hero's preset cases. A page that already holds something is
// overwritten only after a Yes; an empty one is filled without asking.
Task PanelHeroEquip::OnClickEquipCase(engine::GameObject& btn) {
    const int index = IndexOf(btn);
    if (!Hero || index < 0) co_return;
    const HeroGameData* row = GameData::Instance().GetHeroData(Hero->ID());
    const int equipCase = row && static_cast<std::size_t>(index) < row->EquipCase.size() ? row->EquipCase[index] : 0;
    const AutoWeaponGameData* autoRow = GameData::Instance().GetAutoWeaponData(equipCase);
    const std::string caseName = "[FFBC00]" + (autoRow ? std::string(autoRow->EquipCase) : std::string()) + "[FFFFFF]";
    // The id, and below it the page index, are copied before the box is awaited. The player's
    // selection and the Hero pointer may have changed by the time it is answered, and the answer
    // belongs to the page it was asked about.
    const int heroID = Hero->ID();
    if (_heroEqMode == eheroEqMode::Weapon) {
        const int pageIndex = WeaponPageID;
        SingleEquipWeapon* page = Hero->GetWeaponPage(pageIndex);
        if (!page) co_return;
        if (!page->EquipList.empty()) {
            auto box =
                SceneServices::Global().RequestMsgbox_YesNo(GetUIString(FillWeaponPageQuestionString, caseName), false);
            co_yield RoutinePtr(box);
            if (box->ack != MsgboxAck::Yes) co_return;
            // The page is looked up again: a push may have replaced it meanwhile.
            SingleHero* hero = ManagerHero::Instance().GetItem(heroID);
            page = hero ? hero->GetWeaponPage(pageIndex) : nullptr;
            if (!page) co_return;
        }
        // AutoEquip gets the button's index and not the case number from the design row; that
        // number serves only for the name in the question.
        page->AutoEquip(index);
        Show(PopAutoEquip, false);
        RestartEffect(fxAutoEquipWeapon.Get());
        MarkUIDirty();
    } else if (_heroEqMode == eheroEqMode::Rune) {
        const int pageIndex = RunePageID;
        SingleEquipRune* page = Hero->GetRunePage(pageIndex);
        if (!page) co_return;
        if (page->EquipCount() > 0) {
            auto box =
                SceneServices::Global().RequestMsgbox_YesNo(GetUIString(FillRunePageQuestionString, caseName), false);
            co_yield RoutinePtr(box);
            if (box->ack != MsgboxAck::Yes) co_return;
            SingleHero* hero = ManagerHero::Instance().GetItem(heroID);
            page = hero ? hero->GetRunePage(pageIndex) : nullptr;
            if (!page) co_return;
        }
        page->AutoEquip(index);
        Show(PopAutoEquip, false);
        RestartEffect(fxAutoEquipRune.Get());
        MarkUIDirty();
    }
}

// Empties only the page of the kind shown, without a question. If there is no such page, or the
// kind is neither weapon nor rune, it returns before the redraw is requested.
void PanelHeroEquip::OnClickClearWear(engine::GameObject&) {
    if (!Hero) return;
    if (_heroEqMode == eheroEqMode::Weapon) {
        SingleEquipWeapon* page = Hero->GetWeaponPage(WeaponPageID);
        if (!page) return;
        page->EquipList.clear();
    } else if (_heroEqMode == eheroEqMode::Rune) {
        SingleEquipRune* page = Hero->GetRunePage(RunePageID);
        if (!page) return;
        page->ClearAllEquip();
    } else {
        return;
    }
    MarkUIDirty();
}

} // namespace game
