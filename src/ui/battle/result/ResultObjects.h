#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <glm/vec3.hpp>

namespace game::result_objects {

// Small moves of the result screen's template objects; a missing object
// (an optional part of the template) is left alone.

inline void Show(engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

inline void Show(const engine::Ref<engine::GameObject>& object, bool active) { Show(object.Get(), active); }

// One coordinate of the local position (0 x, 1 y, 2 z), the others kept.
inline void SetLocalAxis(engine::GameObject* object, int axis, float value)
{
    if (!object)
        return;
    engine::Transform& transform = object->GetTransform();
    glm::vec3 at = transform.LocalPosition();
    at[axis] = value;
    transform.SetLocalPosition(at);
}

} // namespace game::result_objects
