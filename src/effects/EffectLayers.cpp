/*
 * Moves whole object trees to a render layer, and passes overlay requests to one shared handler
 * while one is set.
 */
#include "effects/EffectLayers.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {

OverlayLayerHandler& Handler()
{
    static OverlayLayerHandler handler = nullptr;
    return handler;
}

} // namespace

void ApplyLayer(engine::GameObject& object, int layer)
{
    object.SetLayer(layer);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        ApplyLayer(*object.ChildAt(i), layer);
    }
}

void ApplyOverlayLayer(engine::GameObject& object)
{
    constexpr int overlayLayer = 7;
    // The handler receives just the root and replaces the layer change entirely, so moving the
    // children is then its job.
    if (OverlayLayerHandler handler = Handler()) {
        handler(object);
    } else {
        ApplyLayer(object, overlayLayer);
    }
}

void SetOverlayLayerHandler(OverlayLayerHandler handler)
{
    Handler() = handler;
}

} // namespace game
