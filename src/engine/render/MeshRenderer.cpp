/*
 * Turns a mesh into screen triangles: each vertex goes through the world matrix and
 * RenderContext::Project, and the result is queued once per material. DrawnMesh and MeshSpace are
 * the two points a subclass replaces; bounds and drawing both go through them, so they agree on
 * which mesh is shown and where.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderContext.h"

namespace engine {
namespace {

const std::shared_ptr<Material>& defaultMeshMaterial() {
    // Built on first use and shared by the renderers without materials, so a change to it would
    // show on all of them.
    static const std::shared_ptr<Material> material = std::make_shared<Material>("Tactics/Unlit", "Default-Material");
    return material;
}

} // namespace

const Mesh* MeshRenderer::DrawnMesh() const {
    const auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh().get() : nullptr;
}

const Transform& MeshRenderer::MeshSpace() const { return GetTransform(); }

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = DrawnMesh();
    // Without vertices the bounds shrink to a point at the mesh's position.
    if (!mesh || mesh->Vertices().empty()) return {MeshSpace().Position(), glm::vec3(0.0f)};
    const glm::mat4& world = MeshSpace().LocalToWorldMatrix();
    Bounds bounds{glm::vec3(world * glm::vec4(mesh->Vertices().front(), 1.0f)), glm::vec3(0.0f)};
    // Transforming the vertices themselves gives a tighter box under rotation than transforming
    // the mesh's own box.
    for (const auto& v : mesh->Vertices()) bounds.Encapsulate(glm::vec3(world * glm::vec4(v, 1.0f)));
    return bounds;
}

void MeshRenderer::Draw(RenderContext& context) {
    const Mesh* mesh = DrawnMesh();
    if (!mesh || mesh->Triangles().empty()) return;
    const glm::mat4& world = MeshSpace().LocalToWorldMatrix();
    const auto& vertices = mesh->Vertices();
    const auto& uvs = mesh->UVs();
    const auto& colors = mesh->Colors();
    projected_.resize(vertices.size());
    float depthSum = 0.0f;
    // Projection finishes before anything is queued, so the early return leaves no partial mesh
    // behind.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        float depth = 0.0f;
        glm::vec2 pixel;
        // A mesh reaching behind the camera is not drawn rather than drawn torn.
        if (!context.Project(glm::vec3(world * glm::vec4(vertices[i], 1.0f)), pixel, depth)) return;
        depthSum += depth;
        projected_[i] = Vertex(pixel, i < colors.size() ? colors[i] : Color::White(), i < uvs.size() ? uvs[i] : glm::vec2(0.0f));
    }
    // The whole mesh sorts by one depth, the mean over its vertices.
    const float depth = depthSum / float(vertices.size());
    const auto& materials = SharedMaterials();
    if (materials.empty()) {
        context.AddWithMaterial(*defaultMeshMaterial(), Overrides(), SortingOrder(), depth, projected_, mesh->Triangles());
        return;
    }
    // Null slots are skipped and do not get the default material; a list holding nothing but nulls
    // draws nothing.
    for (const auto& material : materials) {
        if (material) context.AddWithMaterial(*material, Overrides(), SortingOrder(), depth, projected_, mesh->Triangles());
    }
}

Transform* SkinnedMeshRenderer::RootBone() const { return rootBone_.Get(); }
void SkinnedMeshRenderer::SetRootBone(Transform* bone) { rootBone_ = bone; }

const Transform& SkinnedMeshRenderer::MeshSpace() const {
    // The reference is read on each call, so the mesh returns to its own transform once no bone is
    // found.
    const Transform* bone = rootBone_.Get();
    return bone ? *bone : GetTransform();
}

} // namespace engine
