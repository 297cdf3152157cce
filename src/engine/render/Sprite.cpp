/*
 * Scales a sprite's pixel rectangle to texture coordinates; a missing or zero-sized texture yields
 * the full 0..1 range.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace engine {

Rect Sprite::UV() const {
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return {0, 0, 1, 1};
    const float w = float(texture->Width()), h = float(texture->Height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

} // namespace engine
