/*
 * Runs the lobby home page: the hero carousel and purchases, the four mode buttons with their
 * sub-menus, and the way back from replays and tutorial steps. OnPanelAwake binds the clicks;
 * handlers such as OnMenuPvp store the choice in the shared lobby show type and mark the page
 * dirty, and OnPanelDirty redraws from that state. UpdateMenu starts coMenu, which moves the
 * buttons and blocks them through coBlockBtn meanwhile. coPeriodic refreshes the purchase buttons
 * and counters between redraws. Callbacks hold handles and test them, because the page or a part
 * can be gone when they run.
 */
#include "ui/lobby/home/PanelLobbyScreen.h"

#include "battle/ManagerReplay.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Color.h"
#include "engine/templates/TemplateParts.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenEase.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"
#include "net/NetManager.h"
#include "net/NetSenderGlobal.h"
#include "player/commerce/ManagerShop.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerChallenge.h"
#include "player/social/ManagerGuild.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneServices.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "panels/AnimateList.h"
#include "panels/ListRowBases.h"
#include "panels/NewbieTutorParameter.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/UIEffectTriggers.h"
#include "panels/WidgetNeighbours.h"
#include "ui/items/HeroEquipPram.h"
#include "ui/lobby/home/HeroScroll.h"
#include "ui/lobby/home/ShowMissionItemDesc.h"
#include "panels/QxScrollView.h"

#include <algorithm>

namespace game {

namespace {

using LobbyType = SubSceneHome::LobbyType;

const engine::Color Grey(0.5f, 0.5f, 0.5f, 1.0f);
const engine::Color DarkGrey(0.3f, 0.3f, 0.3f, 1.0f);

// Accepts null, so that entries from optional template parts can be passed without a check; the
// same holds for FirstSprite.
engine::UILabel* FirstLabel(engine::GameObject* object) {
    return object ? object->GetComponentInChildren<engine::UILabel>(true) : nullptr;
}

engine::UISprite* FirstSprite(engine::GameObject* object) {
    return object ? object->GetComponentInChildren<engine::UISprite>(true) : nullptr;
}

// A missing part is skipped silently, which the optional entries of Parts rely on.
void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (engine::GameObject* found = object.Get()) found->SetActive(show);
}

// A menu move: the local position's x and y over `seconds` (z 0).
void MoveTo(engine::GameObject* object, float x, float y, float seconds, int ease = engine::TweenEase::Unset,
            float delay = 0.0f) {
    if (!object) return;
    engine::Transform& transform = object->GetTransform();
    // Ends whatever still runs on this transform, so two moves cannot pull it to different places.
    // Work that must survive, such as the slide SetIndicator starts, has to be started after this
    // call.
    engine::TweenManager::Default().KillTarget(&transform);
    auto tween = engine::ObjectTweens::LocalMove(transform, {x, y, 0.0f}, seconds);
    if (ease != engine::TweenEase::Unset) tween->SetEase(engine::TweenEase(ease));
    if (delay > 0.0f) tween->SetDelay(delay);
}

// The instant form of MoveTo. The kill is needed here too: a move still running would overwrite
// the position set on the next line.
void SetAt(engine::GameObject* object, float x, float y) {
    if (!object) return;
    engine::TweenManager::Default().KillTarget(&object->GetTransform());
    object->GetTransform().SetLocalPosition({x, y, 0.0f});
}

// Where a mode button waits off the screen: the hide pose, or further left
// where the screen is wider than the 720 units the menu is laid out in (a
// 3:4 tablet shows 960), so that no edge of it stays in sight.
float HideX(const engine::GameObject* button) {
    // The hide pose is also the answer when the parent, the UI root or the widget cannot be found,
    // so callers get a usable x in each case.
    constexpr float hide = PanelLobbyScreen::MENU_BUTTON_HIDE_POSE_X;
    if (!button) return hide;
    const engine::Transform* parent = button->GetTransform().Parent();
    const engine::UIRoot* root = engine::UIRoot::Find(button->GetTransform());
    const auto* widget = button->GetComponent<engine::UIWidget>();
    if (!parent || !root || !widget) return hide;
    // Turns the screen's left edge into the parent's own coordinates, because the result is used
    // as a local x. With a 960 unit screen, a centred unscaled parent and a button 200 wide, the
    // edge is -480 and the candidate -480 - 100 - 10 = -590; the smaller of this and the hide pose
    // is taken.
    const float edge = parent->InverseTransformPoint({-root->ScreenSize().x / 2.0f, 0.0f, 0.0f}).x;
    return std::min(hide, edge - float(widget->Width()) / 2.0f - 10.0f);
}

// Changes the height alone, so a scale of 0 folds the menu's backdrop flat while its x and z scale
// stay as they are.
void ScaleMenuY(engine::GameObject* menu, float y, float seconds, int ease) {
    if (!menu) return;
    engine::Transform& transform = menu->GetTransform();
    const glm::vec3 scale = transform.LocalScale();
    engine::ObjectTweens::Scale(transform, {scale.x, y, scale.z}, seconds)->SetEase(engine::TweenEase(ease));
}

} // namespace

// Has a visible effect on failure: the confirm box with the function's comment. It is therefore
// used for presses, while redraws ask CheckFunctionState directly.
bool PanelLobbyScreen::Unlocked(int function) {
    if (FunctionStateManager::Instance().CheckFunctionState(function)) return true;
    SceneServices::Global().RequestMsgbox_Confirm(FunctionStateManager::Instance().GetFunctionComment(function), "");
    return false;
}

void PanelLobbyScreen::ShowNewbieTutor(std::any value) {
    // The list is a scene panel: loaded under the scene's UI root the first
    // time. Without a parent nothing would ever show.
    if (SceneBase* scene = SceneController::Instance()->CurScene())
        scene->ShowPanel(NewbieTutorPanel, std::move(value));
}

void PanelLobbyScreen::ReopenNewbieTutor() {
    // Back from a tutorial battle: the list again, which clears the setting
    // once it shows, so later redraws keep the fight type chosen then.
    if (!ClientPrefs::isShowTutorialList()) return;
    ManagerMatch::Instance()->FightType(ManagerMatch::FIGHT_TUTORIAL);
    // Both OnPanelEnable and OnPanelDirty come through here, so the check keeps a list that is
    // already open from being shown again.
    if (!PanelManager::Instance()->PanelIsActive(NewbieTutorPanel)) ShowNewbieTutor();
}

void PanelLobbyScreen::Switch(const char* subScene, std::any value, bool remember) {
    // Without a current scene the request is dropped. The remember flag is passed on to the scene
    // as given.
    if (SceneBase* scene = SceneController::Instance()->CurScene())
        scene->SwitchSubScene(subScene, std::move(value), false, remember);
}

