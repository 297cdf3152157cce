/*
 * Runs a hero's screen, which has a Story face and an Equipment face with skill, weapon and rune
 * tabs. OnPanelAwake wires the controls, OnSetActive takes hero, face and tab from the caller,
 * OnPanelStart and OnPanelEnable place the parts and play the way in, and OnPanelDirty redraws and
 * saves the hero's pages. The steps share _entranceMode, _heroEqMode, WeaponPageID and RunePageID:
 * back button and tutorial change these fields and mark the panel dirty instead of drawing
 * everything themselves. Without a Hero the redraw returns at once.
 */
#include "ui/hero/equip/PanelHeroEquip.h"

#include "assets/QxAssetManager.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/templates/TemplateParts.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/ShopScreenStatics.h"
#include "scenes/VyrGlobal.h"
#include "ui/lobby/scene/LobbySubScenes.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "panels/ListRowBases.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "panels/UIPageView.h"
#include "panels/WidgetNeighbours.h"
#include "ui/items/BuyingComponet.h"
#include "ui/items/RuneEquipParm.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/SkillListHandler.h"
#include "ui/items/WeaponSmallHandler.h"

namespace game {

namespace {
// Parts marked optional in Parts() may be absent, so a reference without an object is simply
// skipped.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}
} // namespace

// Ties the names in the template to the fields of the screen. Names are matched as spelled, so odd
// spellings have to stay the same on both sides. Parts not marked optional are required, and
// PartCount and Check add rules for the lengths of lists. The table is built on the first call and
// shared by all instances, so it holds member pointers and nothing of a single screen.
const engine::TemplateParts<PanelHeroEquip>& PanelHeroEquip::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    static const auto parts =
        engine::TemplateParts<PanelHeroEquip>()
            .Object("FirstPart", &PanelHeroEquip::FirstPart)
            .Object("topAnchor", &PanelHeroEquip::topAnchor, optional)
            .Object("page_topAnchor", &PanelHeroEquip::page_topAnchor, optional)
            .Object("btmAnchor", &PanelHeroEquip::btmAnchor, optional)
            .Component("BigHero", &PanelHeroEquip::BigHero)
            .Component("BigHeroSkin", &PanelHeroEquip::BigHeroSkin)
            .Object("BtnSkinNext", &PanelHeroEquip::BtnSkinNext)
            .Object("BtnSkinBefore", &PanelHeroEquip::BtnSkinBefore)
            .Object("btnShowSkin", &PanelHeroEquip::btnShowSkin, optional)
            .Component("lbHpText", &PanelHeroEquip::lbHpText)
            .Component("lbShieldText", &PanelHeroEquip::lbShieldText)
            .Component("spHpBar", &PanelHeroEquip::spHpBar)
            .Component("spShieldBar", &PanelHeroEquip::spShieldBar)
            .Components("Label_Hero_Num", &PanelHeroEquip::Label_Hero_Num, engine::PartCount::Exactly(HeroStatLabels))
            .Components("skillHandler", &PanelHeroEquip::skillHandler)
            .Component("BuyingHero", &PanelHeroEquip::BuyingHero)
            .Components("skillHandlerInfoPgae", &PanelHeroEquip::skillHandlerInfoPgae, optional)
            .Check("skillHandlerInfoPgae (as many as skillHandler)",
                   [](const PanelHeroEquip& screen) {
                       return screen.skillHandlerInfoPgae.size() == screen.skillHandler.size();
                   })
            .Object("BtnSkinNextInfoPgae", &PanelHeroEquip::BtnSkinNextInfoPgae, optional)
            .Object("BtnSkinBeforeInfoPgae", &PanelHeroEquip::BtnSkinBeforeInfoPgae, optional)
            .Component("lbHeroNameInfoPgae", &PanelHeroEquip::lbHeroNameInfoPgae, optional)
            .Component("storyHero", &PanelHeroEquip::storyHero)
            .Component("Label_HeroType", &PanelHeroEquip::Label_HeroType)
            .Component("Label_Health", &PanelHeroEquip::Label_Health)
            .Component("Label_OperationType", &PanelHeroEquip::Label_OperationType)
            .Component("Label_Story", &PanelHeroEquip::Label_Story, optional)
            .Components("Label_Hero_Ability", &PanelHeroEquip::Label_Hero_Ability,
                        engine::PartCount::Exactly(HeroStatLabels))
            .Component("Scroll_Story", &PanelHeroEquip::Scroll_Story)
            .Object("BtnPopInfo", &PanelHeroEquip::BtnPopInfo)
            .Object("BtnClosePop", &PanelHeroEquip::BtnClosePop)
            .Object("InfoPage", &PanelHeroEquip::InfoPage)
            .Component("Infobackground", &PanelHeroEquip::Infobackground, optional)
            .Object("TutorialPage", &PanelHeroEquip::TutorialPage)
            .Components("btnTUT", &PanelHeroEquip::btnTUT, optional)
            .Object("AbilityPage", &PanelHeroEquip::AbilityPage)
            .Object("btnAbility", &PanelHeroEquip::btnAbility, optional)
            .Object("BuffPage", &PanelHeroEquip::BuffPage)
            .Object("btnBuff", &PanelHeroEquip::btnBuff, optional)
            .Object("btnBackInfoPgae", &PanelHeroEquip::btnBackInfoPgae, optional)
            .Object("modelRoot", &PanelHeroEquip::modelRoot)
            .Object("btnModelBackGround", &PanelHeroEquip::btnModelBackGround)
            .Object("fxModelClose", &PanelHeroEquip::fxModelClose, optional)
            .Component("fxTopCam", &PanelHeroEquip::fxTopCam, optional)
            .Object("SecondPart", &PanelHeroEquip::SecondPart)
            .Object("gpPageEquip", &PanelHeroEquip::gpPageEquip)
            .Object("gpPageStory", &PanelHeroEquip::gpPageStory)
            .Component("lbHeroName", &PanelHeroEquip::lbHeroName, optional)
            .Component("Label_Diamond", &PanelHeroEquip::Label_Diamond, optional)
            .Component("Label_Gold", &PanelHeroEquip::Label_Gold, optional)
            .Object("btnHeroStory", &PanelHeroEquip::btnHeroStory, optional)
            .Object("btnGoShop", &PanelHeroEquip::btnGoShop, optional)
            .Object("btnBack", &PanelHeroEquip::btnBack)
            .Objects("btnPageCmd", &PanelHeroEquip::btnPageCmd, engine::PartCount::Exactly(3))
            .Objects("EquipPage", &PanelHeroEquip::EquipPage, engine::PartCount::Exactly(3))
            .Object("pageMover", &PanelHeroEquip::pageMover)
            .Object("selectIndicator", &PanelHeroEquip::selectIndicator)
            .Component("BuyingInfo", &PanelHeroEquip::BuyingInfo)
            .Object("Group_wear", &PanelHeroEquip::Group_wear)
            .Object("btnAutoWear", &PanelHeroEquip::btnAutoWear)
            .Object("btnGoWear", &PanelHeroEquip::btnGoWear)
            .Object("PopAutoEquip", &PanelHeroEquip::PopAutoEquip)
            .Object("btnAutoEquipReturn", &PanelHeroEquip::btnAutoEquipReturn, optional)
            .Component("gridAutoEquip", &PanelHeroEquip::gridAutoEquip, optional)
            .Objects("btnEquipCase", &PanelHeroEquip::btnEquipCase, optional)
            .Components("spEquipCase", &PanelHeroEquip::spEquipCase, optional)
            .Object("fxAutoEquipWeapon", &PanelHeroEquip::fxAutoEquipWeapon)
            .Object("fxAutoEquipRune", &PanelHeroEquip::fxAutoEquipRune)
            .Object("btnOnWeaponTemplate", &PanelHeroEquip::btnOnWeaponTemplate)
            .Objects("rootsBtnOnWeapon", &PanelHeroEquip::rootsBtnOnWeapon)
            .Object("WeaponPageSlotLight", &PanelHeroEquip::WeaponPageSlotLight)
            .Object("RunePageSlotLight", &PanelHeroEquip::RunePageSlotLight)
            .Objects("spEditPageWeapon", &PanelHeroEquip::spEditPageWeapon)
            .Objects("spEditPageWeaponLock", &PanelHeroEquip::spEditPageWeaponLock, optional)
            .Check("spEditPageWeaponLock (one for each of spEditPageWeapon)",
                   [](const PanelHeroEquip& screen) {
                       return screen.spEditPageWeaponLock.size() == screen.spEditPageWeapon.size();
                   })
            .Object("dragEquip_weapon", &PanelHeroEquip::dragEquip_weapon)
            .Object("dragTab_weapon", &PanelHeroEquip::dragTab_weapon, optional)
            .Object("btnPickRuneTemplate", &PanelHeroEquip::btnPickRuneTemplate)
            .Objects("rootsBtnPickRune", &PanelHeroEquip::rootsBtnPickRune, engine::PartCount::Exactly(RuneSlots))
            .Component("LabelRuneInfo", &PanelHeroEquip::LabelRuneInfo)
            .Component("RestPoint", &PanelHeroEquip::RestPoint)
            .Components("Label_Rune_Num", &PanelHeroEquip::Label_Rune_Num,
                        engine::PartCount::Exactly(RuneAbilityLabels))
            .Object("lockedRunePageBG", &PanelHeroEquip::lockedRunePageBG)
            .Objects("btnEditPageRune", &PanelHeroEquip::btnEditPageRune)
            .Objects("spEditPageRuneLock", &PanelHeroEquip::spEditPageRuneLock, optional)
            .Check("spEditPageRuneLock (one for each of btnEditPageRune)",
                   [](const PanelHeroEquip& screen) {
                       return screen.spEditPageRuneLock.size() == screen.btnEditPageRune.size();
                   })
            .Object("dragEquip_rune", &PanelHeroEquip::dragEquip_rune)
            .Object("dragTab_rune", &PanelHeroEquip::dragTab_rune, optional)
            .Objects("spEditPageWeaponSelect", &PanelHeroEquip::spEditPageWeaponSelect, optional)
            .Objects("spEditPageRuneSelect", &PanelHeroEquip::spEditPageRuneSelect, optional)
            .Components("btnSkill", &PanelHeroEquip::btnSkill)
            .Component("pvSkillPage", &PanelHeroEquip::pvSkillPage)
            .Object("BtnNext", &PanelHeroEquip::BtnNext)
            .Object("BtnBefore", &PanelHeroEquip::BtnBefore)
            .Object("skillSlotLight", &PanelHeroEquip::skillSlotLight)
            .Components("btnSummonSkill", &PanelHeroEquip::btnSummonSkill, engine::PartCount::Exactly(2))
            .Objects("dropSummonSkill", &PanelHeroEquip::dropSummonSkill, engine::PartCount::Exactly(2))
            .Component("dragTabNum_weapon", &PanelHeroEquip::dragTabNum_weapon, optional)
            .Component("dragTabNum_rune", &PanelHeroEquip::dragTabNum_rune, optional)
            .Object("funcArea", &PanelHeroEquip::funcArea, optional)
            .Object("funcAreaBG", &PanelHeroEquip::funcAreaBG, optional)
            .Object("funcArea_remove", &PanelHeroEquip::funcArea_remove, optional)
            .Object("fxUnlockTab", &PanelHeroEquip::fxUnlockTab, optional)
            .Object("fxUnlockWeaponSlot", &PanelHeroEquip::fxUnlockWeaponSlot, optional)
            .Objects("fxUnlockTabEdges", &PanelHeroEquip::fxUnlockTabEdges, optional);
    return parts;
}

