#pragma once

#include "battle/board/MapVector.h"
#include "battle/flow/BattleMainScreen.h"
#include "battle/flow/ReplaySpeedControl.h"
#include "engine/core/Ref.h"
#include "ui/framework/PanelBase.h"

#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace engine {
class Camera;
class UILabel;
} // namespace engine

namespace game {

class SceneBattle;

// The battle screen "Panel_battle_main" in its smallest form, until the
// battle screens come: whose turn it is, the turn timer, the shown hero's
// HP and mana and the end-turn button, over a touch area that hands taps,
// drags and long presses on the board to the battle scene as cells. A
// watcher has no turn to end: a replay shows its speed control in the
// button's place, a watched battle nothing.
class PanelBattleHud final : public PanelBase, public BattleMainScreen {
public:
    static constexpr const char* PanelName = "Panel_battle_main";

    // The board cell under a screen point seen through the battle camera,
    // none when the view ray misses the board's plane. A point beside the
    // board gives the nearest edge cell, as the units' drag input expects.
    static std::optional<MapVector> CellAtScreenPoint(const engine::Camera& camera, glm::vec2 screen,
                                                      bool upsideDown);
    // The three lines of the screen for the running battle.
    static std::string TurnText(const SceneBattle& scene);
    static std::string TimerText(const SceneBattle& scene);
    static std::string HeroText(const SceneBattle& scene);
    // The end-turn button: a short turn sync, once per turn.
    static void EndTurn(SceneBattle& scene);
    // The caption of the replay speed control.
    static const char* SpeedText(ReplaySpeed speed);

    // The replay speed control: the next pace of the cycle.
    void NextReplaySpeed();

    void OnBattleSetCamera() override { MarkUIDirty(); }
    std::vector<std::string> MissingParts() const override;

    engine::Ref<engine::UILabel> turn;
    engine::Ref<engine::UILabel> timer;
    engine::Ref<engine::UILabel> hero;
    engine::Ref<engine::GameObject> endTurn;
    engine::Ref<engine::GameObject> replaySpeed;
    engine::Ref<engine::UILabel> replaySpeedLabel;
    engine::Ref<engine::GameObject> board;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}
    void Update() override;

private:
    static constexpr float TimeOutShakeSeconds = 0.5f;

    void OnBoardInput(int type);
    // Shows only the buttons the client can use: the player's or the replay's.
    void ShowControlsOf(const SceneBattle& scene);

    int lastRemain_ = -1;
    ReplaySpeed replaySpeed_ = ReplaySpeed::Normal;
};

} // namespace game
