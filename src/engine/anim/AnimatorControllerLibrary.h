#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AnimatorController;

// Base controllers by name, shared by every model that overrides their
// clips. The engine provides "unit": the states of a board piece, "idle",
// "attack", "hit", "knockback", "into", "skill1" to "skill4", "show", "walk"
// and "die", each with a placeholder clip of the state's own name and no
// content ("idle" is the default state).
class AnimatorControllerLibrary {
public:
    static AnimatorControllerLibrary& Shared();
    std::shared_ptr<AnimatorController> Get(std::string_view name) const;
    void Register(std::string name, std::shared_ptr<AnimatorController> controller);

private:
    AnimatorControllerLibrary();
    std::map<std::string, std::shared_ptr<AnimatorController>, std::less<>> controllers_;
};

} // namespace engine
