/*
 * Shows the player's weapons as pages of cards beside the rent slot, where a dropped card becomes
 * the support weapon. OnPanelAwake binds the controls and makes the cards, OnPanelEnable resets
 * mode and page, and a redraw through OnPanelDirty rebuilds _currList and the paging. FillCards
 * then maps one page of that list onto the cards. Changes on the rent slot go through
 * WeaponRentSlot, and a successful one asks for a redraw so that the slot's icon follows.
 */
#include "ui/hero/cards/PanelWeapon.h"

#include "ui/hero/cards/WeaponRentSlot.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/templates/TemplateParts.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneServices.h"
#include "panels/ItemFilter.h"
#include "panels/ListRowBases.h"
#include "panels/PanelHeroParm.h"
#include "panels/PanelManager.h"
#include "panels/UIDragDropItems.h"
#include "panels/UIEffectTriggers.h"
#include "panels/WidgetNeighbours.h"
#include "ui/items/ShowWeaponPram.h"
#include "ui/items/WeaponCardHandler.h"
#include "ui/items/WeaponSmallHandler.h"

#include <string>

namespace game {

namespace {

bool Unlocked(int function) { return FunctionStateManager::Instance().CheckFunctionState(function); }

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* found = label.Get()) found->SetText(text);
}

} // namespace

std::vector<std::string> PanelWeapon::MissingParts() const {
    return Parts().Missing(*this);
}

// Makes the cards once and returns the same list afterwards. The size of this list is also the
// page size, so the template's holders decide how many weapons a page has.
const std::vector<engine::Ref<WeaponCardHandler>>& PanelWeapon::Cards() {
    if (cardsMade_) return cards_;
    cardsMade_ = true;
    // Cards are picked up and dropped on the rent slot.
    for (engine::GameObject* made : MakeCards(CardPart, rootsBtnCard, "card")) cards_.emplace_back(ReadyWeaponCard(made));
    return cards_;
}

// The cards are made here through InitEventListener, before the screen is first enabled. CloneCard
// depends on this, as it reads cards_ without making anything.
void PanelWeapon::OnPanelAwake() {
    SetUIStringType(PanelUiDefine::PANEL_WEAPON);
    InitEventListener();
    ShowCounts();
}

void PanelWeapon::InitEventListener() {
    BindSharedControls();
    engine::Ref<PanelWeapon> self(this);
    BindClick(btnBack, &PanelWeapon::OnBack);
    BindClick(btnOnHero, &PanelWeapon::OnHero);
    // The rent slot's object takes both clicks and drops: a click explains the slot or opens the
    // weapon's detail, a drop lends a weapon.
    BindClick(dropRent, &PanelWeapon::OnClickRent);
    if (engine::GameObject* rent = dropRent.Get())
        engine::UIDragDropContainer::Get(*rent)->onDropped = [self](engine::GameObject& dragged) {
            if (PanelWeapon* screen = self.Get()) screen->OnDropRent(dragged);
        };
    Cards();
}

void PanelWeapon::ShowCounts() {
    SetText(txtRefineStone, std::to_string(RefineStones()));
    SetText(txtChip, std::to_string(Chips()));
}

void PanelWeapon::OnPanelEnable() {
    ResetShowState();
    if (engine::GameObject* anchor = topAnchor.Get()) anchor->GetTransform().SetLocalPosition(PanelFrame::GetTopAnchor());
    PanelInStep(FirstPart.Get(), SecondPart.Get(), curvePanelIn, BtnGroup.Get(), true);
    PanelFrame::bannerTopActive(false);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Show);
    // The frame's page button has set it already: set again, the frame
    // would remember this page as the one to go back to.
    if (PanelFrame::panelFrameMode() != PanelFrame::eFrameMode::Weapon) PanelFrame::panelFrameMode(PanelFrame::eFrameMode::Weapon);
    ShowCounts();
    ClearSearchFlag();
    ForceFirstPage();
    // The mode is set directly here, so the backdrop left by a fusion visit has to be made
    // transparent by hand as well. Both happen before the redraw, which reads the mode to choose
    // the list.
    _currFusionMode = false;
    if (engine::UISprite* back = craftModeBack.Get()) back->SetAlpha(0.0f);
    MarkUIDirty();
    ResetPaperBurnAnimation();
    SetButtonText(btnOnHero.Get(), GetUIString(TextHeroButton));
}

