// The timed effect sequences of the item detail screen: the buttons fly
// off, the operation's own middle plays, the screen redraws with the new
// numbers, the buttons fly back, shake and light up.

#include "ui/hero/detail/PanelShowWeapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DelayedCall.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UILabel.h"
#include "scenes/SceneController.h"
#include "ui/lobby/scene/SceneLobby.h"
#include "panels/UIEffectTriggers.h"

#include <cmath>

namespace game {

namespace {

// One button flight, out or back. The times passed to After in the Play methods have this length
// worked in, so changing it means moving them too: a join sends the buttons back at 3.5 and shakes
// them at 3.75.
constexpr float inSec = 0.25f;
// Half of the shake, used once for growing and once for shrinking. The steps that follow ShakeUp
// and ShakeDown are set 0.1 apart to match, as with 3.75, 3.85 and 3.95 in a join.
constexpr float halfShakeSec = 0.1f;

// Accepts null, so callers can pass parts without testing them first.
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// Has to run while the buttons still stand in their places: the positions read here are the ones
// ResetEffect and ButtonsReturn go back to. A button without an object records zero, which is
// never applied because those methods skip it.
void PanelShowWeapon::InitEffect() {
    const auto home = [](const aFuncButton& button) {
        return button.gameObject ? button.gameObject->GetTransform().LocalPosition() : glm::vec3(0.0f);
    };
    originPos_btnJoin = home(btnFuncJoin);
    originPos_btnBreak = home(btnFuncBreak);
    originPos_btnRefine0 = home(btnFuncRefine0);
    originPos_btnRefine1 = home(btnFuncRefine1);
    // This list includes the four revert effects, which ResetEffect leaves alone.
    for (engine::GameObject* fx : {fxJoinWp.Get(), fxJoinRn.Get(), fxBreakWp.Get(), fxBreakRn.Get(), fxRefine0.Get(),
                                   fxRefine1.Get(), fxRevertBreakWp.Get(), fxRevertBreakRn.Get(), fxRevertJoinWp.Get(),
                                   fxRevertJoinRn.Get()})
        Show(fx, false);
}

// Does nothing when there is no scene controller or the current scene is not a SceneLobby.
void PanelShowWeapon::SetSideLock(bool locked) {
    SceneController* controller = SceneController::Instance();
    if (auto* lobby = controller ? dynamic_cast<SceneLobby*>(controller->CurScene()) : nullptr) lobby->SetSideEventLock(locked);
}

// Ends the playing state: input blocker off, side lock released, default item back, dust and
// operation effects hidden. Pass true to snap the buttons home at once, as before a new sequence;
// pass false at the end of one, when ButtonsReturn has already flown them back. Button scale is
// not touched.
void PanelShowWeapon::ResetEffect(bool resetButtonPosition) {
    Show(effectBlocker.Get(), false);
    SetSideLock(false);
    isPlayingFx = false;
    Show(itemMakeDefault.Get(), true);
    for (engine::GameObject* fx : {fxDustBtnJoin.Get(), fxDustBtnBreak.Get(), fxDustBtnRefine0.Get(), fxDustBtnRefine1.Get(),
                                   fxJoinWp.Get(), fxJoinRn.Get(), fxBreakWp.Get(), fxBreakRn.Get(), fxRefine0.Get(),
                                   fxRefine1.Get()})
        Show(fx, false);
    if (!resetButtonPosition) return;
    // The homes are matched to the buttons by index, so Buttons() must return join, break, refine
    // 0, refine 1, in that order and no more than four. The same holds for the arrays in
    // StartSequence, ButtonsReturn and ShakeUp.
    const glm::vec3 homes[] = {originPos_btnJoin, originPos_btnBreak, originPos_btnRefine0, originPos_btnRefine1};
    const auto buttons = Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (engine::GameObject* button = buttons[i]->gameObject.Get()) button->GetTransform().SetLocalPosition(homes[i]);
}

// Runs a step after a delay counted from this call, not from the step before. The steps capture a
// bare this, so the check on self is what keeps them from running once the panel is gone. The
// handle is kept in sequence_ so that StartSequence can cancel it.
void PanelShowWeapon::After(float seconds, std::function<void()> step) {
    engine::Ref<PanelShowWeapon> self(this);
    sequence_.push_back(engine::TweenManager::Default().Call(seconds, [self, step = std::move(step)] {
        if (self.Get()) step();
    }));
}

// Shared opening of join, break and refine: clear what an earlier run left, lock input, then send
// the buttons off screen.
void PanelShowWeapon::StartSequence(engine::GameObject* effect, bool join) {
    ResetEffect(true);
    // Delayed steps of an earlier run must not fire into this one. A join's final reset at 5.45,
    // for example, would lift the blocker in the middle of a newer effect.
    for (const auto& step : sequence_)
        if (step) step->Kill();
    sequence_.clear();
    // Stops moves still running on the buttons, which would otherwise pull against the new flight.
    for (aFuncButton* button : Buttons())
        if (engine::GameObject* object = button->gameObject.Get()) engine::TweenManager::Default().KillTarget(&object->GetTransform());
    isPlayingFx = true;
    Show(effectBlocker.Get(), true);
    SetSideLock(true);
    Show(effect, true);
    for (aFuncButton* button : Buttons()) button->SetEffectState(false);
    // Target local positions, not offsets: join and refine 0 leave to the right, break and refine
    // 1 to the left, the refine pair lower down.
    const glm::vec3 away[] = {{900.0f, -300.0f, 0.0f}, {-900.0f, -300.0f, 0.0f}, {900.0f, -800.0f, 0.0f}, {-900.0f, -800.0f, 0.0f}};
    const auto buttons = Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::GameObject* object = buttons[i]->gameObject.Get();
        if (!object) continue;
        engine::ObjectTweens::LocalMove(object->GetTransform(), away[i], inSec);
        engine::ObjectTweens::Scale(object->GetTransform(), glm::vec3(3.0f), inSec);
    }
    if (join) PlaySound(seCrafting);
}

void PanelShowWeapon::ButtonsReturn() {
    const glm::vec3 homes[] = {originPos_btnJoin, originPos_btnBreak, originPos_btnRefine0, originPos_btnRefine1};
    const auto buttons = Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::GameObject* object = buttons[i]->gameObject.Get();
        if (!object) continue;
        engine::ObjectTweens::LocalMove(object->GetTransform(), homes[i], inSec)->SetEase(engine::Ease::InSine);
        engine::ObjectTweens::Scale(object->GetTransform(), glm::vec3(1.0f), inSec)->SetEase(engine::Ease::InSine);
    }
}

