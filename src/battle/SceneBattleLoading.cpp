// The loading chain of the battle scene on its engine scene: screens, map
// and units, the loading reports, the heroes' set-up and the intro camera,
// each a task on the scene's executor, then the start of the phase loop.

#include "assets/QxAssetManager.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleTime.h"
#include "rules/board/CharObject.h"
#include "rules/board/MatchServices.h"
#include "battle/BattleMainScreen.h"
#include "battle/HeroPrepareScreen.h"
#include "battle/ManagerReplay.h"
#include "battle/PanelHeroEqParm.h"
#include "battle/SceneBattle.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "core/QxCoroutineExecuter.h"
#include "core/QxWaitForSeconds.h"
#include "design/AudioDataPacket.h"
#include "design/GameData.h"
#include "design/StageDataPacket.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "effects/CameraZoom.h"
#include "engine/render/LayerMask.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/TemplateLibrary.h"
#include "net/NetSenderGlobal.h"
#include "scenes/SceneBase.h"
#include "panels/PanelManager.h"

#include <algorithm>
#include <string_view>
#include <cassert>
#include <string>
#include <vector>

namespace game {

namespace {

constexpr std::uint32_t CSIMP_CMD_BATTLE_LOADING = 55;
constexpr float LoadingReportSeconds = 0.5f;
constexpr int RandomMapFirstStage = 101;
constexpr int RandomMapLastStage = 109;
constexpr float IntroEndTime = 0.99f;

constexpr const char* BattleMain = "Panel_battle_main";
constexpr const char* Battlefield = "Panel_battlefield";
constexpr const char* BattleReplay = "Panel_battle_replay";
constexpr const char* HeroPrepare = "Panel_hero_prepare";

struct PanelEntry {
    const char* name;
    bool overlay;
};

bool IsMultiPlayerMatch()
{
    const MatchServices* match = MatchServices::Instance();
    return match && match->isMultiPlayer();
}

bool IsTestMatch()
{
    const MatchServices* match = MatchServices::Instance();
    return match && match->TestMode();
}

PanelManager& Panels() { return *PanelManager::Instance(); }

bool PrepareScreenActive()
{
    const HeroPrepareScreen* screen = HeroPrepareScreen::Instance();
    return screen && screen->IsActive();
}

void HidePrepareScreen()
{
    if (HeroPrepareScreen* screen = HeroPrepareScreen::Instance())
        screen->Hide();
}

engine::Camera* FirstChildCamera(engine::Transform* parent)
{
    if (!parent || parent->ChildCount() == 0)
        return nullptr;
    return parent->GetGameObject().ChildAt(0)->GetComponent<engine::Camera>();
}

// The set-up passes of human heroes empty the match's set as they are
// applied.
Task coWaitUntilEmpty(const SceneBattle& scene)
{
    while (scene.HasHeroesToSet())
        co_yield nullptr;
}

// Opens the preparation screen for one hero, shows the hero and waits until
// its set-up pass has been applied.
Task coPrepareHero(SceneBattle& scene, CharObject& hero, PanelHeroEqParm parm)
{
    const int id = hero.objID;
    HeroPrepareScreen::Instance()->Show(parm);
    scene.UpdateCurrentPlayer(&hero);
    while (scene.IsHeroToSet(id))
        co_yield nullptr;
}

// A step of the chain that completes in one call.
Task coRunStep(SceneBattle& scene, void (SceneBattle::*step)())
{
    (scene.*step)();
    co_return;
}

} // namespace

void SceneBattle::AttachScene(SceneBase* scene, engine::GameObject* overlay)
{
    scene_ = scene;
    uiOverlay_ = overlay;
}

engine::GameObject* SceneBattle::MapObject() const { return mapObject_.Get(); }

engine::Camera* SceneBattle::FrontCamera() const { return frontCamera_.Get(); }

engine::Camera* SceneBattle::BackCamera() const { return backCamera_.Get(); }

void SceneBattle::OnSceneStart()
{
    assert(scene_ && "a scene drives the loading chain");
    QxCoroutineExecuter& worker = scene_->CoroutineWorker();
    worker + RoutinePtr(coSendLoadingPass());
    worker / RoutinePtr(coPreloadAssets());
    worker / RoutinePtr(coLoadMap());
    if (IsTutorialMatch()) {
        worker / RoutinePtr(coRunStep(*this, &SceneBattle::loadTutorialHero));
    } else if (IsTestMatch()) {
        worker / RoutinePtr(loadTestHero());
    } else {
        worker / RoutinePtr(loadHero());
    }
    worker / RoutinePtr(coEnableScene());
    scene_->SetProgress(ProgressStart);
    queue_.ProcessBattleLog(options_.viewMode);
}

Task SceneBattle::coSendLoadingPass()
{
    while (scene_->Progress() < 1.0f) {
        SendLoadingPass(static_cast<int>(scene_->Progress() * 100.0f));
        co_yield QxWaitForSeconds(LoadingReportSeconds);
    }
    SendLoadingPass(100);
}

void SceneBattle::SendLoadingPass(int percent)
{
    if (!IsMultiPlayerMatch()) {
        selfLoading_ = percent;
        return;
    }
    // A one-way simple command: the server passes the percentage on to the
    // other players' loading screens.
    NetSenderGlobal::Instance().SendSimpleCommand1(CSIMP_CMD_BATTLE_LOADING, percent);
}

Task SceneBattle::coPreloadAssets()
{
    Log::Info("========SceneBattle PreloadAssets=========");
    engine::GameObject* ui = scene_->UICamera();
    engine::GameObject* overlay = uiOverlay_.Get() ? uiOverlay_.Get() : ui;
    std::vector<PanelEntry> table = {{BattleMain, false}, {Battlefield, false}};
    if (IsReplayMode())
        table.push_back({BattleReplay, false});
    table.insert(table.end(), {{"Panel_show_weapon", true},
                               {"Panel_show_reward", false},
                               {"Panel_tutorial", true},
                               {HeroPrepare, false},
                               {"Panel_battle_sub", true},
                               {"Panel_battle_info", true},
                               {"Panel_SkillInfo", true},
                               {"Panel_battle_store", true},
                               {"Panel_shop_cash", false}});
    if (IsTutorialMatch()) {
        const MatchServices* match = MatchServices::Instance();
        table.push_back({match->StageID() == 61 ? "Panel_battle_tutorial_L1" : "Panel_battle_tutorial", true});
    }
    // The screens that other parts of the client have not built yet have no
    // template: they are named once instead of failing one by one.
    std::vector<RoutinePtr> loads;
    std::string missing;
    for (const PanelEntry& entry : table) {
        if (!engine::TemplateLibrary::Shared().Exists(std::string(PanelManager::PANELROOT) + "/" + entry.name)) {
            // The HUD is no screen still to come: without it no battle can be played.
            if (std::string_view(entry.name) == BattleMain)
                Log::Error("SceneBattle: the battle HUD {0} has no template: the battle cannot be played", BattleMain);
            missing += missing.empty() ? entry.name : std::string(", ") + entry.name;
            loads.push_back(nullptr);
            continue;
        }
        loads.push_back(scene_->LoadPanel(entry.name, entry.overlay ? overlay : ui));
    }
    if (!missing.empty())
        Log::Info("SceneBattle: battle screens without a template: {0}", missing);
    const float count = static_cast<float>(loads.size());
    for (std::size_t i = 0; i < loads.size(); ++i) {
        if (loads[i])
            co_yield loads[i];
        scene_->SetProgress(ProgressStart + static_cast<float>(i) * 0.5f / count);
    }
    scene_->SetProgress(ProgressPanels);
    if (!HeroPrepareScreen::Instance()) {
        Log::Error("SceneBattle: no hero preparation screen; the battle cannot be set up");
        co_yield QxCoroutine::Break;
    }
    for (const char* name : {Battlefield, "Panel_battle_store", "Panel_show_weapon", "Panel_battle_sub",
                             "Panel_battle_info", "Panel_SkillInfo"}) {
        Panels().SetPanelActive(name, false);
    }
    HidePrepareScreen();
    if (IsReplayMode())
        Panels().SetPanelActive(BattleReplay, false);
    RoutinePtr shown = scene_->ShowPanel(BattleMain);
    co_yield shown;
    LoadAudioBgm();
}

void SceneBattle::LoadAudioBgm()
{
    const StageGameData* stage = BattleGlobal::Instance().CurStageData();
    int music = stage ? stage->music : 0;
    if (music == 0) {
        std::vector<int> candidates;
        const int skipped = ClientPrefs::StageAudio();
        for (int id = 1; id <= 10; ++id) {
            const AudioGameData* audio = GameData::Instance().GetAudioData(id);
            if (id != skipped && audio && !std::string(audio->sename).empty())
                candidates.push_back(id);
        }
        if (candidates.empty())
            return;
        // The music is this client's own choice: never the battle's generator.
        music = candidates[static_cast<std::size_t>(
            QxRandom::Random::Randrange(0, static_cast<std::int32_t>(candidates.size())))];
    }
    SceneBase::PlayBgm(music);
}

Task SceneBattle::coLoadMap()
{
    const MatchServices* match = MatchServices::Instance();
    const int stageID = match ? match->StageID() : options_.replaySetup.StageID;
    // The training stage shows a map of the first stages; the board does not
    // depend on the map, so each client may show another one.
    mapStageID_ = stageID == 2 ? QxRandom::Random::Randrange(RandomMapFirstStage, RandomMapLastStage + 1) : stageID;
    const StageGameData* stage = GameData::Instance().GetStageData(mapStageID_);
    const std::string mapPath = std::string("asset/map/") + (stage ? std::string(stage->map) : std::string());
    co_yield nullptr;
    QxAssetRequestPtr mapRequest = QxAssetManager::Instance()->LoadObjectAsync<engine::ObjectTemplate>(mapPath);
    if (mapRequest) co_yield RoutinePtr(mapRequest);
    std::shared_ptr<engine::ObjectTemplate> mapTemplate =
        mapRequest ? mapRequest->GetAsset<engine::ObjectTemplate>() : nullptr;
    // The map and the board pieces are roots of the battle's engine scene,
    // apart from the scene's UI, which is scaled to the screen.
    engine::GameObject* map = mapTemplate ? mapTemplate->Instantiate() : nullptr;
    if (!map) {
        Log::Error("SceneBattle: the map {0} of stage {1} cannot be loaded", mapPath, mapStageID_);
    } else {
        mapObject_ = map;
        engine::Transform* cameras = map->GetTransform().Find("fbx_camera");
        if (engine::Camera* back = FirstChildCamera(cameras)) {
            backCamera_ = back;
            backRest_ = back->GetTransform().LocalPosition();
            if (auto* animator = back->GetGameObject().GetComponentInParent<engine::Animator>()) {
                animator->SetEnabled(false);
                animator->Rebind();
                introAnimator_ = animator;
            }
        }
        if (engine::Transform* front = map->GetTransform().Find("GR")) {
            front->GetGameObject().SetActive(true);
            if (engine::Camera* camera = FirstChildCamera(front)) {
                frontCamera_ = camera;
                frontRest_ = camera->GetTransform().LocalPosition();
                camera->SetCullingMask(engine::LayerMask::GetMask({"Game"}));
                // The hits' zoom: the front camera draws last over the
                // board, so its zoom takes the whole battle view, measured
                // in its own view.
                CameraZoom* zoom = camera->GetGameObject().GetComponent<CameraZoom>();
                if (!zoom)
                    zoom = camera->GetGameObject().AddComponent<CameraZoom>();
                zoom->battleCamera = camera;
            }
            if (engine::Transform* grid = front->Find("grid")) {
                mapGrid_ = &grid->GetGameObject();
                grid->GetGameObject().SetActive(false);
            }
        }
    }
    scene_->SetProgress(ProgressMap);
}

void SceneBattle::RunOpeningEvents()
{
    // The headless start and the window's loading chain both open the battle
    // here, alike: from a reset battle clock and in the camera state (the
    // board reads the state while it places the units), whatever state the
    // caller is in. The set of heroes to set starts empty: the stage script
    // adds to it, and ids from an earlier battle would never be set.
    BattleTime::Reset();
    const PhaseState caller = _curState;
    _curState = PhaseState::SetCamera;
    HeroSetting().clear();
    BattleGlobal& global = BattleGlobal::Instance();
    global.OnEventNextTurn();
    global.OnEventStartTurn();
    global.OnEventEndTurn();
    chessFactory_.Update();
    CollectHeroesToSet();
    _curState = caller;
}

void SceneBattle::CollectHeroesToSet()
{
    // Beyond the heroes the stage script asks a set-up of, every human
    // player's hero waits for one, on every client and on watchers: the
    // first turn must not depend on what each client's match was told.
    std::set<int>& heroes = HeroSetting();
    for (const CharObject* unit : chessFactory_.CharList()) {
        if (unit->isHero() && !unit->isAIControl && unit->ownPlayerID() != 0)
            heroes.insert(unit->objID);
    }
}

Task SceneBattle::loadHero()
{
    // Outside the tutorial no hero is shown yet: this hides the markers.
    UpdateCurrentPlayer(nullptr);
    UpdateCurrentEnemy(nullptr);
    RunOpeningEvents();
    co_return;
}

Task SceneBattle::coEnableScene()
{
    scene_->SetProgress(1.0f);
    co_return;
}

void SceneBattle::OnSceneSwitched()
{
    QxCoroutineExecuter& worker = scene_->CoroutineWorker();
    worker / RoutinePtr(CameraAnimator());
    if (isNotMainPlayer()) {
        // A watcher prepares nothing; the recorded set-up passes are applied
        // before the first turn all the same.
        worker / RoutinePtr(coWaitUntilEmpty(*this));
    } else if (IsTestMatch()) {
        worker / RoutinePtr(SetTestHero());
    } else if (IsTutorialMatch()) {
        // A lesson runs its own loop in place of the phase loop.
        worker / RoutinePtr(coRunStep(*this, &SceneBattle::SetTutorialHero));
        worker / RoutinePtr(startBattle());
        worker / RoutinePtr(coRunStep(*this, &SceneBattle::TutorialControl));
        return;
    } else if (IsSinglePlayer()) {
        worker / RoutinePtr(SetSinglePlayerHero());
    } else {
        worker / RoutinePtr(SetMultiPlayerHero());
    }
    worker / RoutinePtr(startBattle());
    worker / RoutinePtr(coRunStep(*this, &SceneBattle::BattleControl));
}

Task SceneBattle::CameraAnimator()
{
    _curState = PhaseState::SetCamera;
    while (!Panels().PanelIsExist(BattleMain))
        co_yield nullptr;
    if (auto* screen = dynamic_cast<BattleMainScreen*>(Panels().GetPanel(BattleMain)))
        screen->OnBattleSetCamera();
    engine::Animator* animator = introAnimator_.Get();
    if (animator)
        animator->SetEnabled(true);
    for (CharObject* unit : std::vector<CharObject*>(chessFactory_.CharList())) {
        if (unit->isTower())
            chessFactory_.SpawnPreload(unit->objID);
    }
    if (animator) {
        while (introAnimator_.Get() && introAnimator_->GetCurrentAnimatorStateInfo(0).normalizedTime < IntroEndTime)
            co_yield nullptr;
        if (engine::Animator* still = introAnimator_.Get())
            still->SetEnabled(false);
    }
    // The intro leaves the back camera where the battle watches from.
    if (engine::Camera* back = backCamera_.Get())
        backRest_ = back->GetTransform().LocalPosition();
    // Only screens that were loaded are shown: the others have no template.
    if (Panels().PanelIsExist(Battlefield))
        Panels().SetPanelActive(Battlefield, true);
    if (IsReplayMode() && Panels().PanelIsExist(BattleReplay))
        Panels().SetPanelActive(BattleReplay, true);
    if (engine::GameObject* grid = mapGrid_.Get())
        grid->SetActive(ClientPrefs::BattleGrid());
}

PanelHeroEqParm SceneBattle::HeroEqParm(const CharObject& hero, bool withOpponents) const
{
    PanelHeroEqParm parm;
    parm.objID = hero.objID;
    parm.heroID = hero.heroID;
    parm.skinIndex = hero.skinIndex;
    const MatchServices* match = MatchServices::Instance();
    if (!withOpponents || !match)
        return parm;
    const std::vector<MatchPlayerView> players = match->PlayerList();
    const int self = match->SelfIndex();
    const int myTeam = self >= 0 && self < static_cast<int>(players.size()) ? players[self].TeamID : 0;
    std::vector<const MatchPlayerView*> enemies;
    std::vector<const MatchPlayerView*> partners;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const MatchPlayerView& player = players[i];
        if (player.TeamID == 0)
            continue;
        if (player.TeamID != myTeam)
            enemies.push_back(&player);
        else if (static_cast<int>(i) != self)
            partners.push_back(&player);
    }
    const std::vector<const MatchPlayerView*>& shown = enemies.empty() ? partners : enemies;
    // Two opponents are shown in a battle of four players, one otherwise.
    const std::size_t count = players.size() > 2 ? 2 : 1;
    for (std::size_t i = 0; i < shown.size() && i < count; ++i) {
        const MatchPlayerView& player = *shown[i];
        parm.enemyID.push_back(player.HeroID.empty() ? 0 : player.HeroID[0]);
        parm.enemySkinIndex.push_back(player.SkinIndex.empty() ? 0 : player.SkinIndex[0]);
        parm.enemyName.push_back(player.PlayerName);
        parm.enemyRank.push_back(player.Rank);
    }
    return parm;
}

