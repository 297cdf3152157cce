/*
 * Runs the lobby's paged hero list, which serves several purposes chosen by PanelHeroMode: picking
 * a hero for battle, the player's portrait, the guild picture, or a hero to equip. Enabling the
 * panel resets the filter and page view and sets the surrounding frame for the mode. Paging,
 * filtering and enabling only change state and mark the panel dirty; UpdateList then rebuilds
 * _currList and redraws the slots from it. Clicks map a slot back through _currList and _currPage
 * to a hero, and the mode decides what is stored and which sub scene opens next.
 */
#include "ui/lobby/pages/PanelHero.h"

#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/templates/TemplateParts.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEase.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "net/NetSenderGlobal.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerGuild.h"
#include "scenes/SceneController.h"
#include "scenes/SceneServices.h"
#include "ui/lobby/scene/HeroScrollControler.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "panels/ItemFilter.h"
#include "panels/QxEventListener.h"
#include "panels/UIEffectTriggers.h"
#include "panels/UIPageView.h"
#include "panels/WidgetNeighbours.h"
#include "ui/items/HeroEquipPram.h"
#include "ui/items/HeroHandler.h"
#include "ui/lobby/pages/PanelConfig.h"

#include <algorithm>

namespace game {

namespace {

using Mode = PanelHeroParm::ePanelHeroMode;

// PANEL_HERO: an empty or coming slot.
constexpr int ComingString = 15;
constexpr const char* ComingSoonText = "Coming Soon...";
// The reward type whose icon is a skin's head.
constexpr int SkinRewardType = 11;
// The guild screen's page of its settings.
constexpr int GuildConfigPage = 2;
// The tutorial that opens hero 2's rune page.
constexpr int RuneTutorialHero = 2;

const engine::Color Usable = engine::Color::White();
const engine::Color Unusable{0.5f, 0.5f, 0.5f, 1.0f};

// One source shared by all panels, built on first use. While it is empty, ListedHeroes falls back
// to ManagerHero.
PanelHero::HeroSource& Source() {
    static PanelHero::HeroSource source;
    return source;
}

std::vector<SingleHero*> ListedHeroes() {
    if (Source()) return Source()();
    return ManagerHero::Instance().GetSortHeros(0, false, true);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

SceneBase* CurrentScene() { return SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr; }

// The hero whose skin `skinID` is; 0 when the skin has no record.
int HeroOfSkin(int skinID) {
    // The 0 for an unknown skin travels on: UpdateList marks hero 0, SlotOfHero turns that into
    // -1, and SetIndicator hides the indicator.
    const SingleSkin* skin = ManagerHero::Instance().GetSkin(skinID);
    return skin ? skin->heroID() : 0;
}

// A hero without a usable first skin gives 0, the same value ClearShowHero stores for no portrait.
int FirstSkinOf(const SingleHero& hero) {
    return hero.SkinList().empty() || !hero.SkinList().front() ? 0 : hero.SkinList().front()->ID();
}

} // namespace

void PanelHero::SetHeroSource(HeroSource source) { Source() = std::move(source); }

const engine::TemplateParts<PanelHero>& PanelHero::Parts() {
    constexpr auto optional = engine::PartNeed::Optional;
    // Built once and shared by all instances. The strings have to match the template's part names.
    // The slot count is fixed to HeroesPerPage because SlotOf and HeroOfSlot compute list
    // positions from it.
    static const auto parts = engine::TemplateParts<PanelHero>()
        .Object("thisPanel", &PanelHero::thisPanel)
        .Object("BtnGroup", &PanelHero::BtnGroup, optional)
        .Object("topAnchor", &PanelHero::topAnchor, optional)
        .Object("page_topAnchor", &PanelHero::page_topAnchor, optional)
        .Object("btnBack", &PanelHero::btnBack)
        .Components("btnHeroChoice", &PanelHero::btnHeroChoice, engine::PartCount::Exactly(HeroesPerPage))
        .Object("btnNextPage", &PanelHero::btnNextPage)
        .Object("btnBackPage", &PanelHero::btnBackPage)
        .Component("itemFilter", &PanelHero::itemFilter)
        .Component("pvHero", &PanelHero::pvHero)
        .Object("myShowHero", &PanelHero::myShowHero, optional)
        .Component("myShowHeroIcon", &PanelHero::myShowHeroIcon, optional)
        .Object("btnClearShowHero", &PanelHero::btnClearShowHero, optional)
        .Object("btnBuyHeroMoney", &PanelHero::btnBuyHeroMoney, optional)
        .Object("btnBuyHeroGold", &PanelHero::btnBuyHeroGold, optional)
        .Component("lbBuyHeroMoney", &PanelHero::lbBuyHeroMoney, optional)
        .Component("lbBuyHeroGold", &PanelHero::lbBuyHeroGold, optional)
        .Object("selectIndicator", &PanelHero::selectIndicator)
        .Component("seTypeHero", &PanelHero::seTypeHero, optional)
        .Value("curvePanelIn", &PanelHero::curvePanelIn);
    return parts;
}

std::vector<std::string> PanelHero::MissingParts() const {
    return Parts().Missing(*this);
}

// Sorts a slot by its list position n. With H heroes per page, H above 2, and H + 2 heroes, page 1
// has heroes in slots 0 and 1, the placeholder in slot 2 and hidden slots after it. A full page
// has no placeholder, and an empty list puts it in slot 0 of page 0.
PanelHero::SlotKind PanelHero::SlotOf(int listSize, int page, int slot) {
    const int n = page * HeroesPerPage + slot;
    const int end = std::min(listSize, page * HeroesPerPage + HeroesPerPage);
    if (n < end) return SlotKind::Hero;
    return n == end ? SlotKind::Placeholder : SlotKind::Hidden;
}

void PanelHero::OnPanelAwake() {
    SetUIStringType(PanelUiDefine::PANEL_HERO);
    InitEventListener();
}

void PanelHero::InitEventListener() {
    if (engine::GameObject* back = btnBack.Get()) UIEvent(*back)->onClick = [this](engine::GameObject&) { OnBack(); };
    if (engine::GameObject* next = btnNextPage.Get()) UIEvent(*next)->onClick = [this](engine::GameObject&) { OnNextPage(); };
    if (engine::GameObject* prev = btnBackPage.Get()) UIEvent(*prev)->onClick = [this](engine::GameObject&) { OnPrevPage(); };
    if (UIPageView* view = pvHero.Get()) view->onPageChanged = [this](int index) { OnPageChanged(index); };
    // The index i is copied into the closures, so each slot still knows its own number when it is
    // pressed later. A missing slot is skipped without shifting the numbers of the others.
    for (std::size_t i = 0; i < btnHeroChoice.size(); ++i) {
        HeroHandler* slot = btnHeroChoice[i].Get();
        if (!slot) continue;
        QxEventListener* event = UIEvent(*slot);
        event->parameter = int(i);
        event->onClick = [this, i](engine::GameObject&) { OnHeroClick(int(i)); };
        event->onLongPress = [this, i](engine::GameObject&) { OnHeroPress(int(i)); };
    }
    if (engine::GameObject* clear = btnClearShowHero.Get())
        UIEvent(*clear)->onClick = [this](engine::GameObject&) { ClearShowHero(); };
    // The filter's own flags argument is ignored; OnItemFilterSelect keeps the choice to one entry
    // at a time.
    if (ItemFilter* filter = itemFilter.Get())
        filter->onMultiSelect = [this](ItemFilter&, int index, std::uint64_t) { OnItemFilterSelect(index); };
}

// A value of another type, or an empty one, leaves the earlier mode in place. The mode has to be
// set before OnPanelEnable and UpdateList run, since both branch on it.
void PanelHero::OnSetActive(bool, const std::any& value) {
    if (const auto* parm = std::any_cast<PanelHeroParm>(&value)) PanelHeroMode = parm->PanelHeroMode;
}

void PanelHero::OnPanelEnable() {
    SetIndicator(-1);
    PanelIn(thisPanel.Get(), curvePanelIn, BtnGroup.Get(), true);
    if (engine::GameObject* back = btnBack.Get()) {
        back->SetActive(true);
        // A scale tween still running on the button would compete with the new one, so it is ended
        // first. The new one waits 0.4 seconds and runs 0.5, so it settles after 0.9.
        engine::TweenManager::Default().KillTarget(&back->GetTransform());
        engine::ObjectTweens::Scale(back->GetTransform(), {0.7f, 0.7f, 1.0f}, 0.5f)
            ->SetEase(engine::TweenEase(engine::Ease::OutBack))
            .SetDelay(0.4f);
    }
    // The mask and the filter's visible selection are cleared together so that they agree.
    // _currPage is not reset here, so the list reopens on the page it was left on if that page
    // still exists.
    _searchMask = 0;
    if (ItemFilter* filter = itemFilter.Get()) filter->SetFlags(0);
    // Makes the next OnPanelDirty set up the page view again, once the new page count is known.
    initPvHero = false;
    _currMaxPage = -1;
    MarkUIDirty();
    // Our template offers the portrait's clearing only where the portrait is picked.
    Show(btnClearShowHero, PanelHeroMode == Mode::ChangeHead);

    PanelFrame::bannerTopActive(false);
    // The battle picks sit lower, under the hidden banner; the others stand
    // where the template puts them (a pick before must not leave them low).
    const bool battlePick = PanelHeroMode == Mode::PVP_Select || PanelHeroMode == Mode::PVE_Select;
    GetGameObject().GetTransform().SetLocalPosition(battlePick ? glm::vec3(0.0f, -80.0f, 0.0f) : glm::vec3(0.0f));
    switch (PanelHeroMode) {
    case Mode::PVP_Select:
    case Mode::PVE_Select:
        PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Hide);
        PanelFrame::panelFrameMode(PanelFrame::eFrameMode::Hero);
        break;
    case Mode::ChangeHead:
        PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Hide);
        PanelFrame::panelFrameMode(PanelFrame::eFrameMode::Hero);
        ShowSkinIcon();
        break;
    case Mode::ChangeGuildPic:
        PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Hide);
        // OnBack later reads this frame mode, not PanelHeroMode, to decide whether to return to
        // the guild screen.
        PanelFrame::panelFrameMode(PanelFrame::eFrameMode::Guild);
        break;
    case Mode::HeroEquip:
    case Mode::HeroEquipRune:
        PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Show);
        PanelFrame::panelFrameMode(PanelFrame::eFrameMode::Hero);
        break;
    default: break;
    }
}

