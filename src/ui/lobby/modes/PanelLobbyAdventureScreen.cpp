/*
 * Runs the lobby's adventure page: a menu of three stage modes over the hero carousel, and the
 * stage list of the chosen mode and hero. Clicks and tasks change a few fields, above all _mode
 * and _selectStageID, and mark the page dirty; the redraw then turns those fields into titles,
 * buttons and rows. Slower work runs as coroutines on the page's worker, and clicks that must not
 * overlap it first check that the ordered work is done. What is saved when a battle is requested
 * decides, on the list's next opening, whether a reveal plays.
 */
#include "ui/lobby/modes/PanelLobbyAdventureScreen.h"

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "core/TweenForCoroutine.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "design/StageDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/templates/TemplateParts.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollBar.h"
#include "engine/ui/UISprite.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"
#include "net/NetManager.h"
#include "player/commerce/ManagerShop.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneServices.h"
#include "ui/lobby/scene/SceneLobby.h"
#include "panels/AnimateList.h"
#include "panels/InfoPageHandler.h"
#include "panels/IRewardItemHandler.h"
#include "panels/ListRowBases.h"
#include "panels/MsgboxCase.h"
#include "panels/PanelClicks.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "panels/UIEnergyWater.h"
#include "panels/WidgetNeighbours.h"
#include "ui/items/HeroBigHandler.h"
#include "ui/items/HeroEquipPram.h"
#include "ui/items/SpecialRewardInfo.h"
#include "ui/lobby/modes/StageIconHandler.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

using LobbyType = SubSceneHome::LobbyType;
using Mode = PanelLobby_Adventure::eAdventureMode;

// Counts the modes that have a button, 0 to 2. The template must give at least as many level rows;
// a fourth row is hidden in OnPanelEnable.
constexpr int ModeCount = 3;
constexpr int InfoRewardType = 10;
constexpr const char* HomePanel = "Panel_lobby";
// The server's answers 1 to 4 to a special reward's collection.
constexpr const char* SpecialRewardWarnings[] = {"StageData is null", "This stage is not open",
                                                 "This stage is not finish",
                                                 "This stage's special reward is already collect"};

HeroScrollControler& Carousel() { return SubSceneHome::LobbyHeroScroller(); }

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) { Show(object.Get(), shown); }

template <class T>
void ShowPart(const engine::Ref<T>& part, bool shown) {
    if (T* component = part.Get()) component->GetGameObject().SetActive(shown);
}

std::string Center(int id) { return GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, id); }

int PositionOf(const std::vector<int>& list, int id) {
    const auto found = std::find(list.begin(), list.end(), id);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

} // namespace

// Maps template part names to members. The list is built on the first call and shared after that.
// Parts marked optional may be missing, so the code tests them before use; the others are the ones
// MissingParts can report.
const engine::TemplateParts<PanelLobbyAdventureScreen>& PanelLobbyAdventureScreen::Parts() {
    constexpr auto optional = engine::PartNeed::Optional;
    static const auto parts = engine::TemplateParts<PanelLobbyAdventureScreen>()
        .Object("btnEnterStage", &PanelLobbyAdventureScreen::btnEnterStage)
        .Object("groupBuy", &PanelLobbyAdventureScreen::groupBuy, optional)
        .Object("btnBuyStageGold", &PanelLobbyAdventureScreen::btnBuyStageGold, optional)
        .Object("btnBuyStageDaimond", &PanelLobbyAdventureScreen::btnBuyStageDaimond, optional)
        .Object("Adventure", &PanelLobbyAdventureScreen::Adventure)
        .Component("AdventureTitle", &PanelLobbyAdventureScreen::AdventureTitle, optional)
        .Component("AdventureListTitle", &PanelLobbyAdventureScreen::AdventureListTitle, optional)
        .Component("lbInfoText", &PanelLobbyAdventureScreen::lbInfoText, optional)
        .Objects("btnAdventureInfo", &PanelLobbyAdventureScreen::btnAdventureInfo, optional)
        .Component("lbPlayerEnergy", &PanelLobbyAdventureScreen::lbPlayerEnergy, optional)
        .Component("lbAdventureEnergy", &PanelLobbyAdventureScreen::lbAdventureEnergy, optional)
        .Component("uiEnergyWater", &PanelLobbyAdventureScreen::uiEnergyWater, optional)
        .Object("btnPopEnergy", &PanelLobbyAdventureScreen::btnPopEnergy, optional)
        .Object("AdventureLevelGroup", &PanelLobbyAdventureScreen::AdventureLevelGroup, optional)
        .Objects("AdventureSpriteback", &PanelLobbyAdventureScreen::AdventureSpriteback, optional)
        .Components("btnAdventureLevel", &PanelLobbyAdventureScreen::btnAdventureLevel,
                    engine::PartCount::AtLeast(ModeCount))
        .Components("spRewardTip", &PanelLobbyAdventureScreen::spRewardTip, optional)
        .Object("selectIndicator", &PanelLobbyAdventureScreen::selectIndicator, optional)
        .Component("AdventureHeroHandler", &PanelLobbyAdventureScreen::AdventureHeroHandler, optional)
        .Object("btnReturn", &PanelLobbyAdventureScreen::btnReturn, optional)
        .Component("svcStageList", &PanelLobbyAdventureScreen::svcStageList)
        .Component("newAdventureInfoPage", &PanelLobbyAdventureScreen::newAdventureInfoPage, optional)
        .Component("HeroButtonAnim", &PanelLobbyAdventureScreen::HeroButtonAnim)
        .Object("btnAdvStart", &PanelLobbyAdventureScreen::btnAdvStart, optional)
        .Object("blockTouchObj", &PanelLobbyAdventureScreen::blockTouchObj)
        .Object("fx_lock", &PanelLobbyAdventureScreen::fx_lock, optional)
        .Object("fx_menuLock", &PanelLobbyAdventureScreen::fx_menuLock, optional)
        .Object("fx_specialReward", &PanelLobbyAdventureScreen::fx_specialReward, optional)
        .Object("btnReturnGroup", &PanelLobbyAdventureScreen::btnReturnGroup, optional);
    return parts;
}

std::vector<std::string> PanelLobbyAdventureScreen::MissingParts() const {
    return Parts().Missing(*this);
}

// The stage lists.

bool PanelLobbyAdventureScreen::CheckLevelOpen(eAdventureMode mode, int heroID) {
    // One open stage is enough. A hero without stages in the mode gives false, as any_of over an
    // empty list does.
    const StageManager& stages = StageManager::Instance();
    const std::vector<int> list = GetSortedStageList(mode, heroID);
    return std::any_of(list.begin(), list.end(), [&stages](int id) { return stages.IsStageOpen(id); });
}

