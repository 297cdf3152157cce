#pragma once

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <memory>
#include <vector>

namespace engine {

class RenderContext;

// The base of everything a camera draws. A renderer has material slots
// (drawn in slot order), an optional property block of per-renderer
// overrides, and a sorting order within its render queue. Renderers draw
// when enabled, on an active object, on a layer the camera draws.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    // The renderers that may draw now: on active objects, not being
    // destroyed, in the world's order (objects as created, an object's
    // components as added). Enabled or not: a camera asks that itself.
    static std::vector<Renderer*> Live();

    // The materials shared with other renderers; the first slot is "the" material.
    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The renderer's own copy of its first material, made on the first call,
    // so that changing it leaves the other renderers alone. Null without a material.
    Material* GetMaterial();
    std::vector<Material*> GetMaterials();

    // Copies the block in (SetPropertyBlock) or out (GetPropertyBlock); an
    // empty block removes every override.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    bool HasPropertyBlock() const { return !block_.IsEmpty(); }
    const MaterialPropertyBlock* Overrides() const { return block_.IsEmpty() ? nullptr : &block_; }

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The world-space box of what the renderer draws now.
    virtual Bounds WorldBounds() const = 0;
    // Adds this renderer's triangles for the camera of `context`.
    virtual void Draw(RenderContext& context) = 0;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;  // the slot holds this renderer's own copy
    MaterialPropertyBlock block_;
    int sortingOrder_ = 0;
};

} // namespace engine
