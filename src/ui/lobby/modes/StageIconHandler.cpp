/*
 * Draws one stage icon of the lobby and plays its star, chest and unlock animations. SetInfo is
 * the entry point: it looks up the design row and the player's progress, then sets texts,
 * background, stars or ribbon, boss head, lock and reward chest through the smaller setters. The
 * animations start from the state those setters left and end in the next one, so SetInfo has to
 * run before them. Their delayed callbacks reach the icon through engine::Ref and test it, because
 * it can be destroyed while they wait. Part references on a cloned icon pass through clonedRefs_,
 * which Resolve completes.
 */
#include "ui/lobby/modes/StageIconHandler.h"

#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "design/SkinDataPacket.h"
#include "design/StageDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenComponent.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/profile/StageManager.h"
#include "panels/LayoutHelpers.h"
#include "panels/PanelBase.h"
#include "panels/SpecialRewardChest.h"
#include "panels/UIEffectTriggers.h"

#include <algorithm>

namespace game {

// A dark grey with full alpha: the tint of a locked icon, and the colour from which the unlock
// blend starts towards white.
const engine::Color StageIconHandler::lockedSpriteColor{0.375f, 0.375f, 0.375f, 1.0f};

namespace {

// SetInfo picks the layout by these fight types: 19 and 12 get the clear ribbon and the full
// background, 8 gets the stars and the stage's own map picture.
constexpr int FightPractice = 19;
constexpr int FightChallenge = 12;
constexpr int FightAdventure = 8;
// The boss head's icon kind.
constexpr int BossIconType = 12;
// The panel that shakes when a star lands in StarAnim.
constexpr const char* AdventurePanel = "Panel_lobby_Adventure";
constexpr float SelectFadeSeconds = 0.25f;
constexpr float UnlockColourSeconds = 0.5f;
// PlayUnlockAnimFor3D holds the colour back this long, so with the half-second blend the icon is
// fully lit 3 seconds after the call.
constexpr float UnlockColourDelay3D = 2.5f;

// A null object is skipped, so callers pass optional parts without testing them.
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The same for a reference to a component: it switches the whole game object that carries the
// component, not the component alone.
template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (T* component = part.Get()) component->GetGameObject().SetActive(shown);
}

void SetScale(engine::Component* part, float scale) {
    if (part) part->GetTransform().SetLocalScale(glm::vec3(scale));
}

} // namespace

void StageIconHandler::Awake() { Resolve(); }

void StageIconHandler::Start() { Resolve(); }

// Called from Awake, Start and SetInfo, so the parts of a clone are bound before SetInfo uses
// them, whichever of the three comes first.
void StageIconHandler::Resolve() { clonedRefs_.Resolve(GetTransform()); }

// Adds a new handler to the given object and registers its part references against this icon's
// root; the copy's own Resolve later binds them using the copy's transform. Only part references
// are carried over: stage id, fight type, open flag and selection are not, so the copy needs its
// own SetInfo. A new part field must be added to this list, or it stays unset on clones.
engine::Component* StageIconHandler::CloneOnto(engine::GameObject& object) const {
    auto* copy = object.AddComponent<StageIconHandler>();
    const engine::Transform& root = GetTransform();
    RowRefs& refs = copy->clonedRefs_;
    refs.Copy(root, lbName, copy->lbName);
    refs.Copy(root, lbEnergy, copy->lbEnergy);
    refs.Copy(root, spAttackable, copy->spAttackable);
    refs.Copy(root, showBoss, copy->showBoss);
    refs.Copy(root, gStar, copy->gStar);
    refs.Copy(root, spStar, copy->spStar);
    refs.Copy(root, seStar, copy->seStar);
    refs.Copy(root, fxStar, copy->fxStar);
    refs.Copy(root, lbDiffculty, copy->lbDiffculty);
    refs.Copy(root, gLock, copy->gLock);
    refs.Copy(root, gClearRibbon, copy->gClearRibbon);
    refs.Copy(root, unlockTweeners, copy->unlockTweeners);
    refs.Copy(root, spStageBackgroud, copy->spStageBackgroud);
    refs.Copy(root, spStageBackgroudFull, copy->spStageBackgroudFull);
    refs.Copy(root, gSelect, copy->gSelect);
    refs.Copy(root, btnSpecialReward, copy->btnSpecialReward);
    refs.Copy(root, spSpecialReward_disable, copy->spSpecialReward_disable);
    refs.Copy(root, spSpecialReward_able, copy->spSpecialReward_able);
    refs.Copy(root, spSpecialReward_opened, copy->spSpecialReward_opened);
    refs.Copy(root, seUnLock, copy->seUnLock);
    refs.Copy(root, seBoxUnLock, copy->seBoxUnLock);
    refs.Copy(root, lbPoint, copy->lbPoint);
    return copy;
}