// Ties the part names of the template to the members that hold them. The table is built once, on
// the first call, and then shared. Parts marked optional may be absent, which is why the code
// tests its handles before use; the counted lists state how many entries the template must bring.
// A new member needs a line here to be filled.
const engine::TemplateParts<PanelLobbyScreen>& PanelLobbyScreen::Parts() {
    constexpr auto optional = engine::PartNeed::Optional;
    static const auto parts = engine::TemplateParts<PanelLobbyScreen>()
        .Object("HeroScrollerObj", &PanelLobbyScreen::HeroScrollerObj)
        .Component("HeroScroller", &PanelLobbyScreen::HeroScroller)
        .Object("btnBattleExit", &PanelLobbyScreen::btnBattleExit)
        .Object("btnHero", &PanelLobbyScreen::btnHero)
        .Object("btnNews", &PanelLobbyScreen::btnNews)
        .Object("btnReturnLobby", &PanelLobbyScreen::btnReturnLobby)
        .Object("btnConfig", &PanelLobbyScreen::btnConfig)
        .Object("btnFriend", &PanelLobbyScreen::btnFriend, optional)
        .Object("btnWyvip", &PanelLobbyScreen::btnWyvip)
        .Object("btnPvpReward", &PanelLobbyScreen::btnPvpReward)
        .Object("Debugpvp", &PanelLobbyScreen::Debugpvp, optional)
        .Object("btnMenuPvp", &PanelLobbyScreen::btnMenuPvp)
        .Object("btnMenuStage", &PanelLobbyScreen::btnMenuStage)
        .Object("btnMenuEvent", &PanelLobbyScreen::btnMenuEvent)
        .Object("btnMenuPvpEvent", &PanelLobbyScreen::btnMenuPvpEvent)
        .Object("btnHeroPvp", &PanelLobbyScreen::btnHeroPvp, optional)
        .Object("spriteMenuPvp", &PanelLobbyScreen::spriteMenuPvp, optional)
        .Object("spriteMenuStage", &PanelLobbyScreen::spriteMenuStage, optional)
        .Object("spriteMenuEvent", &PanelLobbyScreen::spriteMenuEvent, optional)
        .Object("spriteMenuPvpEvent", &PanelLobbyScreen::spriteMenuPvpEvent, optional)
        .Object("lbMenuPvp", &PanelLobbyScreen::lbMenuPvp, optional)
        .Object("lbMenuStage", &PanelLobbyScreen::lbMenuStage, optional)
        .Object("lbMenuEvent", &PanelLobbyScreen::lbMenuEvent, optional)
        .Object("lbMenuPvpEvent", &PanelLobbyScreen::lbMenuPvpEvent, optional)
        .Object("spriteMenu", &PanelLobbyScreen::spriteMenu)
        .Object("subMenuPvp", &PanelLobbyScreen::subMenuPvp)
        .Object("subMenuStage", &PanelLobbyScreen::subMenuStage)
        .Object("subMenuEvent", &PanelLobbyScreen::subMenuEvent)
        .Object("subMenuPvpEvent", &PanelLobbyScreen::subMenuPvpEvent)
        .Object("btnLadder1v1Select", &PanelLobbyScreen::btnLadder1v1Select)
        .Object("btnFree1v1Select", &PanelLobbyScreen::btnFree1v1Select)
        .Object("btnPvpTutorialSelect", &PanelLobbyScreen::btnPvpTutorialSelect)
        .Object("btnLadder2v2Select", &PanelLobbyScreen::btnLadder2v2Select)
        .Object("btnFree2v2Select", &PanelLobbyScreen::btnFree2v2Select)
        .Object("btnTutorial", &PanelLobbyScreen::btnTutorial)
        .Object("btnEventSelect", &PanelLobbyScreen::btnEventSelect)
        .Object("btnMissionExpert", &PanelLobbyScreen::btnMissionExpert)
        .Object("btnMissionAchievement", &PanelLobbyScreen::btnMissionAchievement)
        .Objects("btnAdventureCmd", &PanelLobbyScreen::btnAdventureCmd, engine::PartCount::Exactly(3))
        .Objects("btnPvpEvent", &PanelLobbyScreen::btnPvpEvent, optional)
        .Objects("btnBuyHeroGold", &PanelLobbyScreen::btnBuyHeroGold)
        .Objects("btnBuyHeroDiamon", &PanelLobbyScreen::btnBuyHeroDiamon)
        .Component("HeroButtonAnim", &PanelLobbyScreen::HeroButtonAnim)
        .Component("seTypeHero", &PanelLobbyScreen::seTypeHero, optional)
        .Object("fxBuyHeroOK", &PanelLobbyScreen::fxBuyHeroOK)
        .Object("fxBuyHeroOKLightning", &PanelLobbyScreen::fxBuyHeroOKLightning)
        .Component("fxBuyHeroOKPanel", &PanelLobbyScreen::fxBuyHeroOKPanel)
        .Component("fxBuyHeroOKLF_L", &PanelLobbyScreen::fxBuyHeroOKLF_L, optional)
        .Component("fxBuyHeroOKLF_R", &PanelLobbyScreen::fxBuyHeroOKLF_R, optional)
        .Object("PanelMission", &PanelLobbyScreen::PanelMission, optional)
        .Object("Table_btn", &PanelLobbyScreen::Table_btn)
        .Object("coBlockBtn", &PanelLobbyScreen::coBlockBtn)
        .Object("selectIndicator", &PanelLobbyScreen::selectIndicator)
        .Component("psIndicator", &PanelLobbyScreen::psIndicator, optional)
        .Components("uiIndicator", &PanelLobbyScreen::uiIndicator, optional)
        .Component("scrollviewDaily", &PanelLobbyScreen::scrollviewDaily)
        .Object("btnShowAllMission", &PanelLobbyScreen::btnShowAllMission)
        .Components("lbmissionNotice", &PanelLobbyScreen::lbmissionNotice, engine::PartCount::Exactly(3))
        .Object("missionNotice", &PanelLobbyScreen::missionNotice)
        .Object("mailNotice", &PanelLobbyScreen::mailNotice)
        .Object("newsNotice", &PanelLobbyScreen::newsNotice)
        .Object("loginRewardNotice", &PanelLobbyScreen::loginRewardNotice)
        .Object("eventNotice", &PanelLobbyScreen::eventNotice)
        .Component("lbPvpReward", &PanelLobbyScreen::lbPvpReward)
        .Component("lbPvpRewardTime", &PanelLobbyScreen::lbPvpRewardTime)
        .Component("lbFriendNotice", &PanelLobbyScreen::lbFriendNotice, optional)
        .Object("gpPvpRewardOpen", &PanelLobbyScreen::gpPvpRewardOpen)
        .Object("gpPvpRewardClose", &PanelLobbyScreen::gpPvpRewardClose)
        .Component("showMissionItemDesc", &PanelLobbyScreen::showMissionItemDesc);
    return parts;
}

// Checks this page against the same table, so the report cannot drift from what is actually filled
// in.
std::vector<std::string> PanelLobbyScreen::MissingParts() const {
    return Parts().Missing(*this);
}

