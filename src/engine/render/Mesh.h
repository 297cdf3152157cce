#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Triangles built at run time (a trail ribbon, a progress band, a board
// cell) or loaded with a model. Arrays are parallel: vertex i has normal i,
// uv i and colour i when those arrays are filled. Missing colours draw white.
class Mesh {
public:
    std::string name;

    void Clear();
    void SetVertices(std::vector<glm::vec3> vertices) { vertices_ = std::move(vertices); }
    void SetNormals(std::vector<glm::vec3> normals) { normals_ = std::move(normals); }
    void SetUVs(std::vector<glm::vec2> uvs) { uvs_ = std::move(uvs); }
    void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }
    // Triangle indices, three per triangle; false (and nothing kept) when an
    // index lies outside the vertices or the count is not a multiple of three.
    bool SetTriangles(std::vector<std::uint32_t> triangles);
    // Exchange an array's storage with the caller's: a mesh rebuilt every
    // frame fills last frame's arrays and swaps them in, so that it allocates
    // nothing once warm. Triangles are checked as SetTriangles checks them
    // (false, and nothing exchanged, when they do not fit).
    void SwapVertices(std::vector<glm::vec3>& vertices) { vertices_.swap(vertices); }
    void SwapNormals(std::vector<glm::vec3>& normals) { normals_.swap(normals); }
    void SwapUVs(std::vector<glm::vec2>& uvs) { uvs_.swap(uvs); }
    void SwapColors(std::vector<Color>& colors) { colors_.swap(colors); }
    bool SwapTriangles(std::vector<std::uint32_t>& triangles);

    const std::vector<glm::vec3>& Vertices() const { return vertices_; }
    const std::vector<glm::vec3>& Normals() const { return normals_; }
    const std::vector<glm::vec2>& UVs() const { return uvs_; }
    const std::vector<Color>& Colors() const { return colors_; }
    const std::vector<std::uint32_t>& Triangles() const { return triangles_; }
    int VertexCount() const { return int(vertices_.size()); }

    void RecalculateBounds();
    // Area-weighted face normals summed per vertex.
    void RecalculateNormals();
    const Bounds& GetBounds() const { return bounds_; }

    // A mesh rebuilt every frame says so; drawing does not depend on it.
    void MarkDynamic() { dynamic_ = true; }
    bool IsDynamic() const { return dynamic_; }

    // A quad in the x-y plane centred on the origin, facing -z (towards a default camera).
    static Mesh Quad(float width, float height);
    // A checkered board of columns x rows cells of `cell` units in the x-z
    // plane, from the origin along +x and +z, each cell inset by `inset` and
    // coloured `light` and `dark` in turn (the light one at cell (0, 0)).
    static Mesh Board(int columns, int rows, float cell, float inset, Color light, Color dark);

private:
    bool trianglesFit(const std::vector<std::uint32_t>& triangles) const;

    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uvs_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> triangles_;
    Bounds bounds_;
    bool dynamic_ = false;
};

} // namespace engine
