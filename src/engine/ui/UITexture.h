#pragma once

#include "engine/render/Rect.h"
#include "engine/ui/UIWidget.h"

#include <memory>

namespace engine {

class Texture;

// A whole texture (an image or a render texture a camera draws into) with a
// rectangle of its texture coordinates, for pictures that are not in an atlas.
class UITexture : public UIWidget {
public:
    UITexture();
    ~UITexture() override;

    const std::shared_ptr<Texture>& MainTexture() const { return texture_; }
    // Swapping the texture keeps the widget's size.
    void SetMainTexture(std::shared_ptr<Texture> texture);
    // 0..1 of the texture, x and y from its top-left.
    const Rect& UVRect() const { return uvRect_; }
    void SetUVRect(const Rect& rect);
    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode blend) { blend_ = blend; }
    void MakePixelPerfect();

    DrawState GetDrawState() const override;
    Component* CloneOnto(GameObject& object) const override;

protected:
    void OnFill(UIGeometry& geometry) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
    BlendMode blend_ = BlendMode::Alpha;
};

} // namespace engine
