/*
 * Plays the box's open and reset states and moves the effects between the model's attach points
 * and the default root. SetupAttach hangs the effects on the model and Detach takes them off
 * again; the delays and durations are not applied here, so the caller does the timing.
 */
#include "ui/shop/ItemPackBoxHandler.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

void ItemPackBoxHandler::AttachedBox::EnabledRenderer(bool enabled)
{
    for (const engine::Ref<engine::Renderer>& renderer : renderers)
        if (engine::Renderer* found = renderer.Get()) found->SetEnabled(enabled);
}

void ItemPackBoxHandler::OpenBox()
{
    if (engine::Animator* animator = aniBox.animator.Get()) animator->Play(OpenState, 0, 0.0f);
}

void ItemPackBoxHandler::ResetBox()
{
    if (engine::Animator* animator = aniBox.animator.Get()) animator->Play(ResetState, 0, 0.0f);
}

engine::Transform& ItemPackBoxHandler::GetBoxTransform()
{
    if (engine::Animator* animator = aniBox.animator.Get()) return animator->GetTransform();
    return GetTransform();
}

void ItemPackBoxHandler::SetActive(bool active) { GetGameObject().SetActive(active); }

void ItemPackBoxHandler::SetupAttach()
{
    for (const Effect& effect : effects) {
        engine::GameObject* object = effect.GetObject();
        if (!object || effect.attachTo.empty()) continue;
        for (const AttachPoint& point : aniBox.attachPoints) {
            engine::Transform* at = point.transform.Get();
            // A matching point whose transform is gone is passed over, so a later point of the
            // same name can still serve; the first usable one ends the search.
            if (point.name != effect.attachTo || !at) continue;
            engine::Transform& transform = object->GetTransform();
            // The parent comes first, because the local pose set next is meant relative to the
            // attach point.
            transform.SetParent(at);
            transform.SetLocalPosition(glm::vec3(0.0f));
            transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            transform.SetLocalScale(glm::vec3(1.0f));
            break;
        }
    }
}

void ItemPackBoxHandler::Detach()
{
    engine::Transform* root = defaultRoot.Get();
    // Without a default root the effects stay on the box.
    if (!root) return;
    for (const Effect& effect : effects)
        if (engine::GameObject* object = effect.GetObject()) object->GetTransform().SetParent(root, true);
}

} // namespace game
