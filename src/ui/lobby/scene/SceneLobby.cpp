/*
 * Runs the lobby's main scene from loading to its endless event loop. Starting the scene queues a
 * chain of coroutines: load the panels, let a new player choose a name and wait for the login
 * data, show the banner after a login, open the page that fits the last battle, then watch for
 * events. The loop plays tutorials, choices, bonuses and rank results one at a time by waiting for
 * each. Much of what it reads is class-wide state of the pages, which is why resets and mode
 * changes come before the switch that shows them.
 */
#include "ui/lobby/scene/SceneLobby.h"

#include "battle/GameGlobal.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "design/FunctionDataPacket.h"
#include "design/GameData.h"
#include "design/MailRewardDataPacket.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Rect.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "net/NetManager.h"
#include "net/NetSenderGlobal.h"
#include "player/commerce/ManagerDailyBonus.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/commerce/ManagerShop.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerFriend.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneServices.h"
#include "scenes/VyrGlobal.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "ui/lobby/scene/LobbySubScenes.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "panels/PanelManager.h"
#include "panels/PanelNews.h"
#include "panels/WidgetNeighbours.h"

#include <fmt/format.h>

#include <set>

namespace game {

namespace {

using LobbyType = SubSceneHome::LobbyType;
using Mode = PanelLobby_Adventure::eAdventureMode;

PanelManager& Panels() { return *PanelManager::Instance(); }
FunctionStateManager& Functions() { return FunctionStateManager::Instance(); }

// One tick is 100 ns; the banner's stored time is compared in this unit.
constexpr std::int64_t TicksPerSecond = 10'000'000;

// An event mask of 0 makes the camera receive nothing. An unknown layer has a negative index,
// which cannot be shifted by, and is treated as locked; index 5 gives 1 << 5 = 32.
void SetEventMask(engine::UICamera* camera, bool locked, std::string_view layer) {
    if (!camera) return;
    const int index = engine::LayerMask::NameToLayer(layer);
    camera->eventReceiverMask = locked || index < 0 ? 0u : (1u << index);
}

// The lobby's main scene now (the event queue acts on it, as the pages do).
SceneBase* CurrentScene() { return SceneController::Instance()->CurScene(); }

// Group 7 is sent as "TUTORIALS7". Both callers report just before they play the tutorial.
void ReportTutorialAchievement(int group) {
    QXOrvoGamePlugin::spriglyEventAchievement("EVENT", QXOrvoGamePlugin::nServerId,
                                             PlayerGlobal::Instance()->level(), "TUTORIALS",
                                             fmt::format("TUTORIALS{}", group), "SUCCESS");
}

} // namespace

// The row order is the loading order and sets the steps of the progress bar. The count is part of
// the type: a row too many does not compile, and a row too few leaves an empty entry at the end,
// so change the number together with the rows, here and in the declaration.
const std::array<SceneLobby::PreloadEntry, 29>& SceneLobby::PreloadList() {
    static const std::array<PreloadEntry, 29> list{{
        {"Panel_frame", PanelLoad::UI},
        {"Panel_lobby", PanelLoad::UI},
        {"Panel_lobby_Match", PanelLoad::UI},
        {"Panel_lobby_Adventure", PanelLoad::UI},
        {"Panel_lobby_Daily", PanelLoad::UI},
        {"Panel_lobby_Legend", PanelLoad::UI},
        {"Panel_lobby_Event", PanelLoad::UI},
        {"PANEL_daily_bonus", PanelLoad::UI},
        {"Panel_weapon", PanelLoad::Preload},
        {"Panel_rune", PanelLoad::Preload},
        {"Panel_shop", PanelLoad::Preload},
        {"Panel_choice", PanelLoad::Preload},
        {"Panel_hero_equip", PanelLoad::Preload},
        {"Panel_item_pack", PanelLoad::Preload},
        {"Panel_newbie_tutor", PanelLoad::Preload},
        {"Panel_friend", PanelLoad::Preload},
        {"Panel_guild", PanelLoad::Preload},
        {"Panel_chat", PanelLoad::Preload},
        {"Panel_show_weapon", PanelLoad::UI},
        {"Panel_show_reward", PanelLoad::UI},
        {"Panel_reward", PanelLoad::UI},
        {"Panel_pvp_reward", PanelLoad::UI},
        {"PANEL_Wyvip", PanelLoad::UI},
        {"Panel_pvp_event", PanelLoad::UI},
        {"Panel_tutorial", PanelLoad::Overlay},
        {"Panel_news", PanelLoad::Overlay},
        {"Panel_Rank_Result", PanelLoad::Overlay},
        {"Panel_SkillInfo", PanelLoad::Overlay},
        {"Panel_friend_Add", PanelLoad::Overlay},
    }};
    return list;
}

// Narrows the picture on screens wider than MaxAspect and centres it; other screens, and a height
// of zero that could not be divided by, get the full area. If MaxAspect were 2, a 2500 x 1000
// screen would give share = 2 * 1000 / 2500 = 0.8 and a left edge of (1 - 0.8) / 2 = 0.1.
engine::Rect SceneLobby::ViewportFor(float width, float height) {
    if (height <= 0.0f || width / height <= MaxAspect) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float share = MaxAspect * height / width;
    return {(1.0f - share) / 2.0f, 0.0f, share, 1.0f};
}

// Needed before the preload runs, which takes the overlay camera as parent for the overlay panels
// and hides the side area around sideCenter.
void SceneLobby::SetCameras(engine::UICamera* overlay, engine::UICamera* side, engine::GameObject* sideCenter) {
    _uiOverlay = overlay;
    _uiSide = side;
    _sideCenter = sideCenter;
}

// The lobby draws its panels through three cameras, so a lock has to reach the side and overlay
// ones as well as the base scene's.
void SceneLobby::SetPanelEventLock(bool Lock) {
    SceneBase::SetPanelEventLock(Lock);
    SetSideEventLock(Lock);
    SetTopEventLock(Lock);
}

void SceneLobby::SetSideEventLock(bool Lock) { SetEventMask(_uiSide.Get(), Lock, "UISide"); }

void SceneLobby::SetTopEventLock(bool Lock) { SetEventMask(_uiOverlay.Get(), Lock, "UIOverlay"); }

// Switches the camera's whole object off, while an event lock only stops its input.
void SceneLobby::SetSideCamera(bool enable) {
    if (engine::UICamera* side = _uiSide.Get()) side->GetGameObject().SetActive(enable);
}

void SceneLobby::OnSceneAwake() {
    // The engine frees what is unused itself: there is no collection to ask for.
    ClientPrefs::ApplyAudioVolume();
    engine::GameObject* camera = UICamera();
    if (camera) {
        if (auto* root = camera->GetComponent<engine::UIRoot>()) root->SetFitWidth(true);
        // Applied once by hand, since the listener below hears only of later changes. The root is
        // set to fit the width before its size is read.
        if (auto* root = camera->GetComponent<engine::UIRoot>()) onScreenSizeChanged(root->ScreenSize());
    }
    // The callback captures this scene, so its id is kept for removal.
    resizeListener_ = engine::UIRoot::ScreenSizeChanged().Add([this](glm::vec2 size) { onScreenSizeChanged(size); });
    engine::Time::SetTargetFrameRate(TargetFrameRate);
}

void SceneLobby::onScreenSizeChanged(glm::vec2 size) {
    engine::GameObject* camera = UICamera();
    if (!camera) return;
    if (auto* ui = camera->GetComponent<engine::UICamera>()) ui->viewportRect = ViewportFor(size.x, size.y);
}

SceneLobby::~SceneLobby() {
    // An id of 0 means no listener is held. OnSceneDestroy resets it to 0, so this acts only when
    // the scene goes away without that call.
    if (resizeListener_ != 0) engine::UIRoot::ScreenSizeChanged().Remove(resizeListener_);
}

void SceneLobby::OnSceneDestroy() {
    engine::UIRoot::ScreenSizeChanged().Remove(resizeListener_);
    resizeListener_ = 0;
}

// The order matters: later steps use the panels the first one loads and the player data the second
// one waits for. The event loop never returns, so nothing can be queued behind it.
void SceneLobby::OnSceneStart() {
    CoroutineWorker() / RoutinePtr(coPreloadAssets());
    CoroutineWorker() / RoutinePtr(coBeforeLobbyStart());
    if (GameGlobal::isSwitchFromLogin) CoroutineWorker() / RoutinePtr(coShowBanner());
    CoroutineWorker() / RoutinePtr(coSceneLobbyStart());
    CoroutineWorker() / RoutinePtr(coSceneLobbyEvent());
    // The screen sleeps again as the system says (the desktop has no sleep time-out).
}

Task SceneLobby::coPreloadAssets() {
    std::vector<std::pair<std::string, RoutinePtr>> tasks;
    engine::GameObject* sideArea = nullptr;
    // The side area is the parent of the side centre. It stays hidden while panels load and is
    // shown again at the end; without a centre or a parent there is nothing to hide.
    if (engine::GameObject* center = _sideCenter.Get()) {
        if (engine::Transform* parent = center->GetTransform().Parent()) sideArea = &parent->GetGameObject();
    }
    if (sideArea) sideArea->SetActive(false);
    // Without an overlay camera the overlay panels go under the normal UI camera.
    engine::GameObject* overlay = _uiOverlay ? &_uiOverlay->GetGameObject() : UICamera();
    const auto& list = PreloadList();
    for (std::size_t k = 0; k < list.size(); ++k) {
        const std::string name(list[k].name);
        switch (list[k].how) {
        case PanelLoad::UI: co_yield LoadPanel(name); break;
        case PanelLoad::Overlay: co_yield LoadPanel(name, overlay); break;
        case PanelLoad::Preload: co_yield PreloadPanel(name); break;
        }
        // Progress lags one step behind the loading: the first panel gives 0 / 29 = 0, the 28th
        // gives 27 / 29 = 0.93, and the last sets exactly 1, so rounding cannot leave the bar
        // short of the end.
        SetProgress(k + 1 == list.size() ? 1.0f : float(k) / float(list.size()));
    }
    // Without its main page the lobby is an empty frame: say so once, as an error.
    if (!Panels().PanelIsExist(PanelLobby::PanelName))
        Log::Error("the lobby has no {0} (its template is missing): its home page stays empty", PanelLobby::PanelName);
    if (sideArea) sideArea->SetActive(true);
}

// Holds the start back until the player has a name and every login module has arrived, since the
// page choice and the event loop read that data.
Task SceneLobby::coBeforeLobbyStart() {
    PlayerGlobal* player = PlayerGlobal::Instance();
    if (player->isNewPlayer()) {
        QXOrvoGamePlugin::spriglyTrackSequentialEvents("INFLOW_SEQUENTIAL", "NICKNAME_S");
        // Shared between the dialog, which fills it in, and this task, which waits on it.
        auto record = std::make_shared<RenamePram>();
        record->title = GameData::GetUIString(PanelUiDefine::PANEL_PLAYER_INFO, 37);
        record->name = player->Name();
        record->parm1 = GameData::GetUIString(PanelUiDefine::PANEL_PLAYER_INFO, 36);
        co_yield ShowPanel(RenamePanelName, record);
        if (!Panels().PanelIsExist(RenamePanelName))
            Log::Error("{0} cannot be shown: a new player cannot choose a name", RenamePanelName);
        // The record is itself a routine: it keeps stepping until the dialog sets isDone, whether
        // the name was accepted or cancelled.
        co_yield record;
        QXOrvoGamePlugin::spriglyTrackSequentialEvents("INFLOW_SEQUENTIAL", "NICKNAME_E");
        // The server clears the new-player flag once it has taken the name.
        while (PlayerGlobal::Instance()->isNewPlayer()) co_yield nullptr;
    }
    // Only the Scene state moves on; any other login state is left alone.
    if (SceneGlobal::LoginState == eLoginState::Scene) SceneGlobal::SetLoginState(eLoginState::Scene_Ok);
    // Collected for a single log line ahead of the wait, which then polls silently each frame.
    if (!PlayerGlobal::Instance()->IsServerModuleTouched(eServerModule::sLogin, 0)) {
        std::string missing;
        // Walks the single bits from 1 up to SyncData and lists those that sLogin asks for but
        // that have not arrived. If bits 2 and 8 are outstanding, the log reads "2, 8".
        for (std::uint32_t bit = 1; bit <= eServerModule::SyncData; bit <<= 1) {
            if ((eServerModule::sLogin & bit) && !PlayerGlobal::Instance()->IsServerModuleTouched(bit, 0))
                missing += (missing.empty() ? "" : ", ") + std::to_string(bit);
        }
        Log::Info("the lobby waits for the login modules {0}", missing);
    }
    while (!PlayerGlobal::Instance()->IsServerModuleTouched(eServerModule::sLogin, 0)) co_yield nullptr;
}

Task SceneLobby::coShowBanner() {
    if (!Functions().CheckFunctionState(FunctionBanner)) co_return;
    const std::int64_t stored = ClientPrefs::BannerShowTime();
    const auto nowTicks = static_cast<std::int64_t>(VyrGlobal::DeviceUtcNow() * double(TicksPerSecond));
    // A stored time of 0 means none was set, so the banner shows; otherwise it stays away until
    // the device clock reaches that time.
    if (stored != 0 && nowTicks < stored) co_return;
    // Ends when the news panel is loaded and active; the wait after it holds up the page choice
    // until the player closes the banner.
    co_yield coLoadBanner();
    while (Panels().PanelIsActive(PanelNews::PanelName)) co_yield nullptr;
}

Task SceneLobby::coLoadBanner() {
    PanelNews::aNewsData news;
    news.type = eNewsType::Banner;
    for (const auto& page : QXOrvoGamePlugin::noticePageInfos) news.urls.push_back(page.contentUrl);
    // A news panel that is already open is left as it is, and the caller then waits for that one
    // to close.
    if (Panels().PanelIsActive(PanelNews::PanelName)) co_return;
    co_yield Panels().LoadPanelAndActive(PanelNews::PanelName, nullptr, std::move(news));
}

// Chooses the page the lobby opens on from the stage completed last: practice, adventure and
// challenge stages lead to the adventure list, daily and event stages to their own pages, and
// anything else, or no stage, to home.
Task SceneLobby::coSceneLobbyStart() {
    StageManager& stages = StageManager::Instance();
    const SingleStage* last = stages.GetItem(stages.lastCompleteStage);
    const int hero = ClientPrefs::LastUseHeroID();
    LobbyType mode = LobbyType::Home;
    const auto adventureLike = [](const SingleStage& stage) {
        return stage.IsAdventureStage(-1) || stage.IsChallengeStage() || stage.IsPracticeStage();
    };
    // A pending function tutorial starts from home, so it overrides the return to the last stage's
    // page. The exception is an unseen level-reward tutorial with a reward waiting in Practice or
    // Normal: the event loop plays that one only on the adventure list.
    if (Functions().CheckFunctionTutorialPlay()) {
        if (last && !Functions().CheckUITutorial(UITutorialLevelReward) && adventureLike(*last) &&
            (PanelLobby_Adventure::CheckLevelRewardCollect(Mode::Practice, hero) > 0 ||
             PanelLobby_Adventure::CheckLevelRewardCollect(Mode::Normal, hero) > 0))
            mode = LobbyType::AdventureList;
        // The tutorial takes the place of the stage reveal, so the battle behind it is forgotten.
        PanelLobby_Adventure::ResetRecentStageValue();
    } else if (last) {
        if (adventureLike(*last)) {
            mode = LobbyType::AdventureList;
        } else if (last->IsDailyStage()) {
            mode = LobbyType::Daily;
        } else if (last->IsEventStage()) {
            mode = LobbyType::Event;
        }
    }
    // Used up here, so that the next entry without a newly completed stage opens home. The stage
    // it named has been looked up already.
    stages.lastCompleteStage = 0;
    // Set before the switch, so that the home sub scene comes up in the right mode.
    SubSceneHome::SetLobbyShowType(mode);
    CoroutineWorker() + ShowPanel(PanelFrame::PanelName);
    SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_HOME), {}, false, true);
    co_return;
}

