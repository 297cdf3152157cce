#pragma once

#include "battle/SceneBattle.h"
#include "scenes/SceneBase.h"

#include <memory>

namespace game {

class AudioManagerBattleSounds;
class BattleExitServices;
class BattleReportServices;
class FightPassSender;
class StageGameData;
class TemplateModelAssets;

// The engine scene "battle": it carries the battle scene, whose loading
// chain runs on this scene's executor and reports through its progress, and
// steps the battle once per frame after the chain's tasks. The battle to
// play is prepared before the switch (Prepare); the match and BattleGlobal
// already hold its players then.
class SceneBattleHost final : public SceneBase {
public:
    struct Launch {
        // Carries own passes to the game server; a solo battle loops them back.
        FightPassSender* sender = nullptr;
        BattleExitServices* exits = nullptr;
        // Where a player's end-of-battle report goes; none sends no report.
        BattleReportServices* report = nullptr;
        SceneBattle::Options options;
    };

    SceneBattleHost();
    ~SceneBattleHost() override;

    // The battle the next "battle" scene plays.
    static void Prepare(const Launch& launch);
    static bool IsPrepared();
    // The stage row a battle is to be played on, or null (the design data
    // is loaded at start-up and again by the pre-login scene).
    static const StageGameData* StageOf(int stageID);

    SceneBattle* Battle() const { return battle_.get(); }

protected:
    void OnSceneAwake() override;
    void OnSceneStart() override;
    void OnSceneUpdate() override;
    void OnSceneEnabled() override {}
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override;
    void OnSceneSwitched() override;

private:
    std::unique_ptr<TemplateModelAssets> models_;
    // The units' sounds while the battle scene lives.
    std::unique_ptr<AudioManagerBattleSounds> sounds_;
    // The shop's weapon records while no other catalogue is installed.
    std::unique_ptr<SceneBattle> battle_;
};

} // namespace game
