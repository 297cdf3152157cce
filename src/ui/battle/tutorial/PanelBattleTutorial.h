#pragma once

#include "battle/TutorialScreen.h"
#include "engine/core/Ref.h"
#include "panels/PanelBase.h"

#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UIGrid;
class UILabel;
} // namespace engine

namespace game {

class QXUIPlaysound;
class WeaponCardHandler;

// The guidance layer of the lessons of stages 61 to 63: "Panel_battle_tutorial_L1"
// on stage 61, "Panel_battle_tutorial" on the others. The battle scene
// announces a step (the step, the message flag, a dirty mark); the overlay
// shows the step's guidance (bubbles, a focus ring, a pointing hand, a tap
// hand, the mission list, covers over the HUD controls, voice-over) and,
// once the player has done what the step asks, removes it and reports the
// step cleared. It never touches the battle: only the step state it shares
// with the battle scene and the HUD.
//
// The step flags are process-wide values through which the step scripts tell
// the HUD, the store and the board which action completes the open step, and
// the two calls by which those report back; they outlive the panel.
class PanelBattleTutorial final : public PanelBase, public TutorialScreen {
public:
    // Its strings: the buttons, then each lesson's goals.
    static constexpr int RetryString = 1;
    static constexpr int NextLessonString = 2;
    static constexpr int WalkAndAttackString = 14;
    static constexpr int HealOnGroundString = 15;
    static constexpr int UseSkillString = 16;
    static constexpr int BuyWeaponString = 17;
    static constexpr int WalkToMarkString = 18;
    static constexpr int SummonHelpersString = 19;
    static constexpr int UseThreeSkillsString = 20;
    static constexpr int DefeatHeroString = 21;

    // Set by stepClear; the overlay clears it after every run of its script.
    static inline bool _isClick = false;
    // The skill button whose press clears the step: 1 to 3 the hero skill
    // buttons "SkillButton00" to "SkillButton02", 4 and 5 the summon skill
    // buttons "SkillButton03" and "SkillButton04"; -1 none.
    static inline int skillBtnNum = -1;
    static inline bool isEndturnRed = false;
    static inline bool isEndturnClear = false;
    static inline bool isBuyMode = false;
    static inline bool _isEndturn = false;
    // Offsets of HUD controls anchored to the top and the bottom edge.
    static inline glm::vec3 localTopAnchor{0.0f};
    static inline glm::vec3 localBottomAnchor{0.0f};

    enum class etutSoundMode { None = 0, BIG5 = 1, ENG = 2 };

    // The player did what the open step asks: nothing while no hint is up;
    // else `_isClick` is set and the stage's overlay marked dirty.
    static void stepClear();
    // The end-turn button was pressed in a lesson without a step asking for it.
    static void isTutorialEndTurn();
    // A skill button was pressed in a lesson: clears the step when it is the
    // button that `skillBtnNum` names.
    static void OnSkillButton(std::string_view buttonName);
    // The overlay of a stage: "Panel_battle_tutorial_L1" on 61,
    // "Panel_battle_tutorial" on 62 to 64, none elsewhere.
    static const char* OverlayOfStage(int stageID);
    static void Reset();

    // One row of the mission list.
    struct mssionNote {
        engine::Ref<engine::GameObject> Mission;
        engine::Ref<engine::GameObject> lbOK00;
        engine::Ref<engine::GameObject> lbOK01;
        engine::Ref<engine::UILabel> lbMission;
        void set(const std::string& text);
    };
    using Bubbles = std::vector<engine::Ref<engine::GameObject>>;
    using Voices = std::vector<engine::Ref<QXUIPlaysound>>;