bool PanelLobbyAdventureScreen::CheckLevelComplete(eAdventureMode mode, int heroID) {
    // The opposite holds here: all_of over an empty list is true, so a mode without stages counts
    // as complete and coAdventureInit passes over it when it looks for a mode still to play.
    const StageManager& stages = StageManager::Instance();
    const std::vector<int> list = GetSortedStageList(mode, heroID);
    return std::all_of(list.begin(), list.end(),
                       [&stages](int id) { return stages.IsStageOpen(id) && stages.IsStageFinish(id); });
}

// Gives the first stage in list order that is open but not finished, or -1 if there is none. With
// stages 0 to 2 finished and 3 and 4 open the result is 3.
int PanelLobbyAdventureScreen::GetLastUnlockStageIndex(const std::vector<int>& list) {
    const StageManager& stages = StageManager::Instance();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (stages.IsStageOpen(list[i]) && !stages.IsStageFinish(list[i])) return static_cast<int>(i);
    return -1;
}

int PanelLobbyAdventureScreen::FightTypeOf(eAdventureMode mode) {
    switch (mode) {
    case Mode::Practice: return PracticeFight;
    case Mode::Challenge: return ChallengeFight;
    default: return NormalFight;
    }
}

// Walks up from Practice and stops at the first closed mode, so a gap ends the run: with mode 1
// closed and mode 2 open the result is still Practice. Challenge is the answer when Practice
// itself is closed; PlayModeReveal takes that value as nothing to reveal.
Mode PanelLobbyAdventureScreen::MaxOpenRun(int heroID) {
    if (!CheckLevelOpen(Mode::Practice, heroID)) return Mode::Challenge;
    Mode last = Mode::Practice;
    for (int m = 1; m < ModeCount && CheckLevelOpen(static_cast<Mode>(m), heroID); ++m) last = static_cast<Mode>(m);
    return last;
}

// Wiring.

void PanelLobbyAdventureScreen::OnPanelAwake() {
    SetUIStringType(PanelUiDefine::PANEL_LOBBY_CENTER);
    // Handlers outlive a single call and hold a ref instead of this, so a click that comes after
    // the page is gone does nothing.
    engine::Ref<PanelLobbyAdventureScreen> self(this);
    panel_clicks::BindRows(*this, btnAdventureLevel, &PanelLobbyAdventureScreen::OnOnClickAdventureLevelCmd);
    for (const auto& info : btnAdventureInfo)
        panel_clicks::Bind(*this, info, &PanelLobbyAdventureScreen::OnClickInfoPage_New);
    panel_clicks::Bind(*this, btnEnterStage, &PanelLobbyAdventureScreen::OnBtnEnterAdventureStage);
    panel_clicks::Bind(*this, btnReturn, &PanelLobbyAdventureScreen::OnBack);
    panel_clicks::Bind(*this, btnAdvStart, &PanelLobbyAdventureScreen::OnBattleStart);
    if (HeroBigHandler* card = AdventureHeroHandler.Get())
        UIEvent(*card)->onClick = [self](engine::GameObject&) {
            if (PanelLobbyAdventureScreen* page = self.Get()) page->OnHeroEquip();
        };
    if (engine::GameObject* energy = btnPopEnergy.Get())
        UIEvent(*energy)->runClick = [](engine::GameObject& button) {
            return RoutinePtr(MsgboxCase::Instance().showPopEnergy(&button));
        };
    // Both buy buttons share one handler; coBtnBuyStage tells them apart by the pressed object it
    // is handed.
    for (const auto& buy : {btnBuyStageGold, btnBuyStageDaimond})
        if (engine::GameObject* button = buy.Get())
            UIEvent(*button)->runClick = [self](engine::GameObject& pressed) {
                PanelLobbyAdventureScreen* page = self.Get();
                return page ? RoutinePtr(page->coBtnBuyStage(&pressed)) : RoutinePtr();
            };
}

// The loop below does not end while the page lives, so it goes in with + rather than into the
// ordered queue; there it would hold back what is queued after it and keep OrderedTasksLeft true.
void PanelLobbyAdventureScreen::OnPanelStart() { GetWorker() + RoutinePtr(coPanelUpdate()); }

Task PanelLobbyAdventureScreen::coPanelUpdate() {
    engine::Ref<PanelLobbyAdventureScreen> self(this);
    // The ref is read again after each half-second wait, and once the page is gone the loop ends.
    // Polling is how the page notices that the carousel has turned or that the energy has changed.
    while (PanelLobbyAdventureScreen* page = self.Get()) {
        page->HeroButtonUpdate();
        page->UpdateEnergy();
        co_yield QxWaitForSeconds(0.5f);
    }
}

void PanelLobbyAdventureScreen::OnPanelEnable() {
    Show(blockTouchObj, false);
    Show(fx_lock, false);
    _selectStageID = 0;
    // Mode buttons are rows 0 to 2; a fourth row in the template has no mode and is switched off.
    if (btnAdventureLevel.size() > 3)
        if (MenuHandler* fourth = btnAdventureLevel[3].Get()) fourth->SetActive(false);
    ShowPart(AdventureTitle, false);
}

// Resets the fields so that the next opening starts fresh: with _init false coAdventureInit runs
// its full setup again, and the carousel is free to turn once the page is closed.
void PanelLobbyAdventureScreen::OnPanelDisable() {
    Carousel().isLockHero = false;
    _lastSelectHeroID = 0;
    _init = false;
    _maxStageMode = Mode::Challenge;
    _isHeroDisable = false;
    ShowPart(HeroButtonAnim, true);
    ShowPart(AdventureTitle, true);
    Show(blockTouchObj, false);
    Show(fx_lock, false);
}

// Absent buttons are left out instead of kept as null, so an entry's position matches its mode
// number as long as no button before it is missing.
std::vector<ISideMenuEntry*> PanelLobbyAdventureScreen::ModeEntries() const {
    std::vector<ISideMenuEntry*> entries;
    for (const auto& button : btnAdventureLevel)
        if (MenuHandler* found = button.Get()) entries.push_back(found);
    return entries;
}

std::vector<engine::Transform*> PanelLobbyAdventureScreen::SpriteBacks() const {
    std::vector<engine::Transform*> backs;
    for (const auto& back : AdventureSpriteback)
        if (engine::GameObject* found = back.Get()) backs.push_back(&found->GetTransform());
    return backs;
}

