#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Renderer;
class Transform;
} // namespace engine

namespace game {

// The animated box of the pack opening: its model (played by animation state),
// the model's renderers, named attach points on it, and the effects that ride
// on those points while the box opens. Every value comes from the template.
class ItemPackBoxHandler : public engine::Component {
public:
    // Which box a pack opens in.
    enum class AttachBoxType { Weapon = 0, Rune = 1 };

    struct AttachPoint {
        std::string name;
        engine::Ref<engine::Transform> transform;
    };

    struct AttachedBox {
        engine::Ref<engine::Animator> animator;
        std::vector<engine::Ref<engine::Renderer>> renderers;
        std::vector<AttachPoint> attachPoints;
        // Every present renderer on or off.
        void EnabledRenderer(bool enabled);
    };

    struct Effect {
        engine::Ref<engine::GameObject> obj;
        // The attach point it rides on; empty for none.
        std::string attachTo;
        // Seconds after the opening starts at which it is shown.
        float delay = 0.0f;
        engine::GameObject* GetObject() const { return obj.Get(); }
    };

    static constexpr const char* OpenState = "Open";
    static constexpr const char* ResetState = "Reset";

    engine::Ref<engine::Transform> defaultRoot;
    // Each effect shows until this long after the opening starts.
    float duration = 0.0f;
    // When the pack screen hides the box's renderers.
    float boxHideAt = 0.0f;
    AttachedBox aniBox;
    std::vector<Effect> effects;

    void OpenBox();
    void ResetBox();
    void EnabledRenderer(bool enabled) { aniBox.EnabledRenderer(enabled); }
    // The box model's transform (its animator's), else the rig's own.
    engine::Transform& GetBoxTransform();
    void SetActive(bool active);
    // Each effect with a point onto that point, at its origin, unrotated and
    // unscaled; an effect whose point is missing stays where it is.
    void SetupAttach();
    // Every present effect back under the default root, where it is now.
    void Detach();
};

} // namespace game