std::vector<std::string> PanelHeroEquip::MissingParts() const {
    return Parts().Missing(*this);
}

// Null both without a controller and without a current scene, so callers have one pointer to
// check.
SceneBase* PanelHeroEquip::Scene() const {
    SceneController* controller = SceneController::Instance();
    return controller ? controller->CurScene() : nullptr;
}

// Reads back the number that was put on a control's listener. A control without a listener, or
// with a parameter that is not an int, gives -1, which must not be used as an index.
int PanelHeroEquip::IndexOf(engine::GameObject& control) {
    const QxEventListener* listener = control.GetComponent<QxEventListener>();
    const int* index = listener ? std::any_cast<int>(&listener->parameter) : nullptr;
    return index ? *index : -1;
}

// The number has to go in as a plain int, because IndexOf asks the parameter for exactly that
// type.
void PanelHeroEquip::BindIndexed(engine::GameObject* control, int index) {
    if (control) UIEvent(*control)->parameter = index;
}

// Takes over what the caller asks for and prepares the face and tab to show. A value that is not a
// HeroEquipPram leaves hero, face and tab as they were on the last visit. The fields are stored
// even when active is false, but the rest is done only for an opening with a known hero.
void PanelHeroEquip::OnSetActive(bool active, const std::any& value) {
    int skinIndex = -1;
    if (const auto* pram = std::any_cast<HeroEquipPram>(&value)) {
        // None means the caller has no wish, and the tab shown last stays.
        if (pram->heroEqMode != eheroEqMode::None) _heroEqMode = pram->heroEqMode;
        _entranceMode = pram->entranceMode;
        _skinShowMode = pram->skinMode;
        HeroID = pram->HeroID;
        Hero = ManagerHero::Instance().GetItem(HeroID);
        skinIndex = pram->skinIndex;
    }
    if (!active || !Hero) return;
    WeaponPageID = Hero->UseWeaponPage;
    RunePageID = Hero->UseRunePage;
    // The -1 set at the top marks a caller that named no skin. An index of 0 is a real choice and
    // is kept.
    SkinPageIndex = skinIndex >= 0 ? skinIndex : Hero->UseSkinIndex;
    // Has to run before the tab is set up: it clears isInit, and that makes the first
    // SetSelectPage below leave the wear buttons alone.
    InitPanelData();
    const bool equipment = _entranceMode == eEntranceMode::Equipment;
    Show(gpPageEquip, equipment);
    Show(gpPageStory, !equipment);
    Show(btnHeroStory, equipment);
    if (!equipment) {
        Log::Info("the hero screen shows hero {0}'s story", HeroID);
        // Price box and wear buttons belong to the Equipment face and may still be up from an
        // earlier visit.
        if (BuyingComponet* price = BuyingInfo.Get()) price->SetActive(false);
        showGroupWear(false);
        UpdateHeroStory();
        return;
    }
    switch (_heroEqMode) {
    case eheroEqMode::Skill:
        UpdateSkillPage();
        break;
    case eheroEqMode::Weapon:
        // Selecting comes before drawing, as SetSelectPage also decides whether the page is the
        // hero's own or has to be offered for a price.
        SetSelectPage(WeaponPageID);
        UpdateWeaponPage();
        Log::Info("the hero screen shows hero {0}'s weapon page {1}", HeroID, WeaponPageID);
        break;
    case eheroEqMode::Rune:
        SetSelectPage(RunePageID);
        UpdateRunePage();
        Log::Info("the hero screen shows hero {0}'s rune page {1}", HeroID, RunePageID);
        break;
    default:
        break;
    }
}