void PanelLobbyScreen::OnPanelAwake() {
    // Comes first because the captions at the end of this method are read with GetUIString, which
    // depends on the chosen string type.
    SetUIStringType(PanelUiDefine::PANEL_LOBBY_CENTER);
    // The callbacks below capture this handle instead of the bare page pointer and do nothing once
    // the page is gone.
    engine::Ref<PanelLobbyScreen> self(this);
    if (HeroScroll* carousel = HeroScroller.Get()) {
        carousel->SetHeroChooseCallback([self](int hero, int skin) {
            if (PanelLobbyScreen* page = self.Get()) page->OnChooseHero(hero, skin);
        });
        carousel->SetHeroClickCallback([self](int hero) {
            if (PanelLobbyScreen* page = self.Get()) page->OnClickHero(hero);
        });
        carousel->SetHeroPressCallback([self](int hero) {
            if (PanelLobbyScreen* page = self.Get()) page->OnPressHero(hero);
        });
    }
    // Wraps an action so that it runs only while the page exists. An object that is missing is
    // skipped, so optional buttons can be listed like the others.
    auto bind = [self](const engine::Ref<engine::GameObject>& object, std::function<void(PanelLobbyScreen&)> action) {
        if (engine::GameObject* found = object.Get()) {
            engine::UIEventListener::Get(*found)->onClick.Add([self, action](engine::GameObject&) {
                if (PanelLobbyScreen* page = self.Get()) action(*page);
            });
        }
    };
    bind(btnMenuPvp, [](PanelLobbyScreen& p) { p.OnMenuPvp(); });
    bind(btnHeroPvp, [](PanelLobbyScreen& p) { p.OnMenuPvp(); });
    bind(btnMenuStage, [](PanelLobbyScreen& p) { p.OnMenuStage(); });
    bind(btnMenuPvpEvent, [](PanelLobbyScreen& p) { p.OnMenuPvpEvent(); });
    bind(btnMenuEvent, [](PanelLobbyScreen& p) { p.OnMenuEvent(); });
    // The entry passes itself along, so OnFightTypeEntry can tell a repeated press. The 1v1
    // entries also ask the match page to redraw, which the 2v2 entries leave out.
    bind(btnLadder1v1Select, [](PanelLobbyScreen& p) { p.OnFightTypeEntry(p.btnLadder1v1Select.Get(), FunctionStateManager::FUNCTION_TYPE_LEGEND_2, ManagerMatch::FIGHT_RANK_1V1, true); });
    bind(btnFree1v1Select, [](PanelLobbyScreen& p) { p.OnFightTypeEntry(p.btnFree1v1Select.Get(), FunctionStateManager::FUNCTION_TYPE_FREE_2, ManagerMatch::FIGHT_FREE_1V1, true); });
    bind(btnLadder2v2Select, [](PanelLobbyScreen& p) { p.OnFightTypeEntry(p.btnLadder2v2Select.Get(), FunctionStateManager::FUNCTION_TYPE_LEGEND_4, ManagerMatch::FIGHT_RANK_2V2, false); });
    bind(btnFree2v2Select, [](PanelLobbyScreen& p) { p.OnFightTypeEntry(p.btnFree2v2Select.Get(), FunctionStateManager::FUNCTION_TYPE_FREE_4, ManagerMatch::FIGHT_FREE_2V2, false); });
    bind(btnPvpTutorialSelect, [](PanelLobbyScreen& p) { p.OnFightTypeEntry(p.btnPvpTutorialSelect.Get(), FunctionStateManager::FUNCTION_TYPE_NONE, ManagerMatch::FIGHT_1V1_AI, true); });
    bind(btnMissionExpert, [](PanelLobbyScreen& p) { p.OnMission(2); });
    bind(btnMissionAchievement, [](PanelLobbyScreen& p) { p.OnMission(3); });
    bind(btnShowAllMission, [](PanelLobbyScreen& p) { p.OnMissionShowMode(); });
    bind(btnTutorial, [](PanelLobbyScreen&) { ShowNewbieTutor(); });
    bind(btnEventSelect, [](PanelLobbyScreen& p) {
        // The lock is tested before anything changes, so a refused press leaves the lobby mode and
        // the hero lock as they were.
        if (!Unlocked(FunctionStateManager::FUNCTION_TYPE_ACTIVITY_STAGE)) return;
        p.isLockHero(false);
        SubSceneHome::SetLobbyShowType(LobbyType::Event);
        p.MarkUIDirty();
    });
    bind(btnBattleExit, [](PanelLobbyScreen& p) { p.OnBattleExit(); });
    bind(btnHero, [](PanelLobbyScreen& p) { p.Switch("hero", {}, false); });
    bind(btnReturnLobby, [](PanelLobbyScreen&) {
        if (SceneBase* scene = SceneController::Instance()->CurScene()) scene->BackLastSubScene();
    });
    bind(btnConfig, [](PanelLobbyScreen& p) {
        // The button works as a toggle: a second press while the settings are open goes back
        // instead of opening them again.
        if (PanelManager::Instance()->PanelIsActive("Panel_config")) {
            if (SceneBase* scene = SceneController::Instance()->CurScene()) scene->BackLastSubScene();
        } else {
            p.Switch("config");
        }
        p.MarkUIDirty();
    });
    bind(btnFriend, [](PanelLobbyScreen& p) {
        if (Unlocked(FunctionStateManager::FUNCTION_TYPE_FRIEND)) p.Switch("friend");
    });
    bind(btnWyvip, [](PanelLobbyScreen& p) {
        // Remembered outside the page instance; UpdateVipButton then gives the button its opened
        // look on the redraw asked for here.
        isOpenWyvip = true;
        p.MarkUIDirty();
        PanelManager::Instance()->SetPanelActive("PANEL_Wyvip", true);
    });
    bind(btnPvpReward, [](PanelLobbyScreen&) { PanelManager::Instance()->SetPanelActive("Panel_pvp_reward", true); });
    bind(btnNews, [](PanelLobbyScreen& p) { p.OnNews(); });
#ifdef TACTICS_DEVELOPMENT
    // The developer's switch exists only in development builds.
    bind(Debugpvp, [](PanelLobbyScreen& p) {
        if (!isDebug) {
            Show(p.btnFriend, false);
            isDebug = true;
            if (SceneBase* scene = SceneController::Instance()->CurScene()) scene->Shake(1.0f, 10.0f);
        } else {
            isDebug = false;
        }
    });
#else
    Show(Debugpvp, false);
#endif
    for (const auto& button : btnBuyHeroGold) {
        if (engine::GameObject* found = button.Get())
            engine::UIEventListener::Get(*found)->onClick.Add([self](engine::GameObject& pressed) {
                // The pressed button goes along because BuyHero notes its position, from which the
                // celebration's lightning starts. The 7 here and the 8 below are handed on as the
                // price type.
                if (PanelLobbyScreen* page = self.Get()) page->BuyHero(7, pressed);
            });
    }
    for (const auto& button : btnBuyHeroDiamon) {
        if (engine::GameObject* found = button.Get())
            engine::UIEventListener::Get(*found)->onClick.Add([self](engine::GameObject& pressed) {
                if (PanelLobbyScreen* page = self.Get()) page->BuyHero(8, pressed);
            });
    }
    // The adventure entries run through the page's own relay, which drops
    // clicks while a layout or the wait for the carousel runs.
    for (std::size_t i = 0; i < btnAdventureCmd.size(); ++i) {
        if (engine::GameObject* entry = btnAdventureCmd[i].Get()) {
            QxEventListener* relay = UIEvent(*entry);
            // The position in the list doubles as the adventure level: OnAdventureCmd stores it,
            // and UpdateStageMenu uses it to find the entry again.
            relay->parameter = int(i);
            relay->onClick = [self, i](engine::GameObject&) {
                if (PanelLobbyScreen* page = self.Get()) page->OnAdventureCmd(int(i));
            };
        }
    }
    for (std::size_t i = 0; i < btnPvpEvent.size(); ++i) {
        if (engine::GameObject* entry = btnPvpEvent[i].Get()) {
            QxEventListener* relay = UIEvent(*entry);
            relay->parameter = int(i);
            // The same pairing by position holds here: entry i stands for challenge group i in
            // UpdatePvpEventMenu, so the order of this list matters.
            relay->onClick = [self, i](engine::GameObject&) {
                if (PanelLobbyScreen* page = self.Get()) page->OnPvpEvent(int(i));
            };
        }
    }
    // An empty string leaves the text of the template in place, so a missing translation does not
    // blank a button.
    auto caption = [this](const engine::Ref<engine::GameObject>& entry, int id) {
        const std::string text = GetUIString(id);
        if (!text.empty())
            if (engine::UILabel* label = FirstLabel(entry.Get())) label->SetText(text);
    };
    caption(btnLadder1v1Select, Ladder1v1String);
    caption(btnFree1v1Select, Free1v1String);
    caption(btnPvpTutorialSelect, VersusAIString);
    caption(btnLadder2v2Select, Ladder2v2String);
    caption(btnFree2v2Select, Free2v2String);
    // There are three captions in a row for these entries, with ids from FirstAdventureEntryString
    // up to that plus 2; the bound keeps the loop from reading the id that follows them.
    for (std::size_t i = 0; i < btnAdventureCmd.size() && i < 3; ++i) caption(btnAdventureCmd[i], FirstAdventureEntryString + int(i));
    caption(btnEventSelect, EventString);
    caption(btnMissionExpert, QuestsString);
    caption(btnMissionAchievement, AchievementsString);
    // The flares run only while a celebration sweeps them.
    for (const auto& flare : {fxBuyHeroOKLF_L, fxBuyHeroOKLF_R})
        if (engine::UITexture* found = flare.Get()) found->SetEnabled(false);
    // Entries whose function is not active are hidden here, once. UpdateEntryAccess deals with the
    // other question, whether a visible entry is unlocked, on each redraw.
    FunctionStateManager& functions = FunctionStateManager::Instance();
    Show(btnFree1v1Select, functions.isFunctionActive(FunctionStateManager::FUNCTION_TYPE_FREE_2));
    Show(btnLadder1v1Select, functions.isFunctionActive(FunctionStateManager::FUNCTION_TYPE_LEGEND_2));
    Show(btnFree2v2Select, functions.isFunctionActive(FunctionStateManager::FUNCTION_TYPE_FREE_4));
    Show(btnLadder2v2Select, functions.isFunctionActive(FunctionStateManager::FUNCTION_TYPE_LEGEND_4));
}

void PanelLobbyScreen::OnPanelStart() {
    // Gives the carousel the controller that the lobby shares. Other methods, such as
    // CheckCentredHero and UpdateHeroButtons, ask or turn the carousel through that object.
    if (HeroScroll* carousel = HeroScroller.Get()) carousel->SetControler(&SubSceneHome::LobbyHeroScroller());
    Show(btnBattleExit, false);
    Show(btnFriend, true);
    UpdateHeroList();
    // The mission list's rows are pooled once; each rebuild refills them.
    if (QxScrollView* missions = scrollviewDaily.Get()) missions->Reposition();
    if (engine::GameObject* table = Table_btn.Get()) {
        const glm::vec3 at = table->GetTransform().LocalPosition();
        // Hangs the button table 232 units below the top anchor, so it follows the screen's
        // height: an anchor at 640 puts it at 408. Its x is kept.
        table->GetTransform().SetLocalPosition({at.x, PanelFrame::GetTopAnchor().y - 232.0f, 0.0f});
    }
    GetWorker() + RoutinePtr(coPeriodic());
}

Task PanelLobbyScreen::coPeriodic() {
    engine::Ref<PanelLobbyScreen> self(this);
    // The handle is tested again after each wait and before any member is touched, so the loop
    // ends by itself once the page is gone.
    while (self) {
        UpdateHeroButtons();
        UpdateEventNotice();
        UpdatePvpReward();
        co_yield RoutinePtr(std::make_shared<QxWaitForSeconds>(0.5f));
    }
}

// True once half a second has passed since the last enable. UpdateHeroButtons holds back until
// then, so the buttons do not appear while the page is still coming in.
bool PanelLobbyScreen::PanelShowForAWhile() const { return engine::Time::GameTime() >= panelShowForAWhileTime; }

void PanelLobbyScreen::OnPanelEnable() {
    // Home's frame: the page shown sets the frame's mode and runs its marquee.
    PanelFrame::panelFrameMode(PanelFrame::eFrameMode::Home);
    PanelFrame::isRunHorseLight = true;
    // A request made while the page was away is taken up here. The flag is cleared first, so it is
    // served once.
    if (NeedUpdateHeroList) {
        NeedUpdateHeroList = false;
        UpdateHeroList();
    }
    UpdateMissionList = true;
    HideHeroButtons();
    isLockHero(false);
    // Belongs with HideHeroButtons above: the buttons are hidden now and may return when this time
    // is reached.
    panelShowForAWhileTime = engine::Time::GameTime() + 0.5;
    PanelManager::Instance()->MarkPanelDirty(PanelFrame::PanelName);
    // Back from a replay: the page it came from. The master-fight and
    // personal replay marks stay set: the replay screens clear them.
    ManagerReplay& replay = ManagerReplay::Instance();
    // The return marks are tested in a fixed order and the first one that is set wins, so one page
    // is opened even if several are set. The value -1 stands for no hero.
    if (replay.returnToHeroStatus != -1) {
        HeroEquipPram pram;
        pram.HeroID = replay.returnToHeroStatus;
        pram.entranceMode = eEntranceMode::Story;
        pram.skinMode = eSkinShowMode::ForceHide;
        Switch("heroequip", pram);
        // Cleared here, as otherwise each later enable of the home would jump to this hero again.
        replay.returnToHeroStatus = -1;
    } else if (replay.returnToMasterFight) {
        Switch("playerinfo");
        // The page that opens shows data the server has to send, so the request goes out together
        // with the switch.
        NetSenderGlobal::Instance().SendSimpleCommand1(NetSenderGlobal::CSIMP_CMD_REQUEST_MASTER_FIGHT, 0);
    } else if (replay.returnToPersonalReplay) {
        Switch("playerinfo");
    } else if (ManagerGuild::Instance().returnToGuildLegend) {
        // The guild's co-op page clears the mark when it shows.
        Switch("guild_legend");
    }
    ReopenNewbieTutor();
}

