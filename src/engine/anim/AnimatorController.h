#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AnimationClip;

// The engine's hash of a state or clip name (32-bit FNV-1a, as a signed int):
// the same name gives the same hash on every machine and in every run.
int AnimatorStringToHash(std::string_view name);

// States an animator can be in, each playing one clip, in layers (the first
// layer is the one the game reads). A controller is shared by every animator
// that uses it.
class AnimatorController {
public:
    struct State {
        std::string name;
        int hash = 0;
        std::shared_ptr<AnimationClip> clip;
        float speed = 1.0f;
    };
    // A switch the game sets on the animator (a bool parameter), read by the transitions.
    struct Parameter {
        std::string name;
        int hash = 0;
        bool defaultValue = false;
    };
    // A parameter that must have a value for a transition to be taken.
    struct Condition {
        int parameter = 0;  // hash of the parameter's name
        bool value = true;
    };
    // From one state (or, with `from` 0, from any other state) to another
    // when every condition holds, and, with `atEnd`, once the state it leaves
    // has played through its clip.
    struct Transition {
        int from = 0;
        int to = 0;
        std::vector<Condition> conditions;
        bool atEnd = false;
    };
    struct Layer {
        std::string name;
        std::vector<State> states;
        int defaultState = 0;  // index into states
        std::vector<Transition> transitions;  // tried in order; the first that holds is taken
    };

    explicit AnimatorController(std::string name = {}) : name_(std::move(name)) { layers_.push_back({"Base Layer", {}, 0, {}}); }

    const std::string& Name() const { return name_; }
    // Adds a state to a layer (made when missing); the first state of a layer is its default.
    void AddState(std::string name, std::shared_ptr<AnimationClip> clip, int layer = 0, float speed = 1.0f);
    int LayerCount() const { return int(layers_.size()); }
    const Layer& GetLayer(int index) const { return layers_[std::size_t(index)]; }
    const State* FindState(int layer, int hash) const;

    // A bool parameter (a second one of the same name changes its default).
    void AddBool(std::string name, bool defaultValue = false);
    const std::vector<Parameter>& Parameters() const { return parameters_; }
    const Parameter* FindParameter(int hash) const;
    // A transition of a layer (made when missing), by state names ("" for
    // any state as `from`).
    void AddTransition(int layer, std::string_view from, std::string_view to, std::vector<Condition> conditions,
                       bool atEnd = false);

    // Every clip of every state, once each, in the order of first use.
    std::vector<std::shared_ptr<AnimationClip>> AnimationClips() const;

private:
    Layer& layerAt(int layer);

    std::string name_;
    std::vector<Layer> layers_;
    std::vector<Parameter> parameters_;
};

// A controller that plays another controller's states with some clips
// replaced: a list of pairs (placeholder clip of the base, clip that
// replaces it). Models share one base controller and override its clips.
class AnimatorOverrideController {
public:
    using Override = std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>;

    explicit AnimatorOverrideController(std::shared_ptr<AnimatorController> base) : base_(std::move(base)) {}
    const std::shared_ptr<AnimatorController>& Base() const { return base_; }

    // Replaces `placeholder` by `replacement` (none: back to the placeholder).
    void SetOverride(const std::shared_ptr<AnimationClip>& placeholder, std::shared_ptr<AnimationClip> replacement);
    // One pair per clip of the base, in the base's order; the second is none when not replaced.
    std::vector<Override> GetOverrides() const;
    // The clip a state plays through this controller.
    std::shared_ptr<AnimationClip> Resolve(const std::shared_ptr<AnimationClip>& placeholder) const;

private:
    std::shared_ptr<AnimatorController> base_;
    std::vector<Override> overrides_;
};

} // namespace engine