// Needs a Hero, which OnSetActive makes sure of just before. Has the rune pages check their
// equipment, then works out which skin card is in front and which one is behind it.
void PanelHeroEquip::InitPanelData() {
    isInit = false;
    for (int i = 0; i < Hero->RunePageCount(); ++i)
        if (SingleEquipRune* page = Hero->GetRunePage(i)) page->CheckEquipVaild();
    _curSkinList = Hero->SkinList();
    // Turns a skin's IndexInHero into its position in the list, as the two need not agree. With
    // skins 0, 2 and 5 in the list, 5 gives position 2 and 3 gives -1. Empty entries are skipped.
    const auto positionOf = [this](int index) {
        for (std::size_t i = 0; i < _curSkinList.size(); ++i)
            if (_curSkinList[i] && _curSkinList[i]->IndexInHero() == index) return static_cast<int>(i);
        return -1;
    };
    // A skin index the hero does not have shows the used skin, else the first.
    _currentSkinPage = positionOf(SkinPageIndex);
    if (_currentSkinPage < 0) _currentSkinPage = positionOf(Hero->UseSkinIndex);
    if (_currentSkinPage < 0 && !_curSkinList.empty()) _currentSkinPage = 0;
    const int last = static_cast<int>(_curSkinList.size()) - 1;
    // The card behind is the next skin, going round to the first. With three skins position 0 has
    // 1 behind it and position 2 has 0. Without skins _currentSkinPage and last are both -1 and
    // this gives 0, although the list has no entry 0.
    _backSkinPage = _currentSkinPage >= last ? 0 : _currentSkinPage + 1;
    _skinInit = true;
    // With one skin or none there is nothing to turn to, so the arrows on both pages go.
    for (const auto* arrow : {&BtnSkinNext, &BtnSkinBefore, &BtnSkinNextInfoPgae, &BtnSkinBeforeInfoPgae})
        Show(*arrow, _curSkinList.size() > 1);
    // A hero without skins has no card to draw, and no name under it.
    if (engine::UILabel* name = lbHeroName.Get()) name->SetText(_currentSkinPage >= 0 ? Hero->Name() : std::string());
    // A hero without skins has no shown skin, and the story picture is then left as it is.
    if (const SingleSkin* skin = ShownSkin()) SetStoryHero(skin->ID(), StoryHeroDarkColor());
}

