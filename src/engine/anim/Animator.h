#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;

// What an animator layer is playing: the state, how far (normalised time:
// 1 per play-through of the clip, growing past 1 as it keeps playing) and
// the clip's length.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view name) const { return shortNameHash == AnimatorStringToHash(name); }
};

struct AnimatorClipInfo {
    std::shared_ptr<AnimationClip> clip;
    float weight = 1.0f;
};

// Plays the states of a controller (or of an override controller) on its
// object: each layer plays one state, advancing with the frame time times
// the animator's speed times the state's speed, and applies the state's
// clip to the object and those below it every frame.
class Animator final : public Component {
public:
    static int StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

    // A plain controller, or an override controller over one.
    void SetController(std::shared_ptr<AnimatorController> controller);
    void SetController(std::shared_ptr<AnimatorOverrideController> controller);
    const std::shared_ptr<AnimatorController>& Controller() const { return controller_; }
    const std::shared_ptr<AnimatorOverrideController>& OverrideController() const { return override_; }
    // The controller's clips as the animator plays them (with the overrides applied).
    std::vector<std::shared_ptr<AnimationClip>> AnimationClips() const;

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    bool HasState(int layer, int stateHash) const;
    // Plays a state from `normalizedTime` on `layer` (-1: the first layer that has it).
    // An unknown state is ignored with a warning.
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    // Our states do not blend: a cross-fade switches at once, whatever its duration.
    void CrossFade(int stateHash, float duration, int layer = -1, float normalizedTime = 0.0f) {
        Play(stateHash, layer, normalizedTime);
    }
    void CrossFade(std::string_view stateName, float duration, int layer = -1, float normalizedTime = 0.0f) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }

    // The controller's bool parameters, which its transitions read at each
    // step. Unknown names are ignored with a warning (reading one gives false).
    void SetBool(int parameterHash, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int parameterHash) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

    // Back to the default state of every layer at its start, with the clips
    // applied (after the objects it animates have been rebuilt or moved).
    void Rebind();

    int LayerCount() const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;

    // Advances by `deltaTime` seconds (times the speeds), takes the first
    // transition of each layer that holds (the new state starts at its
    // beginning) and applies the clips; Update calls it with the frame time.
    void Step(float deltaTime);

protected:
    void Update() override;

private:
    struct LayerState {
        const AnimatorController::State* state = nullptr;
        float time = 0.0f;  // seconds into the state's clip
    };
    std::shared_ptr<AnimationClip> clipOf(const AnimatorController::State& state) const;
    void apply();
    void resetLayers();
    void takeTransition(int layer, LayerState& playing);

    std::shared_ptr<AnimatorController> controller_;
    std::shared_ptr<AnimatorOverrideController> override_;
    std::vector<LayerState> layers_;
    std::vector<std::pair<int, bool>> bools_;  // parameter hash, value
    float speed_ = 1.0f;
};

} // namespace engine
