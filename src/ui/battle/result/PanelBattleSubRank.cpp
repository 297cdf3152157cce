// The rank page of the battle result: the old rank symbol, then step by
// step the bar of rank points, the stars, the level numeral and the grade,
// while the counter runs from the old to the new rank points.

#include "ui/battle/result/PanelBattleSub.h"

#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "player/platform/ManagerOrvoGame.h"
#include "player/profile/PlayerRank.h"
#include "ui/battle/result/ResultObjects.h"
#include "panels/AnimateList.h"
#include "panels/UIEffectTriggers.h"

#include <glm/vec3.hpp>

namespace game {

using result_objects::Show;

namespace {

// Id of the cross-fade in coOpenRankPage. ShowRank tests it, so a second call during the fade does
// not start the page twice.
constexpr int RankPageTween = 0x5B5B0002;

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index)
{
    // An index outside the list gives null, just as an unset entry may. Callers can therefore pass
    // a grade or star number unchecked, as long as they treat null as "no such object".
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

void ScaleTo(engine::GameObject* object, float from, float to, float duration, float delay, bool outBack)
{
    if (!object)
        return;
    engine::Transform& transform = object->GetTransform();
    // Tweens already aimed at this transform are ended first. Otherwise an earlier scale could go
    // on writing to the object while the new one runs.
    engine::TweenManager::Default().KillTarget(&transform);
    // The start scale applies at once, not after the delay: a star told to grow from 0 with a
    // delay of 0.2 stays invisible for those 0.2 seconds.
    transform.SetLocalScale(glm::vec3(from));
    auto tween = engine::ObjectTweens::Scale(transform, glm::vec3(to), duration);
    tween->SetDelay(delay);
    if (outBack)
        tween->SetEase(engine::Ease::OutBack);
}

void Play(const engine::Ref<QXUIPlaysound>& sound)
{
    if (QXUIPlaysound* found = sound.Get())
        found->Play();
}

} // namespace

void PanelBattleSub::ShowRank()
{
    if (engine::TweenManager::Default().IsTweening(RankPageTween) || !_battleSubPram)
        return;
    Show(UnlockPage.Get(), false);
    Show(GamesetPage.Get(), false);
    for (auto* root : {&root_symbol_default, &root_symbol_old, &root_symbol_upgrade, &root_symbol_downgrade})
        Show(root->Get(), false);
    // The steps only switch symbols on, so whatever an earlier result left showing has to be
    // switched off here before the new page opens.
    for (auto* group : {&symbol_default, &symbol_old, &symbol_upgrade, &symbol_downgrade})
        for (const auto& symbol : *group)
            Show(symbol.Get(), false);
    for (const auto& level : rankLevels)
        Show(level.Get(), false);

    RankChangePlan plan = RankChangePlan::Of(*_battleSubPram);
    for (const std::string& warning : plan.warnings)
        Log::Warn("rank page: {0}", warning);
    AddTimelineFeed(static_cast<int>(ManagerOrvoGame::eTimeLineFeedNo::Became_Class_Service),
                    plan.oldGrade < plan.newGrade);

    if (engine::UILabel* caption = lbExp.Get())
        caption->SetText(GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, RankBarCaption));
    // Taken from the plan, not from the result's own addScore, so that a loss stopped at 0 shows
    // what was really lost: 30 points with a change of -50 show -30.
    const int addScore = plan.pointsTo - plan.pointsFrom;
    if (engine::UILabel* change = lbExpAdd.Get())
        change->SetText(addScore < 0 ? std::to_string(addScore) : GetUIString(RankGainText, std::to_string(addScore)));
    // A plan that ends in grade 5 queues no star steps, and those are what exchange the numeral
    // later. It therefore starts without one.
    if (plan.newGrade != 5)
        ShowLevelObject(plan.oldGrade, plan.oldLevel);
    ScaleTo(romeNumber.Get(), 0.0f, 1.0f, 0.5f, 1.0f, true);
    ShowStarsOf(plan.oldStars);
    SetBar(plan.barStart);