engine::Color PanelHeroEquip::StoryHeroDarkColor() { return engine::Color(0.2f, 0.2f, 0.2f, 1.0f); }

// Wires the controls that are there and passes over the missing ones. A handler gets only the
// control that was used, so lists of like controls also get their position as the listener's
// parameter, which IndexOf can read back.
void PanelHeroEquip::OnPanelAwake() {
    SetUIStringType(PanelUiDefine::PANEL_HERO_EQUIP);
    for (const auto* back : {&btnBack, &btnBackInfoPgae})
        if (engine::GameObject* found = back->Get()) UIEvent(*found)->onClick = [this](engine::GameObject& b) { OnBack(b); };
    if (engine::GameObject* story = btnHeroStory.Get())
        UIEvent(*story)->onClick = [this](engine::GameObject& b) { OnClickHeroStory(b); };
    if (engine::GameObject* info = BtnPopInfo.Get()) UIEvent(*info)->onClick = [this](engine::GameObject& b) { OnPopInfo(b); };
    if (engine::GameObject* close = BtnClosePop.Get()) UIEvent(*close)->onClick = [this](engine::GameObject& b) { OnClosePop(b); };
    for (std::size_t i = 0; i < btnTUT.size(); ++i) {
        const TutorialHandler* entry = btnTUT[i].Get();
        engine::GameObject* replay = entry ? entry->btnReplay.Get() : nullptr;
        // Passing over an entry does not renumber the others: the third topic stays number 2 even
        // if the second has no replay button.
        if (!replay) continue;
        UIEvent(*replay)->parameter = static_cast<int>(i);
        UIEvent(*replay)->onClick = [this, i](engine::GameObject&) { OnReplayTutorial(static_cast<int>(i)); };
    }
    if (engine::GameObject* ability = btnAbility.Get())
        UIEvent(*ability)->onClick = [this](engine::GameObject& b) { OnShowAbilityInfo(b); };
    if (engine::GameObject* buff = btnBuff.Get()) UIEvent(*buff)->onClick = [this](engine::GameObject& b) { OnShowBuffInfo(b); };
    if (engine::GameObject* shop = btnGoShop.Get())
        UIEvent(*shop)->onClick = [this](engine::GameObject& b) { OnClickGoShop(b); };
    if (engine::GameObject* wear = btnAutoWear.Get())
        UIEvent(*wear)->onClick = [this](engine::GameObject& b) { OnClickAutoWear(b); };
    if (engine::GameObject* back = btnAutoEquipReturn.Get())
        UIEvent(*back)->onClick = [this](engine::GameObject& b) { OnClickAutoEquipReturn(b); };
    if (engine::GameObject* go = btnGoWear.Get()) UIEvent(*go)->onClick = [this](engine::GameObject& b) { OnGoWear(b); };
    for (const auto* arrow : {&BtnSkinNext, &BtnSkinNextInfoPgae})
        if (engine::GameObject* next = arrow->Get()) UIEvent(*next)->onClick = [this](engine::GameObject& b) { NextSkin(b); };
    for (const auto* arrow : {&BtnSkinBefore, &BtnSkinBeforeInfoPgae})
        if (engine::GameObject* before = arrow->Get())
            UIEvent(*before)->onClick = [this](engine::GameObject& b) { BeforeSkin(b); };
    // The icons on the main page and on the info page share one handler, so a click on either
    // shows the skill the same way.
    for (const auto* icons : {&skillHandler, &skillHandlerInfoPgae})
        for (const auto& icon : *icons)
            if (SkillListHandler* found = icon.Get())
                UIEvent(found->GetGameObject())->onClick = [this](engine::GameObject& b) { OnClickSkill(b); };
    for (std::size_t i = 0; i < btnEquipCase.size(); ++i) {
        engine::GameObject* button = btnEquipCase[i].Get();
        if (!button) continue;
        BindIndexed(button, static_cast<int>(i));
        // OnClickEquipCase returns a routine, so it goes to runClick, which takes handlers of that
        // kind; onClick is for plain functions.
        UIEvent(*button)->runClick = [this](engine::GameObject& b) { return RoutinePtr(OnClickEquipCase(b)); };
    }
    for (std::size_t i = 0; i < btnPageCmd.size(); ++i) {
        engine::GameObject* tab = btnPageCmd[i].Get();
        if (!tab) continue;
        BindIndexed(tab, static_cast<int>(i));
        UIEvent(*tab)->onClick = [this](engine::GameObject& b) { OnPageCmd(b); };
    }
    for (const auto* tabs : {&spEditPageWeapon, &btnEditPageRune})
        for (std::size_t i = 0; i < tabs->size(); ++i)
            if (engine::GameObject* tab = (*tabs)[i].Get()) BindPageTab(*tab, static_cast<int>(i));
    // The area takes part in dragging only: it reacts to an item held over it, leaving it or
    // dropped on it. The drop is a routine, like the clicks bound to runClick.
    if (engine::GameObject* remove = funcArea_remove.Get()) {
        QxEventListener* listener = UIEvent(*remove);
        listener->onDragOver = [this](engine::GameObject& b) { OnDragOverFuncArea(b); };
        listener->onDragOut = [this](engine::GameObject& b) { OnDragOutFuncArea(b); };
        listener->runDrop = [this](engine::GameObject& b, engine::GameObject* dropped) {
            return RoutinePtr(OnDropFuncArea(b, dropped));
        };
    }
    if (engine::GameObject* cover = lockedRunePageBG.Get())
        UIEvent(*cover)->runClick = [this](engine::GameObject& b) { return RoutinePtr(OnClickRuneLock(b)); };
    if (engine::GameObject* show = btnShowSkin.Get())
        UIEvent(*show)->onClick = [this](engine::GameObject& b) { OnClickShowModel(b); };
    if (engine::GameObject* backdrop = btnModelBackGround.Get())
        UIEvent(*backdrop)->onClick = [this](engine::GameObject& b) { CloseModelPage(b); };
    // Noted here, at awake, while the effect still stands where the template put it.
    if (engine::GameObject* effect = fxModelClose.Get()) defaultStoryModelFxPos = effect->GetTransform().LocalPosition();
    SetupFuncArea();
    ResetDragTab();
    BindSkillPage();
    const auto& slots = btnOnWeapon();
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (WeaponSmallHandler* slot = slots[i].Get()) BindEquipSlot(slot->GetGameObject(), static_cast<int>(i), false);
    const auto& runes = btnPickRune();
    for (std::size_t i = 0; i < runes.size(); ++i)
        if (RuneListHandler* slot = runes[i].Get()) BindEquipSlot(slot->GetGameObject(), static_cast<int>(i), true);
}