// Picks the face to show, the mode menu or the stage list, from the lobby's show type. It clears
// selection and list first, then queues the matching setup, so the coroutine starts from empty
// state.
void PanelLobbyAdventureScreen::OnSetActive(bool active, const std::any&) {
    if (!active) {
        _recentActiveType = LobbyType::None;
        return;
    }
    const LobbyType current = SubSceneHome::LobbyShowType();
    // A repeated activation while the list is already up changes nothing; going on would clear the
    // list and play its opening again.
    if (PanelManager::Instance()->PanelIsActive(PanelName) && _recentActiveType == current &&
        current == LobbyType::AdventureList)
        return;
    engine::Transform* indicator = selectIndicator ? &selectIndicator->GetTransform() : nullptr;
    const std::vector<ISideMenuEntry*> entries = ModeEntries();
    const std::vector<engine::Transform*> backs = SpriteBacks();
    SubSceneHome::ResetBtn(entries, backs, indicator);
    _heroChallengeList.clear();
    _selectStageID = 0;
    _selectBuyStageID = 0;
    _mode = StoredMode();
    if (current == LobbyType::AdventureList && _mode != Mode::None) {
        MarkUIDirty();
        // Keeps the carousel on its hero while the list, built for that hero, is up;
        // OnPanelDisable and coAdventureInit release it.
        Carousel().isLockHero = true;
        GetWorker() / RoutinePtr(coAdventureListInit(ClientPrefs::LastUseHeroID(), ClientPrefs::LastUseHeroSkinIndex(), false));
    } else {
        GetWorker() / RoutinePtr(coAdventureInit());
    }
    _recentActiveType = current;
    FunctionStateManager& functions = FunctionStateManager::Instance();
    // Plays the first-visit tutorial once: setting the flag after the start keeps the next
    // activation from repeating it. A player not loaded yet is reported with level 0.
    if (!functions.CheckUITutorial(FirstVisitUITutorial)) {
        const PlayerGlobal* player = PlayerGlobal::Instance();
        QXOrvoGamePlugin::spriglyEventAchievement("EVENT", QXOrvoGamePlugin::nServerId, player ? player->level() : 0,
                                                 "TUTORIALS", fmt::format("TUTORIALS{}", FirstVisitTutorial), "SUCCESS");
        PlayTutorial(FirstVisitTutorial);
        functions.SetUITutorial(FirstVisitUITutorial);
    }
}

// The menu face.

Task PanelLobbyAdventureScreen::coAdventureInit() {
    engine::Ref<PanelLobbyAdventureScreen> self(this);
    // _init makes the setup run once per opening. The show type is tested because the task is
    // queued and the player may have moved on to the list by the time it starts.
    if (_init || SubSceneHome::LobbyShowType() != LobbyType::Adventure) co_return;
    Show(AdventureLevelGroup, false);
    // The hero read further down is settled only after the carousel has stopped, and the page may
    // have closed during the wait.
    co_yield SubSceneHome::coWaitHeroScrollerComplete();
    PanelLobbyAdventureScreen* page = self.Get();
    if (!page) co_return;
    page->_init = true;
    Carousel().isLockHero = false;
    Show(page->Adventure, false);
    ShowPart(page->AdventureTitle, false);
    if (engine::UILabel* cost = page->lbAdventureEnergy.Get()) {
        cost->SetText("");
        cost->GetGameObject().SetActive(true);
        cost->SetAlpha(1.0f);
    }
    if (engine::GameObject* list = page->Adventure.Get())
        if (auto* panel = list->GetComponent<engine::UIPanel>()) {
            panel->SetAlpha(0.1f);
            engine::ObjectTweens::Alpha(*panel, 1.0f, 0.1f);
        }
    Show(page->AdventureLevelGroup, true);
    const int heroID = Carousel().GetCurHeroID();
    const SingleHero* hero = ManagerHero::Instance().GetItem(heroID);
    page->_lastSelectHeroID = heroID;
    const std::vector<ISideMenuEntry*> entries = page->ModeEntries();
    const std::vector<engine::Transform*> backs = page->SpriteBacks();
    engine::Transform* indicator = page->selectIndicator ? &page->selectIndicator->GetTransform() : nullptr;
    if (hero && hero->isEnablePVE()) {
        FunctionStateManager& functions = FunctionStateManager::Instance();
        // The last row is not counted: with four rows this is min(3, 3) = 3.
        const int buttons = std::min<int>(ModeCount, static_cast<int>(page->btnAdventureLevel.size()) - 1);
        for (int i = 0; i < buttons; ++i) {
            MenuHandler* button = page->btnAdventureLevel[static_cast<std::size_t>(i)].Get();
            // A mode needs both an open stage for this hero and its game function, numbered from
            // 26: mode 1 asks for function 27. The click handler uses the same offset.
            const bool enabled = CheckLevelOpen(static_cast<Mode>(i), heroID) && functions.CheckFunctionState(i + 26);
            if (button) button->setEnable(enabled);
            if (enabled) page->_maxStageMode = static_cast<Mode>(i);
        }
        // No stored mode: the first one with something left to finish is taken. If all are
        // complete, _mode stays None and SetStageLevel falls back to _maxStageMode.
        if (_mode == Mode::None) {
            for (int i = 0; i < buttons; ++i)
                if (!CheckLevelComplete(static_cast<Mode>(i), heroID)) {
                    _mode = static_cast<Mode>(i);
                    break;
                }
            page->SetStageLevel(_mode);
        }
        page->_isHeroDisable = false;
        SubSceneHome::PlayResetBtnAnim(entries, backs, static_cast<int>(_mode), 0, 2.0f);
        SubSceneHome::SetIndicator(indicator, static_cast<int>(_mode), true, 0);
        // Waits out the buttons' entrance, longer with more rows: four take 4 times 0.1 plus 0.3,
        // so 0.7 s.
        co_yield QxWaitForSeconds(static_cast<float>(page->btnAdventureLevel.size()) * 0.1f + 0.3f);
    } else {
        // The flag makes clicks on the mode buttons and SetStageLevel's animations do nothing
        // until HeroButtonUpdate sees a hero that can play.
        page->_isHeroDisable = true;
        SubSceneHome::PlayOutBtnAnim(entries, indicator, backs, static_cast<int>(_mode));
        co_yield QxWaitForSeconds(0.2f);
    }
    if (PanelLobbyAdventureScreen* still = self.Get()) still->MarkUIDirty();
}

