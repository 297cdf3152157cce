/*
 * Keeps controllers by name for the whole program and starts with one, "unit", whose states carry
 * empty placeholder clips. Callers receive shared pointers to the same controller, so a change to
 * it reaches all its users.
 */
#include "engine/anim/AnimatorControllerLibrary.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

AnimatorControllerLibrary& AnimatorControllerLibrary::Shared() {
    static AnimatorControllerLibrary library;
    return library;
}

AnimatorControllerLibrary::AnimatorControllerLibrary() {
    auto unit = std::make_shared<AnimatorController>("unit");
    // The order matters for the first entry: "idle" becomes the layer's default state. Each state
    // gets its own placeholder, so an override controller can replace each clip separately.
    for (const char* state : {"idle", "attack", "hit", "knockback", "into", "skill1", "skill2", "skill3", "skill4", "show",
                              "walk", "die"}) {
        auto placeholder = std::make_shared<AnimationClip>(state);
        // Compared as string_view because == on two char pointers would compare addresses, not
        // text.
        placeholder->SetLoops(std::string_view(state) == "idle" || std::string_view(state) == "walk");
        unit->AddState(state, placeholder);
    }
    controllers_.emplace("unit", std::move(unit));
}

std::shared_ptr<AnimatorController> AnimatorControllerLibrary::Get(std::string_view name) const {
    auto it = controllers_.find(name);
    return it == controllers_.end() ? nullptr : it->second;
}

void AnimatorControllerLibrary::Register(std::string name, std::shared_ptr<AnimatorController> controller) {
    // Replaces an entry of the same name; holders of the old controller keep it alive through
    // their own pointers.
    controllers_[std::move(name)] = std::move(controller);
}

} // namespace engine