// Weapon and rune slots share the drag and drop handlers and differ only in the click. The
// listener keeps the index but not the kind, so those handlers cannot tell weapon slot 2 from rune
// slot 2 by the parameter alone.
void PanelHeroEquip::BindEquipSlot(engine::GameObject& slot, int index, bool rune) {
    QxEventListener* listener = UIEvent(slot);
    listener->parameter = index;
    if (rune)
        listener->runClick = [this](engine::GameObject& b) { return RoutinePtr(ShowEquipRune(b)); };
    else
        listener->runClick = [this](engine::GameObject& b) { return RoutinePtr(ShowEquipWeapon(b)); };
    listener->onDragStart = [this](engine::GameObject& b) { OnDragEquipStart(b); };
    listener->onDrag = [this](engine::GameObject& b, glm::vec2 delta) { OnDragingEquip(b, delta); };
    listener->onDrop = [this](engine::GameObject& b, engine::GameObject* dropped) { OnDropEquip(b, dropped); };
    listener->onDragEnd = [this](engine::GameObject& b) { OnDragEquipEnd(b); };
}

// Fits the screen to the lobby frame and puts the slot lights and the tab indicator in place. They
// follow the page ids and the tab as they are at this moment; a later change is not picked up
// here.
void PanelHeroEquip::OnPanelStart() {
    // Step 1: the anchors the template has go to the lobby frame's.
    for (const auto* anchor : {&topAnchor, &page_topAnchor})
        if (engine::GameObject* found = anchor->Get()) found->GetTransform().SetLocalPosition(PanelFrame::GetTopAnchor());
    if (engine::GameObject* found = btmAnchor.Get()) found->GetTransform().SetLocalPosition(PanelFrame::GetBottomAnchor());
    // Step 2: the info pop-up stands on the lobby's current background.
    if (engine::UITexture* backdrop = Infobackground.Get()) {
        // If the texture cannot be loaded, the picture from the template stays. The scale is set
        // in both cases.
        if (auto texture = QxAssetManager::Instance()->LoadObject<engine::Texture>(PanelFrame::GetBackGroundName()))
            backdrop->SetMainTexture(texture);
        backdrop->GetTransform().SetLocalScale(glm::vec3(PanelFrame::GetScaleAndFitFactor()));
    }
    // Step 3.
    if (engine::GameObject* light = WeaponPageSlotLight.Get())
        light->GetTransform().SetLocalPosition(SlotLightPosition(WeaponPageID));
    if (engine::GameObject* light = RunePageSlotLight.Get())
        light->GetTransform().SetLocalPosition(SlotLightPosition(RunePageID));
    // Steps 4 and 5.
    resetIndicator = true;
    // Skill, weapon and rune are tabs 0, 1 and 2 in btnPageCmd. Any other mode gives -1, and the
    // indicator then stays where it is.
    const int tab = _heroEqMode == eheroEqMode::Skill ? 0 : _heroEqMode == eheroEqMode::Weapon ? 1
                                                          : _heroEqMode == eheroEqMode::Rune   ? 2
                                                                                                 : -1;
    if (tab >= 0 && tab < static_cast<int>(btnPageCmd.size()) && selectIndicator && btnPageCmd[tab]) {
        engine::Transform& moved = selectIndicator->GetTransform();
        const glm::vec3 world = btnPageCmd[tab]->GetTransform().Position();
        // Tab and indicator may hang under different parents, so the tab's world position is
        // turned into the space of the indicator's parent. Copying the tab's local position would
        // be off by whatever lies between the two parents. Without a parent, local and world
        // position are the same.
        moved.SetLocalPosition(moved.Parent() ? moved.Parent()->InverseTransformPoint(world) : world);
    }
    // Step 6: English stories are set justified; the other languages take
    // the alignment of the label's pivot.
    if (engine::UILabel* story = Label_Story.Get()) {
        if (VyrGlobal::Instance().languageMode() == VyrGlobal::eLanguageMode::ENG)
            story->SetAlignment(engine::TextAlignment::Justified);
        else
            story->SetAutomaticAlignment();
    }
    // Step 7.
    GetWorker() + RoutinePtr(coPanelUpdate());
}