// Makes a mode current and stores it. The preference is written because OnPanelDirty builds its
// titles from it, and the home panel is marked as well. While the hero is barred the choice is
// kept but the button animation is skipped.
void PanelLobbyAdventureScreen::SetStageLevel(eAdventureMode mode, bool) {
    if (mode == Mode::None) mode = _maxStageMode;
    _mode = mode;
    ClientPrefs::SetAdventureLevel(static_cast<int>(mode));
    if (engine::UILabel* title = AdventureTitle.Get()) title->SetText(Center(static_cast<int>(mode) + TitleText));
    PanelManager::Instance()->MarkPanelDirty(HomePanel);
    if (_isHeroDisable) return;
    const std::vector<ISideMenuEntry*> entries = ModeEntries();
    SubSceneHome::UpdateBtnAinm(entries, static_cast<int>(mode));
    SubSceneHome::SetIndicator(selectIndicator ? &selectIndicator->GetTransform() : nullptr, static_cast<int>(mode),
                               false, 0);
}

// Checks run in a fixed order: an index without a button is ignored, a locked function shows its
// own explanation, and a mode without an open stage shows NoStageText. A barred hero's click is
// dropped silently, but after the function message.
void PanelLobbyAdventureScreen::OnOnClickAdventureLevelCmd(int index) {
    if (index < 0 || index >= static_cast<int>(btnAdventureLevel.size())) return;
    FunctionStateManager& functions = FunctionStateManager::Instance();
    if (!functions.CheckFunctionState(index + 26)) {
        SceneServices::Global().RequestMsgbox_Confirm(functions.GetFunctionComment(index + 26), "");
        return;
    }
    if (_isHeroDisable) return;
    const MenuHandler* button = btnAdventureLevel[static_cast<std::size_t>(index)].Get();
    if (button && button->enable()) SetStageLevel(static_cast<Mode>(index));
    else SceneServices::Global().RequestMsgbox_Confirm(GetUIString(NoStageText), "");
}

// Called about twice a second. Hides the hero button group while the carousel turns, and otherwise
// leaves it alone while the list is up.
void PanelLobbyAdventureScreen::HeroButtonUpdate() {
    AnimateList* groups = HeroButtonAnim.Get();
    if (Carousel().IsSwipeing()) {
        if (groups) groups->HideGroup(0);
        return;
    }
    const engine::GameObject* list = Adventure.Get();
    if (SubSceneHome::LobbyShowType() != LobbyType::Adventure || (list && list->ActiveSelf())) return;
    const SingleHero* hero = ManagerHero::Instance().GetItem(Carousel().GetCurHeroID());
    if (!hero) return;
    if (hero->isEnablePVE()) {
        // Acts on a change only: the flag remembers the last state, so one swing from a barred to
        // a playable hero asks for one animation. The status is a request that OnPanelDirty
        // carries out and clears.
        if (_isHeroDisable) {
            _isHeroDisable = false;
            _btnStageLevelStatus = eBtnStageLevelStatus::PlayReset;
            MarkUIDirty();
        }
        if (groups) groups->ShowGroupOnly(4);
    } else {
        if (!_isHeroDisable) {
            _isHeroDisable = true;
            _btnStageLevelStatus = eBtnStageLevelStatus::PlayOut;
            MarkUIDirty();
        }
        if (groups) groups->HideGroup(0);
    }
}

void PanelLobbyAdventureScreen::UpdateEnergy() {
    PlayerGlobal* player = PlayerGlobal::Instance();
    if (!player) return;
    const int energy = player->Energy();
    // The label and gauge are touched only when the energy has changed since the last call; 45 of
    // 60 then shows as 45/60 and a gauge of 0.75.
    if (energy == _targetEnergy) return;
    const int max = player->MaxEnergy();
    if (engine::UILabel* label = lbPlayerEnergy.Get()) label->SetText(fmt::format("{}/{}", energy, max));
    _targetEnergy = energy;
    // A maximum below 1 (not yet sent) shows an empty gauge rather than a
    // division by zero.
    if (UIEnergyWater* gauge = uiEnergyWater.Get())
        gauge->SetValue(max >= 1 ? static_cast<float>(energy) / static_cast<float>(max) : 0.0f);
}

// Shows that a battle has opened a higher mode. It needs a higher top mode than the one saved with
// the battle, and the same hero as in that battle; Challenge and None as the saved mode mean there
// is nothing to reveal.
void PanelLobbyAdventureScreen::PlayModeReveal() {
    if (!(recentMaxMode < _maxStageMode) || recentMaxMode == Mode::Challenge || recentMaxMode == Mode::None ||
        _lastSelectHeroID != recentBattleHeroID || recentBattleHeroID == 0)
        return;
    const auto current = static_cast<std::size_t>(_mode);
    if (current < btnAdventureLevel.size())
        if (MenuHandler* button = btnAdventureLevel[current].Get()) button->setEnable(false);
    engine::Ref<PanelLobbyAdventureScreen> self(this);
    auto reveal = [self, current] {
        PanelLobbyAdventureScreen* page = self.Get();
        if (!page) return;
        // Tells when the indicator and the current button have no tweens left, so the effect is
        // put on a button at rest. A closed page counts as settled, which lets the wait end
        // instead of running on.
        auto settled = [self, current] {
            PanelLobbyAdventureScreen* p = self.Get();
            if (!p) return true;
            engine::TweenManager& tweens = engine::TweenManager::Default();
            const engine::GameObject* indicator = p->selectIndicator.Get();
            const MenuHandler* button = current < p->btnAdventureLevel.size() ? p->btnAdventureLevel[current].Get() : nullptr;
            const bool moving = (indicator && tweens.PlayingTargetCount(&indicator->GetTransform()) > 0) ||
                                (button && tweens.PlayingTargetCount(&button->GetTransform()) > 0);
            return !moving;
        };
        auto place = [self, current] {
            PanelLobbyAdventureScreen* p = self.Get();
            if (!p) return;
            const auto top = static_cast<std::size_t>(p->_maxStageMode);
            engine::GameObject* fx = p->fx_menuLock.Get();
            if (fx && top < p->btnAdventureLevel.size())
                if (MenuHandler* target = p->btnAdventureLevel[top].Get()) {
                    fx->GetTransform().SetPosition(target->GetTransform().Position());
                    fx->SetActive(true);
                }
            if (current < p->btnAdventureLevel.size())
                if (MenuHandler* button = p->btnAdventureLevel[current].Get()) button->setEnable(true);
        };
        // The second wait is added from inside the first: 0.7 s first, then however long the
        // tweens need.
        page->GetWorker() + RoutinePtr(TweenForCoroutine::WaitAndDo(std::move(settled), std::move(place)));
    };
    GetWorker() + RoutinePtr(TweenForCoroutine::WaitAndDo(0.7f, std::move(reveal)));
    // Cleared at once, not when the effect plays, so the next redraw does not start a second
    // reveal.
    recentMaxMode = Mode::Challenge;
    recentBattleHeroID = -1;
}