void PanelHero::OnPanelDisable() {
    if (engine::GameObject* back = btnBack.Get()) {
        // The tween must end before the scale is zeroed, or it would go on writing its own values.
        // Zero is also the scale from which the next opening starts.
        engine::TweenManager::Default().KillTarget(&back->GetTransform());
        back->GetTransform().SetLocalScale(glm::vec3(0.0f));
    }
    SetIndicator(-1);
}

void PanelHero::ShowSkinIcon() {
    if (engine::UISprite* icon = myShowHeroIcon.Get()) SetRewardIcon(icon, SkinRewardType, PlayerGlobal::Instance()->myShowSkin());
}

// Picks and equipment need an owned hero, while the battle modes go by isEnable. UpdateList uses
// this only for the tint; OnHeroClick makes the same tests itself, so a changed rule has to be
// changed in both places.
bool PanelHero::isHeroEnable(const SingleHero* hero) const {
    if (!hero) return false;
    switch (PanelHeroMode) {
    case Mode::ChangeHead:
    case Mode::HeroEquip:
    case Mode::HeroEquipRune:
    case Mode::ChangeGuildPic: return hero->isBought;
    case Mode::PVP_Select:
    case Mode::PVE_Select: return hero->isEnable();
    default: return false;
    }
}

void PanelHero::OnPanelDirty() {
    // UpdateList comes first because it computes _currMaxPage and may correct _currPage, and
    // SetPage needs both. Later refreshes leave the view's position alone until the panel is
    // enabled again.
    UpdateList();
    if (!initPvHero) {
        if (UIPageView* view = pvHero.Get()) view->SetPage(std::max(0, _currMaxPage - 1), _currPage);
        initPvHero = true;
    }
}