void PanelShowWeapon::ShakeUp() {
    const engine::Ref<engine::GameObject> dust[] = {fxDustBtnJoin, fxDustBtnBreak, fxDustBtnRefine0, fxDustBtnRefine1};
    const auto buttons = Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::GameObject* object = buttons[i]->gameObject.Get();
        if (!object) continue;
        // Hidden buttons move with the others but raise no dust.
        if (object->ActiveSelf()) Show(dust[i].Get(), true);
        engine::ObjectTweens::Scale(object->GetTransform(), glm::vec3(1.1f), halfShakeSec)->SetEase(engine::Ease::OutSine);
    }
}

void PanelShowWeapon::ShakeDown() {
    for (aFuncButton* button : Buttons())
        if (engine::GameObject* object = button->gameObject.Get())
            engine::ObjectTweens::Scale(object->GetTransform(), glm::vec3(1.0f), halfShakeSec)->SetEase(engine::Ease::OutSine);
}

void PanelShowWeapon::Glow() {
    for (aFuncButton* button : Buttons()) button->SetEffectState(true);
}

// Fades the numbers in 0.13, while the ribbons take 0.25 to slide and turn away. CountsIn is the
// counterpart that has to follow, or the counts stay invisible.
void PanelShowWeapon::CountsOut() {
    if (engine::UILabel* rune = rnCountLb.Get()) engine::ObjectTweens::Alpha(*rune, 0.0f, 0.13f);
    for (const auto& label : wpCountLbs)
        if (label) engine::ObjectTweens::Alpha(*label, 0.0f, 0.13f);
    for (const auto& ribbon : wpCountRibbons) {
        if (!ribbon) continue;
        engine::ObjectTweens::LocalMoveAxis(ribbon->GetTransform(), 0, -30.0f, 0.25f);
        engine::ObjectTweens::Rotate(ribbon->GetTransform(), {-45.0f, -90.0f, 0.0f}, 0.25f);
    }
}

void PanelShowWeapon::CountsIn() {
    for (const auto& ribbon : wpCountRibbons) {
        if (!ribbon) continue;
        engine::ObjectTweens::LocalMoveAxis(ribbon->GetTransform(), 0, 0.0f, 0.25f);
        engine::ObjectTweens::Rotate(ribbon->GetTransform(), {0.0f, 0.0f, 0.0f}, 0.25f);
    }
    for (const auto& label : wpCountLbs) {
        if (!label) continue;
        // Starts the fade from zero whatever alpha the label has after the redraw.
        label->SetAlpha(0.0f);
        engine::ObjectTweens::Alpha(*label, 1.0f, 0.25f);
        engine::ObjectTweens::PunchScale(label->GetTransform(), glm::vec3(2.0f), 0.6f, 0, 0.0f);
    }
    if (engine::UILabel* rune = rnCountLb.Get()) {
        // Undoes both ways the rune count was hidden: a break disables the label at its redraw,
        // and CountsOut took its alpha to 0. It then appears by growing from 0 to 2 and settling
        // at 1, 0.3 for each half.
        rune->SetEnabled(true);
        rune->SetAlpha(1.0f);
        rune->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
        engine::Ref<engine::UILabel> held(rune);
        engine::ObjectTweens::Scale(rune->GetTransform(), glm::vec3(2.0f), 0.3f)
            ->SetEase(engine::Ease::OutSine)
            .OnComplete([held] {
                if (engine::UILabel* found = held.Get())
                    engine::ObjectTweens::Scale(found->GetTransform(), glm::vec3(1.0f), 0.3f)->SetEase(engine::Ease::InSine);
            });
    }
}