// The first FullBackgroundTopRows entries of the list get one picture and later ones the other; a
// negative index counts as later. SetInfo reads this, so listIndex must be set before it is
// called.
std::string StageIconHandler::FullBackgroundName() const {
    return listIndex >= 0 && listIndex < FullBackgroundTopRows ? "map100" : "map101";
}

// A setOldStar of zero or more replaces the saved star count in the adventure layout, so the icon
// can first show the old result and PlayStarAnim can then add the new stars. A negative value
// shows the saved count.
void StageIconHandler::SetInfo(int stageID, int fightType, bool open, int setOldStar) {
    Resolve();
    _fightType = fightType;
    _stageID = stageID;
    _isOpen = open;
    isSelect(false);
    // An unknown stage stops here: the ids and the open flag are already stored and the selection
    // is fading out, but texts and pictures keep what they showed before.
    const StageGameData* row = GameData::Instance().GetStageData(stageID);
    if (!row) return;
    const StageManager& stages = StageManager::Instance();
    const SingleStage* stage = stages.GetItem(stageID);
    // The player's own stage entry gives the energy cost when there is one, otherwise the design
    // row does. A cost of 6 reads "-6".
    if (engine::UILabel* label = lbEnergy.Get()) label->SetText("-" + std::to_string(stage ? stage->CostAP : row->ap));
    if (engine::UILabel* label = lbName.Get()) label->SetText(row->name);
    // The difficulty captions start at string 41, so an event_difficulty of 2 shows string 43.
    if (engine::UILabel* label = lbDiffculty.Get())
        label->SetText(GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, row->event_difficulty + 41));
    // Stars and ribbon are hidden first because an icon can be filled again for another fight
    // type. A type with no branch below shows neither and keeps its current backgrounds.
    Show(gStar.Get(), false);
    Show(gClearRibbon.Get(), false);
    if (fightType == FightPractice || fightType == FightChallenge) {
        if (engine::GameObject* ribbon = gClearRibbon.Get()) {
            if (auto* sprite = ribbon->GetComponent<engine::UISprite>()) {
                const bool chs = LanguageState::languageMode() == eLanguageMode::CHS;
                sprite->SetSprite(std::string(StageAtlas) + (chs ? "clear_cn" : "clear"));
            }
            // One star is enough to count as cleared here.
            ribbon->SetActive(stages.GetStarNum(stageID) > 0);
        }
        Show(spStageBackgroud, false);
        Show(spStageBackgroudFull, true);
        if (engine::UISprite* full = spStageBackgroudFull.Get()) full->SetSprite(StageAtlas + FullBackgroundName());
    } else if (fightType == FightAdventure) {
        Show(gStar.Get(), true);
        SetStarNum(setOldStar >= 0 ? setOldStar : stages.GetStarNum(stageID));
        Show(spStageBackgroud, true);
        if (engine::UISprite* plain = spStageBackgroud.Get()) plain->SetSprite(StageAtlas + std::string(row->map));
        Show(spStageBackgroudFull, false);
    }
    SetBoss(row->showboss[0]);
    SetOpeningState(open);
    _hasSpecialReward = row->spr_type != 0;
    Show(btnSpecialReward.Get(), _hasSpecialReward);
    if (_hasSpecialReward) {
        SpecialRewardState state = SpecialRewardState::Disable;
        // The collected flag is asked only for a finished stage; an unfinished one shows the chest
        // as Disable.
        if (stages.IsStageFinish(stageID))
            state = stages.IsSpecialCollect(stageID) ? SpecialRewardState::Opened : SpecialRewardState::Able;
        SetSpecialRewardState(state);
    }
}

// The highlight object stays active even when deselected, since selection is shown by alpha alone.
// The fade starts from the current alpha, so a quick change of mind does not jump.
void StageIconHandler::isSelect(bool value) {
    _isSelect = value;
    engine::GameObject* select = gSelect.Get();
    if (!select) return;
    select->SetActive(true);
    if (!selectWidget) selectWidget = select->GetComponent<engine::UIWidget>();
    if (!selectWidget) return;
    // Ends a fade still running on this widget; otherwise two tweens would write the same alpha
    // with opposite goals.
    engine::TweenManager::Default().KillTarget(selectWidget);
    engine::ObjectTweens::Alpha(*selectWidget, value ? 1.0f : 0.0f, SelectFadeSeconds)->SetTarget(selectWidget);
}

// A count below 1 or above the number of star sprites leaves them all hidden; it is not clamped.
void StageIconHandler::SetStarNum(int num) {
    for (const auto& star : spStar) Show(star, false);
    if (num < 1 || num > static_cast<int>(spStar.size())) return;
    for (int i = 0; i < num; ++i) Show(spStar[static_cast<std::size_t>(i)], true);
}