// The redraw.

void PanelLobbyAdventureScreen::OnPanelDirty() {
    // Brings the page in line with its fields. Mode menu parts are redrawn on the Adventure face
    // alone, while the list part runs for both faces as long as there is a mode and no reveal is
    // running.
    const LobbyType lobby = SubSceneHome::LobbyShowType();
    const std::string title = Center(ClientPrefs::adventureLevel() + TitleText);
    if (engine::UILabel* label = AdventureTitle.Get()) label->SetText(title);
    if (engine::UILabel* label = AdventureListTitle.Get()) label->SetText(title);
    _mode = StoredMode();
    ShowPart(AdventureListTitle, lobby == LobbyType::AdventureList);
    ShowPart(AdventureTitle, lobby != LobbyType::AdventureList);
    if (lobby == LobbyType::Adventure) {
        const int heroID = Carousel().GetCurHeroID();
        const SingleHero* hero = ManagerHero::Instance().GetItem(heroID);
        if (!hero) return;
        if (hero->isEnablePVE()) {
            _lastSelectHeroID = heroID;
            SetStageLevel(_mode);
            for (std::size_t m = 0; m < spRewardTip.size(); ++m)
                ShowPart(spRewardTip[m], CheckLevelRewardCollect(static_cast<Mode>(m), heroID) > 0);
        } else {
            for (const auto& tip : spRewardTip) ShowPart(tip, false);
        }
        const std::vector<ISideMenuEntry*> entries = ModeEntries();
        const std::vector<engine::Transform*> backs = SpriteBacks();
        engine::Transform* indicator = selectIndicator ? &selectIndicator->GetTransform() : nullptr;
        if (_btnStageLevelStatus == eBtnStageLevelStatus::PlayOut) {
            _btnStageLevelStatus = eBtnStageLevelStatus::None;
            SubSceneHome::PlayOutBtnAnim(entries, indicator, backs, static_cast<int>(_mode));
        } else if (_btnStageLevelStatus == eBtnStageLevelStatus::PlayReset) {
            _btnStageLevelStatus = eBtnStageLevelStatus::None;
            SubSceneHome::PlayResetBtnAnim(entries, backs, static_cast<int>(_mode), 0, 2.0f);
            SubSceneHome::SetIndicator(indicator, static_cast<int>(_mode), true, 0);
        }
        PlayModeReveal();
    }
    if (_mode == Mode::None) return;
    // A reveal draws the list itself (its newly opened row closed until the
    // lock breaks) and asks for a redraw when it ends.
    if (revealsRunning_ > 0) return;
    ListRedraw();
}

// Gives a row its clicks. Rows are pooled and filled again for other stages, so the handlers are
// assigned anew on each fill and carry the stage ID instead of the row.
void PanelLobbyAdventureScreen::BindRow(StageIconHandler& row, int stageID) {
    engine::Ref<PanelLobbyAdventureScreen> self(this);
    QxEventListener* node = UIEvent(row);
    node->parameter = stageID;
    node->onClick = [self, stageID](engine::GameObject&) {
        if (PanelLobbyAdventureScreen* page = self.Get()) page->OnClickStageIcon(stageID);
    };
    if (engine::GameObject* chest = row.btnSpecialReward.Get()) {
        QxEventListener* relay = UIEvent(*chest);
        relay->parameter = stageID;
        relay->onClick = [self, stageID](engine::GameObject&) {
            if (PanelLobbyAdventureScreen* page = self.Get()) page->OnClickSpecialReward(stageID);
        };
    }
}

void PanelLobbyAdventureScreen::FillRow(StageIconHandler& row, int index, const std::vector<int>& list) {
    // The view keeps the filler, which holds its own copy of the list; an index outside that copy
    // leaves the row as it was.
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const int stageID = list[static_cast<std::size_t>(index)];
    row.listIndex = index;
    row.SetInfo(stageID, _fightType, StageManager::Instance().IsStageOpen(stageID), -1);
    row.isSelect(stageID == _selectStageID);
    BindRow(row, stageID);
}

// Rebuilds the stage list for the current mode and hero, in this order: texts, selection, sale of
// the first stage, rows, scroll position, cost. The selection has to be known before the rows are
// filled, as FillRow compares against it.
void PanelLobbyAdventureScreen::ListRedraw() {
    _heroChallengeList.clear();
    _fightType = FightTypeOf(_mode);
    const int caption = _mode == Mode::Practice    ? PracticeCaption
                        : _mode == Mode::Challenge ? ChallengeCaption
                                                   : NormalCaption;
    if (engine::UILabel* label = lbInfoText.Get()) label->SetText(GetUIString(caption));
    SetButtonText(btnAdvStart.Get(), GetUIString(StartText));
    _heroChallengeList = GetSortedStageList(_mode, ClientPrefs::LastUseHeroID());
    const std::vector<int> list = _heroChallengeList;
    QxScrollView* view = svcStageList.Get();
    if (list.empty()) {
        // A hero without stages in this mode: no row stays from the last
        // hero, nothing is offered for sale and the enter button has no
        // stage to enter.
        _selectStageID = 0;
        _selectBuyStageID = 0;
        Show(groupBuy, false);
        if (view) {
            view->Reposition();
            view->SetContent(0);
        }
        UpdateAdventureInfo();
        return;
    }
    const StageManager& stages = StageManager::Instance();
    // While the last battle's stage is remembered, each redraw selects it
    // again, even after the player picked another row.
    if (recentBattleStage != 0) _selectStageID = recentBattleStage;
    // Keeps the selection if it is in the list. Otherwise the first open, unfinished stage is
    // chosen, and failing that the last one if it is finished: a list of five, all done, gives
    // index 4. With nothing to choose p is -1 and _selectStageID is left as it was.
    int p = PositionOf(list, _selectStageID);
    if (p < 0) {
        p = GetLastUnlockStageIndex(list);
        if (p < 0) p = stages.IsStageFinish(list.back()) ? static_cast<int>(list.size()) - 1 : -1;
        if (p >= 0) _selectStageID = list[static_cast<std::size_t>(p)];
    }
    // Sale concerns the first stage alone: it must be of the buyable kind, still closed, and have
    // a shop item.
    _selectBuyStageID = list.front();
    Show(groupBuy, false);
    const SingleStage* first = stages.GetItem(_selectBuyStageID);
    const SingleShopItemInfo* item = ManagerShop::Instance().GetItemByStageID(_selectBuyStageID);
    if (first && first->IfOpen == StageGameData::STAGE_ACTIVE_STAGE_BUY && !stages.IsStageOpen(_selectBuyStageID) && item) {
        Show(groupBuy, true);
        // A negative price hides that button; 0 is shown as a price of 0. Mind the pairing:
        // btnBuyStageGold carries nMoneyPrice and btnBuyStageDaimond nGoldPrice, the same as in
        // coBtnBuyStage.
        const int money = item->nMoneyPrice();
        const int gold = item->nGoldPrice();
        Show(btnBuyStageGold, money >= 0);
        if (money >= 0) SetButtonText(btnBuyStageGold.Get(), std::to_string(money), engine::Color(1.0f, 0.92f, 0.016f, 1.0f));
        Show(btnBuyStageDaimond, gold >= 0);
        if (gold >= 0) SetButtonText(btnBuyStageDaimond.Get(), std::to_string(gold), engine::Color(1.0f, 0.0f, 1.0f, 1.0f));
    }
    // The enter button and the buy buttons exclude each other, so it is made invisible while a
    // sale is on.
    SetEnterAlpha(groupBuy && groupBuy->ActiveSelf() ? 0.0f : 1.0f);
    if (view) {
        view->Reposition();
        const std::function<void(StageIconHandler&, int)> filler = [this, list](StageIconHandler& row, int i) {
            FillRow(row, i, list);
        };
        view->SetContent<StageIconHandler>(static_cast<int>(list.size()), filler, false);
    }
    ScrollTo(static_cast<float>(p), static_cast<float>(list.size()));
    UpdateAdventureInfo();
}

