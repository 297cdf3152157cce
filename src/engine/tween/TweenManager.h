#pragma once

#include "engine/tween/DelayedCall.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/ValueTween.h"

#include <memory>
#include <vector>

namespace engine {

// Runs tweens: once per frame `Update` advances every live tween by the
// frame's game time (or real time for those that ignore the time scale), in
// the order they were created, then drops the killed ones. Tweens created
// during an update start moving in the next one.
//
// `Default()` is the manager the main loop drives: once it holds a tween it
// joins the running engine and advances at the start of every frame, with
// that frame's clocks. Tests make their own managers and step them.
class TweenManager {
public:
    static TweenManager& Default();

    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Any value through a getter and a setter.
    template <typename T>
    std::shared_ptr<ValueTween<T>> To(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter,
                                      T end, float duration) {
        auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
        Add(tween);
        return tween;
    }
    // A float from a fixed start value.
    std::shared_ptr<ValueTween<float>> To(float from, float to, float duration, ValueTween<float>::Setter setter);

    std::shared_ptr<ShakeTween> Shake(OffsetPathTween::Getter getter, OffsetPathTween::Setter setter, float duration,
                                      glm::vec3 strength, int vibrato = 10, float randomness = 90.0f,
                                      bool fadeOut = true);
    std::shared_ptr<PunchTween> Punch(OffsetPathTween::Getter getter, OffsetPathTween::Setter setter, float duration,
                                      glm::vec3 punch, int vibrato = 10, float elasticity = 1.0f);
    std::shared_ptr<Sequence> NewSequence();
    // Calls `callback` after `delay` seconds (every `delay` seconds when
    // repeating); `id` lets the caller kill or complete it by number.
    std::shared_ptr<DelayedCall> Call(float delay, Tween::Callback callback, int id = 0, bool repeat = false);

    // Hands a tween made elsewhere to this manager.
    void Add(const TweenHandle& tween);

    void Update(float gameSeconds, float realSeconds);
    // With the engine's clocks for this frame.
    void Update();

    // These return how many tweens they reached. Id 0 is "no id" and
    // matches nothing.
    int Kill(int id, bool complete = false);
    int KillTarget(const void* target, bool complete = false);
    int Complete(int id);
    int CompleteTarget(const void* target);
    void KillAll(bool complete = false);
    // Live tweens with this id that are still running (not paused, not done).
    int PlayingCount(int id) const;
    bool IsTweening(int id) const { return PlayingCount(id) > 0; }
    // Live tweens on this target that are still running.
    int PlayingTargetCount(const void* target) const;
    // Live tweens on this target that are still waiting out their delay.
    int WaitingTargetCount(const void* target) const;
    // Live tweens held by the manager.
    std::size_t ActiveCount() const;

private:
    void JoinEngine();

    template <typename Match, typename Action>
    int ForEach(Match match, Action action);
    void Sweep();

    std::vector<TweenHandle> tweens_;
    int updating_ = 0;
    class Engine* engine_ = nullptr;
};

} // namespace engine
