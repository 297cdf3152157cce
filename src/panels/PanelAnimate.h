#pragma once

#include "core/Task.h"
#include "engine/anim/AnimationCurve.h"
#include "panels/PanelBase.h"

namespace game {

// A panel with the client's standard movements: the 0.1 s fade-and-pop of
// every pop-up, open and close animations queued on the panel's own executor
// (so its touch relays ignore touches while they run), and two slide-in
// entrances for full screens, optionally followed by a button group that
// fades in while all panel input of the scene is locked.
//
// Every movement needs a UIPanel on the object it moves (its alpha fades).
class PanelAnimate : public PanelBase {
public:
    // Vertical offset along the pop: -32 -> +32 -> 0.
    engine::AnimationCurve posCurve{{0.0f, -32.0f}, {0.5f, 32.0f}, {1.0f, 0.0f}};
    // Scale along the pop: 0.8 -> 1.1 -> 1.
    engine::AnimationCurve scaleCurve{{0.0f, 0.8f}, {0.5f, 1.1f}, {1.0f, 1.0f}};

    static constexpr float PopSeconds = 0.1f;

    static Task coPanelIn(engine::GameObject* thisPanel, engine::AnimationCurve posCurve,
                          engine::AnimationCurve scaleCurve);
    // Stops the particle effects under the panel first.
    static Task coPanelOut(engine::GameObject* thisPanel, engine::AnimationCurve posCurve,
                           engine::AnimationCurve scaleCurve);
    void OpenPanelAnimation(const engine::AnimationCurve& posCurve, const engine::AnimationCurve& scaleCurve);
    // Pops out, then closes the panel (HideUI).
    void ClosePanelAnimation(const engine::AnimationCurve& posCurve, const engine::AnimationCurve& scaleCurve);
    void OpenPanelAnimation() { OpenPanelAnimation(posCurve, scaleCurve); }
    void ClosePanelAnimation() { ClosePanelAnimation(posCurve, scaleCurve); }

    // Slides the panel in from above; with `showBtn` the button group fades
    // in afterwards while the scene's panels are locked.
    void PanelIn(engine::GameObject* thisPanel, const engine::AnimationCurve& curveSet, engine::GameObject* BtnGroup,
                 bool showBtn);
    // Slides only `SecondPart` in; `FirstPart` stays as it is.
    void PanelInStep(engine::GameObject* FirstPart, engine::GameObject* SecondPart,
                     const engine::AnimationCurve& curveSet, engine::GameObject* BtnGroup, bool showBtn);

    // The fade-and-pop at parameter v (0 hidden, 1 in place).
    static void ApplyPop(engine::GameObject& object, float v, const engine::AnimationCurve& posCurve,
                         const engine::AnimationCurve& scaleCurve);

private:
    Task coClose(engine::AnimationCurve posCurve, engine::AnimationCurve scaleCurve);
    // Slides `thisPanel` (when given), then fades the button group in, with
    // the scene's panels locked until the buttons are touchable.
    static Task PanelBtnIn(engine::Ref<engine::GameObject> thisPanel, engine::AnimationCurve curveSet,
                           engine::Ref<engine::GameObject> BtnGroup);
};

} // namespace game
