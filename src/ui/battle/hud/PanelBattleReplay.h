#pragma once

#include "battle/BattleReplayScreen.h"
#include "core/Task.h"
#include "engine/core/Ref.h"
#include "panels/PanelBase.h"

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
} // namespace engine

namespace game {

// The control bar over a replay, "Panel_battle_replay": pauses and resumes
// the replay, cycles its speed (x1, x2, slow), slides its control strip in
// and out and offers to watch the replay again. It changes only the pace of
// playback (the engine's time scale, the pause the battle queue leaves
// between replayed passes, the battle clock's running state), never what the
// replay decides.
class PanelBattleReplay final : public PanelBase, public BattleReplayScreen {
public:
    static constexpr const char* PanelName = "Panel_battle_replay";
    // The strip's local x while slid out (0 while in) and the slide's length.
    static constexpr float StripOutX = -420.0f;
    static constexpr float SlideSeconds = 0.5f;
    static constexpr int SpeedSteps = 3;
    // The speed button's sprite of a step (0 to 2).
    static const char* SpeedSprite(int speedMode);

    // Template parts.
    engine::Ref<engine::GameObject> uiPanel;
    engine::Ref<engine::GameObject> ReplayObject;
    engine::Ref<engine::GameObject> btnSwitch;
    engine::Ref<engine::GameObject> btnSpeedUp;
    engine::Ref<engine::GameObject> btnPause;
    engine::Ref<engine::GameObject> btnPlay;
    engine::Ref<engine::GameObject> btnSlowPlay;
    engine::Ref<engine::GameObject> btnReplay;
    engine::Ref<engine::GameObject> btnClose;

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelBattleReplay>& Parts();
    std::vector<std::string> MissingParts() const override;
    void onPanelTutorial(const std::vector<int>&) override {}

    void ListSwitch(bool show) override;
    void OnBtnListSwitch(engine::GameObject& btn);
    void OnClickSpeedUp(engine::GameObject& btn);
    void OnClickPause(engine::GameObject& btn);
    void OnClickPlay(engine::GameObject& btn);
    void OnClickPlaySpeed(engine::GameObject& btn);
    RoutinePtr OnClickReplay(engine::GameObject& btn);

    bool IsPlaying() const { return _isPay; }
    int SpeedMode() const { return _speedMode; }

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override;
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}

private:
    void InitEventListener();
    // The resume/pause pair shows `btn` on and the other off (neither when
    // `btn` is some other button).
    void LogSwitch(const engine::GameObject* btn);
    void SetSpeedSprite(int speedMode);
    float StripX() const;
    Task coAskReplay();

    bool _isPay = true;
    int _speedMode = 0;
};

} // namespace game
