#include "battle/SceneBattleHost.h"

#include "battle/AudioManagerBattleSounds.h"
#include "battle/TemplateModelAssets.h"
#include "rules/board/WeaponCatalog.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/StageDataPacket.h"
#include "engine/core/Time.h"
#include "scenes/SceneServices.h"

#include <optional>

namespace game {

namespace {

constexpr float BattleFixedStep = 0.02f;
constexpr int BattleFrameRate = 30;

std::optional<SceneBattleHost::Launch>& Pending()
{
    static std::optional<SceneBattleHost::Launch> launch;
    return launch;
}

} // namespace

SceneBattleHost::SceneBattleHost() : SceneBase(game::SceneType::Main) {}

SceneBattleHost::~SceneBattleHost() = default;

void SceneBattleHost::Prepare(const Launch& launch) { Pending() = launch; }

const StageGameData* SceneBattleHost::StageOf(int stageID) { return GameData::Instance().GetStageData(stageID); }

bool SceneBattleHost::IsPrepared() { return Pending().has_value(); }

void SceneBattleHost::OnSceneAwake()
{
    std::optional<Launch> launch = std::move(Pending());
    Pending().reset();
    if (!launch || !launch->sender) {
        Log::Error("SceneBattleHost: the battle scene was opened without a battle to play");
        return;
    }
    engine::Time::SetFixedDeltaTime(BattleFixedStep);
    engine::Time::SetTargetFrameRate(BattleFrameRate);
    models_ = std::make_unique<TemplateModelAssets>();
    sounds_ = std::make_unique<AudioManagerBattleSounds>();
    // The battle prices its shop from the player data's weapon catalogue, as
    // every peer and the battle tools do; without it every purchase fails.
    if (!WeaponCatalog::Instance())
        Log::Error("SceneBattleHost: no weapon catalogue is installed: the in-battle shop refuses every purchase");
    // The battle's shared generator is seeded here, with the battle's seed.
    battle_ = std::make_unique<SceneBattle>(*launch->sender, launch->exits, launch->options);
    battle_->SetReportServices(launch->report);
}

void SceneBattleHost::OnSceneStart()
{
    if (!battle_) {
        // Nothing to load: the switch must not wait for ever.
        SetProgress(1.0f);
        return;
    }
    // The UI camera is known from the start on; the overlay screens share it.
    battle_->AttachScene(this, UICamera());
    battle_->OnSceneStart();
}

void SceneBattleHost::OnSceneSwitched()
{
    if (!battle_) {
        // An empty battle screen is a dead end: back to login.
        SceneServices::Game().SwitchLogin(std::nullopt);
        return;
    }
    battle_->OnSceneSwitched();
}

void SceneBattleHost::OnSceneUpdate()
{
    if (!battle_)
        return;
    battle_->Frame();
    battle_->UpdateHeroFocus();
    // The frames over the hero the player controls and over the selected
    // unit follow them.
    battle_->chessFactory().SetControlUI(battle_->CurrentPlayer());
    battle_->chessFactory().SetSelectUI(battle_->CurrentEnemy);
}

void SceneBattleHost::OnSceneDestroy()
{
    // The chain's tasks name the battle: they go first.
    CoroutineWorker().Clear();
    battle_.reset();
    sounds_.reset();
    models_.reset();
}

} // namespace game