void PanelLobbyAdventureScreen::ScrollTo(float cur, float max) {
    QxScrollView* view = svcStageList.Get();
    // An empty list has no position to scroll to, and ScrollAmount is not called with a zero
    // count. The scroll bar is set too, so both agree.
    if (!view || !(max > 0.0f)) return;
    const float amount = ScrollAmount(cur, max);
    view->SetDragAmount(0.0f, amount, false);
    if (view->verticalScrollBar) view->verticalScrollBar->SetValue(amount);
}

void PanelLobbyAdventureScreen::SetEnterAlpha(float alpha) {
    if (engine::GameObject* enter = btnEnterStage.Get())
        if (auto* button = enter->GetComponent<ButtonHandler>()) button->SetAlpha(alpha);
}

void PanelLobbyAdventureScreen::SetListAlpha(float alpha) {
    if (QxScrollView* view = svcStageList.Get())
        if (auto* panel = view->GetGameObject().GetComponent<engine::UIPanel>()) panel->SetAlpha(alpha);
}

StageIconHandler* PanelLobbyAdventureScreen::RowOf(int stageID) const {
    const QxScrollView* view = svcStageList.Get();
    if (!view) return nullptr;
    for (int i = 0; i < view->GetActualTransformCount(); ++i) {
        engine::Transform* item = view->GetActualTransform(i);
        auto* row = item ? item->GetGameObject().GetComponent<StageIconHandler>() : nullptr;
        if (row && row->GetGameObject().ActiveSelf() && row->StageID() == stageID) return row;
    }
    return nullptr;
}

// Selecting and entering.

void PanelLobbyAdventureScreen::OnClickStageIcon(int stageID) {
    // Closed stages cannot be selected, so their clicks end here.
    if (!StageManager::Instance().IsStageOpen(stageID)) return;
    _selectStageID = stageID;
    // Flips the highlight on the rows in place instead of redrawing the list, which keeps the
    // scroll position.
    if (QxScrollView* view = svcStageList.Get())
        view->UpdateContent<StageIconHandler>(std::function<void(StageIconHandler&, int)>(
            [stageID](StageIconHandler& row, int) { row.isSelect(row.StageID() == stageID); }));
    UpdateAdventureInfo();
}

void PanelLobbyAdventureScreen::UpdateAdventureInfo() {
    const SingleStage* stage = StageManager::Instance().GetItem(_selectStageID);
    if (!stage) return;
    if (engine::UILabel* cost = lbAdventureEnergy.Get()) cost->SetText(std::to_string(stage->CostAP));
    UpdateEnergy();
}

// Clicks that start a battle or switch to the list ask this first, so they cannot cut into queued
// steps such as a reveal.
bool PanelLobbyAdventureScreen::OrderedTasksLeft() { return !GetWorker().isDone(); }

void PanelLobbyAdventureScreen::OnBattleStart() {
    const AnimateList* groups = HeroButtonAnim.Get();
    if ((groups && groups->Locked()) || Carousel().IsSwipeing() || OrderedTasksLeft()) return;
    Carousel().isLockHero = true;
    SubSceneHome::SetLobbyShowType(LobbyType::AdventureList);
}

// Opens the stage list: sets the hero card, hides the menu parts, then either lets GetStarCheck
// play a reveal or fades the list in over 0.25 s and the enter button over 0.5 s after it.
Task PanelLobbyAdventureScreen::coAdventureListInit(int useHeroID, int useSkinIndex, bool skipAnim) {
    engine::Ref<PanelLobbyAdventureScreen> self(this);
    // Tested again on start, because the player may have gone back before the queued task ran.
    if (SubSceneHome::LobbyShowType() != LobbyType::AdventureList) co_return;
    if (!skipAnim) co_yield SubSceneHome::coWaitHeroScrollerComplete();
    PanelLobbyAdventureScreen* page = self.Get();
    if (!page) co_return;
    PanelManager::Instance()->SetPanelActive(HomePanel, false);
    if (HeroBigHandler* card = page->AdventureHeroHandler.Get()) {
        card->SetHero(useHeroID, useSkinIndex);
        if (const PlayerGlobal* player = PlayerGlobal::Instance()) card->SetRank(player->GetPlayerRank());
    }
    ShowPart(page->HeroButtonAnim, false);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Hide);
    Show(page->AdventureLevelGroup, false);
    page->_heroChallengeList = GetSortedStageList(_mode, useHeroID);
    Show(page->Adventure, true);
    // The saved stars belong to the mode of that battle, so GetStarCheck is not asked when another
    // mode is open. A reveal sets the alphas itself, and a first stage for sale leaves the enter
    // button to ListRedraw; both end the task below.
    const bool revealed = recentMode == _mode && page->GetStarCheck();
    const StageManager& stages = StageManager::Instance();
    const SingleStage* first = page->_heroChallengeList.empty() ? nullptr : stages.GetItem(page->_heroChallengeList.front());
    const bool needsBuying =
        first && !stages.IsStageOpen(first->ID) && first->IfOpen == StageGameData::STAGE_ACTIVE_STAGE_BUY;
    if (revealed || needsBuying) co_return;
    page->MarkUIDirty();
    page->SetEnterAlpha(0.0f);
    page->SetListAlpha(0.0001f);
    auto listAlpha = [self](float v) {
        if (PanelLobbyAdventureScreen* p = self.Get()) p->SetListAlpha(v);
    };
    co_yield TweenForCoroutine::To(std::move(listAlpha), 0.0001f, 1.0f, 0.25f, 0.0f, engine::Ease::Linear, {});
    auto enterAlpha = [self](float v) {
        if (PanelLobbyAdventureScreen* p = self.Get()) p->SetEnterAlpha(v);
    };
    co_yield TweenForCoroutine::To(std::move(enterAlpha), 0.0f, 1.0f, 0.5f, 0.0f, engine::Ease::Linear, {});
}

