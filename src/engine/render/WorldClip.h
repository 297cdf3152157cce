#pragma once

#include "engine/render/DrawList.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Material;
class Shader;

// The clipping of the UI twins of the drawing shaders, for particles and
// meshes inside clipped UI panels. A world point p maps into the panel's
// clip box as q = p.xy * _ClipRange0.zw + _ClipRange0.xy, which is inside
// for |q| <= 1:
//   "Hidden/<name> (World Clip)"   fades towards the edge as the panels' soft
//                                  clip does: alpha * clamp(min((1 - |q|) * _ClipArgs0.xy), 0, 1);
//   "Hidden/<name> (TextureClip)"  multiplies the alpha by the mask _ClipTex
//                                  stretched over the box.
// Outside the box nothing is drawn. Triangles are cut at the box's edges and
// at the inner lines of the fade, so the fade, linear within each piece, is exact.
class WorldClip {
public:
    enum class Kind { None, Soft, Texture };

    static Kind KindOf(const Shader& shader);
    // Clips `vertices` (screen pixels) in place; `toWorld` maps a pixel to the world.
    static void Apply(Kind kind, const Material& material, const std::function<glm::vec3(glm::vec2)>& toWorld,
                      std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices);
    // The fade factor at a clip-box point of the soft kind.
    static float SoftFactor(glm::vec2 q, glm::vec2 sharpness);
};

} // namespace engine
