/*
 * Holds a sprite's texture, frame and drawing options, and turns them into widget geometry. The
 * SetSprite overloads lead to the one taking a texture and frame, which stores the data and marks
 * the widget changed. OnFill later builds vertices for the chosen type, while GetDrawState reports
 * texture, blend and desaturation separately.
 */
#include "engine/ui/UISprite.h"

#include "engine/core/GameObject.h"

#include "engine/render/ArtLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

UISprite::UISprite() = default;
UISprite::~UISprite() = default;

void UISprite::SetSprite(std::shared_ptr<Texture> texture, const SpriteFrame& frame, std::string name) {
    texture_ = std::move(texture);
    frame_ = frame;
    // The real texture's size replaces whatever the frame carried, so the frame's pixel rectangle
    // is related to the right dimensions. Without a texture the given size stays.
    if (texture_) {
        frame_.textureWidth = texture_->Width();
        frame_.textureHeight = texture_->Height();
    }
    spriteName_ = std::move(name);
    MarkAsChanged();
}

void UISprite::SetSprite(const Sprite& sprite) {
    SetSprite(sprite.texture, FrameOf(sprite), sprite.name);
}

SpriteFrame UISprite::FrameOf(const Sprite& sprite) {
    SpriteFrame frame;
    frame.x = sprite.rect.x;
    frame.y = sprite.rect.y;
    frame.width = sprite.rect.width;
    frame.height = sprite.rect.height;
    // The atlas lists borders as left, bottom, right, top.
    frame.borderLeft = sprite.border.x;
    frame.borderBottom = sprite.border.y;
    frame.borderRight = sprite.border.z;
    frame.borderTop = sprite.border.w;
    if (sprite.texture) {
        frame.textureWidth = sprite.texture->Width();
        frame.textureHeight = sprite.texture->Height();
    }
    return frame;
}

bool UISprite::SetSprite(std::string_view reference) {
    const Sprite* sprite = ArtLibrary::Shared().GetSprite(reference);
    // The lookup comes before any change, so a failed one leaves the current picture in place.
    if (!sprite) return false;
    SetSprite(*sprite);
    return true;
}

void UISprite::SetType(SpriteType type) {
    if (type_ == type) return;
    type_ = type;
    MarkAsChanged();
}

void UISprite::SetFillDirection(FillDirection direction) {
    if (fillDirection_ == direction) return;
    fillDirection_ = direction;
    MarkAsChanged();
}

void UISprite::SetFillAmount(float amount) {
    // Clamping before the comparison means that setting 1.3 on a full bar counts as no change and
    // marks nothing.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (fillAmount_ == amount) return;
    fillAmount_ = amount;
    MarkAsChanged();
}

void UISprite::SetInvert(bool invert) {
    if (invert_ == invert) return;
    invert_ = invert;
    MarkAsChanged();
}

void UISprite::SetFillCenter(bool fill) {
    if (fillCenter_ == fill) return;
    fillCenter_ = fill;
    MarkAsChanged();
}

void UISprite::SetGrid(int columns, int rows) {
    // At least one column and one row are kept, so zero or negative input still gives a usable
    // grid.
    gridColumns_ = std::max(1, columns);
    gridRows_ = std::max(1, rows);
    MarkAsChanged();
}

void UISprite::SetDeformation(std::function<void(std::vector<UIVertex>&)> deformation) {
    deformation_ = std::move(deformation);
    MarkAsChanged();
}

void UISprite::MakePixelPerfect() {
    // A frame without an area is ignored, keeping the widget's size. Otherwise fractions are
    // rounded, so 31.6 becomes 32.
    if (frame_.width > 0 && frame_.height > 0)
        SetDimensions(int(std::lround(frame_.width)), int(std::lround(frame_.height)));
}

DrawState UISprite::GetDrawState() const {
    DrawState state;
    // This is a plain pointer without ownership; the sprite's shared pointer is what keeps the
    // texture alive.
    state.texture = texture_.get();
    state.blend = blend_;
    state.desaturation = desaturation_;
    return state;
}

void UISprite::OnFill(UIGeometry& geometry) {
    const UIRect rect = LocalRect();
    const Color color = VertexColor();
    switch (type_) {
    case SpriteType::Simple: SpriteGeometry::Simple(geometry, rect, frame_, color); break;
    case SpriteType::Inner: SpriteGeometry::Inner(geometry, rect, frame_, color); break;
    case SpriteType::Sliced: SpriteGeometry::Sliced(geometry, rect, frame_, color, fillCenter_); break;
    case SpriteType::Tiled: SpriteGeometry::Tiled(geometry, rect, frame_, color); break;
    case SpriteType::Filled:
        SpriteGeometry::Filled(geometry, rect, frame_, color, fillDirection_, fillAmount_, invert_);
        break;
    case SpriteType::Grid:
        SpriteGeometry::Grid(geometry, rect, frame_, color, gridColumns_, gridRows_);
        // Runs after the grid is built, so on every fill it starts from freshly laid vertices and
        // its movement does not add up. Other sprite types ignore the deformation.
        if (deformation_) deformation_(geometry.vertices);
        break;
    }
}

// Copies the shared widget settings, then each sprite field by hand; a new field must be added
// here or clones will keep its default. The texture is shared, not duplicated. The fields are
// written past their setters, so one MarkAsChanged at the end covers them all.
Component* UISprite::CloneOnto(GameObject& object) const {
    auto* copy = object.AddComponent<UISprite>();
    CopyWidgetSettings(*copy);
    copy->SetSprite(texture_, frame_, spriteName_);
    copy->type_ = type_;
    copy->fillDirection_ = fillDirection_;
    copy->fillAmount_ = fillAmount_;
    copy->invert_ = invert_;
    copy->fillCenter_ = fillCenter_;
    copy->gridColumns_ = gridColumns_;
    copy->gridRows_ = gridRows_;
    copy->deformation_ = deformation_;
    copy->blend_ = blend_;
    copy->desaturation_ = desaturation_;
    copy->MarkAsChanged();
    return copy;
}

} // namespace engine
