#pragma once

#include "engine/ui/SpriteGeometry.h"
#include "engine/ui/UIWidget.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;
struct Sprite;

// A picture from an atlas texture, drawn simple, sliced (borders keep their
// size), tiled, filled (a share of it, for bars and cooldowns) or as a grid
// whose vertices a deformation may move (portraits that breathe). Without a
// texture it draws its rectangle in flat colour.
class UISprite : public UIWidget {
public:
    UISprite();
    ~UISprite() override;

    // The atlas texture and where the sprite sits in it; `name` is kept for
    // lookups by name.
    void SetSprite(std::shared_ptr<Texture> texture, const SpriteFrame& frame, std::string name = {});
    // A sprite of an atlas.
    void SetSprite(const Sprite& sprite);
    static SpriteFrame FrameOf(const Sprite& sprite);
    // By reference "atlas path#sprite name" from the built-in art; false
    // (after a log line) when there is no such sprite, and nothing changes.
    bool SetSprite(std::string_view reference);
    const std::string& SpriteName() const { return spriteName_; }
    const SpriteFrame& Frame() const { return frame_; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

    SpriteType Type() const { return type_; }
    void SetType(SpriteType type);
    FillDirection GetFillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection direction);
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool Invert() const { return invert_; }
    void SetInvert(bool invert);
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill);
    void SetGrid(int columns, int rows);
    int GridColumns() const { return gridColumns_; }
    int GridRows() const { return gridRows_; }
    // Moves the grid's vertices after each fill (the sprite's own space).
    void SetDeformation(std::function<void(std::vector<UIVertex>&)> deformation);

    // Sizes the widget to the sprite's pixels.
    void MakePixelPerfect();

    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode blend) { blend_ = blend; }
    float Desaturation() const { return desaturation_; }
    void SetDesaturation(float amount) { desaturation_ = amount; }

    DrawState GetDrawState() const override;
    Component* CloneOnto(GameObject& object) const override;

protected:
    void OnFill(UIGeometry& geometry) override;

private:
    std::shared_ptr<Texture> texture_;
    SpriteFrame frame_;
    std::string spriteName_;
    SpriteType type_ = SpriteType::Simple;
    FillDirection fillDirection_ = FillDirection::Radial360;
    float fillAmount_ = 1.0f;
    bool invert_ = false;
    bool fillCenter_ = true;
    int gridColumns_ = 8;
    int gridRows_ = 8;
    std::function<void(std::vector<UIVertex>&)> deformation_;
    BlendMode blend_ = BlendMode::Alpha;
    float desaturation_ = 0.0f;
};

} // namespace engine