// Puts the moving parts into their hidden pose at once, without tweens, so that the next enable
// animates them in from there instead of from wherever they stopped.
void PanelLobbyScreen::OnPanelDisable() {
    PanelManager::Instance()->MarkPanelDirty(PanelFrame::PanelName);
    PanelFrame::isRunHorseLight = false;
    if (engine::GameObject* menu = spriteMenu.Get()) menu->GetTransform().SetLocalScale({1.0f, 0.0f, 1.0f});
    if (engine::GameObject* exit = btnBattleExit.Get()) {
        // The exit button may still be growing from coMenu; without the kill that tween would undo
        // the scale set on the next line.
        engine::TweenManager::Default().KillTarget(&exit->GetTransform());
        exit->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    }
    Show(btnFriend, false);
    for (const auto& button : {btnMenuPvp, btnMenuStage, btnMenuEvent, btnMenuPvpEvent}) {
        // Moves the button sideways out of sight and keeps its height, so the next layout starts
        // from the row where it stood.
        if (engine::GameObject* found = button.Get())
            SetAt(found, HideX(found), found->GetTransform().LocalPosition().y);
    }
    if (AnimateList* groups = HeroButtonAnim.Get()) groups->HideAllImmediate(true);
    if (HeroScroll* carousel = HeroScroller.Get()) carousel->ResetExtraOpacity();
    // Rebuilt from the home mode on the next enable.
    recentMenuBtnType = MenuButtonType::NONE;
    // A layout cut short by leaving the page might not reach its own unblocking step. A block left
    // behind would make Blocked true, and both the mode buttons and UpdateMenu would then refuse
    // to act.
    Show(coBlockBtn, false);
    PanelFrame::ShowPanelTip(false, nullptr, true);
}

void PanelLobbyScreen::OnSetActive(bool, const std::any& value) {
    // The pointer form of any_cast gives null when the value holds something other than an int, so
    // a page opened without a hero falls through to the last used one.
    if (const int* hero = std::any_cast<int>(&value)) {
        ChooseHeroID = *hero;
    } else {
        // Without a hero in the value nothing moves if the carousel's choice already matches the
        // stored one. A hero passed explicitly is slid to in either case.
        if (ChooseHeroID == ClientPrefs::LastUseHeroID()) return;
        ChooseHeroID = ClientPrefs::LastUseHeroID();
    }
    if (HeroScroll* carousel = HeroScroller.Get()) carousel->SlideTo(ChooseHeroID, 0.5f, false);
    GetWorker() / RoutinePtr(SubSceneHome::coWaitHeroScrollerComplete());
}

void PanelLobbyScreen::OnPanelDirty() {
    // Coming back from a match, or going on to the next one, puts the lobby into Match. This has
    // to happen before the mode is read below, so that the same redraw already uses it.
    if (PanelLobby_Match::BackToPvpLobby || PanelLobby_Match::AutoNextFight != 0) {
        SubSceneHome::SetLobbyShowType(LobbyType::Match);
        PanelManager::Instance()->MarkPanelDirty("Panel_lobby_Match");
    }
    const LobbyType mode = SubSceneHome::LobbyShowType();
    const bool home = mode == LobbyType::Home;
    const SceneBase* scene = SceneController::Instance()->CurScene();
    // Going back makes sense on the home and when the scene has an earlier scene to return to;
    // otherwise the button is hidden.
    Show(btnReturnLobby, home && scene && scene->isLastSceneName());
    UpdateVipButton();
    Show(btnWyvip, home);
    Show(btnPvpReward, home);
    // The Battle button opens Match from the home; every other mode has its
    // own page where it stood, and its back button to return.
    Show(btnHeroPvp, home);
    Show(btnNews, home && DailyBonusOpen());
    if (UpdateMissionList) {
        // Lowered before the rebuild, so that a request raised during it survives for the next
        // redraw. The hero list below is handled the same way.
        UpdateMissionList = false;
        UpdateActivityList();
        UpdateNoticeNum();
    }
    if (_UpdateHeroList) {
        HeroScroll* carousel = HeroScroller.Get();
        _UpdateHeroList = false;
        if (carousel) {
            carousel->ResetExtraOpacity();
            // The heroes go in before the slide, which needs the chosen one to be in the list.
            carousel->SetHeroList(ManagerHero::Instance().GetSortHerosByWins());
            carousel->SetRank(PlayerGlobal::Instance()->GetPlayerRank());
            engine::Ref<HeroScroll> ring(carousel);
            // Instead of a duration, the slide gets a check that tells whether the sprites are
            // loaded. It answers false when the carousel is gone.
            carousel->SlideTo(ChooseHeroID, [ring] { return ring && ring->IsSpriteLoaded(); });
        }
    }
    if (HeroScroll* carousel = HeroScroller.Get()) carousel->EnableFree(EnableFree());
    if (engine::GameObject* pvp = btnMenuPvp.Get()) {
        if (!pvp->ActiveSelf()) pvp->SetActive(true);
        // A locked button is greyed and not disabled, so that a press still reaches OnMenuPvp,
        // which explains the lock.
        if (engine::UILabel* label = FirstLabel(pvp))
            label->SetColor(FunctionStateManager::Instance().CheckFunctionState(FunctionStateManager::FUNCTION_TYPE_PVP) ? engine::Color::White() : Grey);
    }
    UpdateEntryAccess();
    UpdateEventNotice();
    // Runs on each redraw. When nothing has changed, the buttons are sent to the places where they
    // already stand and clicks stay open.
    UpdateMenu();
    if (StageManager::Instance().GoNextStage > 0) SubSceneHome::SetLobbyShowType(LobbyType::Adventure);
    UpdateNotice();
    ReopenNewbieTutor();
}

// Falls back to the origin when the button is missing, so a caller cannot tell that case from a
// button that really stands at 0, 0, 0.
glm::vec3 PanelLobbyScreen::EventButtonWorldPosition() const {
    const engine::GameObject* event = btnMenuEvent.Get();
    return event ? event->GetTransform().Position() : glm::vec3(0.0f);
}

// Choosing a hero.

void PanelLobbyScreen::OnChooseHero(int HeroID, int skinIndex) {
    ManagerMatch& match = *ManagerMatch::Instance();
    // In a friend weapon hunt the partner sees the hero the player settles on.
    if (match.isFriendWeaponMode()) {
        // The list can be absent as well as empty; with nobody to tell, no request is started.
        const auto partners = match.GetMatchPartners();
        if (partners && !partners->empty()) GetWorker() + RoutinePtr(coChooseHero(HeroID, skinIndex));
    }
    ChooseHeroID = HeroID;
    ChooseHeroSkinIndex = skinIndex;
    // Both go back to 0 on a new choice, so what was rented with the previous hero is not carried
    // over to this one.
    match.rentWeapon(0);
    match.rentFriend(0);
    // These stored values are what OnSetActive compares with when the page is opened without a
    // hero.
    ClientPrefs::SetLastUseHeroID(HeroID);
    ClientPrefs::SetLastUseHeroSkinIndex(skinIndex);
    for (const char* page : {"Panel_lobby_Adventure", "Panel_lobby_Match"})
        if (PanelManager::Instance()->PanelIsActive(page)) PanelManager::Instance()->MarkPanelDirty(page);
}

// Sends the choice to the server, but after a pause, because a player flicking through the
// carousel passes over several heroes. The hero and skin are copies taken when the choice was
// made, so a later choice does not alter them.
Task PanelLobbyScreen::coChooseHero(int HeroID, int skinIndex) {
    co_yield RoutinePtr(std::make_shared<QxWaitForSeconds>(ChooseDelaySeconds));
    // A choice overtaken by a new flick, or behind a pending request, is dropped.
    if (NetManager::Instance().IsBlocking() || SubSceneHome::LobbyHeroScroller().IsSwipeing()) co_return;
    // The message is the hero as 16 bits followed by the skin as 8 bits, in that order. Larger
    // values would be cut by the casts, so ids must stay within 65535 and skins within 255.
    auto request = std::make_shared<FlashAsyncRequest>(ChooseHeroRequest);
    request->WriteUInt16(std::uint16_t(HeroID));
    request->WriteUInt8(std::uint8_t(skinIndex));
    // Counts requests about to be sent, whether or not an answer follows; choices dropped above
    // are not included.
    ++chooseRequestsSent_;
    const auto bytes = request->GetBuffer();
    // The bytes are copied into a member before the request is handed over, so they can still be
    // looked at after the request is gone.
    lastChooseRequest_.assign(bytes.begin(), bytes.end());
    co_yield RoutinePtr(request);
    // The answer code is read and not acted on.
    if (const auto& reply = request->response()) (void)reply->ReadUInt8();
}