void PanelWeapon::OnPanelDirty() {
    if (engine::GameObject* mode = btnCraft.Get())
        if (auto* button = mode->GetComponent<ButtonHandler>()) button->setEnable(Unlocked(FunctionStateManager::FUNCTION_TYPE_MARK));
    // The list is built anew on each redraw, so changed counts, filters and mode need no separate
    // reload flag.
    _currList = ListedWeapons(_currFusionMode, std::nullopt);
    // The page size must be the one FillCards multiplies by. Both take it from Cards(); with
    // different sizes, weapons would be skipped or shown twice between pages.
    ApplyPaging(static_cast<int>(_currList.size()), static_cast<int>(Cards().size()));

    ManagerWeapon& weapons = ManagerWeapon::Instance();
    // Ids from 1 up name a weapon; 0 or less means that no support weapon is chosen.
    const int support = weapons.SupportWeaponID();
    WeaponRentSlot::Show(btnRent.Get());
    // Only a support weapon the server does not hold yet goes out: a redraw
    // for every filter click would otherwise repeat the same command.
    if (support >= 1) weapons.SendSupportWeapon();
    ShowCounts();
    // The whole slot is hidden while its function is locked, which also takes away the target for
    // drops and clicks.
    Show(dropRent, Unlocked(FunctionStateManager::FUNCTION_TYPE_RENT_WEAPON));
}

void PanelWeapon::FillCards(int page) {
    const int chips = Chips();
    const auto& made = Cards();
    const std::size_t perPage = made.size();
    for (std::size_t k = 0; k < perPage; ++k) {
        WeaponCardHandler* card = made[k].Get();
        if (!card) continue;
        // With 8 cards, page 2 and k 3 this is entry 2 * 8 + 3 = 19. A negative page counts as
        // page 0.
        const std::size_t entry = static_cast<std::size_t>(std::max(page, 0)) * perPage + k;
        // Past the end of the list, or when an id has no record, the weapon is null and the card
        // is hidden, so a short last page keeps no cards from the page before.
        const SingleWeapon* weapon = entry < _currList.size() ? ManagerWeapon::Instance().GetItem(_currList[entry]) : nullptr;
        card->GetGameObject().SetActive(weapon != nullptr);
        if (!weapon) continue;
        // Weapons without a copy are drawn from their fusion cost against the chips, read once
        // before the loop so that one page uses one number.
        if (weapon->Count() < 1) ShowUnownedWeapon(*card, *weapon, chips);
        else card->SetInfo(weapon->ID(), weapon->Count(), EnumWeaponDisplayMode::Normal, eShowType::EQUIP);
    }
}

std::string PanelWeapon::ModeTitle(bool special) const { return GetUIString(special ? TextFusionTitle : TextTitle); }

std::string PanelWeapon::ModeLabel(bool special) const { return GetUIString(special ? TextFusionOn : TextFusionOff); }

// Returns null when position i has no card or the clone cannot be made; the caller has to expect
// that.
engine::GameObject* PanelWeapon::CloneCard(std::size_t i, engine::Transform& parent) {
    const WeaponCardHandler* source = i < cards_.size() ? cards_[i].Get() : nullptr;
    engine::GameObject* clone = source ? MakeClone(CardPart, parent) : nullptr;
    if (!clone) return nullptr;
    ShowAsClone(*clone, *source);
    return clone;
}

void PanelWeapon::OnDropRent(engine::GameObject& dragged) {
    // A refused drop ends here without sound or redraw, so the sound tells the player that the
    // weapon was lent.
    if (!WeaponRentSlot::Lend(dragged)) return;
    Play(seWeaponRent);
    MarkUIDirty();
}

void PanelWeapon::OnClickRent() { WeaponRentSlot::Click(GetUIString(TextNoSupportWeapon)); }

void PanelWeapon::OnHero() {
    // Without a current scene there is nothing to switch, and the click has no effect.
    SceneBase* scene = CurrentScene();
    if (!scene) return;
    PanelHeroParm parm;
    parm.PanelHeroMode = PanelHeroParm::ePanelHeroMode::HeroEquip;
    scene->SwitchSubScene("hero", parm, false, true);
}

void PanelWeapon::OnBack() { BackToLastPage(); }

// Step 1 changes the filter selection and returns to the first page. Step 2 opens the detail of
// the first listed weapon.
void PanelWeapon::onPanelTutorial(const std::vector<int>& parm) {
    if (parm.empty()) return;
    if (parm[0] == 1) {
        SelectWithoutCallback(3);
        ForceFirstPage();
    } else if (parm[0] == 2) {
        // The list is filled by a redraw, so this step does nothing before the first one or when
        // the filters leave no weapon.
        if (_currList.empty()) return;
        const SingleWeapon* first = ManagerWeapon::Instance().GetItem(_currList.front());
        if (first && first->ID() > 0) WeaponRentSlot::OpenDetail(first->ID(), eShowType::EQUIP, first->Count());
    }
}

} // namespace game
