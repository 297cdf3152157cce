/*
 * Resolves the places on a unit's model where effects attach. GetPosition goes through
 * GetTransform, which refreshes the named points with FindHardPoints before returning one; that
 * drops stale points and walks the model only while some point is missing.
 */
#include "rules/skills/HardPoints.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

bool Usable(const engine::Ref<engine::Transform>& point)
{
    const engine::Transform* transform = point.Get();
    return transform && !transform->IsDestroying() && transform->GetGameObject().ActiveInHierarchy();
}

// Hierarchy order: the transform itself, then its active children depth-first.
void Search(engine::Transform& transform, const HardPoints& points)
{
    const std::string_view name = transform.GetGameObject().Name();
    // Only empty points are filled, so the first match in hierarchy order wins and points found
    // earlier are kept.
    if (!points.head && name == HardPoints::HeadName) {
        points.head = &transform;
    } else if (!points.weaponR && name == HardPoints::WeaponRightName) {
        points.weaponR = &transform;
    } else if (!points.weaponL && name == HardPoints::WeaponLeftName) {
        points.weaponL = &transform;
    }
    for (engine::Transform* child : transform.Children()) {
        // Checked before each child, so the walk ends at every level once all three are found.
        if (points.head && points.weaponR && points.weaponL) {
            return;
        }
        // Skipping a child skips its whole subtree.
        if (!child->IsDestroying() && child->GetGameObject().ActiveInHierarchy()) {
            Search(*child, points);
        }
    }
}

} // namespace

HardPoints::HardPoints(glm::vec3 position, engine::Transform* root, engine::Transform* head,
                       engine::Transform* weaponRight, engine::Transform* weaponLeft)
    : position(position), root(root), head(head), weaponR(weaponRight), weaponL(weaponLeft)
{
}

void HardPoints::FindHardPoints() const
{
    // Without a live root there is nothing to search, and the points stay as they were.
    engine::Transform* model = root.Get();
    if (!model || model->IsDestroying()) {
        return;
    }
    // Stale points have to be cleared before the check below, or a full set with an inactive point
    // would never be searched again.
    for (engine::Ref<engine::Transform>* point : {&head, &weaponR, &weaponL}) {
        if (point->Get() && !Usable(*point)) {
            *point = nullptr;
        }
    }
    if (head && weaponR && weaponL) {
        return;
    }
    Search(*model, *this);
}

engine::Transform* HardPoints::GetTransform(HardPointLocation hp) const
{
    switch (hp) {
    // The root is returned without a check for destruction, which is why GetPosition tests the
    // transform again.
    case HardPointLocation::Root:
        return root.Get();
    case HardPointLocation::Head:
        FindHardPoints();
        return head.Get();
    case HardPointLocation::WeaponRight:
        FindHardPoints();
        return weaponR.Get();
    case HardPointLocation::WeaponLeft:
        FindHardPoints();
        return weaponL.Get();
    case HardPointLocation::None:
        break;
    }
    return nullptr;
}

glm::vec3 HardPoints::GetPosition(HardPointLocation hp) const
{
    if (hp == HardPointLocation::None) {
        return position;
    }
    const engine::Transform* point = GetTransform(hp);
    // A missing point falls back to the stored position, not to the root's.
    return point && !point->IsDestroying() ? point->Position() : position;
}

} // namespace game