void PanelLobbyScreen::OnClickHero(int HeroID) {
    ChooseHeroID = HeroID;
    ClientPrefs::SetLastUseHeroID(HeroID);
    const SingleHero* hero = ManagerHero::Instance().GetItem(HeroID);
    if (hero) ClientPrefs::SetLastUseHeroSkinIndex(hero->UseSkinIndex);
    // A hero unknown to ManagerHero is still stored as the choice above, but it opens no page and
    // plays no sound.
    if (!hero) return;
    if (QXUIPlaysound* sound = seTypeHero.Get()) sound->Play();
    HeroEquipPram pram;
    pram.HeroID = HeroID;
    // A hero the player cannot use opens on its story.
    pram.entranceMode = hero->isEnable() ? eEntranceMode::Equipment : eEntranceMode::Story;
    Switch("heroequip", pram);
}

// Opens the story page directly, whether or not the hero can be used, and leaves the stored choice
// alone, unlike OnClickHero.
void PanelLobbyScreen::OnPressHero(int HeroID) {
    HeroEquipPram pram;
    pram.HeroID = HeroID;
    pram.entranceMode = eEntranceMode::Story;
    Switch("heroequip", pram);
}

// The hero's purchase buttons.

void PanelLobbyScreen::HideHeroButtons() {
    if (AnimateList* groups = HeroButtonAnim.Get()) groups->HideGroup(0);
}

// Called twice a second, so it has to give the same result when nothing has changed. It decides
// from the hero in the carousel's centre and the current lobby mode which group of buttons to
// show: none, the home's own, or one of the price groups.
void PanelLobbyScreen::UpdateHeroButtons() {
    AnimateList* groups = HeroButtonAnim.Get();
    // While the group animation is locked, or just after the page opened, the decision is put off
    // to the next round.
    if (!groups || groups->Locked() || !PanelShowForAWhile()) return;
    HeroScrollControler& ring = SubSceneHome::LobbyHeroScroller();
    // During a swipe the centred hero keeps changing, so prices are taken away until the carousel
    // rests.
    if (ring.IsSwipeing()) {
        groups->HideGroup(0);
        return;
    }
    const HeroScroll* carousel = HeroScroller.Get();
    const SingleHero* hero = carousel ? ManagerHero::Instance().GetItem(carousel->GetCurHeroID()) : nullptr;
    if (!hero) return;
    const LobbyType mode = SubSceneHome::LobbyShowType();
    const bool pvpHere = mode == LobbyType::Home || mode == LobbyType::Match || mode == LobbyType::Match_Friend;
    const bool pveHere = mode == LobbyType::Adventure || mode == LobbyType::Daily || mode == LobbyType::Legend_Friend ||
                         mode == LobbyType::Event;
    // A hero that has not been bought may still be usable in some modes. One enabled for PvP but
    // not for PvE counts as usable on the home and in Match, but is offered for sale in Adventure.
    const bool usable = mode == LobbyType::System || (hero->isEnablePVP() && pvpHere) || (hero->isEnablePVE() && pveHere);
    if (hero->isBought || usable) {
        // Nothing to sell: the home shows its own group 7 in that case, and the other modes show
        // no group.
        if (mode == LobbyType::Home) groups->ShowGroupOnly(7);
        else groups->HideGroup(0);
        return;
    }
    const SingleShopItemInfo* item = ManagerShop::Instance().GetItemByHero(hero->ID());
    // Heroes missing from the shop or marked as not for sale get no buttons.
    if (!item || item->bIsNoSale()) {
        groups->HideGroup(0);
        return;
    }
    // A negative price means the hero is not sold for that currency, while 0 is a real price. Mind
    // the names: the item's money price goes on the btnBuyHeroGold buttons and its gold price on
    // the btnBuyHeroDiamon ones.
    const int money = item->nMoneyPrice();
    const int gold = item->nGoldPrice();
    for (const auto& button : btnBuyHeroGold)
        if (money >= 0) SetButtonText(button.Get(), std::to_string(money), engine::Color(1.0f, 0.92f, 0.016f, 1.0f));
    for (const auto& button : btnBuyHeroDiamon)
        if (gold >= 0) SetButtonText(button.Get(), std::to_string(gold), engine::Color(1.0f, 0.0f, 1.0f, 1.0f));
    // With both prices group 1 is shown, with the money price alone group 2, with the gold price
    // alone group 3. A money price of 500 and a gold price of -1 therefore lead to group 2.
    if (money >= 0 && gold >= 0) groups->ShowGroupOnly(1);
    else if (money >= 0) groups->ShowGroupOnly(2);
    else if (gold >= 0) groups->ShowGroupOnly(3);
    else groups->HideGroup(0);
}

void PanelLobbyScreen::BuyHero(int priceType, engine::GameObject& button) {
    const HeroScroll* carousel = HeroScroller.Get();
    const SingleShopItemInfo* item = carousel ? ManagerShop::Instance().GetItemByHero(carousel->GetCurHeroID()) : nullptr;
    if (!item) return;
    // Noted now, because the celebration starts after the shop's reply, when the buttons may have
    // moved or been hidden.
    buyBtnPosition = button.GetTransform().Position();
    // The item id is fixed at the press, so turning the carousel before the reply does not change
    // what is bought.
    GetWorker() + RoutinePtr(coBuyHero(item->nID, priceType));
}

Task PanelLobbyScreen::coBuyHero(int itemId, int priceType) {
    engine::Ref<PanelLobbyScreen> self(this);
    // Bound outside the co_yield: g++ 12 destroys a closure made inside its
    // operand twice, which here would release the page's handle twice.
    auto bought = [self](const std::vector<std::vector<ShopBuyData>>& packs) {
        if (PanelLobbyScreen* page = self.Get()) page->OnBuyHero(packs);
    };
    co_yield ManagerShop::Instance().coBuyItem(itemId, priceType, std::move(bought), false);
}

void PanelLobbyScreen::OnBuyHero(const std::vector<std::vector<ShopBuyData>>& packs) {
    // Tells an empty reply, or one whose packs are all empty, from a real purchase; without any
    // item there is neither celebration nor redraw.
    bool any = false;
    for (const auto& pack : packs) {
        for (const ShopBuyData& data : pack) {
            any = true;
            // An entry of type 2 carries a hero id, and that hero's voice is played. Other types
            // count as bought but stay silent.
            if (data.nType == 2) PlayHeroAudio(data.nID, 0);
        }
    }
    if (!any) return;
    PlayCelebration();
    SubSceneHome::MarkDirtyLobbyActivePanel();
}

// The mode buttons and their sub-menus.

bool PanelLobbyScreen::Blocked() const {
    // The blocking object is itself the flag: coMenu shows it while the buttons move. If the
    // object is missing, the menu counts as free.
    const engine::GameObject* block = coBlockBtn.Get();
    return block && block->ActiveSelf();
}

void PanelLobbyScreen::OnMenuPvp() {
    // The block is tested first, so that a press during a layout is ignored quietly and does not
    // bring up the lock message.
    if (Blocked() || !Unlocked(FunctionStateManager::FUNCTION_TYPE_PVP)) return;
    // Each mode button has two jobs: from the home it opens its own mode, and from any other mode
    // it leads back to the home.
    if (SubSceneHome::isHome()) {
        HideHeroButtons();
        SubSceneHome::SetLobbyShowType(LobbyType::Match);
    } else {
        SubSceneHome::SetLobbyShowType(LobbyType::Home);
    }
    MarkUIDirty();
}

void PanelLobbyScreen::OnMenuStage() {
    if (Blocked() || !Unlocked(FunctionStateManager::FUNCTION_TYPE_ADVENTURE)) return;
    SubSceneHome::SetLobbyShowType(SubSceneHome::isHome() ? LobbyType::Adventure : LobbyType::Home);
    MarkUIDirty();
}

void PanelLobbyScreen::OnMenuPvpEvent() {
    if (Blocked() || !Unlocked(FunctionStateManager::FUNCTION_TYPE_CHALLENGE)) return;
    // A player who has already joined a challenge goes straight to the list; the others see the
    // event page first.
    if (SubSceneHome::isHome())
        SubSceneHome::SetLobbyShowType(ManagerChallenge::Instance().IsJoinChallenge(0) ? LobbyType::PvpEventList
                                                                                     : LobbyType::PvpEvent);
    else
        SubSceneHome::SetLobbyShowType(LobbyType::Home);
    MarkUIDirty();
}

void PanelLobbyScreen::OnMenuEvent() {
    // The one mode button without a lock test of its own.
    if (Blocked()) return;
    if (!SubSceneHome::isHome()) {
        SubSceneHome::SetLobbyShowType(LobbyType::Home);
    } else {
        SubSceneHome::SetLobbyShowType(LobbyType::System);
        HideHeroButtons();
        // The mission list belongs to this mode, so entering it asks for a fresh one; leaving it
        // does not.
        UpdateMissionList = true;
        PanelFrame::isHideRope = true;
    }
    MarkUIDirty();
}