void PanelLobbyAdventureScreen::OnBack() {
    PanelManager::Instance()->SetPanelActive(HomePanel, true);
    SubSceneHome::SetLobbyShowType(LobbyType::Adventure);
    Show(Adventure, false);
}

void PanelLobbyAdventureScreen::OnBtnEnterAdventureStage() {
    if (OrderedTasksLeft()) return;
    GetWorker() + RoutinePtr(coRequestBattle(ClientPrefs::LastUseHeroID(), ClientPrefs::LastUseHeroSkinIndex(), _fightType));
}

// Saves the state from before the battle, then asks to enter the stage. GetStarCheck and
// PlayModeReveal compare these values with the ones after it, so they must be taken before the
// request goes out.
Task PanelLobbyAdventureScreen::coRequestBattle(int heroID, int skinIndex, int fightType) {
    if (ManagerMatch::Instance()->isBattleState() || NetManager::Instance().IsBlocking()) {
        Log::Warn("In Battle !!!");
        co_return;
    }
    // No stage is selected, as for a hero without stages; nothing has been saved yet at this
    // point.
    if (_selectStageID <= 0) co_return;
    const int stageID = _selectStageID;
    recentBattleHeroID = heroID;
    recentMaxMode = MaxOpenRun(heroID);
    recentBattleStage = stageID;
    recentBattleStageStar = StageManager::Instance().GetStarNum(stageID);
    recentUnlockStageIndex = GetLastUnlockStageIndex(GetSortedStageList(_mode, heroID));
    recentMode = _mode;
    // Built outside the co_yield: g++ 12 cannot keep an initializer list's
    // array in a coroutine frame.
    std::vector<int> heroes{heroID};
    std::vector<int> skins{skinIndex};
    RoutinePtr entry = StageManager::Instance().coRequestEnterStage(stageID, std::move(heroes), std::move(skins), fightType, false);
    co_yield entry;
}

// The special reward.

void PanelLobbyAdventureScreen::OnClickSpecialReward(int stageID) {
    const StageManager& stages = StageManager::Instance();
    const SingleStage* stage = stages.GetItem(stageID);
    if (!stage || stage->SpecialRewardType == 0) return;
    // A chest that is earned and not yet collected is collected; in the other cases the click just
    // shows what is inside.
    if (stages.IsStageFinish(stageID) && !stages.IsSpecialCollect(stageID)) GetWorker() / RoutinePtr(coSpecialReward(stageID));
    else ShowSpecialReward(stage);
}

void PanelLobbyAdventureScreen::ShowSpecialReward(const SingleStage* stage) {
    if (stage) ShowSpecialRewardInfo(stage->SpecialRewardType, stage->SpecialRewardID, stage->SpecialRewardNum);
}

Task PanelLobbyAdventureScreen::coSpecialReward(int stageID) {
    engine::Ref<PanelLobbyAdventureScreen> self(this);
    const StageManager& stages = StageManager::Instance();
    // Checked again because the click only queued this task, and an earlier collection may have
    // gone through in the meantime.
    if (!stages.IsStageOpen(stageID) || !stages.IsStageFinish(stageID) || stages.IsSpecialCollect(stageID)) {
        Log::Error("Error : can't collect special reward({0})", stageID);
        co_return;
    }
    ISceneGlobal& global = SceneServices::Global();
    // Mission notes are locked while the request is under way. The unlock comes before the tests
    // on the reply, so a missing reply does not leave them locked.
    global.SetMissionNoteLock(true, eMissionNoteLock::REWARD);
    auto request = std::make_shared<FlashAsyncRequest>(SpecialRewardRequest);
    request->WriteInt32(stageID);
    co_yield RoutinePtr(request);
    SceneServices::Global().SetMissionNoteLock(false, eMissionNoteLock::REWARD);
    const auto& reply = request->response();
    if (!reply) co_return;
    const int code = reply->ReadAnswerCode();
    // Codes 1 to 4 pick texts 0 to 3, so code 3 logs that the stage is not finished. Other codes
    // log nothing; the page redraws after a reply of either kind.
    if (code >= 1 && code <= 4) Log::Warn("{0}", SpecialRewardWarnings[code - 1]);
    if (PanelLobbyAdventureScreen* page = self.Get()) page->MarkUIDirty();
}

// Buying the first stage.

Task PanelLobbyAdventureScreen::coBtnBuyStage(engine::GameObject* btn) {
    engine::Ref<PanelLobbyAdventureScreen> self(this);
    const SingleShopItemInfo* item = ManagerShop::Instance().GetItemByStageID(_selectBuyStageID);
    if (!item) co_return;
    // The pressed object tells the currency; whatever is not btnBuyStageGold is charged nGoldPrice
    // as GoldPriceType.
    const bool money = btn == btnBuyStageGold.Get();
    const int priceType = money ? MoneyPriceType : GoldPriceType;
    const int price = money ? item->nMoneyPrice() : item->nGoldPrice();
    // Taken before the question: a redraw during the wait may change _selectBuyStageID, and the
    // purchase has to be the one the text named.
    const int itemID = item->nID;
    const std::string text = GameData::GetUIString(PanelUiDefine::PANEL_SHOP, BuyStageQuestion,
                                                   GameData::GetRewardName(priceType, 0), std::to_string(price),
                                                   item->szName);
    auto box = SceneServices::Global().RequestMsgbox_YesNo(text, true);
    co_yield RoutinePtr(box);
    if (!box || box->ack != MsgboxAck::Yes) co_return;
    auto bought = [self](const std::vector<std::vector<ShopBuyData>>& packs) {
        if (PanelLobbyAdventureScreen* page = self.Get()) page->cbBuyStageEvent(packs);
    };
    co_yield ManagerShop::Instance().coBuyItem(itemID, priceType, std::move(bought), false);
}

