/*
 * Draws one quad over the widget's rectangle with a chosen part of a texture. The setters for
 * texture and coordinates mark the widget changed so that the quad is refilled, while the blend
 * mode is read afresh by GetDrawState.
 */
#include "engine/ui/UITexture.h"

#include "engine/core/GameObject.h"

#include "engine/render/Texture.h"

namespace engine {

UITexture::UITexture() = default;
UITexture::~UITexture() = default;

void UITexture::SetMainTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    MarkAsChanged();
}

void UITexture::SetUVRect(const Rect& rect) {
    if (rect == uvRect_) return;
    uvRect_ = rect;
    MarkAsChanged();
}

void UITexture::MakePixelPerfect() {
    // A 256 wide texture with a UV width of 0.5 gives 128 units; fractions are cut off.
    if (texture_) SetDimensions(int(float(texture_->Width()) * uvRect_.width), int(float(texture_->Height()) * uvRect_.height));
}

DrawState UITexture::GetDrawState() const {
    DrawState state;
    state.texture = texture_.get();
    state.blend = blend_;
    return state;
}

void UITexture::OnFill(UIGeometry& geometry) {
    const UIRect rect = LocalRect();
    geometry.AddQuad({rect.left, rect.bottom}, {rect.right, rect.top}, {uvRect_.x, uvRect_.y},
                     {uvRect_.Right(), uvRect_.Bottom()}, VertexColor());
}

Component* UITexture::CloneOnto(GameObject& object) const {
    auto* copy = object.AddComponent<UITexture>();
    CopyWidgetSettings(*copy);
    // The copy shares the texture with this widget; the image is not duplicated.
    copy->texture_ = texture_;
    copy->uvRect_ = uvRect_;
    copy->blend_ = blend_;
    copy->MarkAsChanged();
    return copy;
}

} // namespace engine