void PanelLobbyScreen::OnFightTypeEntry(engine::GameObject* entry, int function, int fightType, bool markMatch) {
    // Function 0 skips two tests: the lock, and the check for a press on the entry already marked.
    // Such an entry sets its fight type again on each press.
    if (function != 0 && !Unlocked(function)) return;
    if (function != 0 && Indicated(entry)) return;
    isLockHero(false);
    ManagerMatch::Instance()->FightType(fightType);
    // The match page shows details of the fight type, so callers whose entry affects it ask for
    // its redraw after the type has been stored.
    if (markMatch) PanelManager::Instance()->MarkPanelDirty("Panel_lobby_Match");
    MarkUIDirty();
}

void PanelLobbyScreen::OnAdventureCmd(int level) {
    // Stored first, because UpdateStageMenu below reads the level back to decide which entry to
    // mark.
    ClientPrefs::SetAdventureLevel(level);
    SubSceneHome::SetLobbyShowType(LobbyType::Adventure);
    PanelManager::Instance()->MarkPanelDirty("Panel_lobby_Adventure");
    // Called directly instead of through a full redraw, since moving from one level to another
    // leaves the mode buttons where they are.
    UpdateStageMenu(true);
}

void PanelLobbyScreen::OnBattleExit() {
    isLockHero(false);
    SubSceneHome::SetLobbyShowType(LobbyType::Home);
}

PanelLobby::MenuButtonType PanelLobbyScreen::MenuTypeOf(LobbyType mode) {
    switch (mode) {
    case LobbyType::Home:
    case LobbyType::Match_Friend:
    case LobbyType::Legend_Friend: return MenuButtonType::DEFAULT;
    // Match shares its type with the adventure modes, and coMenu separates them again by the mode.
    // Going from one to the other is thus no change of type and does not block the buttons.
    case LobbyType::Match:
    case LobbyType::Daily:
    case LobbyType::Adventure:
    case LobbyType::AdventureList:
    case LobbyType::Event: return MenuButtonType::PVP;
    case LobbyType::System: return MenuButtonType::QUESTS;
    case LobbyType::PvpEvent:
    case LobbyType::PvpEventList: return MenuButtonType::PVPEVENT;
    case LobbyType::None: break;
    }
    // Reached by None and by a value outside the list; coMenu then lays out nothing and only lifts
    // the block.
    return MenuButtonType::NONE;
}

void PanelLobbyScreen::UpdateMenu() {
    // A blocked layout is left to finish; the mode is taken again on the next redraw.
    if (Blocked()) return;
    // The mode is read here and handed over by value, so the layout keeps to it even if the lobby
    // mode changes while it runs.
    GetWorker() / RoutinePtr(coMenu(SubSceneHome::LobbyShowType()));
}

// Lays out the page for a mode in one pass: it blocks the buttons if the type has changed, starts
// the moves, opens or closes the sub-menus, waits for the moves and lifts the block. The work up
// to the wait starts the tweens and does not itself take time.
Task PanelLobbyScreen::coMenu(LobbyType mode) {
    engine::Ref<PanelLobbyScreen> self(this);
    const MenuButtonType type = MenuTypeOf(mode);
    if (type == MenuButtonType::NONE) {
        Show(coBlockBtn, false);
        co_return;
    }
    // A redraw in the same type starts the moves again without blocking, so a page that is redrawn
    // often stays usable. OnPanelDisable resets the stored type, which makes the first layout
    // after an enable a blocking one.
    if (type != recentMenuBtnType) {
        Show(coBlockBtn, true);
        recentMenuBtnType = type;
    }
    engine::GameObject* pvp = btnMenuPvp.Get();
    engine::GameObject* stage = btnMenuStage.Get();
    engine::GameObject* event = btnMenuEvent.Get();
    engine::GameObject* pvpEvent = btnMenuPvpEvent.Get();
    // One hidden x, worked out from the PvP button, serves all four mode buttons.
    const float hide = HideX(pvp);
    const float show = MENU_BUTTON_SHOW_POSE_X;
    // Long enough for the slowest button move of a single mode, 0.45 seconds. The branches with a
    // 0.55 second move raise it to match.
    float wait = 0.5f;
    // Closing the event menu also hides the mission panel and brings the hero carousel back, so
    // the layouts that use this need not do it themselves.
    auto closeAll = [this] {
        UpdatePvpMenu(false);
        UpdateStageMenu(false);
        UpdateEventMenu(false);
        UpdatePvpEventMenu(false);
    };
    if (mode == LobbyType::Home) {
        // On the home the PvP button leaves the screen, as btnHeroPvp opens Match there. The other
        // three stand at heights 30, -100 and -230, one step of 130 apart.
        MoveTo(pvp, hide, 30, 0.35f);
        MoveTo(stage, MENU_BUTTON_HOME_POSE_X, 30, 0.45f);
        MoveTo(event, MENU_BUTTON_HOME_POSE_X, -100, 0.55f);
        MoveTo(pvpEvent, MENU_BUTTON_HOME_POSE_X, -230, 0.55f);
        wait = 0.55f;
        if (engine::GameObject* exit = btnBattleExit.Get()) {
            engine::Ref<engine::GameObject> back(exit);
            // The exit button shrinks first and is switched off when that is done, so it does not
            // vanish at once.
            engine::ObjectTweens::Scale(exit->GetTransform(), {0.0f, 0.0f, 1.0f}, 0.2f)->OnComplete([back] {
                if (engine::GameObject* found = back.Get()) found->SetActive(false);
            });
        }
        Show(btnFriend, true);
        Show(btnConfig, true);
        for (auto* icon : {spriteMenuPvp.Get(), spriteMenuStage.Get(), spriteMenuEvent.Get(), spriteMenuPvpEvent.Get()})
            MoveTo(icon, 0, 0, 0.35f);
        MoveTo(lbMenuPvp.Get(), 0, -46, 0.35f);
        MoveTo(lbMenuStage.Get(), 0, -22, 0.35f);
        MoveTo(lbMenuEvent.Get(), 0, -31, 0.35f);
        MoveTo(lbMenuPvpEvent.Get(), 0, -22, 0.35f);
        // Folds the backdrop of the sub-menus away together with them.
        ScaleMenuY(spriteMenu.Get(), 0.0f, 0.2f, engine::Ease::InSine);
        closeAll();
        // With no menu open nothing may stay marked. Forgetting the entry also makes the next menu
        // fade the indicator in afresh.
        ClearIndicator();
    } else if (mode == LobbyType::Match_Friend || mode == LobbyType::Legend_Friend) {
        // With a friend waiting all four mode buttons leave the screen, so the player cannot
        // change the mode from here.
        MoveTo(pvp, hide, 30, 0.35f);
        MoveTo(stage, hide, -100, 0.45f);
        MoveTo(event, hide, -230, 0.55f);
        MoveTo(pvpEvent, hide, -360, 0.55f);
        wait = 0.55f;
        ScaleMenuY(spriteMenu.Get(), 0.0f, 0.2f, engine::Ease::InSine);
        closeAll();
        if (engine::GameObject* exit = btnBattleExit.Get()) {
            // In contrast to the home, the exit button goes at once; the kill stops a growth that
            // is still running.
            engine::TweenManager::Default().KillTarget(&exit->GetTransform());
            exit->SetActive(false);
        }
        Show(btnFriend, false);
        Show(btnConfig, true);
    } else {
        // One mode button moves up and in; the others leave the screen.
        struct Layout {
            // Heights and move times in the order PvP, stage, event, PvP event. The index in shown
            // picks the button that stays, and menuScale is the height of the backdrop.
            float y[4];
            float seconds[4];
            int shown;
            float menuScale;
        } layout{};
        switch (type) {
        case MenuButtonType::PVP:
            // In Match the PvP button rises to 160 within 0.45 seconds and the other three leave
            // within 0.35. The remaining modes of this type keep the stage button instead, at 130.
            if (mode == LobbyType::Match) layout = {{160, -100, -230, -360}, {0.45f, 0.35f, 0.35f, 0.35f}, 0, 0.6f};
            else layout = {{30, 130, -230, -360}, {0.35f, 0.45f, 0.35f, 0.35f}, 1, 0.75f};
            break;
        case MenuButtonType::QUESTS: layout = {{30, -110, 60, -250}, {0.45f, 0.35f, 0.35f, 0.35f}, 2, 0.75f}; break;
        // PVPEVENT is what is left here: NONE has returned above, and the modes of type DEFAULT
        // have their own branches.
        default: layout = {{30, -110, -250, 60}, {0.45f, 0.35f, 0.35f, 0.35f}, 3, 0.75f}; break;
        }
        engine::GameObject* buttons[4] = {pvp, stage, event, pvpEvent};
        engine::GameObject* icons[4] = {spriteMenuPvp.Get(), spriteMenuStage.Get(), spriteMenuEvent.Get(),
                                        spriteMenuPvpEvent.Get()};
        engine::GameObject* labels[4] = {lbMenuPvp.Get(), lbMenuStage.Get(), lbMenuEvent.Get(), lbMenuPvpEvent.Get()};
        // The labels' resting heights, equal to the ones the home layout moves them to.
        static constexpr float LabelY[4] = {-46, -22, -31, -22};
        float last = 0.0f;
        for (int i = 0; i < 4; ++i) {
            MoveTo(buttons[i], i == layout.shown ? show : hide, layout.y[i], layout.seconds[i]);
            last = std::max(last, layout.seconds[i]);
            if (i == layout.shown) {
                // The icon and label of the button that stays shift apart to fit its new place.
                MoveTo(icons[i], -30, -30, 0.35f);
                MoveTo(labels[i], 45, -40, 0.35f);
            } else {
                // The other buttons are on their way out, so their icons and labels jump back to
                // rest without a move.
                SetAt(icons[i], 0, 0);
                SetAt(labels[i], 0, LabelY[i]);
            }
        }
        engine::Ref<PanelLobbyScreen> page(this);
        // Runs when the slowest button has arrived, here after 0.45 seconds. The exit button then
        // waits 0.4 and grows for 0.5 seconds, so it is complete about 1.35 seconds after the
        // start.
        engine::TweenManager::Default().Call(last, [page] {
            PanelLobbyScreen* self = page.Get();
            if (!self) return;
            Show(self->btnConfig, false);
            Show(self->btnFriend, false);
            if (engine::GameObject* exit = self->btnBattleExit.Get()) {
                exit->SetActive(true);
                // A shrink left over from the home layout would work against the growth started
                // next.
                engine::TweenManager::Default().KillTarget(&exit->GetTransform());
                engine::ObjectTweens::Scale(exit->GetTransform(), {0.8f, 0.8f, 1.0f}, 0.5f)
                    ->SetEase(engine::TweenEase(engine::Ease::OutBack))
                    .SetDelay(0.4f);
            }
        });
        ScaleMenuY(spriteMenu.Get(), layout.menuScale, 0.5f, engine::Ease::OutSine);
        // Each call compares with one index, so a single sub-menu opens and the other three are
        // told to close.
        UpdatePvpMenu(layout.shown == 0);
        UpdateStageMenu(layout.shown == 1);
        UpdateEventMenu(layout.shown == 2);
        UpdatePvpEventMenu(layout.shown == 3);
    }
    co_yield RoutinePtr(std::make_shared<QxWaitForSeconds>(wait));
    // The page may have gone during the wait, so the handle is tested before a member is used.
    if (self) Show(coBlockBtn, false);
}