void PanelHero::UpdateList() {
    Show(myShowHero, false);
    Show(btnBuyHeroGold, false);
    Show(btnBuyHeroMoney, false);
    if (PanelHeroMode == Mode::ChangeHead) ShowSkinIcon();

    // _currList holds plain pointers to heroes owned elsewhere and is refilled on each refresh. A
    // hero stays when it has all bits of the mask: flags 6 pass mask 2 but not mask 1, and mask 0
    // lets every hero through.
    _currList.clear();
    for (SingleHero* hero : ListedHeroes())
        if (hero && (hero->TypeFlag & _searchMask) == _searchMask) _currList.push_back(hero);

    // The placeholder moves between slots as the page or filter changes, so the mark is taken off
    // all slots before one gets it back.
    for (const auto& slot : btnHeroChoice)
        if (HeroHandler* handler = slot.Get()) handler->SetCoomingSoon(false);
    const int size = int(_currList.size());
    _currMaxPage = PageCount(size);
    // A filter or a shorter list can leave the page past the end; the list then starts again at
    // page 0.
    if (_currPage >= _currMaxPage) _currPage = 0;
    Show(btnNextPage, _currPage < _currMaxPage - 1);
    Show(btnBackPage, _currPage > 0);
    SetIndicator(-1);

    const bool battlePick = PanelHeroMode == Mode::PVP_Select || PanelHeroMode == Mode::PVE_Select;
    for (std::size_t i = 0; i < btnHeroChoice.size(); ++i) {
        HeroHandler* slot = btnHeroChoice[i].Get();
        if (!slot) continue;
        const SlotKind kind = SlotOf(size, _currPage, int(i));
        slot->GetGameObject().SetActive(kind != SlotKind::Hidden);
        if (kind == SlotKind::Placeholder) {
            slot->SetFreeUse(0);
            // Hero 0 is what makes a click or long press on this slot end in a message, since both
            // handlers refuse IDs below 1.
            slot->SetHero(0);
            slot->HideName();
            slot->HideRank();
            slot->SetCoomingSoon(true);
            continue;
        }
        if (kind == SlotKind::Hidden) continue;
        // Only slots of kind Hero get this far, which guarantees that the position is below the
        // list's size.
        const SingleHero& hero = *_currList[std::size_t(_currPage * HeroesPerPage) + i];
        slot->SetFreeUse(battlePick ? hero.isFreeUse : 0);
        slot->SetHero(hero.ID(), hero.Sort);
        const auto& skins = hero.SkinList();
        // The index may be out of range or point to an empty entry; the slot then keeps the look
        // SetHero gave it.
        if (hero.UseSkinIndex >= 0 && std::size_t(hero.UseSkinIndex) < skins.size() && skins[std::size_t(hero.UseSkinIndex)])
            slot->SetSkin(skins[std::size_t(hero.UseSkinIndex)]->ID());
        slot->SetName(hero.Name());
        slot->HideRank();
        // Heroes sorted past ComingSort are drawn in full colour even when not usable, though a
        // click on them only shows the message.
        const bool coming = hero.Sort > HeroHandler::ComingSort;
        slot->SetColor(isHeroEnable(&hero) || coming ? Usable : Unusable);
    }

    // Chooses the hero to mark: the owner of the portrait or guild skin in those two modes,
    // otherwise the lobby's current hero, unless an unusable hero was picked before.
    int marked = 0;
    if (PanelHeroMode == Mode::ChangeHead) {
        marked = HeroOfSkin(PlayerGlobal::Instance()->myShowSkin());
    } else if (PanelHeroMode == Mode::ChangeGuildPic) {
        marked = HeroOfSkin(ManagerGuild::Instance().ShowSkin());
    } else if (selectHeroNotBuyId == -1) {
        marked = SubSceneHome::LobbyHeroScroller().GetCurHeroID();
    } else {
        marked = selectHeroNotBuyId;
        // The hero picked without being owned was bought on its story page.
        const auto listed = std::find_if(_currList.begin(), _currList.end(),
                                         [this](const SingleHero* hero) { return hero->ID() == selectHeroNotBuyId; });
        // The filter can keep the picked hero out of _currList, so ManagerHero is asked as well.
        // Once it turns out to be bought, it becomes the last used hero.
        const SingleHero* picked = listed != _currList.end() ? *listed : ManagerHero::Instance().GetItem(selectHeroNotBuyId);
        if (picked && picked->isBought) ClientPrefs::SetLastUseHeroID(selectHeroNotBuyId);
    }
    SetIndicator(SlotOfHero(marked));
}

