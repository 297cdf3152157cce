/*
 * Lists the player's runes as pages of items, or in compose mode the runes that can still be made.
 * A redraw starts with MarkUIDirty and runs OnPanelDirty, which rebuilds the candidate ids when
 * _needReloadShowData is set, filters them into _curShowRuneList and gives their number to
 * ApplyPaging. FillCards then writes one page of that list into the items made by Items(). The
 * mode is a static shared by the rune inventories, so opening the screen sets it back to normal.
 * Code that changes the mode must also raise the reload flag, or the old mode's ids stay listed.
 */
#include "ui/hero/cards/PanelRune.h"

#include "engine/core/GameObject.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "engine/templates/TemplateParts.h"
#include "player/equip/ManagerRune.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "panels/ItemFilter.h"
#include "panels/ListRowBases.h"
#include "panels/PanelHeroParm.h"
#include "panels/PanelManager.h"
#include "panels/UIPageView.h"
#include "panels/WidgetNeighbours.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/ShowWeaponPram.h"

#include <string>

namespace game {

namespace {

// Switches the drawing of the effect's particle systems.
void SetActiveParticleRenderer(const engine::Ref<engine::GameObject>& effect, bool on) {
    // The renderers are switched and the effect's objects keep their own active state, so the two
    // title effects can be swapped by calling this once for each.
    if (engine::GameObject* found = effect.Get())
        for (auto* renderer : found->GetComponentsInChildren<engine::ParticleSystemRenderer>(true)) renderer->SetEnabled(on);
}

} // namespace

std::vector<std::string> PanelRune::MissingParts() const {
    return Parts().Missing(*this);
}

const std::vector<engine::Ref<RuneListHandler>>& PanelRune::Items() {
    // The flag and not the list's size marks the work as done, so a template without holders does
    // not repeat it on later calls.
    if (itemsMade_) return items_;
    itemsMade_ = true;
    for (engine::GameObject* made : MakeCards(ItemPart, rootsRune, "rune")) {
        RuneListHandler* item = made ? made->GetComponent<RuneListHandler>() : nullptr;
        if (item) item->InitClickEvent();
        // An entry without a handler is stored as an empty Ref instead of being skipped. Positions
        // therefore stay those of MakeCards' result, which CloneCard relies on when it uses one
        // index for items_ and rootsRune.
        items_.emplace_back(item);
    }
    return items_;
}

void PanelRune::OnPanelAwake() { SetUIStringType(PanelUiDefine::PANEL_RUNE); }

void PanelRune::OnPanelStart() {
    InitEventListener();
    if (engine::GameObject* anchor = topAnchor.Get()) anchor->GetTransform().SetLocalPosition(PanelFrame::GetTopAnchor());
}

void PanelRune::InitEventListener() {
    BindSharedControls();
    BindClick(btnBack, &PanelRune::OnBack);
    BindClick(btnEquipRune, &PanelRune::GoEquipRunePage);
    SetButtonText(btnEquipRune.Get(), GetUIString(TextRunePages));
    Items();
}

// Puts back what an earlier visit may have left: the mode, the backdrop, the title's look and the
// search. MarkUIDirty comes last, so the redraw it asks for finds the normal mode and a raised
// reload flag.
void PanelRune::OnPanelEnable() {
    ResetShowState();
    PanelInStep(FirstPart.Get(), SecondPart.Get(), curvePanelIn, BtnGroup.Get(), true);
    _runeMode = eRunePageMode::NORMAL;
    if (engine::UISprite* back = craftModeBack.Get()) back->SetColor(engine::Color::Clear());
    // Counts can change while the screen is closed, so the kept ids are not reused for a new
    // visit.
    _needReloadShowData = true;
    if (engine::UILabel* title = pageTitle.Get()) {
        title->SetText(GetUIString(TextTitle));
        title->SetApplyGradient(false);
        title->SetColor(TitleGold);
    }
    SetActiveParticleRenderer(fxTitle_default, true);
    SetActiveParticleRenderer(fxTitle_craft, false);
    ClearSearchFlag();
    PanelFrame::bannerTopActive(false);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Show);
    // The frame's page button has set it already: set again, the frame
    // would remember this page as the one to go back to.
    if (PanelFrame::panelFrameMode() != PanelFrame::eFrameMode::Rune) PanelFrame::panelFrameMode(PanelFrame::eFrameMode::Rune);
    ResetPaperBurnAnimation();
    RandomizeFlows(Items(), runeFlowRnd);
    MarkUIDirty();
}

