#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <optional>

namespace engine {

// A sprite drawn as a quad in the object's x-y plane, sized in world units by
// the sprite's pixels per unit and placed by its pivot. Without a material it
// draws with a shared "Tactics/Sprite" material.
class SpriteRenderer final : public Renderer {
public:
    const std::optional<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::optional<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool flipX = false;
    bool flipY = false;

    Bounds WorldBounds() const override;
    void Draw(RenderContext& context) override;

private:
    void corners(glm::vec3 out[4]) const;
    std::optional<Sprite> sprite_;
    Color color_ = Color::White();
};

} // namespace engine