// Makes one pass after each pause. Events are awaited in place, so two never overlap, and their
// order in the loop is their priority; conditions further down are read only after the earlier
// events have ended.
Task SceneLobby::coSceneLobbyEvent() {
    for (;;) {
        co_yield QxWaitForSeconds(EventPassSeconds);
        // Counts skipped passes too.
        ++eventPasses_;
        // Nothing may open over a blocking network call, an unread mission note, the item pack or
        // a match, so the whole pass is dropped and tried again after the next pause.
        if (SceneGlobal::Net().IsBlocking() || !SceneServices::Global().isMissionNoteEmpty() ||
            SubSceneItemPack::ShowItemPack || ManagerMatch::Instance()->isBattleState())
            continue;
        if (!Functions().CheckUITutorial(UITutorialLevelReward) &&
            SubSceneHome::LobbyShowType() == LobbyType::AdventureList)
            co_yield coAdventureSpecialTutorial();
        if (Functions().CheckFunctionTutorialPlay()) co_yield coCheckFunctionTutorial();
        // A choice whose panel is already open is being handled, so it is not started again.
        if (PanelChoice::ChoiceID != 0 && !Panels().PanelIsActive(PanelChoice::PanelName)) co_yield coChoice();
        if (Functions().CheckFunctionState(FunctionDailyBonus) &&
            Functions().CheckFunctionTutorial(FunctionTutorialDailyBonus) &&
            ManagerDailyBonus::Instance()->HasUnTakeBonus()) {
            // The viewed marks of the shop and gashapon items are reset along with the bonus,
            // before its page opens.
            ManagerShop::Instance().ResetItemsViewedInfo();
            ManagerGashapon::Instance().ResetGashaViewedInfo();
            co_yield coDailyBonus();
        }
        if (PlayerGlobal::Instance()->Rank_Result != 0) co_yield coRankResult();
        SceneBase* scene = CurrentScene();
        // The frame tip needs the home mode and the home sub scene both showing, and no bonus left
        // to take, so that nothing covers the frame it explains.
        if (!VyrGlobal::isPlayFrameTipTutorial && SubSceneHome::LobbyShowType() == LobbyType::Home && scene &&
            scene->SubSceneName() == SceneNameDefine::SUB_SCENE_HOME &&
            Functions().CheckFunctionTutorial(FunctionTutorialDailyBonus) &&
            !Functions().CheckUITutorial(UITutorialFrameTip) && !ManagerDailyBonus::Instance()->HasUnTakeBonus())
            co_yield coFrameTipTutorial();
        // Blocking is checked again, because the events above may have taken a long time since the
        // check at the top of the pass.
        if (ManagerFriend::Instance().GetWeaponCount() < RentableWeaponsEnough && !SceneGlobal::Net().IsBlocking()) {
            ManagerFriend::Instance().InitReCommendList();
            co_yield coRequestReCommend();
        }
    }
}