void PanelLobbyScreen::OpenSubMenu(engine::GameObject* root, const std::vector<engine::GameObject*>& entries,
                                   bool active, engine::GameObject* current, bool colour) {
    // Shared by the four sub-menus. Calling it for a menu that is already in the wanted state is
    // normal, since each redraw does so; the root is then left alone and the entries are moved to
    // the same places again.
    if (root && root->ActiveSelf() != active) {
        if (active) {
            root->SetActive(true);
        } else {
            engine::Ref<engine::GameObject> later(root);
            // The root stays visible while its entries slide out. With five entries the last one
            // starts after 0.25 seconds and moves for 0.25, which fills the 0.5 seconds.
            engine::TweenManager::Default().Call(0.5f, [later] {
                if (engine::GameObject* found = later.Get()) found->SetActive(false);
            });
        }
    }
    const int n = int(entries.size());
    for (int k = 0; k < n; ++k) {
        engine::GameObject* entry = entries[std::size_t(k)];
        // A missing entry keeps its row, so the ones below it do not move up.
        if (!entry) continue;
        entry->GetTransform().SetLocalScale(glm::vec3(1.0f));
        // Opening runs from the top and closing from the bottom. With three entries the delays are
        // 0.05, 0.10, 0.15 when opening and 0.15, 0.10, 0.05 when closing.
        const float delay = active ? float(k + 1) * 0.05f : float(n - k) * 0.05f;
        // The rows lie 80 apart, at heights 10, -70, -150 and so on; a closed entry waits 270 to
        // the left.
        MoveTo(entry, active ? 0.0f : -270.0f, 10.0f - 80.0f * float(k), 0.25f, engine::Ease::OutCubic, delay);
    }
    // A closing menu keeps its colours and must not touch the indicator, which may already belong
    // to the menu that opens.
    if (!active) return;
    if (colour) {
        // The whole menu is greyed first and the chosen entry turned white afterwards; the other
        // way round the choice would be greyed too.
        for (engine::GameObject* entry : entries) {
            if (engine::UILabel* label = FirstLabel(entry)) label->SetColor(Grey);
            if (engine::UISprite* sprite = FirstSprite(entry)) sprite->SetColor(DarkGrey);
        }
    }
    if (current) {
        // Has to follow the moves above, since it takes over the move of this entry to let it end
        // slightly further in.
        SetIndicator(current);
        if (engine::UILabel* label = FirstLabel(current)) label->SetColor(engine::Color::White());
        if (engine::UISprite* sprite = FirstSprite(current)) sprite->SetColor(engine::Color::White());
    }
}

void PanelLobbyScreen::UpdatePvpMenu(bool active) {
    std::vector<engine::GameObject*> entries{btnLadder1v1Select.Get(), btnFree1v1Select.Get(), btnPvpTutorialSelect.Get()};
    // Without the 2v2 ladder the list closes up; the hidden entry keeps its place.
    if (FunctionStateManager::Instance().isFunctionActive(FunctionStateManager::FUNCTION_TYPE_LEGEND_4)) entries.push_back(btnLadder2v2Select.Get());
    // The free 2v2 entry is pushed last so that it closes the gap: it lands at height -310 with
    // the ladder in the list and at -230 without it.
    entries.push_back(btnFree2v2Select.Get());
    const ManagerMatch& match = *ManagerMatch::Instance();
    const int type = match.FightType();
    engine::GameObject* current = nullptr;
    // A fight type that fits none of these tests leaves current null. The menu then opens with its
    // entries grey and no new mark.
    if (type == 16) current = btnPvpTutorialSelect.Get();
    else if (match.isFreeMode() || match.isFriendMode()) current = match.isTwoPlayer() ? btnFree1v1Select.Get() : btnFree2v2Select.Get();
    else if (type == 2 || type == 5) current = match.isTwoPlayer() ? btnLadder1v1Select.Get() : btnLadder2v2Select.Get();
    OpenSubMenu(subMenuPvp.Get(), entries, active, current, true);
}

void PanelLobbyScreen::UpdateStageMenu(bool active) {
    std::vector<engine::GameObject*> entries;
    for (const auto& entry : btnAdventureCmd) entries.push_back(entry.Get());
    // Placed after the adventure levels, so the positions of those still equal their level
    // numbers.
    entries.push_back(btnEventSelect.Get());
    engine::GameObject* current = nullptr;
    const int level = ClientPrefs::adventureLevel();
    // The stored level stays valid during the event, so the event mode has to be asked first. A
    // level outside the list marks nothing.
    if (SubSceneHome::LobbyShowType() == LobbyType::Event) current = btnEventSelect.Get();
    else if (level >= 0 && level < int(btnAdventureCmd.size())) current = btnAdventureCmd[std::size_t(level)].Get();
    OpenSubMenu(subMenuStage.Get(), entries, active, current, true);
}

void PanelLobbyScreen::UpdateEventMenu(bool active) {
    // The mission panel and the carousel take turns in the same place, so one is shown when the
    // other is hidden.
    Show(PanelMission, active);
    Show(HeroScrollerObj, !active);
    engine::GameObject* current = nullptr;
    // The show-all switch is offered for achievements and withdrawn for expert missions. The
    // tutorial entry can be marked when neither of these two lists is chosen.
    if (activityMode == eActivityMode::Expert) {
        current = btnMissionExpert.Get();
        Show(btnShowAllMission, false);
    } else if (activityMode == eActivityMode::Achievement) {
        current = btnMissionAchievement.Get();
        Show(btnShowAllMission, true);
    } else if (ManagerMatch::Instance()->FightType() == ManagerMatch::FIGHT_TUTORIAL) current = btnTutorial.Get();
    OpenSubMenu(subMenuEvent.Get(), {btnMissionExpert.Get(), btnMissionAchievement.Get(), btnTutorial.Get()}, active,
                current, true);
}

void PanelLobbyScreen::UpdatePvpEventMenu(bool active) {
    std::vector<engine::GameObject*> entries;
    for (const auto& entry : btnPvpEvent) entries.push_back(entry.Get());
    // The entries are refilled when the menu opens; on closing they keep their names while they
    // slide out.
    if (active) {
        // One entry per challenge group, named and opened as the server says.
        const auto challenges = ManagerChallenge::Instance().GetAllChallenge();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            engine::GameObject* entry = entries[i];
            if (!entry) continue;
            // Fewer groups than buttons, or an empty slot, hides the button, so entry i keeps
            // standing for group i.
            if (i >= challenges.size() || !challenges[i]) {
                entry->SetActive(false);
                continue;
            }
            entry->SetActive(true);
            if (MenuHandler* menu = entry->GetComponent<MenuHandler>()) {
                menu->setText(challenges[i]->szName);
                menu->setTextColor(Grey);
                menu->setBackSpriteColor(false);
            }
            if (engine::UIButton* button = entry->GetComponent<engine::UIButton>())
                button->SetIsEnabled(challenges[i]->bStatus);
        }
    }
    const int selected = ClientPrefs::PvpEventSelect();
    // A stored entry past the list marks none; the setting is kept.
    engine::GameObject* current =
        selected >= 0 && selected < int(btnPvpEvent.size()) ? btnPvpEvent[std::size_t(selected)].Get() : nullptr;
    // No colouring is asked for, because the names were already greyed through MenuHandler above.
    OpenSubMenu(subMenuPvpEvent.Get(), entries, active, current, false);
}