// Plays the way in and sets up the frame around the screen. The wear buttons come in with it on
// the Equipment face, except on the skill tab, which does not use them.
void PanelHeroEquip::OnPanelEnable() {
    const bool show = _entranceMode == eEntranceMode::Equipment && _heroEqMode != eheroEqMode::Skill;
    PanelInStep(FirstPart.Get(), SecondPart.Get(), engine::AnimationCurve{{0.0f, 0.0f}, {1.0f, 1.0f}},
                Group_wear.Get(), show);
    // The frame's banner would cover the header; its bottom bar gives way while a match is under way.
    PanelFrame::bannerTopActive(false);
    PanelFrame::bannerBottomMode(ManagerMatch::Instance()->isBattleState() ? PanelFrame::eFrameBottom::Hide
                                                                          : PanelFrame::eFrameBottom::Show);
    // The effects start out hidden, whatever state the template or an earlier visit left them in.
    Show(fxModelClose, false);
    Show(fxUnlockTab, false);
    for (const auto& edge : fxUnlockTabEdges) Show(edge, false);
    // The way in has dealt with the wear buttons. From now on SetSelectPage brings them up itself
    // when they are needed.
    isInit = true;
}

// Redraws the face and tab that the fields name. It also writes: on the Equipment face the chosen
// pages become the hero's pages in use and are saved.
void PanelHeroEquip::OnPanelDirty() {
    if (!Hero) return;
    if (engine::UILabel* gold = Label_Diamond.Get()) gold->SetText(std::to_string(ManagerPayStore::Instance().nTotalPoint()));
    if (engine::UILabel* money = Label_Gold.Get()) {
        // Until PlayerGlobal has been touched there is no player to read, and the counter shows 0.
        const PlayerGlobal* player = PlayerGlobal::IsTouched() ? PlayerGlobal::Instance() : nullptr;
        money->SetText(std::to_string(player ? player->Money() : 0));
    }
    UpdateSummonSkill();
    setCurrentSkin();
    const bool equipment = _entranceMode == eEntranceMode::Equipment;
    Show(gpPageEquip, equipment);
    Show(gpPageStory, !equipment);
    Show(btnHeroStory, equipment);
    Show(FirstPart, equipment);
    // The Story face's card and price reach down over the frame's bottom bar.
    PanelFrame::bannerBottomMode(equipment ? PanelFrame::eFrameBottom::Show : PanelFrame::eFrameBottom::Hide);
    // The box sits 61 units lower on the Story face, where the frame's bottom bar has just been
    // hidden.
    if (BuyingComponet* price = BuyingHero.Get())
        price->GetGameObject().GetTransform().SetLocalPosition(equipment ? glm::vec3(0.0f, -455.0f, 0.0f)
                                                                         : glm::vec3(0.0f, -516.0f, 0.0f));
    if (!equipment) UpdateHeroStory();
    if (equipment) {
        if (_heroEqMode == eheroEqMode::Skill) UpdateSkillPage();
        if (_heroEqMode == eheroEqMode::Weapon) UpdateWeaponPage();
        if (_heroEqMode == eheroEqMode::Rune) UpdateRunePage();
        // A page beyond the hero's own is only on offer and must not become the page in use. With
        // three weapon pages, WeaponPageID 3 shows a price and UseWeaponPage keeps its old value.
        // The rune page is held to the same rule.
        if (WeaponPageID < Hero->GetWeaponPageCount()) Hero->UseWeaponPage = WeaponPageID;
        if (RunePageID < Hero->RunePageCount()) Hero->UseRunePage = RunePageID;
        // Every redraw of the Equipment face stores the pages in use and any
        // change made on them since.
        Hero->Save();
    }
    // Set before the call, so that a redraw caused by OpenModelPage does not open the page a
    // second time.
    if (!_skinShowed) {
        _skinShowed = true;
        OpenModelPage();
    }
}

