/*
 * Lets a standing unit hit one that steps past, and splits the render layers of a piece between
 * root and models. The strike checks first and registers the attack with both units only once it
 * exists, so a refused strike leaves neither with an action.
 */
#include "rules/board/PasserStrike.h"

#include "rules/board/CharObject.h"
#include "rules/board/CharSkillSlots.h"
#include "rules/board/ModelObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LayerMask.h"

namespace game {

namespace {

void SetLayerRecursively(engine::Transform& transform, int layer)
{
    transform.GetGameObject().SetLayer(layer);
    for (engine::Transform* child : transform.Children()) {
        SetLayerRecursively(*child, layer);
    }
}

} // namespace

WyObjectActionPtr PasserStrike::StrikePasser(CharObject& striker, CharObject& passer)
{
    SkillSlotBase* attack = striker.GetAttackSkill();
    // The null test comes first because the slot is dereferenced by the last test.
    if (!attack || !striker.CanActionAttack(false) || !striker.SkillSlots()->IsCastTarget(*attack, passer, false)) {
        return nullptr;
    }
    WyObjectActionPtr action = striker.Attack(passer);
    if (!action) {
        return nullptr;
    }
    striker.AddExclusiveAction(action);
    passer.AddReferenceAction(action);
    return action;
}

void PasserStrike::DrawWithScenery(ModelObject& piece)
{
    engine::Transform* root = piece.root();
    if (!root) {
        return;
    }
    SetLayerRecursively(*root, engine::LayerMask::NameToLayer("Scene"));
    // The recursion has put the root on the scenery layer too, so this must come after it.
    root->GetGameObject().SetLayer(engine::LayerMask::NameToLayer("Game"));
}

} // namespace game