void PanelShowWeapon::PlayEffectJoin(engine::GameObject* effect, engine::GameObject* effectItemMaker) {
    // StartSequence resets first, which shows the default item and hides the join effects, so the
    // three calls below must come after it. Null is passed because the effect is shown here along
    // with its item maker.
    StartSequence(nullptr, true);
    Show(itemMakeDefault.Get(), false);
    Show(effect, true);
    Show(effectItemMaker, true);
    engine::Ref<engine::GameObject> maker(effectItemMaker);
    After(JoinTimes.redraw, [this, maker] {
        Show(maker.Get(), false);
        Show(itemMakeDefault.Get(), true);
        ButtonsReturn();
        MarkUIDirty();
    });
    After(3.75f, [this] { ShakeUp(); });
    After(3.85f, [this] { ShakeDown(); });
    After(3.95f, [this] { Glow(); });
    After(JoinTimes.end, [this] { ResetEffect(false); });
}

void PanelShowWeapon::PlayEffectBreak(engine::GameObject* effect) {
    StartSequence(effect, false);
    // The number fade of 0.13 ends at 0.73, just before the redraw at 0.7333, so the old count is
    // gone when the new one is written.
    After(0.6f, [this] { CountsOut(); });
    After(BreakTimes.redraw, [this] {
        if (engine::UILabel* rune = rnCountLb.Get()) rune->SetEnabled(false);
        MarkUIDirty();
    });
    After(1.5833f, [this] { CountsIn(); });
    After(2.2333f, [this] { ButtonsReturn(); });
    After(2.4833f, [this] { ShakeUp(); });
    After(2.5833f, [this] { ShakeDown(); });
    After(BreakTimes.end, [this] {
        // The buttons land at 2.4833 and finish shaking at 2.6833, which is also the end time, so
        // the glow and the unlock share one step.
        Glow();
        ResetEffect(false);
    });
}

void PanelShowWeapon::PlayEffectRefine(engine::GameObject* effect) {
    StartSequence(effect, false);
    After(1.5f, [this] {
        for (std::size_t i = 0; i < wpAttrLbs.size(); ++i) {
            engine::UILabel* label = wpAttrLbs[i].Get();
            if (!label) continue;
            // Each label runs 0.1 longer than the one before: 0.5, 0.6, 0.7 and so on. The turn of
            // 2160 degrees is six full rounds, so the label ends facing as it began.
            const float seconds = 0.5f + 0.1f * static_cast<float>(i);
            const glm::vec3 from = label->GetTransform().LocalEulerAngles();
            engine::ObjectTweens::Rotate(label->GetTransform(), from + glm::vec3(2160.0f, 0.0f, 0.0f), seconds);
            engine::Ref<engine::UILabel> held(label);
            // Three sine waves drive the alpha between 0 and 1, starting from 0.5. The label is
            // set as target so that the redraw step can find and kill this fade.
            engine::TweenManager::Default()
                .To(0.0f, 6.0f * 3.14159265f, seconds, [held](const float& v) {
                    if (engine::UILabel* found = held.Get()) found->SetAlpha((std::sin(v) + 1.0f) / 2.0f);
                })
                ->SetTarget(label);
        }
    });
    After(RefineTimes.redraw, [this] {
        MarkUIDirty();
        for (const auto& label : wpAttrLbs) {
            if (!label) continue;
            // The redraw comes 0.4 after the fades began and the shortest lasts 0.5, so they are
            // all still running. Without the kill they would overwrite the full alpha set next.
            engine::TweenManager::Default().KillTarget(label.Get());
            label->SetAlpha(1.0f);
        }
    });
    After(2.9f, [this] { ButtonsReturn(); });
    After(3.15f, [this] { ShakeUp(); });
    After(3.25f, [this] { ShakeDown(); });
    After(3.35f, [this] { Glow(); });
    After(RefineTimes.end, [this] { ResetEffect(false); });
}

// Skips StartSequence: the buttons stay where they are, and only the counts leave and return
// around the redraw. It therefore sets the playing state and locks itself.
void PanelShowWeapon::PlayEffectRevert(engine::GameObject* effect) {
    isPlayingFx = true;
    Show(effectBlocker.Get(), true);
    SetSideLock(true);
    Show(effect, true);
    CountsOut();
    engine::Ref<engine::GameObject> held(effect);
    After(RevertTimes.redraw, [this] {
        MarkUIDirty();
        CountsIn();
    });
    After(RevertTimes.end, [this, held] {
        // The effect is hidden here because ResetEffect does not cover the revert effects. The
        // locks taken at the start are released in the same step.
        Show(held.Get(), false);
        Show(effectBlocker.Get(), false);
        SetSideLock(false);
        isPlayingFx = false;
    });
}

} // namespace game
