/*
 * Holds shared handles to tweens and steps, kills, completes or counts them. The factory methods
 * build a tween and pass it to Add, which also hooks the default manager to the engine's frame
 * start. Update and ForEach run callbacks that may add or kill tweens, so both raise a shared
 * counter while they walk, and Sweep removes nothing until the outermost walk is over. Tweens
 * owned by a sequence are skipped and then dropped by the sweep.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

TweenManager& TweenManager::Default() {
    static TweenManager manager;
    return manager;
}

std::shared_ptr<ValueTween<float>> TweenManager::To(float from, float to, float duration,
                                                     ValueTween<float>::Setter setter) {
    // The getter is null because From supplies the start value.
    auto tween = std::make_shared<ValueTween<float>>(nullptr, std::move(setter), to, duration);
    tween->From(from);
    Add(tween);
    return tween;
}

std::shared_ptr<ShakeTween> TweenManager::Shake(OffsetPathTween::Getter getter, OffsetPathTween::Setter setter,
                                                float duration, glm::vec3 strength, int vibrato, float randomness,
                                                bool fadeOut) {
    auto tween = std::make_shared<ShakeTween>(std::move(getter), std::move(setter), duration, strength, vibrato,
                                              randomness, fadeOut);
    Add(tween);
    return tween;
}

std::shared_ptr<PunchTween> TweenManager::Punch(OffsetPathTween::Getter getter, OffsetPathTween::Setter setter,
                                                float duration, glm::vec3 punch, int vibrato, float elasticity) {
    auto tween = std::make_shared<PunchTween>(std::move(getter), std::move(setter), duration, punch, vibrato,
                                              elasticity);
    Add(tween);
    return tween;
}

std::shared_ptr<Sequence> TweenManager::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    Add(sequence);
    return sequence;
}

std::shared_ptr<DelayedCall> TweenManager::Call(float delay, Tween::Callback callback, int id, bool repeat) {
    auto call = std::make_shared<DelayedCall>(delay, std::move(callback), repeat);
    call->SetId(id);
    Add(call);
    return call;
}

void TweenManager::JoinEngine() {
    // Only the default manager joins, and once per engine: the remembered pointer keeps repeated
    // calls to Add from registering Update again, which would advance tweens several times a
    // frame.
    if (this != &Default() || !Engine::Exists() || &Engine::Current() == engine_) return;
    Engine& engine = Engine::Current();
    engine_ = &engine;
    engine.FrameStart().Add([this] { Update(); });
    // The engine sends this as it ends; a later engine is joined anew.
    engine.QuitListeners().Add([this] { engine_ = nullptr; });
}

void TweenManager::Add(const TweenHandle& tween) {
    if (!tween) return;
    JoinEngine();
    // A second entry for the same tween would advance it twice per update.
    if (std::find(tweens_.begin(), tweens_.end(), tween) != tweens_.end()) return;
    tweens_.push_back(tween);
}

void TweenManager::Update() {
    Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void TweenManager::Update(float gameSeconds, float realSeconds) {
    // A counter and not a flag, since a callback may call Kill or Complete, whose own walk ends
    // while this one is still going.
    ++updating_;
    // Only the tweens that existed when the update began; callbacks may add
    // more (they move from the next update on) or kill any (swept below).
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the handle, because an Add from a callback can reallocate the vector and would
        // leave a reference dangling.
        const TweenHandle tween = tweens_[i];
        if (!tween->IsActive() || tween->InSequence()) continue;
        tween->Advance(tween->IgnoresTimeScale() ? realSeconds : gameSeconds);
    }
    --updating_;
    Sweep();
}

void TweenManager::Sweep() {
    // Erasing during a walk would shift the indexes and could leave the count taken by Update
    // beyond the end.
    if (updating_ > 0) return;
    // Paused tweens, and finished ones without auto-kill, are still active and stay held.
    std::erase_if(tweens_, [](const TweenHandle& tween) { return !tween->IsActive() || tween->InSequence(); });
}

// Unlike Update, this reads the size anew on each pass, so it also reaches matching tweens that
// the action's callbacks add. The result counts tweens acted on, even where the action changes
// nothing, such as completing an endless tween.
template <typename Match, typename Action>
int TweenManager::ForEach(Match match, Action action) {
    ++updating_;
    int reached = 0;
    // By index: an action's callbacks may add tweens while we walk.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        const TweenHandle tween = tweens_[i];
        // Tested when its turn comes, so a tween killed by an earlier one's callback is neither
        // acted on nor counted.
        if (!tween->IsActive() || tween->InSequence() || !match(*tween)) continue;
        action(*tween);
        ++reached;
    }
    --updating_;
    Sweep();
    return reached;
}

int TweenManager::Kill(int id, bool complete) {
    if (id == 0) return 0;
    return ForEach([id](const Tween& t) { return t.Id() == id; }, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::KillTarget(const void* target, bool complete) {
    // Null is what a tween holds until SetTarget is called, so matching it would reach every tween
    // without a target.
    if (!target) return 0;
    return ForEach([target](const Tween& t) { return t.Target() == target; },
                   [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::Complete(int id) {
    if (id == 0) return 0;
    return ForEach([id](const Tween& t) { return t.Id() == id; }, [](Tween& t) { t.Complete(); });
}

int TweenManager::CompleteTarget(const void* target) {
    if (!target) return 0;
    return ForEach([target](const Tween& t) { return t.Target() == target; }, [](Tween& t) { t.Complete(); });
}

// Needs neither id nor target, so it also reaches tweens that the other calls cannot match.
void TweenManager::KillAll(bool complete) {
    ForEach([](const Tween&) { return true; }, [complete](Tween& t) { t.Kill(complete); });
}

// Reads the list without sweeping; IsPlaying rules out killed tweens that still await removal.
int TweenManager::PlayingCount(int id) const {
    if (id == 0) return 0;
    int playing = 0;
    for (const TweenHandle& tween : tweens_) {
        if (tween->Id() == id && tween->IsPlaying() && !tween->InSequence()) ++playing;
    }
    return playing;
}

int TweenManager::PlayingTargetCount(const void* target) const {
    if (!target) return 0;
    int playing = 0;
    for (const TweenHandle& tween : tweens_) {
        if (tween->Target() == target && tween->IsPlaying() && !tween->InSequence()) ++playing;
    }
    return playing;
}

// A waiting tween also counts as playing, so this number is part of PlayingTargetCount, not an
// addition to it.
int TweenManager::WaitingTargetCount(const void* target) const {
    if (!target) return 0;
    return int(std::count_if(tweens_.begin(), tweens_.end(), [target](const TweenHandle& tween) {
        return tween->Target() == target && tween->IsWaiting() && !tween->InSequence();
    }));
}

// Paused and finished tweens count too while they are not killed, so this can exceed the number in
// motion.
std::size_t TweenManager::ActiveCount() const {
    return std::size_t(std::count_if(tweens_.begin(), tweens_.end(), [](const TweenHandle& tween) {
        return tween->IsActive() && !tween->InSequence();
    }));
}

} // namespace engine