// Looks only at the page on show. A hero on another page gives -1, and the indicator is then
// hidden.
int PanelHero::SlotOfHero(int heroID) const {
    if (heroID < 1) return -1;
    for (std::size_t i = 0; i < btnHeroChoice.size(); ++i)
        if (const SingleHero* hero = HeroOfSlot(int(i)); hero && hero->ID() == heroID) return int(i);
    return -1;
}

// Returns null for placeholder, hidden and negative slots, so callers have to check the result.
SingleHero* PanelHero::HeroOfSlot(int slot) const {
    if (slot < 0 || SlotOf(int(_currList.size()), _currPage, slot) != SlotKind::Hero) return nullptr;
    return _currList[std::size_t(_currPage * HeroesPerPage + slot)];
}

void PanelHero::SetIndicator(int slot) {
    engine::GameObject* indicator = selectIndicator.Get();
    // Reset before any early return, so indicatedSlot_ names a slot only while the indicator is
    // really shown on one.
    indicatedSlot_ = -1;
    if (!indicator) return;
    HeroHandler* target = slot >= 0 && std::size_t(slot) < btnHeroChoice.size() ? btnHeroChoice[std::size_t(slot)].Get() : nullptr;
    if (!target) {
        indicator->SetActive(false);
        return;
    }
    // The indicator becomes a child of the slot and so moves with it; the zero position puts it on
    // the slot's origin.
    indicator->GetTransform().SetParent(&target->GetTransform(), false);
    indicator->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    indicator->SetActive(true);
    indicatedSlot_ = slot;
}

