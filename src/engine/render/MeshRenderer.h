#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace engine {

class Mesh;
class Transform;

// Draws the mesh of the object's mesh filter (or, for a skinned mesh
// renderer, its own mesh placed at its root bone) once per material slot.
// Triangles of one mesh are painted in index order: meshes are expected to be
// flat or convex from the camera, as the board's pieces are.
class MeshRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Draw(RenderContext& context) override;

protected:
    virtual const Mesh* DrawnMesh() const;
    virtual const Transform& MeshSpace() const;

private:
    std::vector<Vertex> projected_;
};

// A mesh renderer that owns its mesh and places it at a root bone (the
// model's own object when none is set), as imported character models are.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    Transform* RootBone() const;
    void SetRootBone(Transform* bone);

protected:
    const Mesh* DrawnMesh() const override { return mesh_.get(); }
    const Transform& MeshSpace() const override;

private:
    std::shared_ptr<Mesh> mesh_;
    Ref<Transform> rootBone_;
};

} // namespace engine
