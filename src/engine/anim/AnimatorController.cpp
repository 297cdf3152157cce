/*
 * Holds the shared description that animators play: layers of states, transitions and bool
 * parameters, all looked up by name hash, plus the override list that swaps clips. Nothing here
 * records playback; each animator keeps its own state and parameter values. An override controller
 * leaves its base unchanged and maps clips by pointer identity, so two clips with equal names are
 * still different placeholders.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cstdint>

namespace engine {

int AnimatorStringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    // Reading as unsigned char keeps bytes above 127 from being sign-extended into the hash. The
    // 32-bit multiplication is meant to wrap.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// Fills any gap up to the index: asking a new controller for layer 2 adds "Layer 1" and "Layer 2"
// after the base layer. Callers rule out negative indices first. The reference holds only until
// another layer is added.
AnimatorController::Layer& AnimatorController::layerAt(int layer) {
    while (int(layers_.size()) <= layer) layers_.push_back({"Layer " + std::to_string(layers_.size()), {}, 0, {}});
    return layers_[std::size_t(layer)];
}

void AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip, int layer, float speed) {
    if (layer < 0) return;
    // Computed before the name is moved into the state. Names are not checked for duplicates;
    // FindState returns the first match.
    const int hash = AnimatorStringToHash(name);
    layerAt(layer).states.push_back({std::move(name), hash, std::move(clip), speed});
}

void AnimatorController::AddBool(std::string name, bool defaultValue) {
    const int hash = AnimatorStringToHash(name);
    for (auto& parameter : parameters_)
        if (parameter.hash == hash) {
            // Animators copy the defaults when their layers are reset, so one already playing
            // keeps its value until then.
            parameter.defaultValue = defaultValue;
            return;
        }
    parameters_.push_back({std::move(name), hash, defaultValue});
}

const AnimatorController::Parameter* AnimatorController::FindParameter(int hash) const {
    for (const auto& parameter : parameters_)
        if (parameter.hash == hash) return &parameter;
    return nullptr;
}

void AnimatorController::AddTransition(int layer, std::string_view from, std::string_view to,
                                       std::vector<Condition> conditions, bool atEnd) {
    if (layer < 0) return;
    // An empty `from` is stored as 0, the mark for any state. State names are not checked here, so
    // transitions may be added before their states; an unknown target is passed over at play time.
    layerAt(layer).transitions.push_back(
        {from.empty() ? 0 : AnimatorStringToHash(from), AnimatorStringToHash(to), std::move(conditions), atEnd});
}

// The pointer refers into the layer's state vector, so adding a state to that layer can invalidate
// it.
const AnimatorController::State* AnimatorController::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= LayerCount()) return nullptr;
    for (const auto& state : layers_[std::size_t(layer)].states)
        if (state.hash == hash) return &state;
    return nullptr;
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::AnimationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const auto& layer : layers_)
        for (const auto& state : layer.states)
            if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end()) clips.push_back(state.clip);
    return clips;
}

void AnimatorOverrideController::SetOverride(const std::shared_ptr<AnimationClip>& placeholder,
                                             std::shared_ptr<AnimationClip> replacement) {
    for (auto& pair : overrides_)
        if (pair.first == placeholder) {
            // A null replacement stays in the list as an entry that Resolve ignores, which is how
            // an override is undone.
            pair.second = std::move(replacement);
            return;
        }
    overrides_.emplace_back(placeholder, std::move(replacement));
}

std::vector<AnimatorOverrideController::Override> AnimatorOverrideController::GetOverrides() const {
    std::vector<Override> pairs;
    if (!base_) return pairs;
    // Resolve hands back the placeholder itself when nothing replaces it, and that becomes null in
    // the pair.
    for (const auto& clip : base_->AnimationClips()) pairs.emplace_back(clip, Resolve(clip) == clip ? nullptr : Resolve(clip));
    return pairs;
}

// Looks up one step only: a replacement that is itself a placeholder of another pair is not
// resolved further.
std::shared_ptr<AnimationClip> AnimatorOverrideController::Resolve(const std::shared_ptr<AnimationClip>& placeholder) const {
    for (const auto& pair : overrides_)
        if (pair.first == placeholder && pair.second) return pair.second;
    return placeholder;
}

} // namespace engine