// Marks an entry as chosen: it is enlarged and shifted, and the indicator becomes its child, so it
// travels with the entry. curIndication remembers the entry, which lets a repeated call be told
// from a change. Null is ignored and leaves the old mark.
void PanelLobbyScreen::SetIndicator(engine::GameObject* btn) {
    if (!btn) return;
    engine::TweenManager& tweens = engine::TweenManager::Default();
    auto lift = [&tweens](engine::GameObject* entry) {
        engine::Transform& transform = entry->GetTransform();
        transform.SetLocalScale(glm::vec3(1.1f));
        // Running moves end where they were going, but the entry slides on
        // from the x it has now.
        const float x = transform.LocalPosition().x;
        tweens.CompleteTarget(&transform);
        glm::vec3 at = transform.LocalPosition();
        at.x = x;
        // Example: an entry at x -100, heading for 0 in the row at -70, is put at 0, -70 by the
        // completion and then back at -100, -70. The height is final and only the slide remains.
        transform.SetLocalPosition(at);
        // Axis 0 is x. The chosen entry ends 6 units further right than the others.
        engine::ObjectTweens::LocalMoveAxis(transform, 0, 6.0f, IndicatorSeconds);
    };
    // Still needed for the same entry, because OpenSubMenu has just reset its scale and begun a
    // new move.
    if (curIndication.Get() == btn) {
        lift(btn);
        return;
    }
    if (engine::GameObject* previous = curIndication.Get())
        engine::ObjectTweens::Scale(previous->GetTransform(), glm::vec3(1.0f), IndicatorSeconds);
    curIndication = btn;
    lift(btn);
    engine::GameObject* indicator = selectIndicator.Get();
    if (!indicator) return;
    engine::Transform& transform = indicator->GetTransform();
    transform.SetParent(&btn->GetTransform(), false);
    engine::ObjectTweens::Scale(transform, glm::vec3(1.05f), IndicatorSeconds);
    // The first mark after ClearIndicator: the indicator appears centred on the entry and fades in
    // instead of travelling from an old place.
    if (!indicator->ActiveSelf()) {
        indicator->SetActive(true);
        transform.SetLocalPosition(glm::vec3(0.0f));
        engine::Ref<PanelLobbyScreen> self(this);
        // Set to 0 before the tween starts, so the indicator does not flash at the opacity it had
        // last.
        FadeSelectIndicator(0.0f);
        tweens.To(0.0f, 1.0f, IndicatorSeconds, [self](float val) {
                  if (PanelLobbyScreen* page = self.Get()) page->FadeSelectIndicator(val);
              })
            ->SetTarget(indicator);
        return;
    }
    tweens.CompleteTarget(&transform);
    // The fade is tied to the indicator object and not to its transform, so it is finished
    // separately; the indicator is then fully visible when it travels on.
    tweens.CompleteTarget(indicator);
    const glm::vec3 at = transform.LocalPosition();
    if (at.x < 0.0f) transform.SetLocalPosition({at.x, 0.0f, at.y});
    engine::ObjectTweens::LocalMove(transform, glm::vec3(0.0f), IndicatorSeconds);
}

// Forgetting the entry matters as much as hiding the indicator: Indicated would otherwise go on
// refusing presses on the entry marked last.
void PanelLobbyScreen::ClearIndicator() {
    Show(selectIndicator, false);
    curIndication.Reset();
}

void PanelLobbyScreen::CheckCentredHero() {
    HeroScrollControler& ring = SubSceneHome::LobbyHeroScroller();
    const SingleHero* hero = ManagerHero::Instance().GetItem(ring.GetCurHeroID());
    // Moves to hero 2 when the centred hero is unknown or not bought, and leaves a bought one
    // where it is. The duration of 0 asks for no visible slide.
    if (!hero || !hero->isBought) ring.SlideTo(2, 0.0f, false);
}

// Carries out one step of the tutorial. The first number picks the step and any further ones are
// not read here; an empty list or an unknown step changes nothing.
void PanelLobbyScreen::onPanelTutorial(const std::vector<int>& parm) {
    if (parm.empty()) return;
    HeroScrollControler& ring = SubSceneHome::LobbyHeroScroller();
    ManagerMatch& match = *ManagerMatch::Instance();
    // Opens the mission page with a given list. Everything it sets is shared state, so the redraw
    // at the end has to follow for it to show.
    auto system = [](eActivityMode list) {
        isLockHero(false);
        SubSceneHome::SetLobbyShowType(LobbyType::System);
        activityMode = list;
        UpdateMissionList = true;
    };
    // Returns to the home and leaves the switch out of the history. The callers set their own mode
    // after it, since this sets the mode to Home.
    auto homeFirst = [this] {
        SubSceneHome::SetLobbyShowType(LobbyType::Home);
        Switch("home", {}, false);
    };
    // Cleared by the steps that go to another page or through homeFirst, so that this method does
    // not ask for a redraw of its own.
    bool redraw = true;
    switch (parm[0]) {
    case 1: ring.SlideTo(2, 0.0f, false); SubSceneHome::SetLobbyShowType(LobbyType::Adventure); break;
    case 2:
        // The same as the steps that use system, except that it keeps the mission list chosen
        // before.
        isLockHero(false);
        SubSceneHome::SetLobbyShowType(LobbyType::System);
        UpdateMissionList = true;
        break;
    case 4: isLockHero(false); SubSceneHome::SetLobbyShowType(LobbyType::Home); break;
    case 5: {
        // The weapon lesson needs a bought hero: the chosen one, else hero 2.
        int hero = ChooseHeroID;
        const SingleHero* chosen = ManagerHero::Instance().GetItem(hero);
        // An unknown hero is treated like one that has not been bought, and the carousel follows
        // to hero 2, so it matches the page that opens.
        if (!chosen || !chosen->isBought) {
            hero = 2;
            ring.SlideTo(hero, 0.0f, false);
        }
        if (QXUIPlaysound* sound = seTypeHero.Get()) sound->Play();
        HeroEquipPram pram;
        pram.HeroID = hero;
        pram.heroEqMode = eheroEqMode::Weapon;
        Switch("heroequip", pram);
        redraw = false;
        break;
    }
    case 6:
        SubSceneHome::SetLobbyShowType(LobbyType::Match);
        isLockHero(false);
        match.FightType(ManagerMatch::FIGHT_1V1_AI);
        PanelManager::Instance()->MarkPanelDirty("Panel_lobby_Match");
        break;
    // Unlike step 6 this wants a bought hero in the centre, and moves the carousel if needed
    // before it sets the fight type.
    case 7: SubSceneHome::SetLobbyShowType(LobbyType::Match); CheckCentredHero(); match.FightType(ManagerMatch::FIGHT_FREE_1V1); break;
    case 8: CheckCentredHero(); SubSceneHome::SetLobbyShowType(LobbyType::Daily); break;
    case 9: SubSceneHome::SetLobbyShowType(LobbyType::Match); CheckCentredHero(); match.FightType(ManagerMatch::FIGHT_RANK_1V1); break;
    case 11: Switch("lottery"); redraw = false; break;
    case 12: Switch("login_bonus"); redraw = false; break;
    case 13: system(eActivityMode::Daily); break;
    case 14:
        homeFirst();
        SubSceneHome::SetLobbyShowType(LobbyType::Adventure);
        redraw = false;
        break;
    case 15: system(eActivityMode::Expert); break;
    case 16:
        homeFirst();
        SubSceneHome::SetLobbyShowType(LobbyType::Match);
        match.FightType(ManagerMatch::FIGHT_FREE_1V1);
        PanelManager::Instance()->MarkPanelDirty("Panel_lobby_Match");
        redraw = false;
        break;
    case 17:
        // The setting makes ReopenNewbieTutor bring the list up again on a later enable or redraw,
        // until it is cleared.
        ClientPrefs::SetIsShowTutorialList(true);
        ShowNewbieTutor(NewbieTutorParameter::YesOrNo);
        break;
    case 18: system(eActivityMode::Achievement); break;
    case 19:
        SubSceneHome::SetLobbyShowType(LobbyType::Match);
        CheckCentredHero();
        isLockHero(false);
        match.FightType(ManagerMatch::FIGHT_1V1_AI);
        PanelManager::Instance()->MarkPanelDirty("Panel_lobby_Match");
        break;
    case 20: ring.SlideTo(2, 0.0f, false); break;
    // Leaves before the redraw, as nothing has been changed.
    default: return;
    }
    if (redraw) MarkUIDirty();
}

} // namespace game