Task SceneBattle::SetSinglePlayerHero()
{
    _curState = PhaseState::SetHero;
    for (CharObject* hero : chessFactory_.GetHeroByPID(BattleGlobal::Instance().MyPlayerID())) {
        while (PrepareScreenActive())
            co_yield nullptr;
        if (!IsHeroToSet(hero->objID))
            continue;
        co_yield coPrepareHero(*this, *hero, HeroEqParm(*hero, false));
        HidePrepareScreen();
    }
    co_yield coWaitUntilEmpty(*this);
    HidePrepareScreen();
}

Task SceneBattle::SetMultiPlayerHero()
{
    _curState = PhaseState::SetHero;
    for (CharObject* hero : chessFactory_.GetHeroByPID(BattleGlobal::Instance().MyPlayerID())) {
        if (!IsHeroToSet(hero->objID))
            continue;
        co_yield coPrepareHero(*this, *hero, HeroEqParm(*hero, true));
        HeroPrepareScreen::Instance()->ShowWaitOtherPlayers();
    }
    // The other players' set-up passes arrive through the server.
    co_yield coWaitUntilEmpty(*this);
    HidePrepareScreen();
}

Task SceneBattle::SetTestHero()
{
    _curState = PhaseState::SetHero;
    if (isNotMainPlayer())
        co_return;
    if (!IsTutorialMatch()) {
        for (CharObject* hero : chessFactory_.GetHeroByPID(BattleGlobal::Instance().MyPlayerID())) {
            if (!IsHeroToSet(hero->objID))
                continue;
            co_yield coPrepareHero(*this, *hero, HeroEqParm(*hero, false));
            HidePrepareScreen();
        }
    }
    co_yield coWaitUntilEmpty(*this);
    HidePrepareScreen();
}

Task SceneBattle::startBattle()
{
    // As the headless start: the board's set-up actions run out first.
    while (!IsHeroSettingDone())
        co_yield nullptr;
    _curState = PhaseState::Start;
    BattleTime::Reset();
    BattleGlobal::Instance().OnEventNextTurn();
    Panels().MarkPanelDirty(BattleMain);
    Panels().MarkPanelDirty("Panel_battle_info");
    co_return;
}

void SceneBattle::BattleControl()
{
    loopEnded_ = false;
    loopRunning_ = true;
}

} // namespace game
