#pragma once

#include "core/Routine.h"
#include "core/Task.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/ui/UICamera.h"
#include "panels/Lessons.h"
#include "scenes/SceneBase.h"

#include <array>
#include <glm/vec2.hpp>
#include <set>
#include <string>
#include <string_view>

namespace engine {
struct Rect;
} // namespace engine

namespace game {

// The main scene "lobby", entered after the login sequence and after every
// battle or replay. It preloads the lobby's panels, lets a new player choose
// a name (which completes the login's scene step), shows the publisher's
// banner once after a login, picks the mode to start in, opens "home" and
// then runs the lobby's event queue for as long as it lives. Besides the
// scene's own UI camera it has an overlay camera ("UIOverlay") for the
// panels above all others and a side camera ("UISide").
class SceneLobby final : public SceneBase {
public:
    enum class PanelLoad { UI, Overlay, Preload };
    struct PreloadEntry {
        std::string_view name;
        PanelLoad how;
    };
    // The panels loaded at the start, in order.
    static const std::array<PreloadEntry, 29>& PreloadList();

    // The UI is kept at 3:4 at most: wider screens get bars at both sides.
    static constexpr float MaxAspect = 0.75f;
    static constexpr float EventPassSeconds = 0.5f;
    static constexpr int TargetFrameRate = 30;
    // The recommendation refresh stops once this many rentable weapons are known.
    static constexpr int RentableWeaponsEnough = 12;
    static constexpr std::uint32_t RecommendCommand = 82;

    // Ids of the lobby's events.
    static constexpr int FunctionBanner = 38;
    static constexpr int FunctionDailyBonus = 40;
    static constexpr int FunctionTutorialDailyBonus = 172;
    static constexpr int UITutorialLevelReward = 10;
    static constexpr int UITutorialFrameTip = 15;
    static constexpr int TutorialLevelReward = Lessons::LevelReward;
    static constexpr int TutorialFrameTip = Lessons::FrameTip;
    // Function tutorials the server marks itself.
    static constexpr int UnmarkedTutorialA = 167;
    static constexpr int UnmarkedTutorialB = 170;
    static constexpr int RankRewardRowOffset = 100;
    // The rename dialog a new player names himself in.
    static constexpr const char* RenamePanelName = "Panel_Rename";

    SceneLobby() : SceneBase(SceneType::Main) {}
    // The resize listener also goes when the scene is torn down with the application.
    ~SceneLobby() override;

    // The normalised viewport of the scene's UI camera for a screen size.
    static engine::Rect ViewportFor(float width, float height);

    engine::UICamera* uiOverlay() const { return _uiOverlay.Get(); }
    engine::UICamera* uiSide() const { return _uiSide.Get(); }
    engine::GameObject* sideCenter() const { return _sideCenter.Get(); }
    // The scene data's references (the scene builder sets them).
    void SetCameras(engine::UICamera* overlay, engine::UICamera* side, engine::GameObject* sideCenter);

    void SetPanelEventLock(bool Lock) override;
    void SetSideEventLock(bool Lock);
    void SetTopEventLock(bool Lock);
    void SetSideCamera(bool enable);

    // The banner task; also started by the settings page without a lobby.
    static Task coLoadBanner();

    // The lobby's event pass (for tests and the log): passes begun so far.
    int EventPasses() const { return eventPasses_; }

protected:
    void OnSceneAwake() override;
    void OnSceneStart() override;
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override {}
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override;
    void OnSceneSwitched() override {}

private:
    void onScreenSizeChanged(glm::vec2 size);

    Task coPreloadAssets();
    Task coBeforeLobbyStart();
    Task coShowBanner();
    Task coSceneLobbyStart();
    Task coSceneLobbyEvent();

    Task coAdventureSpecialTutorial();
    Task coCheckFunctionTutorial();
    Task coChoice();
    Task coDailyBonus();
    Task coRankResult();
    Task coFrameTipTutorial();
    Task coRequestReCommend();

    // Activates "Panel_tutorial" and plays a group on it, when it exists.
    static Task coPlayTutorial(int group);
    // Logs a panel that an event waited for in vain, once for the lobby's life.
    void LogMissingPanel(const std::string& name);

    engine::Ref<engine::UICamera> _uiOverlay;
    engine::Ref<engine::UICamera> _uiSide;
    engine::Ref<engine::GameObject> _sideCenter;
    engine::ListenerList<glm::vec2>::Id resizeListener_ = 0;
    std::set<std::string> missingPanelsLogged_;
    int eventPasses_ = 0;
};

} // namespace game