    // Page and counter go to the panel's worker, the steps below to sequence_. The counter can so
    // run beside the bars instead of waiting its turn among them.
    GetWorker() + RoutinePtr(coOpenRankPage(plan.oldGrade));
    GetWorker() + RoutinePtr(coCountRankPoints(plan));

    QxCoroutine& worker = sequence_;
    // Set only when the plan queued nothing. No last bar exists then to start the cards, so they
    // start here.
    if (plan.cardsAtOnce) {
        PlayRewardCards();
        return;
    }
    for (const RankChangePlan::Step& step : plan.queue) {
        switch (step.kind) {
        case RankChangePlan::Kind::Bar:
            worker / RoutinePtr(coBarStep(step));
            break;
        case RankChangePlan::Kind::Star:
            worker / RoutinePtr(coStarStep(step));
            break;
        case RankChangePlan::Kind::Grade:
            worker / RoutinePtr(coGradeStep(step));
            break;
        }
    }
}

void PanelBattleSub::ShowStarsOf(int stars)
{
    for (int i = 0; i < static_cast<int>(tfStars.size()); ++i) {
        engine::GameObject* star = tfStars[i].Get();
        // With two stars, indices 0 and 1 pop in and index 2 is set to scale 0 without a tween.
        // ScaleTo accepts a missing star, the other branch has to test for it.
        if (i < stars)
            ScaleTo(star, 0.0f, 1.0f, 0.3f, 0.2f, true);
        else if (star)
            star->GetTransform().SetLocalScale(glm::vec3(0.0f));
    }
    star_num = stars;
}

void PanelBattleSub::SetBar(float fill)
{
    if (engine::UISprite* bar = spExpLine.Get())
        bar->SetFillAmount(fill);
    for (const auto& copy : fxExpLine)
        if (engine::UISprite* found = copy.Get())
            found->SetFillAmount(fill);
}

void PanelBattleSub::ShowLevelObject(int grade, int level)
{
    // Within a grade the objects run from the highest level down: grade 2, level 3 gives 2 * 5 + 4
    // - 3 = 11, and level 4 gives 10.
    const int index = RankChangePlan::LevelIndex(grade, level);
    if (engine::GameObject* object = At(rankLevels, index))
        object->SetActive(true);
    else
        Log::Warn("the rank page has no level object {0}", index);
}

Task PanelBattleSub::coOpenRankPage(int oldGrade)
{
    if (RankPage && !RankPage->ActiveSelf()) {
        RankPage->SetActive(true);
        if (engine::UIPanel* panel = panelRank.Get())
            panel->SetAlpha(1.0f);
        // The tween holds references of its own and looks both panels up on each update, so a page
        // that goes away during the fade is skipped.
        engine::Ref<engine::UIPanel> win(panelWin), lose(panelLose);
        engine::TweenManager::Default()
            .To(1.0f, 0.0f, 0.15f,
                [win, lose](const float& alpha) {
                    if (engine::UIPanel* found = win.Get())
                        found->SetAlpha(alpha);
                    if (engine::UIPanel* found = lose.Get())
                        found->SetAlpha(alpha);
                })
            ->SetId(RankPageTween);
        // As long as the fade above, so the symbols appear once the win or lose page is gone.
        co_yield QxWaitForSeconds(0.15f);
        Show(root_symbol_default.Get(), true);
        Show(root_symbol_old.Get(), true);
        Show(At(symbol_old, oldGrade), true);
        Play(ac_rankShow);
    }
    co_yield QxWaitForSeconds(1.0f);
}

// The plan is taken by value because the coroutine goes on after ShowRank, whose local plan it was
// given, has returned.
Task PanelBattleSub::coCountRankPoints(RankChangePlan plan)
{
    engine::UILabel* label = lbRankPoint.Get();
    if (!label)
        co_return;
    // The label fades in (its alpha tween), then counts.
    label->SetAlpha(0.0f);
    engine::ObjectTweens::Alpha(*label, 1.0f, 0.3f);
    AnimNumber* counter = label->GetGameObject().GetComponent<AnimNumber>();
    if (!counter) {
        label->SetText(std::to_string(plan.pointsTo));
        co_return;
    }
    // The old points are set before the fade-in and the target only after it, so the label appears
    // with the old number and then starts to count.
    counter->SetBeginValue(plan.pointsFrom);
    co_yield QxWaitForSeconds(0.3f);
    counter->targetValue = plan.pointsTo;
    counter->SetDuration(plan.counterSeconds);
    co_yield QxWaitForSeconds(plan.counterSeconds);
    Show(fxLevelUp.Get(), true);
}