// Waits for the tutorial to play to its end. If the panel is missing or of another kind, the cast
// gives null and the task ends at once, and the callers carry on.
Task SceneLobby::coPlayTutorial(int group) {
    Panels().SetPanelActive(PanelBase::TutorialPanelName, true);
    auto* tutorial = dynamic_cast<ITutorialPanel*>(Panels().GetPanel(PanelBase::TutorialPanelName));
    if (tutorial) co_yield tutorial->coPlayTutorial(group);
}

Task SceneLobby::coAdventureSpecialTutorial() {
    const Mode mode = PanelLobby_Adventure::_mode;
    const int hero = ClientPrefs::LastUseHeroID();
    // Mode None has no stage list on which a reward could be pointed out.
    if (mode != Mode::Practice && mode != Mode::Normal && mode != Mode::Challenge) co_return;
    if (PanelLobby_Adventure::CheckLevelRewardCollect(mode, hero) <= 0) co_return;
    ReportTutorialAchievement(TutorialLevelReward);
    co_yield coPlayTutorial(TutorialLevelReward);
    // Marked only after playing, so a tutorial cut off by leaving the scene comes again.
    Functions().SetUITutorial(UITutorialLevelReward);
}

Task SceneLobby::coCheckFunctionTutorial() {
    const int function = Functions().GetFunctionTutorial();
    const FunctionGameData* row = GameData::Instance().GetFunctionData(function);
    // A missing row and a tutorial number below 1 both count as no tutorial.
    if (!row || row->tut < 1) {
        // A function the design data gives no tutorial: nothing to play. Said
        // once a run, not at every lobby entry (the sample player asks for
        // guides of functions the sample data has none for).
        static std::set<int> warned;
        if (warned.insert(function).second)
            Log::Warn("the function {0} has no tutorial in the design data; it is marked as seen", function);
        // Without the mark, the same function could come up again on every pass and keep the ones
        // behind it waiting.
        Functions().SetFunctionTutorial(function);
        co_return;
    }
    // The tutorial plays on the home page: the last battle is forgotten so that no reveal
    // interrupts, the mode and sub scene go to home, and the frame and lobby page are marked for a
    // redraw before it starts.
    PanelLobby_Adventure::ResetRecentStageValue();
    SubSceneHome::SetLobbyShowType(LobbyType::Home);
    if (SceneBase* scene = CurrentScene())
        scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_HOME), {}, false, true);
    Panels().MarkPanelDirty(PanelFrame::PanelName);
    Panels().MarkPanelDirty(PanelLobby::PanelName);
    co_yield coPlayTutorial(row->tut);
    // For these two functions this task sets no mark; the others count as seen once the tutorial
    // has ended.
    if (function == UnmarkedTutorialA || function == UnmarkedTutorialB) co_return;
    Functions().SetFunctionTutorial(function);
}