// Works in two stages: _allShowRuneList holds what the mode allows, _curShowRuneList what the
// filters leave of it. A redraw without the reload flag repeats the second stage alone.
void PanelRune::OnPanelDirty() {
    if (engine::UILabel* chips = labelCraftingNum.Get()) chips->SetText(std::to_string(Chips()));
    if (engine::GameObject* mode = btnCraft.Get())
        if (auto* button = mode->GetComponent<ButtonHandler>())
            button->setEnable(FunctionStateManager::Instance().CheckFunctionState(FunctionStateManager::FUNCTION_TYPE_MARK));
    const bool compose = _runeMode == eRunePageMode::COMPOSE;
    const ManagerRune& runes = ManagerRune::Instance();
    if (_needReloadShowData) {
        _allShowRuneList.clear();
        for (const SingleRune& rune : runes.GetItems()) {
            // A rune with Count 2 is listed in normal mode, one with Count 0 in compose mode. A
            // quest rune with Count 0 appears in neither.
            const bool listed = compose ? rune.Count == 0 && !rune.isQuest() : rune.Count > 0;
            if (listed) _allShowRuneList.push_back(rune.ID());
        }
        _needReloadShowData = false;
    }
    _curShowRuneList = ListedRunes(_allShowRuneList, compose, std::nullopt);
    // The paging gets the filtered number, not the number of candidates: 35 listed runes at 16 a
    // page need three pages, the last one with 3 items.
    ApplyPaging(static_cast<int>(_curShowRuneList.size()), MAX_RUNE_ITEM);
}

// Turns the page into the index of its first rune: page 2 starts at 32. A negative page is treated
// as page 0, which keeps the index from wrapping when it becomes unsigned.
void PanelRune::FillCards(int page) { UpdateRuneItem(std::max(page, 0) * MAX_RUNE_ITEM); }

void PanelRune::UpdateRuneItem(int startIndex) {
    const int chips = Chips();
    const auto& made = Items();
    for (std::size_t k = 0; k < made.size(); ++k) {
        RuneListHandler* item = made[k].Get();
        if (!item) continue;
        // With startIndex 16 and k 3 this is entry 19 of the list. Past the end of the list, or
        // for an id without a record, the rune is null and the item is hidden, which clears the
        // rest of a short last page.
        const std::size_t entry = static_cast<std::size_t>(startIndex) + k;
        const SingleRune* rune = entry < _curShowRuneList.size() ? ManagerRune::Instance().GetItem(_curShowRuneList[entry]) : nullptr;
        item->GetGameObject().SetActive(rune != nullptr);
        if (!rune) continue;
        const bool owned = rune->IsOwned && rune->Count > 0;
        EnumRuneDisplayMode mode = EnumRuneDisplayMode::Normal;
        // The cost is compared with the chips held, and an exact match is enough: at a fusion cost
        // of 120, 119 chips give Disabled and 120 give Enabled. Owned runes stay Normal whatever
        // the chips.
        if (!owned) mode = chips < rune->Fusion() ? EnumRuneDisplayMode::Disabled : EnumRuneDisplayMode::Enabled;
        item->SetRuneID(rune->ID(), rune->Count, mode, eShowType::EQUIP);
        item->SetCountShow(owned);
    }
}

// Writes the static mode and nothing else; the list follows through OnModeChanged, which raises
// the reload flag.
void PanelRune::SetSpecialMode(bool special) { _runeMode = special ? eRunePageMode::COMPOSE : eRunePageMode::NORMAL; }

std::string PanelRune::ModeTitle(bool special) const { return GetUIString(special ? TextComposeTitle : TextTitle); }

std::string PanelRune::ModeLabel(bool special) const { return GetUIString(special ? TextComposeOn : TextComposeOff); }

