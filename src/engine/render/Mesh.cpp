/*
 * Stores geometry in parallel arrays and derives bounds and normals from them on request. Vertices
 * go in first, because index lists are checked against the vertex count of that moment and are not
 * checked again when the vertices change. Setting vertices leaves bounds and normals as they were,
 * so a rebuild ends with the Recalculate calls, as Board shows.
 */
#include "engine/render/Mesh.h"

#include "engine/system/Log.h"

#include <glm/geometric.hpp>

namespace engine {

// The name and the dynamic flag survive.
void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uvs_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = {};
}

bool Mesh::trianglesFit(const std::vector<std::uint32_t>& triangles) const {
    // An empty list passes, which lets a caller remove the triangles.
    if (triangles.size() % 3 != 0) {
        Log::Error("mesh " + name + ": triangle indices must come in threes");
        return false;
    }
    for (auto index : triangles)
        if (index >= vertices_.size()) {
            Log::Error("mesh " + name + ": triangle index " + std::to_string(index) + " beyond its " +
                       std::to_string(vertices_.size()) + " vertices; set the vertices first");
            return false;
        }
    return true;
}

bool Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    if (!trianglesFit(triangles)) return false;
    triangles_ = std::move(triangles);
    return true;
}

bool Mesh::SwapTriangles(std::vector<std::uint32_t>& triangles) {
    if (!trianglesFit(triangles)) return false;
    // The caller gets the previous indices back and can refill their storage.
    triangles_.swap(triangles);
    return true;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    glm::vec3 min = vertices_.front(), max = vertices_.front();
    for (const auto& v : vertices_) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    bounds_ = Bounds::FromMinMax(min, max);
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const auto a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // The cross product is left unnormalised: its length is twice the triangle's area, which
        // gives larger faces more weight in the sum.
        const glm::vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += face;
        normals_[b] += face;
        normals_[c] += face;
    }
    for (auto& n : normals_) {
        const float length = glm::length(n);
        // Unused vertices, and those whose faces cancel out, have a zero sum; a fixed normal
        // avoids dividing by zero.
        n = length > 0.0f ? n / length : glm::vec3(0.0f, 0.0f, -1.0f);
    }
}

Mesh Mesh::Quad(float width, float height) {
    Mesh mesh;
    mesh.name = "Quad";
    const float x = width * 0.5f, y = height * 0.5f;
    mesh.SetVertices({{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}});
    mesh.SetUVs({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    // Set by hand because this winding's cross product points to +z; RecalculateNormals would turn
    // the normals round.
    mesh.SetNormals(std::vector<glm::vec3>(4, glm::vec3(0, 0, -1)));
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    mesh.RecalculateBounds();
    return mesh;
}

Mesh Mesh::Board(int columns, int rows, float cell, float inset, Color light, Color dark) {
    Mesh mesh;
    mesh.name = "Board";
    std::vector<glm::vec3> vertices;
    std::vector<Color> colors;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> triangles;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            // Cells share no vertices, so their colours do not blend; the third cell starts at
            // vertex 8.
            const auto base = std::uint32_t(vertices.size());
            // With cell 1 and inset 0.05, cell (1, 0) spans x 1.05 to 1.95 and is dark, as 1 + 0
            // is odd.
            const float x0 = float(x) * cell + inset, x1 = float(x + 1) * cell - inset;
            const float z0 = float(y) * cell + inset, z1 = float(y + 1) * cell - inset;
            vertices.insert(vertices.end(), {{x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}, {x0, 0, z0}});
            colors.insert(colors.end(), 4, (x + y) % 2 == 0 ? light : dark);
            uvs.insert(uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
            // This winding makes RecalculateNormals produce +y, up from the board.
            triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    mesh.SetVertices(std::move(vertices));
    mesh.SetColors(std::move(colors));
    mesh.SetUVs(std::move(uvs));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    return mesh;
}

} // namespace engine