Task SceneLobby::coChoice() {
    SceneBase* scene = CurrentScene();
    if (!scene) co_return;
    // Waits until the panel has loaded or failed to, so the check after it is final.
    co_yield scene->ShowPanel(PanelChoice::PanelName);
    // The card cannot be picked without its panel: the next pass tries again.
    if (!Panels().PanelIsActive(PanelChoice::PanelName)) {
        LogMissingPanel(PanelChoice::PanelName);
        // Only the panel clears ChoiceID, so waiting on without it would stop the event loop for
        // good.
        co_return;
    }
    while (PanelChoice::ChoiceID != 0) co_yield nullptr;
}

Task SceneLobby::coDailyBonus() {
    static const std::string panel = "PANEL_daily_bonus";
    static const std::string page(SceneNameDefine::SUB_SCENE_DAILYBONUS);
    // If the bonus panel is already open, no switch is made and the task only waits for it to
    // close.
    if (!Panels().PanelIsActive(panel)) {
        const int group = ManagerDailyBonus::Instance()->GetUnTakeIndex();
        // A negative index means there is no bonus group to take.
        if (group < 0) co_return;
        SceneBase* scene = CurrentScene();
        if (!scene) co_return;
        // The group travels as the switch value, which this page hands on to its panel.
        scene->SwitchSubScene(page, group, false, true);
        // The switch ends once the page has tried to show its panel.
        for (;;) {
            if (Panels().PanelIsActive(panel)) break;
            SceneBase* shown = scene->GetSubScene(page);
            // All three conditions are needed: early on the sub scene may not exist yet, and one
            // left from an earlier visit can still hold full progress without being active. Full
            // progress on the active page means its attempt to show the panel is over.
            if (shown && shown->IsActive() && shown->Progress() >= 1.0f) break;
            co_yield nullptr;
        }
        if (!Panels().PanelIsActive(panel)) {
            // The page hid the frame's banner and bottom bar: go back first.
            LogMissingPanel(panel);
            SceneGlobal::RunBackLastScene();
            co_return;
        }
    }
    while (Panels().PanelIsActive(panel)) co_yield nullptr;
}