Task PanelBattleSub::coBarStep(RankChangePlan::Step step)
{
    if (step.playsCards)
        PlayRewardCards();
    // A loss that starts on an empty bar has nothing to drain: at 500 points the fill would go
    // from 0 to 0, so the step ends without costing a second.
    if (!step.waits)
        co_return;
    engine::Ref<PanelBattleSub> self(this);
    engine::TweenManager::Default()
        .To(step.from, step.to, 1.0f,
            [self](const float& fill) {
                if (PanelBattleSub* panel = self.Get())
                    panel->SetBar(fill);
            })
        ->SetTarget(this);
    // Matches the tween's length, so the next step finds the bar at its end value.
    co_yield QxWaitForSeconds(1.0f);
}

Task PanelBattleSub::coStarStep(RankChangePlan::Step step)
{
    // The stars of the score reached select the case: rising to 1 or more adds a star, rising to 0
    // opens a new level, falling to 3 enters the level below, and other falls take one star away.
    const int stars = PlayerRank::StarOf(step.score);
    auto newLevel = [this, &step] {
        // The numeral is shrunk to nothing before the level objects are exchanged, then grows
        // again with the new one.
        ScaleTo(romeNumber.Get(), 0.0f, 0.0f, 0.0f, 0.0f, false);
        for (const auto& level : rankLevels)
            Show(level.Get(), false);
        ShowLevelObject(PlayerRank::GradeOf(step.score), PlayerRank::LevelOf(step.score));
        ScaleTo(romeNumber.Get(), 0.0f, 1.0f, 0.5f, 0.0f, true);
    };
    if (step.rising && stars > 0) {
        ScaleTo(At(tfStars, stars - 1), 0.0f, 1.0f, 0.3f, 0.2f, true);
        Play(seStarShow);
        star_num = stars;
        co_yield QxWaitForSeconds(0.7f);
    } else if (step.rising) {
        for (int i = 2; i >= 0; --i)
            ScaleTo(At(tfStars, i), 1.0f, 0.0f, 0.5f, 0.0f, false);
        newLevel();
        star_num = 0;
        co_yield QxWaitForSeconds(1.2f);
    } else if (stars == 3) {
        // The stars return from the last to the first, with delays of 0, 0.2 and 0.4 seconds.
        for (int k = 0; k < 3; ++k)
            ScaleTo(At(tfStars, 2 - k), 0.0f, 1.0f, 0.5f, 0.2f * static_cast<float>(k), true);
        newLevel();
        star_num = 3;
        co_yield QxWaitForSeconds(2.2f);
    } else {
        // The count after the loss is also the index of the star that goes: from 2 stars to 1,
        // index 1 shrinks.
        ScaleTo(At(tfStars, stars), 1.0f, 0.0f, 0.3f, 0.2f, false);
        Play(seStarHide);
        star_num = stars;
        co_yield QxWaitForSeconds(0.7f);
    }
}

Task PanelBattleSub::coGradeStep(RankChangePlan::Step step)
{
    // The step names the grade being left, so the new symbol is one above it or one below it.
    const int from = step.grade;
    if (engine::GameObject* old = At(symbol_old, from))
        engine::ObjectTweens::Scale(old->GetTransform(), glm::vec3(0.0f), 0.5f);
    if (step.rising) {
        Show(root_symbol_upgrade.Get(), true);
        Play(from + 1 < static_cast<int>(ac_rankUpgrade.size()) ? ac_rankUpgrade[from + 1] : nullptr);
        Show(At(symbol_upgrade, from + 1), true);
    } else {
        Show(root_symbol_downgrade.Get(), true);
        Play(ac_rankDowngrade);
        Show(At(symbol_downgrade, from - 1), true);
    }
    co_yield QxWaitForSeconds(1.0f);
}

} // namespace game
