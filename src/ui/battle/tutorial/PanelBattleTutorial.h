#pragma once

#include <string_view>

namespace game {

// The tutorial step flags of the battle tutorial overlay: process-wide
// values through which the overlay's step scripts tell the HUD, the store
// and the board which action completes the open step, and the two calls by
// which those report back. They outlive the overlay panel, which reads
// `_isClick` and `_isEndturn` after each run of its script.
class PanelBattleTutorial {
public:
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

    // The player did what the open step asks: nothing while no hint is up;
    // else `_isClick` is set and the stage's overlay marked dirty.
    static void stepClear();
    // The end-turn button was pressed in a lesson without a step asking
    // for it.
    static void isTutorialEndTurn();
    // A skill button was pressed in a lesson: clears the step when it is the
    // button that `skillBtnNum` names.
    static void OnSkillButton(std::string_view buttonName);
    // The overlay of a stage: "Panel_battle_tutorial_L1" on 61,
    // "Panel_battle_tutorial" on 62 to 64, none elsewhere.
    static const char* OverlayOfStage(int stageID);

    static void Reset();
};

} // namespace game