// The value travels as std::any with its exact type: GuildConfigPage arrives as an int and an
// equip parameter as HeroEquipPram, so the receiving side must cast to just those. Without a
// current scene nothing happens.
void PanelHero::Switch(const char* subScene, std::any value, bool remember) {
    if (SceneBase* scene = CurrentScene()) scene->SwitchSubScene(subScene, std::move(value), false, remember);
}

void PanelHero::OnHeroClick(int slot) {
    if (slot < 0 || std::size_t(slot) >= btnHeroChoice.size()) return;
    const HeroHandler* handler = btnHeroChoice[std::size_t(slot)].Get();
    // This check reads what the slot displays, so the placeholder and coming heroes are answered
    // alike in every mode, before the mode is looked at.
    if (!handler || handler->GetHeroID() < 1 || handler->GetHeroSort() > HeroHandler::ComingSort) {
        SceneServices::Global().RequestMsgbox_Confirm(GetUIString(ComingString), "");
        return;
    }
    SingleHero* hero = HeroOfSlot(slot);
    if (!hero) return;
    switch (PanelHeroMode) {
    case Mode::ChangeHead:
        if (!hero->isBought) return;
        // No command is sent from this method, unlike ClearShowHero, which sends its own.
        PlayerGlobal::Instance()->myShowSkin(FirstSkinOf(*hero));
        Switch("config", {}, true);
        return;
    case Mode::HeroEquip:
    case Mode::HeroEquipRune: {
        if (!hero->isBought) return;
        if (QXUIPlaysound* sound = seTypeHero.Get()) sound->Play();
        HeroEquipPram parm;
        parm.HeroID = hero->ID();
        // Both equipment modes share this path and differ only in the section the equip screen is
        // asked for.
        parm.heroEqMode = PanelHeroMode == Mode::HeroEquip ? eheroEqMode::Weapon : eheroEqMode::Rune;
        Switch("heroequip", parm, true);
        return;
    }
    case Mode::ChangeGuildPic:
        if (!hero->isBought) return;
        ManagerGuild::Instance().ShowSkin(FirstSkinOf(*hero));
        Switch("guild", GuildConfigPage, false);
        return;
    case Mode::PVP_Select:
    case Mode::PVE_Select: {
        if (hero->isEnable()) {
            if (SubSceneHome::LobbyShowType() == SubSceneHome::LobbyType::System)
                SubSceneHome::SetLobbyShowType(SubSceneHome::LobbyType::Home);
            // Drops an earlier unusable pick; otherwise UpdateList would go on marking that hero
            // instead of the lobby's current one.
            selectHeroNotBuyId = -1;
            ClientPrefs::SetLastUseHeroID(hero->ID());
            Switch("home", hero->ID(), true);
            return;
        }
        if (QXUIPlaysound* sound = seTypeHero.Get()) sound->Play();
        // Remembered while the story page is open, so that UpdateList can mark the hero on return
        // and see whether it has been bought.
        selectHeroNotBuyId = hero->ID();
        HeroEquipPram parm;
        parm.HeroID = hero->ID();
        parm.entranceMode = eEntranceMode::Story;
        Switch("heroequip", parm, true);
        return;
    }
    default: return;
    }
}

