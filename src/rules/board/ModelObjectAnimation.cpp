// The animation machine of a board piece's visual.
#include <array>
#include <limits>

#include "rules/board/ModelObject.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Time.h"

namespace game {

namespace {

constexpr int kIdle = 1;
constexpr int kHit = 3;
constexpr int kInto = 5;
constexpr int kShow = 10;

// The index is the animation type that callers pass, so reordering the names changes what every
// request plays. The hash of a name must also equal the hash of a state and of its placeholder
// clip in the animators.
const std::array<const char*, 13> kStateNames{"",       "idle",   "attack", "hit",    "knockback", "into", "skill1",
                                              "skill2", "skill3", "skill4", "show",   "walk",      "die"};

int DieHash()
{
    static const int hash = engine::Animator::StringToHash("die");
    return hash;
}

} // namespace

// The table is filled once, on the first call. Type 0 and types outside 1 to 12 give 0, which
// SetAnim takes as a request to ignore.
int ModelObject::GetAnimHash(int type)
{
    static const std::array<int, 13> hashes = [] {
        std::array<int, 13> list{};
        for (std::size_t i = 1; i < kStateNames.size(); ++i) {
            list[i] = engine::Animator::StringToHash(kStateNames[i]);
        }
        return list;
    }();
    return type >= 1 && type < static_cast<int>(hashes.size()) ? hashes[static_cast<std::size_t>(type)] : 0;
}

bool ModelObject::RootActive() const
{
    return rootObject_ && rootObject_->ActiveInHierarchy();
}

// With an active root the request plays now and replaces a waiting one. Otherwise it waits,
// overwriting an earlier one, until V_UpdateAfter finds the root active.
void ModelObject::SetNextAnim(int type, bool loop, float speed, bool interrupt)
{
    if (RootActive()) {
        waitForPlay_.Clear();
        SetAnim(type, loop, speed, interrupt);
        return;
    }
    waitForPlay_ = AnimParam{type, loop, speed, interrupt};
}

void ModelObject::SetAnim(int type, bool loop, float speed, bool interrupt)
{
    // A one-shot of the resting type cancels that rest. With walk (11) as the lock, SetAnim(11,
    // false, ...) becomes a looping idle and the lock changes to 1. SetAnimState relies on this
    // for its fallback.
    if (!loop && type == animLock_) {
        type = kIdle;
        loop = true;
        speed = 1.0f;
        interrupt = false;
    }
    // A hit does not cut "into" short unless it interrupts or hit is itself the resting animation.
    if (animPlaying_.type == kInto && type == kHit && animLock_ != kHit && !interrupt) {
        return;
    }
    const int hash = GetAnimHash(type);
    if (hash == 0) {
        return;
    }
    // The end is raised even for an animation cut short, and before the lock changes, so listeners
    // still see the old state. Idle (1) and nothing (0) raise no end.
    if (animPlaying_.type >= 2) {
        OnAnimEnd(GetAnimHash(animPlaying_.type));
    }
    if (loop) {
        animLock_ = type;
        speedLock_ = speed;
    } else if (interrupt) {
        // An interrupting one-shot also drops the resting animation, so EndAnimState later falls
        // back to idle.
        animLock_ = 0;
        speedLock_ = 1.0f;
    }
    // While the root is inactive only the resting animation is kept for later; a one-shot is
    // dropped. A lock of 0 stores type 0, which V_UpdateAfter reads as nothing waiting.
    if (!RootActive()) {
        SetNextAnim(animLock_, true, speedLock_, interrupt);
        animPlaying_.Clear();
        return;
    }
    if (!animator2D_ && !animator3D_) {
        animPlaying_.Clear();
        currentAnimator_ = nullptr;
        return;
    }
    animPlaying_.type = type;
    animPlaying_.loop = loop;
    animPlaying_.speed = speed;
    animChecked_ = false;
    SetAnimState(hash, speed);
}

// The start is raised before any clip is looked up, so listeners hear it even if no model can play
// the state. The 3D model wins when both have a clip.
void ModelObject::SetAnimState(int animHash, float speed)
{
    OnAnimStart(animHash);
    const int bits = FindAnimType(animHash);
    if ((bits & TYPE_3D) != 0) {
        Set3DAnim(animHash, speed, true);
    } else if ((bits & TYPE_2D) != 0) {
        Set2DAnim(animHash, speed, true);
    } else {
        // A resting animation without a clip is asked for again as a one-shot, which SetAnim turns
        // into idle. Excluding idle here ends the recursion.
        if (animLock_ != 0 && animLock_ != kIdle && animHash == GetAnimHash(animLock_)) {
            SetAnim(animLock_, false, 1.0f, false);
        }
        return;
    }
    if ((bits & TYPE_BORDER) != 0) {
        SetBorderAnim(animHash, speed);
    }
    if (needShowAnim_ && animHash == GetAnimHash(kIdle)) {
        DrawShowTime();
    }
}

void ModelObject::DrawShowTime()
{
    showTime_ = engine::Time::GameTime() + static_cast<double>(engine::RandomSource::Shared().Range(30.0f, 45.0f));
}

// The answer is cached per hash, 0 included, so the cache must be cleared when the models change.
// A clip on the 3D and border models gives 1 | 4 = 5.
int ModelObject::FindAnimType(int animHash)
{
    const auto cached = animState_.find(animHash);
    if (cached != animState_.end()) {
        return cached->second;
    }
    int bits = 0;
    const std::array<std::pair<engine::Animator*, int>, 3> animators{
        {{animator3D_, TYPE_3D}, {animator2D_, TYPE_2D}, {animatorBorder_, TYPE_BORDER}}};
    for (const auto& [animator, bit] : animators) {
        if (!animator || !animator->OverrideController()) {
            continue;
        }
        for (const auto& [placeholder, replacement] : animator->OverrideController()->GetOverrides()) {
            if (placeholder && engine::Animator::StringToHash(placeholder->Name()) == animHash) {
                // A placeholder left empty or mapped to itself is not an animation of the model's
                // own.
                if (replacement && replacement != placeholder) {
                    bits |= bit;
                }
                break;
            }
        }
    }
    animState_[animHash] = bits;
    return bits;
}

void ModelObject::Set3DAnim(int hash, float speed, bool firstTry)
{
    if (!animator3D_) {
        // The fallback passes false, so two missing animators cannot call each other forever.
        if (firstTry) {
            Set2DAnim(hash, speed, false);
        }
        return;
    }
    // Entering another state starts with the mask on and yaw 0, and the flags must agree with
    // that. Replaying the same state keeps its material and yaw.
    if (currentAnimator_ != animator3D_ || animator3D_->GetCurrentAnimatorStateInfo(0).shortNameHash != hash) {
        switchTriggered_ = true;
        turnTriggered_ = false;
        SetRotation(0.0f, 0.0f);
        SetMasked(false);
    }
    // Dying runs a quarter faster in 3D: speed 1 plays at 1.25.
    animator3D_->SetSpeed(hash == DieHash() ? speed * 1.25f : speed);
    SetShow2D(false);
    currentAnimator_ = animator3D_;
    animator3D_->Play(hash, -1, 0.0f);
}

void ModelObject::Set2DAnim(int hash, float speed, bool firstTry)
{
    if (!animator2D_) {
        if (firstTry) {
            Set3DAnim(hash, speed, false);
        }
        return;
    }
    SetShow2D(true);
    currentAnimator_ = animator2D_;
    animator2D_->Play(hash, -1, 0.0f);
    animator2D_->SetSpeed(speed);
}

void ModelObject::SetBorderAnim(int hash, float speed)
{
    if (animatorBorder_) {
        animatorBorder_->Play(hash, -1, 0.0f);
        animatorBorder_->SetSpeed(speed);
    }
}

// A non-zero hash means a state has finished and the piece goes back to rest. Zero requests the
// recorded animation again, for when no animator is current.
void ModelObject::EndAnimState(int stateHash)
{
    if (stateHash != 0) {
        if (animLock_ != 0) {
            SetAnim(animLock_, true, speedLock_, false);
        } else {
            SetAnim(kIdle, true, 1.0f, false);
        }
        return;
    }
    SetAnim(animPlaying_.type, animPlaying_.loop, animPlaying_.speed, false);
}

void ModelObject::OnAnimStart(int animHash)
{
    onAnimStart.Raise(animHash);
    V_OnAnimState(animHash);
}

void ModelObject::OnAnimEnd(int animHash)
{
    onAnimEnd.Raise(animHash);
    V_OnAnimEnd(animHash);
}

void ModelObject::ClearAnimation()
{
    animLock_ = 0;
    speedLock_ = 1.0f;
    animPlaying_.Clear();
    waitForPlay_.Clear();
    animChecked_ = false;
    // No show animation comes due until a new idle draws its time.
    showTime_ = std::numeric_limits<double>::max();
    animState_.clear();
}

void ModelObject::V_UpdateAfter()
{
    if (waitForPlay_.type != 0) {
        if (RootActive()) {
            // The request is copied and cleared first, because SetAnim can store a new waiting one
            // that a later clear would erase.
            const AnimParam waiting = waitForPlay_;
            waitForPlay_.Clear();
            SetAnim(waiting.type, waiting.loop, waiting.speed, waiting.interrupt);
        }
        return;
    }
    if (animPlaying_.type == 0) {
        if (!currentAnimator_) {
            return;
        }
        if (animLock_ != 0) {
            SetAnim(animLock_, true, speedLock_, false);
        } else {
            SetAnim(kIdle, true, 1.0f, false);
        }
        return;
    }
    if (!currentAnimator_) {
        EndAnimState(0);
        return;
    }
    // The step after a request is skipped, so the animator can enter the new state before its
    // progress is read.
    if (!animChecked_) {
        animChecked_ = true;
        return;
    }
    if (animPlaying_.type == kIdle) {
        if (engine::Time::GameTime() > showTime_) {
            if (isInvisible_) {
                DrawShowTime();
            } else {
                SetAnim(kShow, false, 1.0f, false);
            }
        }
        return;
    }
    const engine::AnimatorStateInfo state = currentAnimator_->GetCurrentAnimatorStateInfo(0);
    // A looping rest also passes normalized time 1, so the lock's own state is excluded. An attack
    // over a walk lock ends at 1.0 and walk resumes.
    if (state.shortNameHash != GetAnimHash(animLock_) && state.normalizedTime >= 1.0f) {
        EndAnimState(state.shortNameHash);
    }
    SwitchChecker();
}

void ModelObject::SwitchChecker()
{
    constexpr float kOut = -0.7f;
    constexpr float kBack = -0.3f;
    if (engine::Transform* marker = switchF_.Get()) {
        const float x = marker->LocalPosition().x;
        if (!switchTriggered_ && x <= kOut) {
            switchTriggered_ = true;
            SetMasked(false);
        } else if (switchTriggered_ && x >= kBack) {
            switchTriggered_ = false;
            SetMasked(true);
        }
    }
    if (engine::Transform* marker = turnF_.Get()) {
        const float x = marker->LocalPosition().x;
        if (!turnTriggered_ && x <= kOut) {
            turnTriggered_ = true;
            SetRotation(rotate_, 0.2f);
        } else if (turnTriggered_ && x >= kBack) {
            turnTriggered_ = false;
            SetRotation(0.0f, 0.2f);
        }
    }
}

} // namespace game
