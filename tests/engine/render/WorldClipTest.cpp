/*
 * Checks how WorldClip picks a clipping kind from a shader's name and how it clips triangles on
 * the CPU. Apply rewrites the vertex and index vectors in place: the soft kind cuts geometry at a
 * box and fades vertex alpha near its edge, the texture kind takes alpha from a mask. Both read
 * the box from material properties, and the helpers make pixel and world coordinates equal, so the
 * expected positions are plain world units.
 */
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldClip.h"

#include <gtest/gtest.h>

namespace {

using engine::Material;
using engine::Vertex;
using engine::WorldClip;

// A quad from (x0, y0) to (x1, y1), opaque white; the pixel is the world point.
void Quad(float x0, float y0, float x1, float y1, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
    // Assigning replaces the old contents, so a test can reuse the same vectors after Apply has
    // changed them.
    vertices = {Vertex({x0, y0}, engine::Color::White(), {0, 0}), Vertex({x1, y0}, engine::Color::White(), {1, 0}),
                Vertex({x1, y1}, engine::Color::White(), {1, 1}), Vertex({x0, y1}, engine::Color::White(), {0, 1})};
    indices = {0, 1, 2, 0, 2, 3};
}

// The pixel-to-world mapping handed to Apply; the identity on the z = 0 plane.
glm::vec3 Same(glm::vec2 pixel) {
    return {pixel.x, pixel.y, 0.0f};
}

TEST(WorldClipTest, TheTwinsOfEveryDrawingShaderExistAndFullScreenOnesHaveNone) {
    for (const char* name : {"Tactics/Sprite", "Tactics/Additive", "Tactics/Unlit"}) {
        const engine::Shader* soft = engine::Shader::Find(std::string("Hidden/") + name + " (World Clip)");
        const engine::Shader* masked = engine::Shader::Find(std::string("Hidden/") + name + " (TextureClip)");
        ASSERT_NE(soft, nullptr) << name;
        ASSERT_NE(masked, nullptr) << name;
        EXPECT_EQ(WorldClip::KindOf(*soft), WorldClip::Kind::Soft);
        EXPECT_EQ(WorldClip::KindOf(*masked), WorldClip::Kind::Texture);
        EXPECT_EQ(soft->Mode(), engine::Shader::Find(name)->Mode());
    }
    // A twin's name is "Hidden/" plus the full base name, hence the doubled prefix when the base
    // is itself a hidden shader.
    EXPECT_EQ(engine::Shader::Find("Hidden/Hidden/Blur (World Clip)"), nullptr);
    EXPECT_EQ(engine::Shader::Find("Hidden/Blur (TextureClip)"), nullptr);
    EXPECT_EQ(WorldClip::KindOf(*engine::Shader::Find("Tactics/Sprite (TextureClip)")), WorldClip::Kind::None)
        << "the kit's own texture-clipped twins clip through the panel";
    Material masked("Hidden/Tactics/Sprite (TextureClip)");
    EXPECT_TRUE(masked.HasProperty("_ClipTex"));
    EXPECT_FALSE(masked.HasProperty("_ClipArgs0"));
}

TEST(WorldClipTest, ASoftBoxCutsWhatLiesOutsideAndFadesTowardsItsEdge) {
    // The box: centre (0, 0), half-size (10, 10); a fade over 2 units.
    Material material("Hidden/Tactics/Sprite (World Clip)");
    // The last two numbers are one over the half-size: 0.1 maps x = -10 to -1, the edge of the
    // box.
    material.SetVector("_ClipRange0", {0.0f, 0.0f, 0.1f, 0.1f});
    // A factor of 5 gives full alpha once (1 - |p|) * 5 reaches 1, at |p| = 0.8 or x = -8, which
    // makes the fade 2 units wide.
    material.SetVector("_ClipArgs0", {5.0f, 5.0f, 0.0f, 1.0f});
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Crosses only the left edge; y reaches 0.5 in box units, where the factor is already above 1,
    // so the fade depends on x alone.
    Quad(-20.0f, -5.0f, 0.0f, 5.0f, vertices, indices);
    WorldClip::Apply(WorldClip::Kind::Soft, material, Same, vertices, indices);
    ASSERT_FALSE(indices.empty());
    float left = 0.0f;
    for (const Vertex& v : vertices) {
        EXPECT_GE(v.position.x, -10.0f - 1e-3f) << "nothing beyond the box";
        left = std::min(left, v.position.x);
        if (v.position.x <= -10.0f + 1e-3f) {
            EXPECT_EQ(v.color[3], 0) << "clear at the edge";
        }
        if (v.position.x >= -8.0f + 1e-3f) {
            EXPECT_EQ(v.color[3], 255) << "opaque inside the fade";
        }
    }
    EXPECT_NEAR(left, -10.0f, 1e-3f);
    bool cutAtFade = false;
    // Alpha is interpolated between vertices. Without one at -8, the ramp from 0 at x = -10 to 255
    // at x = 0 would leave only a fifth of the alpha at x = -8.
    for (const Vertex& v : vertices) cutAtFade = cutAtFade || std::abs(v.position.x + 8.0f) < 1e-3f;
    EXPECT_TRUE(cutAtFade) << "cut where the fade reaches full alpha";
    EXPECT_FLOAT_EQ(WorldClip::SoftFactor({0.9f, 0.0f}, {5.0f, 5.0f}), 0.5f);
}

TEST(WorldClipTest, AQuadWhollyOutsideIsDroppedAndAMaskFadesByItsAlpha) {
    Material soft("Hidden/Tactics/Sprite (World Clip)");
    soft.SetVector("_ClipRange0", {0.0f, 0.0f, 0.1f, 0.1f});
    soft.SetVector("_ClipArgs0", {100.0f, 100.0f, 0.0f, 1.0f});
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Lies at 3 to 4 in box units, past the edge at 1.
    Quad(30.0f, 30.0f, 40.0f, 40.0f, vertices, indices);
    WorldClip::Apply(WorldClip::Kind::Soft, soft, Same, vertices, indices);
    EXPECT_TRUE(indices.empty());

    engine::Image half(2, 2, engine::Color(1, 1, 1, 0.5f));
    Material masked("Hidden/Tactics/Sprite (TextureClip)");
    masked.SetVector("_ClipRange0", {0.0f, 0.0f, 0.1f, 0.1f});
    masked.SetTexture("_ClipTex", engine::Texture::FromImage(half, "mask"));
    // Well inside the box, so nothing is cut and both triangles keep their six indices. Only the
    // mask acts: 255 * 0.5 = 127.5, hence 128 with a tolerance of 1.
    Quad(-5.0f, -5.0f, 5.0f, 5.0f, vertices, indices);
    WorldClip::Apply(WorldClip::Kind::Texture, masked, Same, vertices, indices);
    ASSERT_EQ(indices.size(), 6u);
    for (const Vertex& v : vertices) EXPECT_NEAR(v.color[3], 128, 1);
}

} // namespace
