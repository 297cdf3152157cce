/*
 * Copies a mesh, vertex by vertex, into the widget's geometry so that a panel can draw it.
 * GetDrawState and OnFill both go through drawingRenderer, so state and geometry agree on whether
 * there is a renderer to draw with, and LateUpdate marks the widget as changed so that the mesh is
 * read again.
 */
#include "engine/ui/UIMesh.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

const MeshRenderer* UIMesh::drawingRenderer() const {
    const auto* renderer = GetComponent<MeshRenderer>();
    return renderer && renderer->Enabled() ? renderer : nullptr;
}

DrawState UIMesh::GetDrawState() const {
    const MeshRenderer* renderer = drawingRenderer();
    if (!renderer || renderer->SharedMaterials().empty() || !renderer->SharedMaterials().front()) return {};
    return renderer->SharedMaterials().front()->Resolve(renderer->Overrides()).base;
}

void UIMesh::OnFill(UIGeometry& geometry) {
    const MeshRenderer* renderer = drawingRenderer();
    const auto* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->SharedMesh().get() : nullptr;
    if (!renderer || !mesh || mesh->Triangles().empty()) return;
    Color tint = VertexColor();
    if (!renderer->SharedMaterials().empty() && renderer->SharedMaterials().front())
        tint = tint * renderer->SharedMaterials().front()->Resolve(renderer->Overrides()).color;
    const auto& vertices = mesh->Vertices();
    const auto& uvs = mesh->UVs();
    const auto& colors = mesh->Colors();
    geometry.vertices.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        UIVertex& v = geometry.vertices[i];
        v.position = {vertices[i].x, vertices[i].y};
        // A mesh may have fewer uvs or colours than vertices; the rest get uv (0, 0) and white,
        // which leaves the tint as it is.
        v.uv = i < uvs.size() ? uvs[i] : glm::vec2(0.0f);
        v.color = (i < colors.size() ? colors[i] : Color::White()) * tint;
    }
    // The mesh checked its triangles against its vertices when they were set.
    geometry.indices = mesh->Triangles();
}

void UIMesh::LateUpdate() { MarkAsChanged(); }

Component* UIMesh::CloneOnto(GameObject& object) const {
    auto* copy = object.AddComponent<UIMesh>();
    // The mesh and its renderer are not copied; the clone reads those of the object it is added
    // to.
    CopyWidgetSettings(*copy);
    return copy;
}

} // namespace engine
