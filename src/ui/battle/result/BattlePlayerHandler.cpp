/*
 * Fills one player's row on the result screen and plays its entry. SetInfo writes the texts, finds
 * the player's hero on the board and sets up the card, weapons and badges from it. coPlayAnimation
 * then records where the parts rest, moves them to their starting look, waits out the delay and
 * starts tweens back to the recorded values. It counts up to whatever numbers the labels show when
 * it runs, so the texts must be set before it starts.
 */
#include "ui/battle/result/BattlePlayerHandler.h"

#include "ui/items/HeroBigHandler.h"
#include "ui/items/WyVipMark.h"
#include "rules/ai/BaseAI.h"
#include "rules/board/BattlePlayer.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/board/RecordType.h"
#include "battle/SceneBattle.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameDefTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerWeapon.h"
#include "engine/render/Color.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "ui/battle/result/ResultObjects.h"
#include "panels/UIEffectTriggers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace game {

namespace {

constexpr float HiddenAlpha = 0.0001f;

void SetAlpha(engine::UIWidget* widget, float alpha)
{
    if (widget)
        widget->SetAlpha(alpha);
}

// Animates from the widget's current alpha to 1, so the widget has to be hidden beforehand for the
// fade to be seen.
void FadeIn(engine::UIWidget* widget, float duration, float delay)
{
    if (widget)
        engine::ObjectTweens::Alpha(*widget, 1.0f, duration)->SetDelay(delay);
}

// A missing part reads as 0, which is harmless because SlideX skips missing objects.
float LocalX(engine::GameObject* object)
{
    return object ? object->GetTransform().LocalPosition().x : 0.0f;
}

void SetLocalX(engine::GameObject* object, float x)
{
    result_objects::SetLocalAxis(object, 0, x);
}

void SlideX(engine::GameObject* object, float x, float duration, float delay)
{
    if (object)
        engine::ObjectTweens::LocalMoveAxis(object->GetTransform(), 0, x, duration)
            ->SetEase(engine::Ease::OutQuint)
            .SetDelay(delay);
}

// The whole number a label shows, if its text is one.
std::optional<int> IntegerOf(const std::string& text)
{
    // The whole text must be a number that fits an int. "1200" gives 1200, while "1,200" stops at
    // the comma and gives nothing, as do an empty text and a value out of range.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

} // namespace

void BattlePlayerHandler::Start()
{
    for (const engine::Ref<WeaponSmallHandler>& icon : equipHandler)
        if (WeaponSmallHandler* found = icon.Get())
            found->InitPressEvent();
}

void BattlePlayerHandler::SetInfo(const BattlePlayer& player)
{
    _playerID = player.playerID();
    // Escaped so that markup characters in a player's name appear as text and do not format the
    // label.
    if (engine::UILabel* name = lbPlayerName.Get())
        name->SetText(engine::TextMarkup::Escape(player.playerName()));
    auto number = [&player](const engine::Ref<engine::UILabel>& label, RecordType type) {
        if (engine::UILabel* found = label.Get())
            found->SetText(std::to_string(player.Record.GetRecordData(type)));
    };
    number(lbHurt, RecordType::HurtPoint);
    number(lbDamage, RecordType::AttackPoint);
    number(lbKill, RecordType::KillMinion);
    number(lbMoney, RecordType::TotalMoney);
    if (WyVipMark* badge = gpWyVip.Get())
        badge->SetInfo(player.isYearVip(), player.isSuperVip(), player.hallVip());

    const int grade = PlayerGlobal::GetRankGrade(player.rankScore());
    const bool badges = FunctionStateManager::Instance().CheckFunctionState(RankFeature);
    for (std::size_t i = 0; i < spPlayerRank.size(); ++i) {
        // At most one badge is lit, the one whose index equals the grade. With the feature off, or
        // a grade outside the list, all of them are switched off.
        if (engine::UISprite* badge = spPlayerRank[i].Get())
            badge->GetGameObject().SetActive(badges && static_cast<int>(i) == grade);
    }

    const CharObject* hero = nullptr;
    if (SceneBattle* scene = SceneBattle::Instance()) {
        for (const CharObject* unit : scene->chessFactory().CharList()) {
            // Players are compared by address, so the argument must be the very object the board's
            // units point to; a copy would find no hero.
            if (unit && unit->IsType(TARGET_TYPE::HERO) && unit->GetBattlePlayer() == &player) {
                hero = unit;
                break;
            }
        }
    }
    if (!hero) {
        GetGameObject().SetActive(false);
        return;
    }
    if (HeroBigHandler* card = HeroIcon.Get())
        card->SetHero(hero->heroID, hero->skinIndex);
    for (std::size_t j = 0; j < equipHandler.size(); ++j) {
        WeaponSmallHandler* icon = equipHandler[j].Get();
        if (!icon)
            continue;
        // Each slot is hidden first and shown again only for a weapon that has a record. With six
        // icons and four known weapons the last two stay hidden.
        icon->GetGameObject().SetActive(false);
        if (j < hero->equipWeapon.size() && ManagerWeapon::Instance().GetItem(hero->equipWeapon[j])) {
            icon->SetInfo(hero->equipWeapon[j], true);
            icon->GetGameObject().SetActive(true);
        }
    }
    if (engine::GameObject* grid = equipGrid.Get())
        grid->SetActive(true);
    // The card gets the grade even when the badges are turned off by the feature check.
    SetRank(grade);
    if (hero->isAIControl) {
        // A computer-controlled hero with a title shows it in place of the player name set above;
        // with an empty title that name stays.
        if (const auto* ai = dynamic_cast<const BaseAI*>(hero->AIPlayer()); ai && !ai->Title().empty()) {
            if (engine::UILabel* name = lbPlayerName.Get())
                name->SetText(ai->Title());
        }
    }
}

void BattlePlayerHandler::SetRank(int grade)
{
    if (HeroBigHandler* card = HeroIcon.Get())
        card->SetRank(grade);
}

// Runs in three stages: record the resting values, apply the starting look, then after the delay
// launch all tweens at once with staggered delays. The values are taken from the parts as they
// stand, so they must be at rest on entry; starting it during an earlier run would record
// positions in mid-slide as the final ones.
Task BattlePlayerHandler::coPlayAnimation(bool win, float delay)
{
    AnimationReference& parts = animRef;
    engine::GameObject* sliding[] = {parts.pname.Get(), parts.line0.Get(), parts.line1.Get(), parts.herob.Get(),
                                     parts.spdatabar ? &parts.spdatabar->GetGameObject() : nullptr};
    float takenX[5];
    for (int i = 0; i < 5; ++i)
        takenX[i] = LocalX(sliding[i]);
    std::vector<glm::vec3> weaponScales;
    // A missing weapon still adds an entry, which keeps the indices in step with parts.weapons for
    // the loop further down.
    for (const auto& weapon : parts.weapons)
        weaponScales.push_back(weapon ? weapon->GetTransform().LocalScale() : glm::vec3(1.0f));
    auto scaleOf = [](engine::UIWidget* widget) {
        return widget ? widget->GetGameObject().GetTransform().LocalScale() : glm::vec3(1.0f);
    };
    engine::UILabel* numbers[] = {parts.dmg.Get(), parts.hurt.Get(), parts.kill.Get(), parts.gold.Get()};
    const glm::vec3 heroScale = scaleOf(parts.spritehero.Get());
    glm::vec3 numberScales[4];
    for (int i = 0; i < 4; ++i)
        numberScales[i] = scaleOf(numbers[i]);

    // Done before the wait, so the row stays in its starting look during the delay and does not
    // show its finished state first.
    for (engine::GameObject* object : sliding)
        SetLocalX(object, SlideFromX);
    // A winner's hero picture starts at scale 3 and shrinks to its resting scale; otherwise its
    // scale is left alone.
    if (win && parts.spritehero)
        parts.spritehero->GetGameObject().GetTransform().SetLocalScale(glm::vec3(3.0f));
    SetAlpha(parts.spdatabar.Get(), HiddenAlpha);
    SetAlpha(parts.spritehero.Get(), HiddenAlpha);
    SetAlpha(parts.kill.Get(), HiddenAlpha);
    SetAlpha(parts.gold.Get(), HiddenAlpha);
    SetAlpha(parts.lbpname.Get(), HiddenAlpha);
    for (const auto& weapon : parts.weapons)
        if (weapon)
            weapon->GetTransform().SetLocalScale(glm::vec3(0.0f));

    if (delay > 0.0f)
        co_yield QxWaitForSeconds(delay);

    // The sound depends on the effect object as well: without fx a winning row plays neither.
    if (win && fx) {
        fx->SetActive(true);
        if (QXUIPlaysound* sound = se.Get())
            sound->Play();
    }
    // The name leads, the two lines follow together at 0.1 s, and the data bar is last, arriving
    // at 0.3 + 0.8 = 1.1 s.
    SlideX(sliding[0], takenX[0], 0.4f, 0.0f);
    SlideX(sliding[1], takenX[1], 0.4f, 0.1f);
    SlideX(sliding[2], takenX[2], 0.4f, 0.1f);
    SlideX(sliding[3], takenX[3], 0.8f, 0.2f);
    SlideX(sliding[4], takenX[4], 0.8f, 0.3f);
    FadeIn(parts.spritehero.Get(), 0.5f, 0.2f);
    FadeIn(parts.spdatabar.Get(), 0.5f, 0.3f);
    if (win && parts.spritehero)
        engine::ObjectTweens::Scale(parts.spritehero->GetGameObject().GetTransform(), heroScale, 0.8f)
            ->SetEase(engine::Ease::OutQuint)
            .SetDelay(0.2f);
    for (std::size_t i = 0; i < parts.weapons.size(); ++i) {
        engine::GameObject* weapon = parts.weapons[i].Get();
        // A weapon that is not active gets no tween and keeps the zero scale given above. The
        // others pop in 0.05 s apart: the first at 0.5 s, the fourth at 0.65 s.
        if (weapon && weapon->ActiveInHierarchy())
            engine::ObjectTweens::Scale(weapon->GetTransform(), weaponScales[i], 0.3f)
                ->SetEase(engine::Ease::OutBack)
                .SetDelay(0.5f + 0.05f * static_cast<float>(i));
    }
    FadeIn(parts.lbpname.Get(), 0.2f, 0.1f);

    // In the order of the numbers array: damage, hurt, kills, gold, each starting as the one
    // before finishes its half-second count.
    constexpr float NumberDelays[4] = {0.5f, 1.0f, 1.5f, 2.0f};
    for (int i = 0; i < 4; ++i) {
        engine::UILabel* label = numbers[i];
        if (!label)
            continue;
        const float at = NumberDelays[i];
        FadeIn(label, 0.2f, at);
        // The target is read from the label before the text is replaced with "0". A text that is
        // not a whole number is left as it is and only fades in.
        if (const std::optional<int> value = IntegerOf(label->Text())) {
            label->SetText("0");
            engine::Ref<engine::UILabel> target(label);
            engine::TweenManager::Default()
                .To(0.0f, static_cast<float>(*value), 0.5f,
                    [target](const float& running) {
                        // The fraction is dropped, so the count shows whole numbers and 37.9
                        // appears as 37.
                        if (engine::UILabel* shown = target.Get())
                            shown->SetText(std::to_string(static_cast<int>(std::trunc(running))));
                    })
                ->SetTarget(label)
                .SetDelay(at);
        }
        // A winner's numbers swell to twice their resting scale while counting and shrink back in
        // the next half second.
        if (win) {
            engine::Transform& transform = label->GetGameObject().GetTransform();
            engine::ObjectTweens::Scale(transform, numberScales[i] * 2.0f, 0.5f)
                ->SetEase(engine::Ease::OutCirc)
                .SetDelay(at);
            engine::ObjectTweens::Scale(transform, numberScales[i], 0.5f)
                ->SetEase(engine::Ease::InOutSine)
                .SetDelay(at + 0.5f);
        }
    }

    // Covers the last count, which starts at 2.0 s and takes 0.5 s. The tweens do not depend on
    // this coroutine: on a win the gold label goes on shrinking until 3.0 s, after the wait has
    // ended.
    co_yield QxWaitForSeconds(AnimationSeconds);
    co_yield nullptr;
}

} // namespace game