// A skin id without a design row hides the boss head.
void StageIconHandler::SetBoss(int skinID) {
    engine::UISprite* boss = showBoss.Get();
    if (!boss) return;
    const SkinGameData* skin = GameData::Instance().GetSkinData(skinID);
    boss->GetGameObject().SetActive(skin != nullptr);
    if (skin) PanelBase::SetUIIcon(boss, BossIconType, skin->Icon);
}

// Shared by SetOpeningState, which sets the tint at once, and StartUnlockColour, which blends it,
// so both tint the same parts.
void StageIconHandler::ColourParts(const engine::Color& color) {
    if (engine::UILabel* label = lbName.Get()) label->SetColor(color);
    if (engine::UISprite* boss = showBoss.Get()) boss->SetColor(color);
    if (engine::UISprite* plain = spStageBackgroud.Get()) plain->SetColor(color);
}

void StageIconHandler::SetOpeningState(bool open) {
    _isOpen = open;
    ColourParts(open ? engine::Color::White() : lockedSpriteColor);
    Show(gLock.Get(), !open);
}

void StageIconHandler::SetSpecialRewardState(SpecialRewardState state) {
    Show(spSpecialReward_disable, state == SpecialRewardState::Disable);
    Show(spSpecialReward_able, state == SpecialRewardState::Able);
    Show(spSpecialReward_opened, state == SpecialRewardState::Opened);
    SetScale(spSpecialReward_able.Get(),
             state == SpecialRewardState::Disable ? BTN_SPEC_REWARD_OFF_SCALE : BTN_SPEC_REWARD_ON_SCALE);
}

void StageIconHandler::SetPoint(int point) {
    engine::UILabel* label = lbPoint.Get();
    if (!label) return;
    label->GetGameObject().SetActive(true);
    label->SetText(std::to_string(point));
}

// Falls back to the icon's own position when it has no lock object.
glm::vec3 StageIconHandler::GetLockPosition() const {
    const engine::GameObject* lock = gLock.Get();
    return lock ? lock->GetTransform().Position() : GetTransform().Position();
}

glm::vec3 StageIconHandler::GetSpecialRewardPosition() const {
    const engine::GameObject* chest = btnSpecialReward.Get();
    return chest ? chest->GetTransform().Position() : GetTransform().Position();
}

// Stars already earned appear at once and the new ones land one after another. Going from 1 to 3,
// the first star stands still, the second starts at delay 0 and the third one OneStarAnimDuration
// later. The new count is capped at the number of star sprites.
void StageIconHandler::StarAnim(int oldStar, int newStar) {
    for (const auto& star : spStar) Show(star, false);
    const int count = std::min(static_cast<int>(spStar.size()), newStar);
    engine::TweenManager& tweens = engine::TweenManager::Default();
    engine::Ref<StageIconHandler> self(this);
    for (int i = 0; i < count; ++i) {
        engine::UISprite* star = spStar[static_cast<std::size_t>(i)].Get();
        if (!star) continue;
        if (i < oldStar) {
            star->GetGameObject().SetActive(true);
            SetScale(star, 1.0f);
            continue;
        }
        star->GetGameObject().SetActive(false);
        const float delay = static_cast<float>(i - oldStar) * OneStarAnimDuration;
        tweens.Call(delay, [self] {
            if (StageIconHandler* node = self.Get())
                if (QXUIPlaysound* sound = node->seStar.Get()) sound->Play();
        });
        engine::Ref<engine::UISprite> landing(star);
        // There may be fewer bursts than stars; a star without one lands with the shake only.
        engine::ParticleSystem* burst = i < static_cast<int>(fxStar.size()) ? fxStar[static_cast<std::size_t>(i)].Get() : nullptr;
        engine::Ref<engine::ParticleSystem> burstRef(burst);
        auto tween = tweens.To(0.0f, 1.0f, OneStarAnimDuration, [landing](float v) {
            engine::UISprite* sprite = landing.Get();
            if (!sprite) return;
            sprite->GetGameObject().SetActive(true);
            sprite->SetAlpha(std::min(2.0f * v, 1.0f));
            // The star shrinks from 20 times its size to 1 while alpha rises twice as fast: at v =
            // 0.5 it is already opaque at scale 10.5. The InCubic ease makes the fall slow at
            // first and fast at the end.
            SetScale(sprite, 20.0f + (1.0f - 20.0f) * v);
        });
        tween->SetDelay(delay + 0.01f).SetEase(engine::Ease::InCubic).SetTarget(star);
        tween->OnComplete([burstRef] {
            PanelBase::Shake(AdventurePanel, 0.2f, 20.0f);
            if (engine::ParticleSystem* particles = burstRef.Get()) particles->Play(true);
        });
    }
}