void PanelRune::OnSpecialTitle(bool special) {
    SetActiveParticleRenderer(fxTitle_default, !special);
    SetActiveParticleRenderer(fxTitle_craft, special);
}

// Reads items_ directly and makes nothing, so it returns null before the items exist, for an index
// past the end, or when the item or its holder is missing.
engine::GameObject* PanelRune::CloneCard(std::size_t i, engine::Transform& parent) {
    const RuneListHandler* source = i < items_.size() ? items_[i].Get() : nullptr;
    engine::GameObject* holder = i < rootsRune.size() ? rootsRune[i].Get() : nullptr;
    engine::GameObject* clone = source && holder ? MakeClone(ItemPart, parent) : nullptr;
    if (!clone) return nullptr;
    // The clone gets the holder's local position, not the item's, because the holder is what
    // places the item on the page.
    clone->GetTransform().SetLocalPosition(holder->GetTransform().LocalPosition());
    ShowAsClone(*clone, *source);
    return clone;
}

engine::GameObject* PanelRune::FlyinObject(std::size_t i) const { return i < rootsRune.size() ? rootsRune[i].Get() : nullptr; }

void PanelRune::StringSearch() {
    const std::string text = SearchText();
    // The same text again leaves the page and the drawing alone.
    if (text == _lastRuneSearchStr) return;
    _lastRuneSearchStr = text;
    // A new text can shorten the list, and the old page number might then lie past its end.
    SetCurrentPage(0);
    MarkUIDirty();
}

void PanelRune::GoEquipRunePage() {
    SceneBase* scene = CurrentScene();
    if (!scene) return;
    PanelHeroParm parm;
    parm.PanelHeroMode = PanelHeroParm::ePanelHeroMode::HeroEquipRune;
    scene->SwitchSubScene("hero", parm, false, true);
}

// The search is cleared before leaving, so its text does not go on filtering.
void PanelRune::OnBack() {
    ClearSearchFlag();
    BackToLastPage();
}

// The first number picks the lesson step; an empty list or an unknown number does nothing.
void PanelRune::onPanelTutorial(const std::vector<int>& parm) {
    if (parm.empty()) return;
    switch (parm[0]) {
    case 1: {
        // The compose mode without the lock, the sound and the title's own looks.
        _runeMode = eRunePageMode::COMPOSE;
        const engine::Color normal = glowColorNormal;
        const engine::Color compose = glowColorCompose;
        // The tweens below run on after this method returns, so their callbacks hold a Ref and do
        // nothing once the screen is gone.
        engine::Ref<PanelRune> self(this);
        ChangeModeTextAnimation(GetUIString(TextComposeTitle), GetUIString(TextComposeOn), engine::Color::White(),
                                textYellowColor, [self, normal, compose](float v) {
                                    if (PanelRune* screen = self.Get()) screen->SetGlow(engine::Color::Lerp(normal, compose, v));
                                });
        // Fades the backdrop from clear to black in one second. With InCubic the start is slow:
        // halfway through the time the value is 0.5 cubed, 0.125.
        auto backdrop = engine::TweenManager::Default().To(0.0f, 1.0f, 1.0f, [self](float v) {
            if (PanelRune* screen = self.Get())
                if (engine::UISprite* back = screen->craftModeBack.Get())
                    back->SetColor(engine::Color::Lerp(engine::Color::Clear(), engine::Color::Black(), v));
        });
        backdrop->SetEase(engine::Ease::InCubic);
        backdrop->SetGuard([self] { return self.IsAlive(); });
        PaperBurnAnimation();
        CardsFlyoutAnimation();
        // The mode was set directly above, without OnModeChanged, so the flag has to be raised by
        // hand for the compose list to be built.
        _needReloadShowData = true;
        MarkUIDirty();
        break;
    }
    case 2:
        if (UIPageView* pages = pageView.Get()) pages->GoNextPage(1);
        break;
    case 3:
        ShowLessonRune(TutorialRune);
        break;
    case 4:
        GoEquipRunePage();
        break;
    case 5:
        SelectWithoutCallback(2);
        break;
    default:
        break;
    }
}

} // namespace game
