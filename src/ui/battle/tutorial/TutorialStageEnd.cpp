/*
 * Ends a tutorial battle: shows the win screen, moves on to another stage, leaves for login or the
 * lobby, and plays the card flip. It keeps no state of its own, but reads and writes shared
 * singletons and globals such as the stage id and tutorial steps. Both ways out clear the steps
 * and the fight type before switching scene. Animations continue in tween callbacks, which look
 * their objects up again and skip those that are gone.
 */
#include "ui/battle/tutorial/TutorialStageEnd.h"

#include "battle/GameGlobal.h"
#include "battle/TutorialState.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/StageManager.h"
#include "scenes/SceneGlobal.h"
#include "panels/PanelBase.h"
#include "panels/QxEventListener.h"

#include <optional>

namespace game {

namespace {

void ClearSteps()
{
    TutorialState& state = TutorialState::Instance();
    state.eClearStep = TutorialStep::None;
    state.eMessageStep = TutorialStep::None;
}

} // namespace

void TutorialStageEnd::onTutStageWin(const Parts& parts)
{
    // Stage 61 gives id 4 and stage 63 gives id 6; the check below keeps a replayed stage from
    // being reported again.
    const int id = GameGlobal::StageID - UITutorialOffset;
    FunctionStateManager& functions = FunctionStateManager::Instance();
    if (!functions.CheckUITutorial(id))
        functions.SetUITutorial(id);

    engine::GameObject* screen = parts.StepWin.Get();
    if (engine::GameObject* retry = parts.btnRetry.Get()) {
        PanelBase::SetButtonText(retry, GameData::GetUIString(PanelUiDefine::PANEL_BATTLE_TUTORIAL, LeaveCaption));
        QxEventListener* listener = QxEventListener::Get(*retry);
        listener->onClick = [](engine::GameObject&) { OnLeave(); };
        // Cleared so that a handler set here earlier cannot act beside OnLeave.
        listener->runClick = nullptr;
    }
    if (screen) {
        screen->SetActive(true);
        engine::Transform& transform = screen->GetTransform();
        transform.SetLocalScale(glm::vec3(0.0f));
        // The callback gets its own copies of the references, because `parts` belongs to the
        // caller and may be gone when the tween ends.
        engine::Ref<engine::GameObject> sword = parts.sword, buttons = parts.groupBtn;
        engine::ObjectTweens::Scale(transform, glm::vec3(1.0f), PopSeconds)
            ->SetEase(engine::Ease::Linear)
            .OnComplete([sword, buttons] {
                if (engine::GameObject* found = sword.Get())
                    found->SetActive(true);
                if (engine::GameObject* found = buttons.Get())
                    found->SetActive(true);
            });
    }
    const bool last = GameGlobal::StageID == LastLesson;
    if (engine::GameObject* next = parts.btnNext.Get())
        next->SetActive(!last);
    // Without a next button the leave button sits at x 0; otherwise it moves to x -160 to make
    // room.
    if (engine::GameObject* retry = parts.btnRetry.Get())
        retry->GetTransform().SetLocalPosition(last ? LeaveAloneAt : LeaveBesideNextAt);
}

bool TutorialStageEnd::goTutStage(int stage, const std::function<void()>& resetOverlay)
{
    // Checked before anything is touched, so a refused stage leaves the steps and the overlay as
    // they were.
    if (stage < FirstStage || stage > LastStage) {
        Log::Warn("tutorial stage {0} does not exist; the lesson stays", stage);
        return false;
    }
    TutorialState::Instance().ResetSteps();
    StageManager& stages = StageManager::Instance();
    stages.GoNextStage = stage;
    if (resetOverlay)
        resetOverlay();
    stages.RequestTutorialStage(stage);
    return true;
}

void TutorialStageEnd::OnLeave()
{
    ClearSteps();
    ManagerMatch::Instance()->FightType(ManagerMatch::FIGHT_NONE);
    // This branch returns early, so the tutorial list preference is written only on the way to the
    // lobby.
    if (SceneGlobal::LoginType == SceneGlobal::eLoginType::NONE) {
        // The lesson was played before any login.
        GameGlobal::SwitchLogin(std::nullopt);
        return;
    }
    if (!FunctionStateManager::Instance().CheckFunctionTutorialPlay())
        ClientPrefs::SetIsShowTutorialList(true);
    GameGlobal::SwitchLobby();
}

void TutorialStageEnd::OnLogin()
{
    ClearSteps();
    ManagerMatch::Instance()->FightType(ManagerMatch::FIGHT_NONE);
    GameGlobal::SwitchLogin(std::nullopt);
}

// Chains tweens of 0.3, 0.05 and 0.05 seconds through their completion callbacks. If the card is
// gone at the edge-on moment, the chain stops and neither `opened` nor `done` runs; if it goes
// later, `done` still runs.
void TutorialStageEnd::FlipCard(engine::GameObject& card, std::function<void()> opened, std::function<void()> done)
{
    // Read once at the start: each step multiplies this scale, so the factors do not pile up from
    // one tween to the next.
    const glm::vec3 scale = card.GetTransform().LocalScale();
    engine::Ref<engine::GameObject> ref(&card);
    engine::TweenManager& tweens = engine::TweenManager::Default();
    // The settle: from `from` to `to` times the card's scale, x and y.
    auto settle = [ref, scale](float from, float to) {
        return [ref, scale, from, to](const float& v) {
            if (engine::GameObject* found = ref.Get()) {
                const float factor = from + (to - from) * v;
                engine::Transform& at = found->GetTransform();
                at.SetLocalScale({scale.x * factor, scale.y * factor, at.LocalScale().z});
            }
        };
    };
    // Writes the starting scale back exactly, including z, which the second tween sets to 1.
    auto finish = [ref, scale, done = std::move(done)] {
        if (engine::GameObject* found = ref.Get())
            found->GetTransform().SetLocalScale(scale);
        if (done)
            done();
    };
    auto third = [settle, finish] {
        engine::TweenManager::Default().To(0.0f, 1.0f, 0.05f, settle(1.1f, 1.0f))->SetEase(engine::Ease::Linear).OnComplete(finish);
    };
    auto turned = [ref, scale, settle, third, opened = std::move(opened)] {
        engine::GameObject* found = ref.Get();
        if (!found)
            return;
        engine::Transform& at = found->GetTransform();
        // The card is edge-on at -90 degrees here. Angle and width go to 0 together, so it stays
        // unseen while `opened` runs and then widens facing front.
        at.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        at.SetLocalScale({0.0f, 1.2f * scale.y, 1.0f});
        if (opened)
            opened();
        // The horizontal scale grows back from 0 to 1.1, the vertical settles from 1.2.
        engine::TweenManager::Default()
            .To(0.0f, 1.0f, 0.05f,
                [ref, scale](const float& v) {
                    // At v 0.5 the width factor is 0.55 and the height factor 1.15; both end at
                    // 1.1, where the third tween starts.
                    if (engine::GameObject* card = ref.Get())
                        card->GetTransform().SetLocalScale({scale.x * 1.1f * v, scale.y * (1.2f - 0.1f * v), 1.0f});
                })
            ->SetEase(engine::Ease::Linear)
            .OnComplete(third);
    };
    tweens
        .To(0.0f, 1.0f, 0.3f,
            [ref, scale](const float& v) {
                if (engine::GameObject* found = ref.Get()) {
                    engine::Transform& at = found->GetTransform();
                    at.SetLocalEulerAngles({0.0f, -90.0f * v, 0.0f});
                    at.SetLocalScale({scale.x * (1.0f + 0.2f * v), scale.y * (1.0f + 0.2f * v), scale.z});
                }
            })
        ->SetEase(engine::Ease::InCubic)
        .OnComplete(turned);
}

} // namespace game