// Makes pageID the chosen page of the open tab and decides between the price box and the wear
// buttons. Ids count from 0: a hero with two pages owns 0 and 1, so 2 is an offer. The skill tab
// has no pages to store, and the price box just goes away. A negative id or a missing hero changes
// nothing.
void PanelHeroEquip::SetSelectPage(int pageID) {
    if (pageID < 0 || !Hero) return;
    // Both stay at -1 when nothing is on offer. The test below is for 0 and up, so a page priced
    // at 0 still counts as an offer.
    int money = -1, gold = -1;
    BuyingComponet* price = BuyingInfo.Get();
    // Does nothing for a page the hero owns. Otherwise it looks up both prices, shows them and
    // puts them on the pay buttons, so that the amount shown and the amount carried by the button
    // are the same.
    const auto offer = [&](int count, int moneyType, int goldType) {
        if (pageID < count) return;
        money = GameData::GetUseNumValue(moneyType, 0);
        gold = GameData::GetUseNumValue(goldType, 0);
        if (price) price->SetPrice(money, gold);
        BindPrices(money, gold);
    };
    if (_heroEqMode == eheroEqMode::Rune) {
        RunePageID = pageID;
        offer(Hero->RunePageCount(), 13, 14);
    } else if (_heroEqMode == eheroEqMode::Weapon) {
        WeaponPageID = pageID;
        offer(Hero->GetWeaponPageCount(), 7, 8);
    }
    if (money >= 0 || gold >= 0) {
        if (price) price->SetActive(true);
        // A page that is not yet bought cannot be filled, so the wear buttons give way to the
        // price.
        showGroupWear(false);
        return;
    }
    if (price) price->SetActive(false);
    // The first call after InitPanelData finds isInit false and only sets it, because the way in
    // played by OnPanelEnable brings the wear buttons along and showing them here as well would
    // start them twice. Later calls show them if they are not up already.
    if (_heroEqMode == eheroEqMode::Skill || isShowGroupWear || !isInit)
        isInit = true;
    else
        showGroupWear(true);
}

// The listeners keep the price of the page offered last, so this has to run again for each new
// offer.
void PanelHeroEquip::BindPrices(int money, int gold) {
    BuyingComponet* price = BuyingInfo.Get();
    if (!price) return;
    // Every binding replaces the last; the button carries its price.
    if (engine::GameObject* button = price->_btnMoney.Get()) {
        QxEventListener* listener = UIEvent(*button);
        listener->parameter = money;
        listener->runClick = [this](engine::GameObject& b) { return RoutinePtr(OnClickPayMoney(b)); };
    }
    if (engine::GameObject* button = price->_btnGold.Get()) {
        QxEventListener* listener = UIEvent(*button);
        listener->parameter = gold;
        listener->runClick = [this](engine::GameObject& b) { return RoutinePtr(OnClickPayGold(b)); };
    }
}

