#pragma once

#include "core/QxCoroutine.h"
#include "core/Task.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIWidget.h"
#include "panels/PanelBase.h"

#include <glm/vec3.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

class TutorialGameData;

// The tutorial player "Panel_tutorial": plays the rows of one tutorial
// group, one step a row, chained in table order on its own executor: a
// spotlight, message boxes, a hand pointer and speech bubbles over battle
// units, and waits for a click, a long press, time, a screen or a screen's
// report that the awaited action is done. It records no progress: the
// starter does once the task has ended. In a battle it is the battle's
// tutorial player: the battle plays its stage script's tutorials through the
// loaded panel (`Loaded`).
class PanelTutorial final : public PanelBase, public ITutorialPanel {
public:
    static constexpr const char* PanelName = TutorialPanelName;
    static constexpr int SPRITE_ANGLE_WIDTH = 51;
    static constexpr int SPRITE_ANGLE_HEIGHT = 48;
    // Step types of the tutorial rows.
    enum class StepType {
        Focus = 1,
        Msgbox = 2,
        ArrowMsgbox = 3,
        Click = 4,
        Press = 5,
        Wait = 6,
        Finger = 7,
        WaitComplete = 8,
        HeroMsgBubble = 9,
        Skip = 10,
        Voice = 11,
        WaitPanelActive = 12,
        FingerClick = 13,
    };

    struct aGroupBubble {
        engine::Ref<engine::GameObject> self;
        engine::Ref<engine::UISprite> spBubbleBG;
        engine::Ref<engine::UISprite> spBubbleAngle;
    };

    PanelTutorial();
    ~PanelTutorial() override;

    // Plays a group; ends when its chain has run out or the skip button
    // cleared it. A group asked for while another plays waits for it to
    // end, then opens the screen again and plays.
    RoutinePtr coPlayTutorial(int TutorialID) override;
    // The awaited action of a wait-complete step is done.
    void OnSetComplete() override { isComplete = true; }
    // Shows the screen and plays the group (a battle's tutorial action).
    RoutinePtr PlayTutorial(int tutorialID);
    // The loaded tutorial panel, from its load on, before its first show
    // wakes it (a battle's tutorial action may be the first to ask for it);
    // null when none is loaded.
    static PanelTutorial* Loaded() { return loaded_; }
    // "Panel_tutorial" is loaded and shown.
    static bool isTutorial();
    static bool Completed() { return isComplete; }
    // The group whose chain plays (0: none; also once its end step has run).
    int PlayingGroup() const { return chain_ && !chain_.isDone() ? playingGroup_ : 0; }

    void OnSkipClick(engine::GameObject& btn);
    // Anchor modes: 0 none, 1 the frame's top, 2 its bottom, 3 to 5 the reference.
    static glm::vec3 OnResetPos(int anchorMode, glm::vec3 pos, glm::vec3 refpos);

    Task coTutEnd();
    Task coFocus(int cmd, std::string ui, std::vector<int> parm, glm::vec3 pos, float scaleX, float scaleY);
    Task coMsgbox(int cmd, std::vector<int> parm, std::string text, glm::vec3 pos);
    Task coArrowMsgbox(int cmd, std::vector<int> parm, std::string text, int direction, glm::vec3 pos);
    Task coClick(int cmd, std::string uiname, std::vector<int> parm);
    Task coPress(std::string uiname, std::vector<int> parm);
    Task coWait(float sec);
    Task coFinger(int cmd, std::string ui, std::vector<int> parm, std::string text, int direction, glm::vec3 pos);
    Task coFingerClick(int cmd, std::string ui, std::vector<int> parm, std::string text, int direction,
                       glm::vec3 pos);
    Task coWaitComplete(int cmd, std::string uiname, std::vector<int> parm);
    Task coHeroMsgBubble(int cmd, std::vector<int> parm, std::string text, int direction);
    Task coMsgBubbleTween(int tweengroup);
    Task coSkip(int cmd);
    Task coVoice(std::vector<int> parm);
    Task coWaitPanelActive(std::string uiname);

    // The hand's direction index (0..3) of a row's direction (0 = from the
    // position; 1..4 = index 0..3); -1 for one beyond.
    static int FingerIndex(int direction, glm::vec3 pos);
    // The arrow's direction (1 text below, 2 above) of a row's direction.
    static int ArrowDirection(int direction, glm::vec3 pos);
    // The bubble's direction of a label size with the room around the speaker.
    static int BubbleDirection(float w, float h, int cellX, int cellY);

    std::array<glm::vec3, 4> localFingerText;
    std::array<glm::vec3, 4> rotationFinger;
    std::array<engine::UIPivot, 4> pivotFingerText;
    engine::Ref<engine::UISprite> StepFocus;
    engine::Ref<engine::GameObject> Button;
    engine::Ref<engine::GameObject> SkipBtn;
    std::vector<engine::Ref<engine::GameObject>> Collider;
    engine::Ref<engine::GameObject> Msgbox;
    engine::Ref<engine::GameObject> Message;
    engine::Ref<engine::UILabel> lbMsgText;
    engine::Ref<engine::GameObject> Arrow;
    engine::Ref<engine::GameObject> AutoPlayTip;
    engine::Ref<engine::UISprite> spMessageBG;
    engine::Ref<engine::GameObject> FingerTeacher;
    engine::Ref<engine::GameObject> FingerNormal;
    engine::Ref<engine::GameObject> FingerClick;
    engine::Ref<engine::UILabel> lbFingerText;
    engine::Ref<engine::UIWidget> MsgBubble;
    engine::Ref<engine::UILabel> lbMsgBubbleText;
    std::array<aGroupBubble, 2> gpBubble;

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelTutorial>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override;
    void OnPanelDisable() override {}
    void OnPanelDestroy() override;

private:
    Task coPlay(int TutorialID);
    RoutinePtr MakeStep(const TutorialGameData& row);
    // The step's position: from the named target when it is found, else by
    // the anchor mode in parm[0].
    glm::vec3 TargetPosition(const std::string& ui, const std::vector<int>& parm, glm::vec3 pos) const;
    void SetMessage(const std::vector<int>& parm, const std::string& text);
    Task coShowMessage(int cmd, glm::vec3 pos);
    Task coFingerWith(engine::GameObject* hand, engine::GameObject* other, int cmd, std::string ui,
                      std::vector<int> parm, std::string text, int direction, glm::vec3 pos);
    Task coShrinkBubble();
    void LayoutBubble(int direction, float volume, float w, int cellX, engine::GameObject& anchor);

    static bool isComplete;
    static PanelTutorial* loaded_;
    // Chains playing on this screen; a new group waits while one plays.
    int playing_ = 0;
    int playingGroup_ = 0;
    QxCoroutine chain_;
};

} // namespace game