// Uses the first pack with content and the first entry in it, whose nID is taken as the stage ID
// to unlock; further packs are ignored.
void PanelLobbyAdventureScreen::cbBuyStageEvent(const std::vector<std::vector<ShopBuyData>>& packs) {
    for (const auto& pack : packs)
        if (!pack.empty()) {
            GetWorker() + RoutinePtr(coPlayUnlockStage(pack.front().nID));
            return;
        }
}

// The info view, the hero card and the tutorial hooks.

void PanelLobbyAdventureScreen::OnClickInfoPage_New() {
    InfoPageHandler* info = newAdventureInfoPage.Get();
    if (!info) return;
    const engine::UILabel* title = AdventureTitle.Get();
    std::vector<InfoPageHandler::Info> pages{
        {GetUIString(HelpModesTitle), GetUIString(HelpModesText)},
        {GetUIString(HelpStarsTitle), GetUIString(HelpStarsText) + "\n\n\n\n"},
        {GetUIString(HelpRewardsTitle), GetUIString(HelpRewardsText)},
        {GetUIString(HelpEnergyTitle), GetUIString(HelpEnergyText)},
    };
    std::vector<InfoPageHandler::Reward> rewards{
        {1, InfoRewardType, 1017, -1, {-170.0f, -210.0f}, 1.0f},
        {1, InfoRewardType, 1006, -1, {0.0f, -210.0f}, 1.0f},
    };
    info->SetInfo(title ? title->Text() : std::string(), std::move(pages), &rewards, nullptr);
    info->Show();
}

void PanelLobbyAdventureScreen::OnHeroEquip() {
    SceneBase* scene = SceneController::Instance()->CurScene();
    if (!scene) return;
    HeroEquipPram pram;
    pram.HeroID = ClientPrefs::LastUseHeroID();
    pram.heroEqMode = eheroEqMode::Weapon;
    scene->SwitchSubScene("heroequip", pram, false, true);
}

// Carries out one step of a tutorial: parm[0] selects the step and parm[1], where present, the
// mode for steps 1 and 2, with 2 for Practice and other values for Challenge. So {1, 2} shows the
// menu on Practice and {1} on Challenge.
void PanelLobbyAdventureScreen::onPanelTutorial(const std::vector<int>& parm) {
    if (parm.empty()) return;
    const Mode picked = parm.size() > 1 && parm[1] == 2 ? Mode::Practice : Mode::Challenge;
    HeroScrollControler& carousel = Carousel();
    switch (parm[0]) {
    case 1:
        SubSceneHome::SetLobbyShowType(LobbyType::Adventure);
        carousel.SlideTo(2, 0.0f, false);
        SetStageLevel(picked);
        break;
    case 2:
        // A step that would start a battle is dropped while ordered work is left, before it has
        // changed anything.
        if (OrderedTasksLeft()) return;
        SubSceneHome::SetLobbyShowType(LobbyType::Adventure);
        carousel.isLockHero = true;
        SetStageLevel(picked);
        MarkUIDirty();
        GetWorker() / RoutinePtr(coRequestBattle(carousel.GetCurHeroID(), carousel.GetCurSkinIndex(), ChallengeFight));
        break;
    case 3:
        SubSceneHome::SetLobbyShowType(LobbyType::Adventure);
        carousel.SlideTo(2, 0.0f, false);
        SetStageLevel(Mode::Normal);
        break;
    case 4:
        SubSceneHome::SetLobbyShowType(LobbyType::Adventure);
        carousel.isLockHero = true;
        // The list is built from the stored hero, so the carousel's current one is stored before
        // the switch to it.
        ClientPrefs::SetLastUseHeroID(carousel.GetCurHeroID());
        ClientPrefs::SetLastUseHeroSkinIndex(carousel.GetCurSkinIndex());
        SubSceneHome::SetLobbyShowType(LobbyType::AdventureList);
        break;
    case 5:
        if (OrderedTasksLeft()) return;
        SubSceneHome::SetLobbyShowType(LobbyType::Adventure);
        carousel.isLockHero = true;
        GetWorker() / RoutinePtr(coRequestBattle(carousel.GetCurHeroID(), carousel.GetCurSkinIndex(), NormalFight));
        break;
    case 6: {
        SubSceneHome::SetLobbyShowType(LobbyType::Adventure);
        const AnimateList* groups = HeroButtonAnim.Get();
        if ((groups && groups->Locked()) || carousel.IsSwipeing() || OrderedTasksLeft()) return;
        carousel.isLockHero = true;
        SubSceneHome::SetLobbyShowType(LobbyType::AdventureList);
        MarkUIDirty();
        const StageManager& stages = StageManager::Instance();
        // Handles the first stage with a special reward and stops at the break, collecting it if
        // it is earned and showing it otherwise.
        for (int id : GetSortedStageList(_mode, ClientPrefs::LastUseHeroID())) {
            const SingleStage* stage = stages.GetItem(id);
            if (!stage || stage->SpecialRewardType == 0) continue;
            if (stages.IsStageOpen(id) && stages.IsStageFinish(id) && !stages.IsSpecialCollect(id))
                GetWorker() / RoutinePtr(coSpecialReward(id));
            else
                ShowSpecialReward(stage);
            break;
        }
        break;
    }
    default: break;
    }
}

void PanelLobbyAdventureScreen::onPanelWaitTutorial(const std::vector<int>& parm) {
    // Step 7 is reported as complete once the ordered work is done; until then the call does
    // nothing, so it takes a later call to complete the step.
    if (parm.empty() || parm[0] != 7 || OrderedTasksLeft()) return;
    if (auto* tutorial = dynamic_cast<ITutorialPanel*>(PanelManager::Instance()->GetPanel(TutorialPanelName)))
        tutorial->OnSetComplete();
}

// Null when the current scene is not the lobby, so callers test it, as LockInput does.
SceneLobby* PanelLobbyAdventureScreen::Lobby() {
    return dynamic_cast<SceneLobby*>(SceneController::Instance()->CurScene());
}

} // namespace game