// With the star group missing or inactive in the hierarchy, onDone runs at once without the delay.
// Otherwise the old stars stand during the delay, then StarAnim adds the rest.
Task StageIconHandler::PlayStarAnim(float delay, int oldStar, int newStar, std::function<void()> onDone) {
    engine::Ref<StageIconHandler> self(this);
    const engine::GameObject* stars = gStar.Get();
    if (!stars || !stars->ActiveInHierarchy()) {
        if (onDone) onDone();
        co_return;
    }
    SetStarNum(oldStar);
    if (delay > 0.0f) co_yield QxWaitForSeconds(delay);
    if (StageIconHandler* node = self.Get()) node->StarAnim(oldStar, newStar);
    // One duration for each new star: from 1 to 3 it waits two, about when the last one lands.
    // onDone is called even if the icon has gone meanwhile.
    co_yield QxWaitForSeconds(static_cast<float>(newStar - oldStar) * OneStarAnimDuration);
    if (onDone) onDone();
}

Task StageIconHandler::PlaySpecialRewardAble() {
    engine::Ref<StageIconHandler> self(this);
    co_yield PlayChestTurningAble(spSpecialReward_disable, spSpecialReward_able, seBoxUnLock,
                                  BTN_SPEC_REWARD_JUMP_SCALE, BTN_SPEC_REWARD_ON_SCALE);
    StageIconHandler* node = self.Get();
    if (!node) co_return;
    node->SetSpecialRewardState(SpecialRewardState::Able);
    // The closed chest is hidden by now; full alpha makes it opaque when a later Disable state
    // shows it again.
    if (engine::UISprite* sprite = node->spSpecialReward_disable.Get()) sprite->SetAlpha(1.0f);
}

// Blends the tint from locked to white after the delay, and starts the unlock tweeners from the
// tween's start callback so they keep step with the blend.
void StageIconHandler::StartUnlockColour(float delay) {
    engine::Ref<StageIconHandler> self(this);
    auto colour = engine::TweenManager::Default().To(0.0f, 1.0f, UnlockColourSeconds, [self](float v) {
        if (StageIconHandler* node = self.Get())
            node->ColourParts(engine::Color::Lerp(lockedSpriteColor, engine::Color::White(), v));
    });
    colour->SetDelay(delay).SetEase(engine::Ease::Linear).SetTarget(this);
    colour->OnStart([self] {
        StageIconHandler* node = self.Get();
        if (!node) return;
        for (const auto& part : node->unlockTweeners) {
            engine::TweenComponent* tween = part.Get();
            if (!tween) continue;
            engine::GameObject& object = tween->GetGameObject();
            // Only objects that were inactive are hidden again at the end; one already showing
            // stays visible.
            if (!object.ActiveSelf()) {
                object.SetActive(true);
                engine::Ref<engine::GameObject> hideAgain(&object);
                // One use only: the listener stays, but hiding an object
                // that is already hidden changes nothing.
                tween->onFinished.Add([hideAgain] {
                    if (engine::GameObject* o = hideAgain.Get()) o->SetActive(false);
                });
            }
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    });
}

// Hides the lock at once, without the shake that PlayUnlockAnim gives it, and leaves the colour to
// follow later.
void StageIconHandler::PlayUnlockAnimFor3D() {
    if (QXUIPlaysound* sound = seUnLock.Get()) sound->Play();
    Show(gLock.Get(), false);
    StartUnlockColour(UnlockColourDelay3D);
}

// The lock shakes and punches for 0.5 seconds and then hides; the colour blend starts at 0.5 and
// ends at 1.0, which is the wait before onDone. If the icon is gone after the first delay, the
// task ends without calling onDone.
Task StageIconHandler::PlayUnlockAnim(float delay, std::function<void()> onDone) {
    engine::Ref<StageIconHandler> self(this);
    if (delay > 0.0f) co_yield QxWaitForSeconds(delay);
    StageIconHandler* node = self.Get();
    if (!node) co_return;
    if (engine::GameObject* lock = node->gLock.Get()) {
        engine::Transform& transform = lock->GetTransform();
        engine::TweenManager& tweens = engine::TweenManager::Default();
        tweens.Shake([&transform] { return transform.LocalEulerAngles(); },
                     [&transform](const glm::vec3& v) { transform.SetLocalEulerAngles(v); }, 0.5f,
                     glm::vec3(90.0f), 10, 90.0f, true)
            ->SetTarget(&transform);
        engine::Ref<engine::GameObject> lockRef(lock);
        engine::ObjectTweens::PunchScale(transform, glm::vec3(1.5f), 0.5f, 0, 1.0f)->OnComplete([lockRef] {
            if (engine::GameObject* o = lockRef.Get()) o->SetActive(false);
        });
    }
    node->StartUnlockColour(0.5f);
    co_yield QxWaitForSeconds(1.0f);
    if (onDone) onDone();
}

} // namespace game
