/*
 * Runs one state per controller layer and poses the object from the states' clips. Setting a
 * controller builds the layer states and a private copy of the bool parameters; Step then advances
 * each layer's time, lets it take at most one transition and finally samples the clips. Layer
 * times are in seconds and are not wrapped here, since the clip wraps or clamps when sampled.
 * Every clip lookup goes through clipOf or the override's Resolve, so overrides affect lengths and
 * transitions as well as poses.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"

#include <algorithm>

namespace engine {

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    override_.reset();
    controller_ = std::move(controller);
    resetLayers();
}

void Animator::SetController(std::shared_ptr<AnimatorOverrideController> controller) {
    // Base() has to be read before the next line moves the pointer away. Setting a controller does
    // not pose the object; that waits for the next Step, Play or Rebind.
    controller_ = controller ? controller->Base() : nullptr;
    override_ = std::move(controller);
    resetLayers();
}

// Drops all playback progress and returns the bools to their defaults. The state pointers refer
// into the controller's own state vectors: controller_ keeps those alive, but adding states to a
// layer can move them, so a layer should be complete before it is played.
void Animator::resetLayers() {
    layers_.clear();
    bools_.clear();
    if (!controller_) return;
    for (const auto& parameter : controller_->Parameters()) bools_.emplace_back(parameter.hash, parameter.defaultValue);
    for (int i = 0; i < controller_->LayerCount(); ++i) {
        const auto& layer = controller_->GetLayer(i);
        LayerState state;
        // The default index is clamped to the existing states. A layer without states keeps a null
        // state, which the other methods skip.
        if (!layer.states.empty()) state.state = &layer.states[std::size_t(std::clamp(layer.defaultState, 0, int(layer.states.size()) - 1))];
        layers_.push_back(state);
    }
}

std::shared_ptr<AnimationClip> Animator::clipOf(const AnimatorController::State& state) const {
    return override_ ? override_->Resolve(state.clip) : state.clip;
}

std::vector<std::shared_ptr<AnimationClip>> Animator::AnimationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    if (!controller_) return clips;
    for (const auto& clip : controller_->AnimationClips()) clips.push_back(override_ ? override_->Resolve(clip) : clip);
    return clips;
}

void Animator::Rebind() {
    resetLayers();
    apply();
}

// Unlike Play, a negative layer is not a search here: FindState finds nothing and the result is
// false.
bool Animator::HasState(int layer, int stateHash) const { return controller_ && controller_->FindState(layer, stateHash); }

int Animator::LayerCount() const { return int(layers_.size()); }

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!controller_) return;
    int from = layer, to = layer;
    if (layer < 0) {
        from = 0;
        to = LayerCount() - 1;
    }
    for (int i = std::max(0, from); i <= to && i < LayerCount(); ++i) {
        const auto* state = controller_->FindState(i, stateHash);
        if (!state) continue;
        auto& playing = layers_[std::size_t(i)];
        playing.state = state;
        const auto clip = clipOf(*state);
        // Converts play-throughs to seconds: 0.5 of a 2 second clip starts at 1. The pose is
        // applied at once, so it shows without waiting for the next Step.
        playing.time = clip ? normalizedTime * clip->Length() : 0.0f;
        apply();
        return;
    }
    Log::Warning("animator of " + GetGameObject().Name() + " has no state with hash " + std::to_string(stateHash));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= LayerCount() || !layers_[std::size_t(layer)].state) return info;
    const auto& playing = layers_[std::size_t(layer)];
    const auto clip = clipOf(*playing.state);
    info.shortNameHash = playing.state->hash;
    info.speed = playing.state->speed;
    info.length = clip ? clip->Length() : 0.0f;
    info.loop = clip && clip->Loops();
    // Grows past 1 because the time is unwrapped: 3 seconds into a 2 second clip is 1.5. A state
    // with no clip or an empty one reports 1, as if already played through.
    info.normalizedTime = info.length > 0 ? playing.time / info.length : 1.0f;
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    std::vector<AnimatorClipInfo> infos;
    if (layer < 0 || layer >= LayerCount() || !layers_[std::size_t(layer)].state) return infos;
    if (auto clip = clipOf(*layers_[std::size_t(layer)].state)) infos.push_back({clip, 1.0f});
    return infos;
}

// Samples layers in ascending order, so where two layers write the same property the higher one
// shows.
void Animator::apply() {
    for (const auto& playing : layers_) {
        if (!playing.state) continue;
        if (const auto clip = clipOf(*playing.state)) clip->SampleAnimation(GetGameObject(), playing.time);
    }
}

void Animator::SetBool(int parameterHash, bool value) {
    for (auto& [hash, current] : bools_)
        if (hash == parameterHash) {
            current = value;
            return;
        }
    Log::Warning("animator of " + GetGameObject().Name() + " has no parameter with hash " + std::to_string(parameterHash));
}

bool Animator::GetBool(int parameterHash) const {
    for (const auto& [hash, value] : bools_)
        if (hash == parameterHash) return value;
    return false;
}

// Takes the first transition whose source, conditions and end test all match, then returns, so a
// chain of transitions needs one step per link. Time beyond the old clip's end is not carried into
// the new state.
void Animator::takeTransition(int layer, LayerState& playing) {
    const auto& transitions = controller_->GetLayer(layer).transitions;
    for (const auto& transition : transitions) {
        // A transition from any state is skipped when its target is already playing; otherwise it
        // would restart that state on each step while its conditions hold.
        if (transition.from == 0 ? transition.to == playing.state->hash : transition.from != playing.state->hash) continue;
        // An empty condition list holds. A parameter the animator does not know reads as false, so
        // a condition that asks for false holds too.
        const bool holds = std::all_of(transition.conditions.begin(), transition.conditions.end(),
                                       [this](const AnimatorController::Condition& c) { return GetBool(c.parameter) == c.value; });
        if (!holds) continue;
        if (transition.atEnd) {
            const auto clip = clipOf(*playing.state);
            // Works for looping clips as well, since playing.time keeps growing past the length. A
            // state without a clip counts as ended.
            if (clip && playing.time < clip->Length()) continue;
        }
        const auto* next = controller_->FindState(layer, transition.to);
        if (!next) continue;
        playing.state = next;
        playing.time = 0.0f;
        return;
    }
}

void Animator::Step(float deltaTime) {
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        LayerState& playing = layers_[i];
        if (!playing.state) continue;
        playing.time += deltaTime * speed_ * playing.state->speed;
        takeTransition(int(i), playing);
    }
    // Applied once after all layers have moved on, so a state entered in this step already shows
    // its first pose.
    apply();
}

void Animator::Update() { Step(Time::DeltaTime()); }

} // namespace engine