// The first case that fits decides where back leads. A visit from the shop returns to the shop,
// and without a hero the last sub-scene comes back. The story of a bought hero opened from home
// turns to the Equipment face, and _isBackToHome leads home. Otherwise it is the last sub-scene
// again, or home if BackLastSubScene returns false.
void PanelHeroEquip::OnBack(engine::GameObject&) {
    SceneBase* scene = Scene();
    if (PanelShopStatics::isFromPanelShop) {
        // The mark is good for one return. Left set, it would send the player to the shop after
        // the next visit from elsewhere too.
        PanelShopStatics::isFromPanelShop = false;
        PanelHeroStatusStatics::isFromHeroStatus = true;
        if (scene) scene->SwitchSubScene("shop", PanelShopStatics::PageValue{static_cast<int>(SubSceneShop::shopMode)}, false, true);
        return;
    }
    if (!Hero) {
        if (scene) scene->BackLastSubScene(false);
        return;
    }
    const SceneBase* page = scene ? scene->GetSubScene("heroequip") : nullptr;
    // This case stays on the same screen and only turns it over. OnSetActive does not run again,
    // so face, tab, page, price box and wear buttons are set here by hand before the redraw.
    if (_entranceMode == eEntranceMode::Story && Hero->isBought && page && page->LastSubSceneName() == "home") {
        _entranceMode = eEntranceMode::Equipment;
        _heroEqMode = eheroEqMode::Weapon;
        WeaponPageID = Hero->UseWeaponPage;
        if (BuyingComponet* price = BuyingInfo.Get()) price->SetActive(false);
        showGroupWear(true);
        MarkUIDirty();
        return;
    }
    if (_isBackToHome) {
        // Cleared before leaving, so that it counts for this return only.
        _isBackToHome = false;
        ClientPrefs::SetLastUseHeroID(Hero->ID());
        if (scene) scene->SwitchSubScene("home", {}, false, true);
        return;
    }
    if (scene && !scene->BackLastSubScene(false)) scene->SwitchSubScene("home", {}, false, true);
}

void PanelHeroEquip::OnClickGoShop(engine::GameObject&) {
    // Page 6 is the shop's Cash page, the same one the gold counter of the item detail screen
    // opens.
    if (SceneBase* scene = Scene()) scene->SwitchSubScene("shop", PanelShopStatics::PageValue{6}, false, true);
}

// Plays the tutorial step named by the first number. Steps that end in break have changed fields
// and rely on the MarkUIDirty at the bottom to be seen; steps that return ask for no redraw here.
// Unknown numbers are ignored.
void PanelHeroEquip::onPanelTutorial(const std::vector<int>& parm) {
    if (parm.empty()) return;
    BuyingComponet* price = BuyingInfo.Get();
    switch (parm[0]) {
    case 1:
        ShowAutoEquipCases();
        return;
    case 2:
        _heroEqMode = eheroEqMode::Weapon;
        if (price) price->SetActive(false);
        showGroupWear(true);
        break;
    case 3:
        _heroEqMode = eheroEqMode::Skill;
        showGroupWear(false);
        break;
    case 5:
        // The rune screen is told both the hero and the page, so that it opens on the page chosen
        // here.
        if (SceneBase* scene = Scene(); scene && Hero)
            scene->SwitchSubScene("equip_rune", RuneEquipParm{Hero->ID(), RunePageID}, false, true);
        return;
    case 6:
        TutorialShowSkill();
        return;
    case 7:
        _heroEqMode = eheroEqMode::Rune;
        break;
    case 9:
        SetSelectPage(0);
        GetWorker() + RoutinePtr(TutorialInputName());
        return;
    case 10:
    case 11:
        ShowFuncArea(parm[0] == 10);
        return;
    case 12: {
        if (!Hero) return;
        // The number of items on the page before AutoEquip fills it; the choice about the effect
        // further down depends on that earlier number.
        int noted = -1;
        engine::GameObject* effect = nullptr;
        if (_heroEqMode == eheroEqMode::Weapon) {
            SingleEquipWeapon* page = Hero->GetWeaponPage(WeaponPageID);
            if (!page) return;
            noted = static_cast<int>(page->EquipList.size());
            page->AutoEquip(0);
            effect = fxAutoEquipWeapon.Get();
        } else if (_heroEqMode == eheroEqMode::Rune) {
            SingleEquipRune* page = Hero->GetRunePage(RunePageID);
            if (!page) return;
            noted = page->EquipCount();
            page->AutoEquip(0);
            effect = fxAutoEquipRune.Get();
        } else {
            return;
        }
        // A page that held something before closes the pop-up and plays the effect. One that was
        // empty, with noted at 0, gets neither, but its new equipment is still drawn by the redraw
        // below.
        if (noted >= 1) {
            Show(PopAutoEquip, false);
            RestartEffect(effect);
        }
        break;
    }
    case 8:
        // The strip steps forward on the redraw.
        ++_currentSkinPage;
        ++_backSkinPage;
        _isRight = true;
        break;
    default:
        return;
    }
    MarkUIDirty();
}

// Switching the object off first makes an effect that is still active start over; switching on
// what is already on would change nothing.
void PanelHeroEquip::RestartEffect(engine::GameObject* effect) {
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}

} // namespace game