// Opens the story page whatever the mode and without an ownership test, using the ID the slot
// displays.
void PanelHero::OnHeroPress(int slot) {
    if (slot < 0 || std::size_t(slot) >= btnHeroChoice.size()) return;
    const HeroHandler* handler = btnHeroChoice[std::size_t(slot)].Get();
    // An empty or coming slot has no story to show: the message is all.
    if (!handler || handler->GetHeroID() < 1 || handler->GetHeroSort() > HeroHandler::ComingSort) {
        SceneServices::Global().RequestMsgbox_Confirm(ComingSoonText, "");
        return;
    }
    HeroEquipPram parm;
    parm.HeroID = handler->GetHeroID();
    parm.entranceMode = eEntranceMode::Story;
    Switch("heroequip", parm, true);
}

void PanelHero::OnNextPage() {
    // The page count is computed afresh because _currMaxPage is -1 from a page turn until the next
    // refresh.
    if (_currPage >= PageCount(int(_currList.size())) - 1) return;
    if (UIPageView* view = pvHero.Get()) view->GoNextPage(-1);
    ++_currPage;
    _currMaxPage = -1;
    MarkUIDirty();
}

void PanelHero::OnPrevPage() {
    if (_currPage <= 0) return;
    if (UIPageView* view = pvHero.Get()) view->GoPrevPage(-1);
    --_currPage;
    _currMaxPage = -1;
    MarkUIDirty();
}

void PanelHero::OnPageChanged(int index) {
    const int pages = PageCount(int(_currList.size()));
    Show(btnNextPage, index < pages - 1);
    Show(btnBackPage, index > 0);
    // The arrows are already updated at this point. When the reported page is the current one, as
    // after a turn that OnNextPage or OnPrevPage has recorded, no further refresh is needed.
    if (index == _currPage) return;
    _currPage = index;
    MarkUIDirty();
}

// At most one filter entry is active. Choosing entry A sets its bit, choosing B replaces it, and
// choosing B again returns to the whole list.
void PanelHero::OnItemFilterSelect(int index) {
    if (index < 0 || index >= int(std::size(FilterBits))) return;
    ItemFilter* filter = itemFilter.Get();
    // Clears whatever the control has selected by itself; AddSelection then puts back just the new
    // entry, or nothing when the filter is being switched off.
    if (filter) filter->SetFlags(0);
    const std::uint32_t bit = FilterBits[index];
    if (_searchMask & bit) {
        _searchMask = 0;
    } else {
        _searchMask = bit;
        if (filter) filter->AddSelection(index);
    }
    _currMaxPage = -1;
    if (UIPageView* view = pvHero.Get()) view->GoPrevPage(-1);
    // The old page number means nothing in a differently filtered list, so it starts from the
    // front.
    _currPage = 0;
    MarkUIDirty();
}

void PanelHero::ClearShowHero() {
    PlayerGlobal::Instance()->myShowSkin(0);
    // Skin 0 stands for no portrait. It is stored locally and sent at once, as the shown-skin
    // field of the player settings command.
    NetSenderGlobal::Instance().SendSimpleCommand2(PanelConfig::PlayerSettingsCommand, PanelConfig::ShowSkinSetting, 0);
    if (SceneBase* scene = CurrentScene()) scene->BackLastSubScene();
}

void PanelHero::OnBack() {
    // Leaving the panel ends a pending pick, so the next visit marks the lobby's current hero.
    selectHeroNotBuyId = -1;
    if (PanelFrame::panelFrameMode() == PanelFrame::eFrameMode::Guild) {
        Switch("guild", GuildConfigPage, false);
        return;
    }
    SceneBase* scene = CurrentScene();
    // Home is the fallback for when the scene reports that it could not go back.
    if (scene && !scene->BackLastSubScene()) Switch("home", {}, true);
}

void PanelHero::onPanelTutorial(const std::vector<int>& parm) {
    // Only a first value of 1 triggers the step; an empty list or another value is ignored.
    if (parm.empty() || parm.front() != 1) return;
    HeroEquipPram equip;
    equip.HeroID = RuneTutorialHero;
    equip.heroEqMode = eheroEqMode::Rune;
    Switch("heroequip", equip, true);
}

} // namespace game