    // Template parts.
    std::vector<engine::Ref<engine::GameObject>> StepType;
    Bubbles tutorialStepType001, tutorialStepType002, tutorialStepType003, tutorialStepType004, tutorialStep;
    engine::Ref<engine::GameObject> StepFocus;
    engine::Ref<engine::GameObject> FingerTeacher;
    engine::Ref<engine::GameObject> TeachText;
    engine::Ref<engine::GameObject> ShowFinger;
    std::vector<engine::Ref<engine::GameObject>> ShowDot;
    engine::Ref<engine::GameObject> HealLandGrid;
    engine::Ref<engine::GameObject> EndTurnTeacher;
    engine::Ref<engine::GameObject> BlackBack;
    engine::Ref<engine::GameObject> allcollider;
    engine::Ref<engine::GameObject> allBlock;
    engine::Ref<engine::GameObject> coTurn, coStore, coSystem, coPlayerHero, coEnemyHero, coGroup;
    std::vector<engine::Ref<engine::GameObject>> coSKill;
    std::vector<engine::Ref<engine::GameObject>> coSummon;
    std::vector<mssionNote> missionData;
    engine::Ref<engine::UIGrid> gridMission;
    engine::Ref<engine::GameObject> fxMission, fxMissionDone, MissionSword, MissionLine;
    engine::Ref<engine::GameObject> StepWin, sword, groupBtn, btnRetry, btnNext, btnShowItem, StepItem, Item, ItemBack;
    engine::Ref<WeaponCardHandler> ItemCard;
    engine::Ref<engine::GameObject> fxItemCard;
    engine::Ref<engine::GameObject> BannerTop_anchor, BannerBtm_anchor;
    std::array<Voices, 5> big5TutSound;
    std::array<Voices, 5> enTutSound;

    // Run-time state.
    bool _isLoopFinger = false;
    bool isFocusIn = false;
    std::array<std::string, 3> MissionType001, MissionType002, MissionType003;

    // The battle scene's word that the awaited action happened.
    void ReportAction() override { stepClear(); }

    // Guidance primitives of the step scripts.
    void showMessage(Bubbles& bubbles, int index);
    void closeMessage(Bubbles& bubbles, int index);
    void showDotFinger(glm::vec3 position, float delay);
    void HideDotFinger();
    void showFocus(glm::vec3 position, float scale, float delay);
    void outFocus();
    void showFocusWithFinger(glm::vec3 focus, float moveTime, glm::vec3 hand, float scale);
    void MissionSet(const std::array<std::string, 3>& texts);
    void MissionShow(int index);
    void MissionClear();
    void MissionHide();
    void TutSoundPlayer(int level, int clip, etutSoundMode mode);
    void PanelBattleTutorialInit();
    // The stage scripts.
    void MessageType001();
    void MessageType002();
    void MessageType003();
    // A lesson is won: the win screen, with the next lesson and the way out.
    void onTutStageWin();
    // The win screen's buttons: the same lesson again (until a win turns it
    // into the way out), the next lesson, the card view.
    void OnRetry(engine::GameObject& touched);
    void OnNext(engine::GameObject& touched);
    void OnShowItem(engine::GameObject& touched);
    // Starts lesson `stage` from this battle, resetting the overlay; false,
    // changing nothing, outside the tutorial stages.
    bool goTutStage(int stage);

    void OnClear(engine::GameObject& touched);
    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelBattleTutorial>& Parts();
    std::vector<std::string> MissingParts() const override;

    // Seconds of the overlay's timers: a tween of the pointing hand's scale
    // to 1 (which it always has) whose end runs `then`.
    void After(float seconds, std::function<void()> then);
    // Cancels every pending timer.
    void KillTimers();

protected:
    void OnPanelAwake() override {}
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}

private:
    bool ShowBranch() const;
    void Voice(int level, int clip, int engClip);
    void Focus(float x, float y, float scale, glm::vec3 anchor = glm::vec3(0.0f));
    void Ring(float x, float y, float hx, float hy, float scale, glm::vec3 anchor = glm::vec3(0.0f));
    void TapHand(float x, float y, float delay = 0.0f);
    void Hand(bool shown);
    void TapArea(bool shown);
    void Blocker(bool shown);
    void Backdrop(bool shown);
    void TurnHand(float degrees);
};

} // namespace game
