/*
 * Sets a layer through a whole object tree, each parent before its children, by recursion.
 */
#include "fx/components/EffectLayers.h"

#include "engine/core/GameObject.h"

namespace game {

void ApplyLayer(engine::GameObject& object, int layer)
{
    object.SetLayer(layer);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        ApplyLayer(*object.ChildAt(i), layer);
    }
}

} // namespace game
