/*
 * Searches the children of a transform by name and attaches a child with a reset pose and its
 * parent's layer, going through Transform::SetParent so that its refusals hold here too.
 */
#include "engine/core/TransformExtension.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Covers the given transform's own object as well as all its descendants.
void SetLayerBelow(Transform& transform, int layer) {
    transform.GetGameObject().SetLayer(layer);
    for (Transform* child : transform.Children()) SetLayerBelow(*child, layer);
}

} // namespace

Transform* TransformExtension::GetChildByName(const Transform& t, std::string_view name, bool recursive) {
    for (Transform* child : t.Children()) {
        const GameObject& object = child->GetGameObject();
        // Skipping a dying child skips its whole subtree, even in a recursive search.
        if (object.IsDestroying()) continue;
        if (object.Name() == name) return child;
        if (recursive && child->ChildCount() > 0) {
            if (Transform* found = GetChildByName(*child, name, true)) return found;
        }
    }
    return nullptr;
}

void TransformExtension::AddChild(Transform& t, Transform& child) {
    // Keeping the world pose would be wasted work, as the local pose is overwritten below.
    child.SetParent(&t, false);
    if (child.Parent() != &t) return;  // refused, with the transform's own warning
    child.SetLocalPose(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), glm::vec3(1.0f));
    const int layer = t.GetGameObject().Layer();
    if (child.GetGameObject().Layer() != layer) SetLayerBelow(child, layer);
}

} // namespace engine