// Shows the season result in two rounds, first the grade and then the reward. Rank_Result is
// copied at the start and cleared on each way out, as a value other than 0 would start the popup
// again on the next pass.
Task SceneLobby::coRankResult() {
    const int result = PlayerGlobal::Instance()->Rank_Result;
    const std::string name(IRankResultScreen::PanelName);
    engine::Ref<PanelBase> popup(Panels().GetPanel(name));
    // Cast anew at each use, since the popup may be destroyed while this task waits.
    auto screen = [&popup] { return dynamic_cast<IRankResultScreen*>(popup.Get()); };
    if (!screen()) {
        Log::Warn("{0} is not loaded: the season result {1} is not shown", name, result);
        PlayerGlobal::Instance()->Rank_Result = 0;
        co_return;
    }
    Panels().SetPanelActive(name, true);
    RoutinePtr grade = screen()->ShowRankResult(result);
    co_yield grade;
    while (Panels().PanelIsActive(name)) co_yield nullptr;
    // The reward's row id is the result plus a fixed offset: with an offset of 100, result 3 would
    // read row 103.
    const MailRewardDataGameData* row = GameData::Instance().GetMailRewardData(result + RankRewardRowOffset);
    if (!row || !screen()) {
        // The result has been shown; without its reward row the reward is skipped.
        Log::Warn("no mail reward row {0} for the season result {1}: its reward is not shown",
                  result + RankRewardRowOffset, result);
        PlayerGlobal::Instance()->Rank_Result = 0;
        co_return;
    }
    // The popup was hidden at the end of the grade page, and the reward routine expects it to be
    // showing.
    Panels().SetPanelActive(name, true);
    RoutinePtr reward = screen()->ShowRankReward(row->reward_type, row->reward_id, row->reward_count);
    co_yield reward;
    // Cleared last, so a lobby left halfway shows the result again on the next visit while the
    // value stands.
    PlayerGlobal::Instance()->Rank_Result = 0;
}

Task SceneLobby::coFrameTipTutorial() {
    ReportTutorialAchievement(TutorialFrameTip);
    co_yield coPlayTutorial(TutorialFrameTip);
    // Stops the tip for the rest of this run; the stored UI tutorial mark that the event loop also
    // checks is not set here.
    VyrGlobal::isPlayFrameTipTutorial = true;
}

// Sends the request and ends without waiting for the reply. The event loop asks again on a later
// pass while there are too few weapons to rent.
Task SceneLobby::coRequestReCommend() {
    NetSenderGlobal::Instance().SendSimpleCommand1(RecommendCommand, 0);
    co_return;
}

void SceneLobby::LogMissingPanel(const std::string& name) {
    // The set's insert succeeds only for a new name, so an event retried on each pass warns once
    // per panel and scene.
    if (!missingPanelsLogged_.insert(name).second) return;
    Log::Warn("the lobby's event waits for {0}, which is not loaded: the event ends", name);
}

} // namespace game
