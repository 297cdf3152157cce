#pragma once

#include "engine/render/Rect.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace engine {

class Texture;

// A named rectangle of a texture: the picture a sprite renderer or a UI
// widget draws. `border` (left, bottom, right, top, in pixels) marks the
// edges that nine-slice drawing keeps unscaled; `pivot` is the point
// (0..1 of the rectangle, from its bottom-left) that sits on the owner's origin.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;  // pixels, y down from the texture's top
    glm::vec4 border{0.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    // The rectangle in texture coordinates (0..1, v down).
    Rect UV() const;
    glm::vec2 SizeInUnits() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

} // namespace engine
