#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "panels/NewbieTutorParameter.h"
#include "panels/PanelBase.h"

#include <any>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UISprite;
class UIWidget;
}

namespace game {

class RewardItemHandler;

// "Panel_newbie_tutor": the tutorial battles on offer. The level page asks
// the player's experience (stage 61, stage 63 or no tutorial); the list page
// holds one entry per tutorial battle (stage 61 + j) with its name, a cleared
// mark and its reward. On the first login leaving plays a short animation:
// a button image flies to the lobby's event button and a hit effect plays
// there.
class PanelNewbieTutor final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_newbie_tutor";
    static constexpr float SPRITE_BACK_ALPHA = 0.99f;
    // Tutorial battle j is stage FirstStage + j; its reward is activity FirstActivity + j.
    static constexpr int FirstStage = 61;
    static constexpr int FirstActivity = 51;
    // Entry j is cleared when UI tutorial j + ClearedTutorialOffset is done.
    static constexpr int ClearedTutorialOffset = 4;
    // The wait-complete step that ends once the level page was answered.
    static constexpr int WaitForAnswer = 1;
    // The leaving animation closes the screen this long after it starts.
    static constexpr float LeaveSeconds = 2.5f;

    using Parameter = NewbieTutorParameter;
    enum class LevelParameter { None = 0, One = 1, Two = 2, Three = 3 };

    struct aGroupLevel {
        engine::Ref<engine::GameObject> btnLevel;
        engine::Ref<engine::UISprite> spTutorClear;
        engine::Ref<RewardItemHandler> rhRewardItem;
    };

    engine::Ref<engine::GameObject> levelPage;
    std::vector<engine::Ref<engine::GameObject>> btnLvevl;
    engine::Ref<engine::UISprite> spBack;
    engine::Ref<engine::UIWidget> tutorialPage;
    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::GameObject> btnBackTut;
    std::vector<aGroupLevel> gpTutorialLevel;
    engine::Ref<engine::UIWidget> tutorBtn;
    engine::Ref<engine::GameObject> transHitFx;

    LevelParameter CurrentLevelParm() const { return m_curLevelParm; }

    void OnBack(engine::GameObject& btn);
    void OnTurtorialLevel(engine::GameObject& btn);
    void OnTurtorialStage(engine::GameObject& btn);
    static void goTutLevel(int Level);
    Task coBtnLocTipAnim();
    void resetBtnLocTipAnim();

    // The tween targets of the leaving animation.
    float TutorPageAlpha_Getter() const;
    void TutorPageAlpha_Setter(float alpha);
    float SpriteBackAlpha_Getter() const;
    void SpriteBackAlpha_Setter(float alpha);
    float TutorButtonAlpha_Getter() const;
    void TutorButtonAlpha_Setter(float alpha);

    void onPanelTutorial(const std::vector<int>& parm) override;
    void onPanelWaitTutorial(const std::vector<int>& parm) override;
    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelNewbieTutor>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDirty() override {}
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    void InitEventListener();
    void FillEntries();
    void Close();

    LevelParameter m_curLevelParm = LevelParameter::None;
};

} // namespace game
