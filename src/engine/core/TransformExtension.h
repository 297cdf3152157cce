#pragma once

#include "engine/core/SceneObjectExtension.h"
#include "engine/core/Transform.h"

#include <string_view>

namespace engine {

// Lookups and re-parenting on transforms.
struct TransformExtension {
    TransformExtension() = delete;

    // The first direct child of `t` (in sibling order, skipping objects being
    // destroyed) whose object is called `name`. With `recursive`, a child that
    // does not match is searched the same way before its next sibling
    // (depth-first, parents before their children). Null when none matches.
    static Transform* GetChildByName(const Transform& t, std::string_view name, bool recursive);

    // Makes `child` the last child of `t` with a zero local position, no local
    // rotation and a local scale of one. When its layer differs from the
    // layer of `t`'s object, `child` and every object below it (inactive ones
    // too) take that layer; when it is the same, the layers below are left as
    // they are. A refused parenting (a child of itself or of a descendant, an
    // object being destroyed) changes nothing.
    static void AddChild(Transform& t, Transform& child);

    // The T component of `t`'s object, added when there is none.
    template <typename T>
    static T* GetAddComponent(Transform& t) {
        return SceneObjectExtension::GetAddComponent<T>(t.GetGameObject());
    }
};

} // namespace engine
