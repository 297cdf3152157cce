/*
 * Eases an object towards `target`, a fraction of the remaining way per step, until it is within
 * 0.01 and snaps onto it. Begin reuses or adds the component, and being enabled is what marks a
 * spring as running.
 */
#include "engine/ui/SpringPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/ui/UIMath.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

#include <glm/geometric.hpp>

namespace engine {

SpringPanel* SpringPanel::Begin(GameObject& object, const glm::vec3& target, float strength) {
    SpringPanel* spring = object.GetComponent<SpringPanel>();
    if (!spring) spring = object.AddComponent<SpringPanel>();
    spring->target = target;
    spring->strength = strength;
    // Drops the callback of an earlier run; callers set theirs after Begin returns.
    spring->onFinished = nullptr;
    spring->SetEnabled(true);
    return spring;
}

void SpringPanel::Stop(GameObject& object) {
    if (SpringPanel* spring = object.GetComponent<SpringPanel>()) spring->SetEnabled(false);
}

void SpringPanel::Update() {
    Advance(Time::UnscaledDeltaTime());
}

void SpringPanel::Advance(float seconds) {
    if (!Enabled()) return;
    Transform& transform = GetTransform();
    const glm::vec3 before = transform.LocalPosition();
    glm::vec3 after = before + (target - before) * UIMath::SpringFactor(strength, seconds);
    const bool arrived = glm::distance(after, target) < 0.01f;
    if (arrived) after = target;
    transform.SetLocalPosition(after);
    if (UIPanel* panel = GetGameObject().GetComponent<UIPanel>()) {
        const glm::vec3 moved = after - before;
        // Uses the movement after snapping: moving by +5 in x lowers the offset by 5.
        panel->SetClipOffset(panel->ClipOffset() - glm::vec2(moved.x, moved.y));
    }
    if (UIScrollView* view = GetGameObject().GetComponent<UIScrollView>()) view->UpdateScrollbars(false);
    if (arrived) {
        SetEnabled(false);
        if (onFinished) {
            // Called through a copy, since the callback may call Begin, which clears `onFinished`.
            // Disabling beforehand lets such a restart last.
            auto finished = onFinished;
            finished();
        }
    }
}

} // namespace engine
