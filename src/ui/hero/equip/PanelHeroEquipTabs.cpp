// The hero equipment screen's page tabs: choosing a page, renaming it by a
// long press, copying one page onto another by dragging its tab, emptying a
// page or taking an item off on the function area, and the three tabs that
// switch between the skill, weapon and rune pages.

#include "ui/hero/equip/PanelHeroEquip.h"

#include "core/Log.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/FunctionStateManager.h"
#include "scenes/MsgboxAck.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"
#include "panels/QxEventListener.h"
#include "ui/items/BuyingComponet.h"

#include <algorithm>

namespace game {

namespace {

constexpr int FunctionRune = 1;
constexpr int FunctionSummonSkill = 9;
constexpr int CommonRenameText = 18;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

// Looks for a widget first and for a panel only without one; an object with neither is left
// unchanged. AlphaOf searches in the same order, so a fade reads and writes the same component.
void SetAlpha(engine::GameObject* object, float alpha) {
    if (!object) return;
    if (auto* widget = object->GetComponent<engine::UIWidget>())
        widget->SetAlpha(alpha);
    else if (auto* panel = object->GetComponent<engine::UIPanel>())
        panel->SetAlpha(alpha);
}

// A task that ends at once, for the drop handlers, which are ordinary functions but must still
// return a Task.
Task Nothing() { co_return; }

// Supplies the fade's starting value. A missing object counts as transparent, and one without a
// widget or panel as opaque.
float AlphaOf(const engine::GameObject* object) {
    if (!object) return 0.0f;
    if (const auto* widget = object->GetComponent<engine::UIWidget>()) return widget->Alpha();
    if (const auto* panel = object->GetComponent<engine::UIPanel>()) return panel->Alpha();
    return 1.0f;
}

} // namespace

void PanelHeroEquip::ShowPageName(engine::GameObject* tab, const std::string& name) {
    // Names are typed by the player, so they are escaped here; otherwise characters that form
    // markup would be interpreted instead of shown.
    SetButtonText(tab, engine::TextMarkup::Escape(name));
}

// Makes one tab a button, a drag source and a drop target at once. The long press and the drop
// return routines because they may have to wait for a message box; the other handlers finish
// immediately.
void PanelHeroEquip::BindPageTab(engine::GameObject& tab, int index) {
    QxEventListener* listener = UIEvent(tab);
    listener->parameter = index;
    listener->onClick = [this](engine::GameObject& b) { OnClickPageBtn(b); };
    listener->runLongPress = [this](engine::GameObject& b) { return RoutinePtr(OnLongPressInputName(b)); };
    listener->onDragStart = [this](engine::GameObject& b) { OnDragTabStart(b); };
    listener->onDrag = [this](engine::GameObject& b, glm::vec2 delta) { OnDragingTab(b, delta); };
    listener->onDragEnd = [this](engine::GameObject& b) { OnDragTabEnd(b); };
    listener->onDragOver = [this](engine::GameObject& b) { OnDragTabOver(b); };
    listener->onDragOut = [this](engine::GameObject& b) { OnDragTabOut(b); };
    listener->runDrop = [this](engine::GameObject& b, engine::GameObject* dropped) {
        return RoutinePtr(OnDropTab(b, dropped));
    };
}

void PanelHeroEquip::OnClickPageBtn(engine::GameObject& btn) {
    const int index = IndexOf(btn);
    // Pages exist only in the weapon and rune modes, so a click in another mode must not change
    // the selected page.
    if (index < 0 || (_heroEqMode != eheroEqMode::Weapon && _heroEqMode != eheroEqMode::Rune)) return;
    SetSelectPage(index);
    MarkUIDirty();
}

// Asks for a name and writes it into the page. The kind of page comes in as a parameter instead of
// from _heroEqMode, which may change while the box is open.
Task PanelHeroEquip::AskPageName(bool rune, int index, int title) {
    const int heroID = Hero ? Hero->ID() : 0;
    // Finds the page from the hero's id on each call and returns a pointer into it, or null when
    // the hero or the page does not exist. Such a pointer must not be kept across a co_yield. The
    // captured locals live in the coroutine's frame, so the lambda itself stays usable after the
    // wait.
    const auto name = [&]() -> std::string* {
        SingleHero* hero = ManagerHero::Instance().GetItem(heroID);
        if (!hero) return nullptr;
        if (rune) {
            SingleEquipRune* page = index < hero->RunePageCount() ? hero->GetRunePage(index) : nullptr;
            return page ? &page->PageName : nullptr;
        }
        SingleEquipWeapon* page = index < hero->GetWeaponPageCount() ? hero->GetWeaponPage(index) : nullptr;
        return page ? &page->PageName : nullptr;
    };
    // Used only to prefill the box before the task waits; without a page the input starts empty.
    const std::string* before = name();
    auto box = SceneServices::Global().RequestMsgbox_InputPage(GetUIString(title), GameData::GetCommonString(CommonRenameText),
                                                               PageNameCharacters, before ? *before : std::string(),
                                                               PageNameBytes);
    co_yield RoutinePtr(box);
    if (box->ack != MsgboxAck::Yes) co_return;
    // The page is looked up again: a push may have replaced it meanwhile.
    std::string* after = name();
    if (!after) co_return;
    // Stored as typed; shown escaped.
    *after = box->arg;
    const auto& tabs = rune ? btnEditPageRune : spEditPageWeapon;
    // The name is already stored at this point, so a page without a tab of its own merely skips
    // the label.
    if (index < static_cast<int>(tabs.size())) ShowPageName(tabs[static_cast<std::size_t>(index)].Get(), box->arg);
    MarkUIDirty();
}

// Selects the pressed page and then asks for its name. The button is read only before the first
// wait, so it need not outlive the box, and an index beyond the page count does nothing.
Task PanelHeroEquip::OnLongPressInputName(engine::GameObject& btn) {
    const int index = IndexOf(btn);
    if (!Hero || index < 0) co_return;
    if (_heroEqMode == eheroEqMode::Rune) {
        if (index >= Hero->RunePageCount()) co_return;
        SetSelectPage(index);
        co_yield RoutinePtr(AskPageName(true, RunePageID, 4));
    } else if (_heroEqMode == eheroEqMode::Weapon) {
        if (index >= Hero->GetWeaponPageCount()) co_return;
        SetSelectPage(index);
        co_yield RoutinePtr(AskPageName(false, WeaponPageID, 3));
    }
}

// Asks for the selected weapon page's name in whatever mode the screen is, since it passes the
// kind itself and takes no button.
Task PanelHeroEquip::TutorialInputName() {
    if (!Hero) co_return;
    co_yield RoutinePtr(AskPageName(false, WeaponPageID, 3));
}

engine::GameObject* PanelHeroEquip::dragTab() const {
    return _heroEqMode == eheroEqMode::Rune ? dragTab_rune.Get() : dragTab_weapon.Get();
}

engine::UISprite* PanelHeroEquip::dragTabNum() const {
    return _heroEqMode == eheroEqMode::Rune ? dragTabNum_rune.Get() : dragTabNum_weapon.Get();
}

// Decides whether a tab may react to a drag over it. Without a hero it accepts any index, even a
// negative one, so SetTabSelected checks the range of its own list again. Modes without pages
// accept none.
bool PanelHeroEquip::IsValidTab(int index) const {
    if (!Hero) return true;
    if (_heroEqMode == eheroEqMode::Rune) return index >= 0 && index < Hero->RunePageCount();
    if (_heroEqMode == eheroEqMode::Weapon) return index >= 0 && index < Hero->GetWeaponPageCount();
    return false;
}

void PanelHeroEquip::SetTabSelected(int index, bool active) {
    const auto& highlights = _heroEqMode == eheroEqMode::Rune ? spEditPageRuneSelect : spEditPageWeaponSelect;
    if (index >= 0 && index < static_cast<int>(highlights.size())) Show(highlights[static_cast<std::size_t>(index)], active);
}

// Clears the highlights and ghosts of both modes, so the result does not depend on the mode in
// which the drag ends.
void PanelHeroEquip::ResetDragTab() {
    for (const auto* highlights : {&spEditPageWeaponSelect, &spEditPageRuneSelect})
        for (const auto& highlight : *highlights) Show(highlight, false);
    Show(dragTab_weapon, false);
    Show(dragTab_rune, false);
}

void PanelHeroEquip::OnDragTabStart(engine::GameObject& btn) {
    const int index = IndexOf(btn);
    std::string name;
    if (Hero) {
        const bool rune = _heroEqMode == eheroEqMode::Rune;
        const int count = rune ? Hero->RunePageCount() : Hero->GetWeaponPageCount();
        // Refused before anything is set, so a tab without a page shows no ghost and does not open
        // the function area.
        if (index < 0 || index >= count) return;
        if (rune) {
            if (const SingleEquipRune* page = Hero->GetRunePage(index)) name = page->PageName;
        } else if (const SingleEquipWeapon* page = Hero->GetWeaponPage(index)) {
            name = page->PageName;
        }
    }
    // Marks a tab drag as running. The over, out and drop handlers take -1 to mean there is none,
    // and OnDropFuncArea uses it to tell a page from a single item.
    dragTabIndex = index;
    if (engine::GameObject* ghost = dragTab()) {
        ghost->SetActive(true);
        ShowPageName(ghost, name);
    }
    if (engine::UISprite* number = dragTabNum()) {
        // Sprites count from 1 while indexes count from 0: tab 0 shows eq_1.
        number->SetSprite("art/atlas/equip.json#eq_" + std::to_string(index + 1));
        number->MakePixelPerfect();
    }
    ShowFuncArea(true);
}

void PanelHeroEquip::OnDragingTab(engine::GameObject&, glm::vec2) {
    engine::GameObject* ghost = dragTab();
    const engine::UICamera* camera = engine::UICamera::Current();
    const engine::UICamera::TouchState* touch = engine::UICamera::CurrentTouch();
    if (!ghost || !camera || !touch) return;
    const glm::vec3 at = camera->ScreenToWorld(touch->position);
    // Only x and y follow the touch; the ghost keeps its own z, so its depth does not change with
    // the camera's conversion.
    ghost->GetTransform().SetPosition({at.x, at.y, ghost->GetTransform().Position().z});
}

void PanelHeroEquip::OnDragTabOver(engine::GameObject& btn) {
    const int index = IndexOf(btn);
    // The dragged tab itself is no target, so passing over it gives neither a highlight nor a
    // smaller ghost.
    if (dragTabIndex == -1 || index == dragTabIndex || !IsValidTab(index)) return;
    SetTabSelected(index, true);
    if (engine::GameObject* ghost = dragTab()) ghost->GetTransform().SetLocalScale({0.75f, 0.75f, 1.0f});
}

void PanelHeroEquip::OnDragTabOut(engine::GameObject& btn) {
    const int index = IndexOf(btn);
    // The same test as when entering, so the highlight and the ghost's size are undone for just
    // the tabs that set them.
    if (dragTabIndex == -1 || index == dragTabIndex || !IsValidTab(index)) return;
    SetTabSelected(index, false);
    if (engine::GameObject* ghost = dragTab()) ghost->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void PanelHeroEquip::OnDragTabEnd(engine::GameObject&) {
    ResetDragTab();
    ShowFuncArea(false);
}

// The drop handlers read the drag where the drop arrives: their tasks may
// start only after the drag's fields are gone.
Task PanelHeroEquip::OnDropTab(engine::GameObject& dst, engine::GameObject* src) {
    if (dragTabIndex == -1) return Nothing();
    // Cleared before the copy starts, so the drag no longer counts as running while CopyPage waits
    // for its question.
    dragTabIndex = -1;
    Log::Warn("Copy tab \"{0}\" to tab \"{1}\"", src ? src->Name() : std::string(), dst.Name());
    // The dragged tab is the source and the tab under it the target. Both are passed as plain
    // numbers, so the task does not need the objects later; without a dragged object the source is
    // -1 and CopyPage ends at once.
    return CopyPage(src ? IndexOf(*src) : -1, IndexOf(dst));
}

// Copies one page of the current mode onto another and asks first when the target already holds
// something. The hero's id is kept because the hero and the target are looked up again after the
// wait.
Task PanelHeroEquip::CopyPage(int from, int to) {
    if (!Hero || from < 0 || to < 0) co_return;
    const int heroID = Hero->ID();
    if (_heroEqMode == eheroEqMode::Rune) {
        if (from >= Hero->RunePageCount() || to >= Hero->RunePageCount()) co_return;
        SingleEquipRune* source = Hero->GetRunePage(from);
        SingleEquipRune* target = Hero->GetRunePage(to);
        if (!source || !target) co_return;
        // A copy taken before the question: the source may change while the box is open, and when
        // a page is dropped on itself, clearing the target would also empty the source.
        const auto ids = source->equipRuneID();
        if (target->EquipCount() > 0) {
            auto box = SceneServices::Global().RequestMsgbox_YesNo(
                GetUIString(FillRunePageQuestionString, source->PageName), true);
            co_yield RoutinePtr(box);
            if (box->ack != MsgboxAck::Yes) co_return;
            SingleHero* hero = ManagerHero::Instance().GetItem(heroID);
            target = hero && to < hero->RunePageCount() ? hero->GetRunePage(to) : nullptr;
            if (!target) co_return;
            // Cleared only after Yes and only on the page found again, so a refusal leaves the
            // target as it was.
            target->ClearAllEquip();
        }
        // Packed into the target's usable slots in the source's order; a
        // rune the target refuses is left out.
        for (const int id : ids) {
            const int slot = target->GetEmptySlot();
            if (slot < 0) break;
            if (id > 0) target->SetRuneID(slot, id);
        }
        UpdateRunePage();
    } else if (_heroEqMode == eheroEqMode::Weapon) {
        if (from >= Hero->GetWeaponPageCount() || to >= Hero->GetWeaponPageCount()) co_return;
        SingleEquipWeapon* source = Hero->GetWeaponPage(from);
        SingleEquipWeapon* target = Hero->GetWeaponPage(to);
        if (!source || !target) co_return;
        const std::vector<int> ids = source->EquipList;
        // A list made up of zeros alone counts as empty and is overwritten without a question.
        const bool filled = std::any_of(target->EquipList.begin(), target->EquipList.end(), [](int id) { return id != 0; });
        if (filled) {
            auto box = SceneServices::Global().RequestMsgbox_YesNo(
                GetUIString(FillWeaponPageQuestionString, source->PageName), true);
            co_yield RoutinePtr(box);
            if (box->ack != MsgboxAck::Yes) co_return;
            SingleHero* hero = ManagerHero::Instance().GetItem(heroID);
            target = hero && to < hero->GetWeaponPageCount() ? hero->GetWeaponPage(to) : nullptr;
            if (!target) co_return;
        }
        target->EquipList = ids;
        // Runs after the assignment because it has to work on the copied list. The assignment
        // replaces the old one whole, so no clearing is needed as it is for runes.
        target->CheckSlotLimit();
        UpdateWeaponPage();
    }
}

// Puts the function area into its hidden state without animation: the remove icon at its resting
// height and shrunk to nothing, the background transparent. ShowFuncArea animates from here.
void PanelHeroEquip::SetupFuncArea() {
    engine::GameObject* area = funcArea.Get();
    if (!area) return;
    area->SetActive(true);
    if (engine::GameObject* remove = funcArea_remove.Get()) {
        engine::Transform& t = remove->GetTransform();
        glm::vec3 at = t.LocalPosition();
        at.y = FuncAreaRestY;
        t.SetLocalPosition(at);
        t.SetLocalScale({0.0f, 0.0f, 1.0f});
        SetAlpha(remove, 0.75f);
    }
    SetAlpha(funcAreaBG.Get(), 0.0f);
    area->SetActive(false);
}

// Animates the area in or out. The remove icon moves and scales while the background fades, all
// within FuncAreaSeconds, and the completion callback settles the final state.
void PanelHeroEquip::ShowFuncArea(bool isActive) {
    engine::GameObject* area = funcArea.Get();
    if (!area) return;
    // Switched on for hiding as well, since the way out is animated too; the completion callback
    // switches it off.
    area->SetActive(true);
    engine::TweenManager& tweens = engine::TweenManager::Default();
    // Stops a sequence still running on the area. Otherwise a quick hide after a show would leave
    // two sequences moving the same objects, and the older one's completion could show the area
    // again.
    tweens.KillTarget(area);
    auto sequence = tweens.NewSequence();
    sequence->SetTarget(area);
    engine::GameObject* remove = funcArea_remove.Get();
    if (remove) {
        sequence->Append(engine::ObjectTweens::LocalMoveAxis(remove->GetTransform(), 1, isActive ? 0.0f : FuncAreaRestY,
                                                             FuncAreaSeconds));
        sequence->Join(engine::ObjectTweens::Scale(remove->GetTransform(), isActive ? glm::vec3(1.0f) : glm::vec3(0.0f),
                                                   FuncAreaSeconds));
    }
    if (engine::GameObject* background = funcAreaBG.Get()) {
        // The fade runs on after this method returns, so its lambdas hold a reference object that
        // gives null if the background is gone by then.
        engine::Ref<engine::GameObject> held(background);
        auto fade = tweens.To([held] { return AlphaOf(held.Get()); },
                              [held](const float& v) { SetAlpha(held.Get(), v); }, isActive ? 1.0f : 0.0f,
                              FuncAreaSeconds);
        // Joined to run alongside the move and the scaling. Without a remove icon the sequence is
        // still empty, so the fade is appended as its first step.
        if (remove)
            sequence->Join(fade);
        else
            sequence->Append(fade);
    }
    engine::Ref<PanelHeroEquip> self(this);
    sequence->OnComplete([self, isActive] {
        PanelHeroEquip* panel = self.Get();
        if (!panel) return;
        if (engine::GameObject* found = panel->funcArea_remove.Get()) {
            // Hiding scales all three axes to 0; this restores z to 1, the same resting scale
            // SetupFuncArea sets.
            found->GetTransform().SetLocalScale(isActive ? glm::vec3(1.0f) : glm::vec3(0.0f, 0.0f, 1.0f));
            SetAlpha(found, 0.75f);
        }
        Show(panel->funcArea, isActive);
        panel->inFuncArea = false;
    });
    sequence->Play();
}

// Enlarges the remove icon and makes it opaque while something is held over it, as a sign that a
// drop here will count. OnDragOutFuncArea takes it back to full size and 0.75 alpha.
void PanelHeroEquip::OnDragOverFuncArea(engine::GameObject&) {
    inFuncArea = true;
    if (engine::GameObject* remove = funcArea_remove.Get()) {
        engine::ObjectTweens::Scale(remove->GetTransform(), {1.2f, 1.2f, 1.0f}, 0.2f);
        SetAlpha(remove, 1.0f);
    }
}

void PanelHeroEquip::OnDragOutFuncArea(engine::GameObject&) {
    inFuncArea = false;
    if (engine::GameObject* remove = funcArea_remove.Get()) {
        engine::ObjectTweens::Scale(remove->GetTransform(), {1.0f, 1.0f, 1.0f}, 0.2f);
        SetAlpha(remove, 0.75f);
    }
}

// Serves two kinds of drag. A dragged tab asks to empty its page, while a dragged rune or weapon
// is taken off the selected page at once, without a question.
Task PanelHeroEquip::OnDropFuncArea(engine::GameObject&, engine::GameObject* src) {
    if (dragTabIndex != -1) return EmptyPage(src ? IndexOf(*src) : -1);
    if (dragEquipIndex == -1 || !Hero) return Nothing();
    if (_heroEqMode == eheroEqMode::Rune && dragRuneId != -1) {
        if (SingleEquipRune* page = RunePageID < Hero->RunePageCount() ? Hero->GetRunePage(RunePageID) : nullptr) {
            // Runes are removed by slot, whereas weapons are erased from a list, so there the
            // later ones move up: dropping index 1 of 4, 5, 6 leaves 4, 6.
            page->RemoveRune(dragEquipIndex);
            dragRuneId = -1;
            UpdateRunePage();
        }
    } else if (_heroEqMode == eheroEqMode::Weapon && dragWeaponId != -1) {
        SingleEquipWeapon* page = WeaponPageID < Hero->GetWeaponPageCount() ? Hero->GetWeaponPage(WeaponPageID) : nullptr;
        // The list can be shorter than the index noted when the drag began, and erasing past its
        // end would be undefined behaviour.
        if (page && dragEquipIndex < static_cast<int>(page->EquipList.size())) {
            page->EquipList.erase(page->EquipList.begin() + dragEquipIndex);
            dragWeaponId = -1;
            UpdateWeaponPage();
        }
    }
    dragEquipIndex = -1;
    return Nothing();
}

// Empties a page after a question. The mode, the page's name and the hero's id are all taken
// before the wait, so a change of tab while the box is open cannot turn a rune page into a weapon
// page.
Task PanelHeroEquip::EmptyPage(int index) {
    if (index < 0 || !Hero) co_return;
    const bool rune = _heroEqMode == eheroEqMode::Rune;
    if (index >= (rune ? Hero->RunePageCount() : Hero->GetWeaponPageCount())) co_return;
    const std::string name = rune ? Hero->GetRunePage(index)->PageName : Hero->GetWeaponPage(index)->PageName;
    const int heroID = Hero->ID();
    auto box = SceneServices::Global().RequestMsgbox_YesNo(GetUIString(TakeEverythingOffQuestionString, name), true);
    co_yield RoutinePtr(box);
    if (box->ack != MsgboxAck::Yes) co_return;
    // The hero and the page are fetched again, as the pointers from before the question may no
    // longer be valid; if either is missing, nothing is emptied.
    SingleHero* hero = ManagerHero::Instance().GetItem(heroID);
    if (!hero) co_return;
    if (rune) {
        if (SingleEquipRune* page = index < hero->RunePageCount() ? hero->GetRunePage(index) : nullptr) {
            page->ClearAllEquip();
            UpdateRunePage();
        }
    } else if (SingleEquipWeapon* page = index < hero->GetWeaponPageCount() ? hero->GetWeaponPage(index) : nullptr) {
        page->EquipList.clear();
        UpdateWeaponPage();
    }
}

void PanelHeroEquip::OnPageCmd(engine::GameObject& btn) {
    const int index = IndexOf(btn);
    if (!Hero) return;
    // Returns true when the function is still closed, after showing the comment that belongs to
    // it. The caller then returns with the mode and the page unchanged.
    const auto gated = [](int function) {
        if (FunctionStateManager::Instance().CheckFunctionState(function)) return false;
        SceneServices::Global().RequestMsgbox_Confirm(FunctionStateManager::Instance().GetFunctionComment(function), "");
        return true;
    };
    BuyingComponet* price = BuyingInfo.Get();
    // Tab 2 opens the runes, 1 the weapons and 0 the skills; any other index returns without a
    // redraw.
    switch (index) {
    case 2:
        if (gated(FunctionRune)) return;
        _heroEqMode = eheroEqMode::Rune;
        // Entering the runes or the weapons goes back to the page the hero uses, not to the one
        // last looked at.
        RunePageID = Hero->UseRunePage;
        if (price) price->SetActive(false);
        showGroupWear(true);
        break;
    case 1:
        _heroEqMode = eheroEqMode::Weapon;
        WeaponPageID = Hero->UseWeaponPage;
        if (price) price->SetActive(false);
        showGroupWear(true);
        break;
    // The price is not hidden here as in the other two cases, because UpdateSkillPage decides from
    // the selected skill whether to show it.
    case 0:
        if (gated(FunctionSummonSkill)) return;
        _heroEqMode = eheroEqMode::Skill;
        showGroupWear(false);
        break;
    default:
        return;
    }
    MarkUIDirty();
}

} // namespace game
