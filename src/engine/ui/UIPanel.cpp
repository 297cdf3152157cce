#include "engine/ui/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <glm/mat4x4.hpp>

#include <algorithm>

namespace engine {

UIPanel::UIPanel() = default;
UIPanel::~UIPanel() = default;

void UIPanel::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

float UIPanel::FinalAlpha() const {
    const UIPanel* parent = ParentPanel();
    return alpha_ * (parent ? parent->FinalAlpha() : 1.0f);
}

void UIPanel::SetBaseClipRegion(const glm::vec4& region) {
    baseClipRegion_ = region;
}

void UIPanel::SetClipOffset(const glm::vec2& offset) {
    if (offset == clipOffset_) return;
    clipOffset_ = offset;
    if (onClipMove) onClipMove(*this);
}

UIRect UIPanel::FinalClipRegion() const {
    const float cx = baseClipRegion_.x + clipOffset_.x, cy = baseClipRegion_.y + clipOffset_.y;
    const float hw = baseClipRegion_.z * 0.5f, hh = baseClipRegion_.w * 0.5f;
    return {cx - hw, cy - hh, cx + hw, cy + hh};
}

std::array<glm::vec3, 4> UIPanel::WorldCorners() const {
    if (!Clips()) {
        const UIRoot* root = Root();
        const glm::vec2 half = (root ? root->ScreenSize() : glm::vec2(720.0f, 1280.0f)) * 0.5f;
        return {glm::vec3(-half.x, -half.y, 0), glm::vec3(-half.x, half.y, 0), glm::vec3(half.x, half.y, 0),
                glm::vec3(half.x, -half.y, 0)};
    }
    const UIRect r = FinalClipRegion();
    const Transform& transform = GetTransform();
    return {transform.TransformPoint({r.left, r.bottom, 0}), transform.TransformPoint({r.left, r.top, 0}),
            transform.TransformPoint({r.right, r.top, 0}), transform.TransformPoint({r.right, r.bottom, 0})};
}

bool UIPanel::IsVisible(const glm::vec3& worldPoint) const {
    for (const UIPanel* panel = this; panel; panel = panel->ParentPanel()) {
        if (!panel->Clips()) continue;
        const glm::vec3 local = panel->GetTransform().InverseTransformPoint(worldPoint);
        if (!panel->FinalClipRegion().Contains(local.x, local.y)) return false;
    }
    return true;
}

UIPanel* UIPanel::Find(const Transform& transform) {
    for (const Transform* t = &transform; t; t = t->Parent()) {
        if (auto* panel = t->GetGameObject().GetComponent<UIPanel>()) return panel;
    }
    return nullptr;
}

int UIPanel::AdjustDepth(GameObject& object, int delta) {
    int changed = 0;
    for (UIPanel* panel : object.GetComponentsInChildren<UIPanel>(true)) {
        panel->SetDepth(panel->Depth() + delta);
        ++changed;
    }
    for (UIWidget* widget : object.GetComponentsInChildren<UIWidget>(true)) {
        widget->SetDepth(widget->Depth() + delta);
        ++changed;
    }
    return changed;
}

UIPanel* UIPanel::ParentPanel() const {
    const Transform* parent = GetTransform().Parent();
    return parent ? Find(*parent) : nullptr;
}

UIRoot* UIPanel::Root() const {
    return UIRoot::Find(GetTransform());
}

Rect UIPanel::ScreenClip(glm::vec2 screenSize, bool& clipped) const {
    Rect clip{0, 0, screenSize.x, screenSize.y};
    clipped = false;
    for (const UIPanel* panel = this; panel; panel = panel->ParentPanel()) {
        if (!panel->Clips()) continue;
        clipped = true;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const glm::vec3& corner : panel->WorldCorners()) {
            const glm::vec2 screen = UIRoot::WorldToScreen(corner, screenSize);
            x0 = std::min(x0, screen.x);
            x1 = std::max(x1, screen.x);
            y0 = std::min(y0, screen.y);
            y1 = std::max(y1, screen.y);
        }
        clip = Rect::Intersect(clip, Rect{x0, y0, x1 - x0, y1 - y0});
    }
    return clip;
}

namespace {

float MaskAlpha(const Texture& mask, float u, float v) {
    const Image& pixels = mask.Pixels();
    if (pixels.Empty()) return 1.0f;
    const int x = std::clamp(int(u * float(pixels.Width())), 0, pixels.Width() - 1);
    const int y = std::clamp(int(v * float(pixels.Height())), 0, pixels.Height() - 1);
    return pixels.Pixel(x, y)[3] / 255.0f;
}

} // namespace

void UIPanel::Draw(DrawList& list, const std::vector<UIWidget*>& widgets, glm::vec2 screenSize) {
    drawnTriangles_ = 0;
    bool clipped = false;
    const Rect clip = ScreenClip(screenSize, clipped);
    if (clipped && clip.Empty()) return;
    const float panelAlpha = FinalAlpha();
    if (panelAlpha <= 0.001f) return;

    // Fading and masking work per vertex, in screen space.
    const UIRoot* root = Root();
    const float scale = root ? root->PixelScale() : 1.0f;
    const glm::vec2 softness = clipSoftness_ * scale;
    const bool soft = clipping_ == UIClipping::Soft && (softness.x > 0.0f || softness.y > 0.0f);
    const bool masked = clipping_ == UIClipping::TextureMask && clipTexture_;
    if (clipped) list.PushClip(clip);

    std::vector<Vertex> vertices;
    for (UIWidget* widget : widgets) {
        const UIGeometry& geometry = widget->Geometry();
        if (geometry.Empty()) continue;
        const float alpha = panelAlpha;
        if (widget->GetColor().a * alpha <= 0.001f) continue;
        DrawState state = widget->GetDrawState();
        Color tint = Color::White();
        if (const auto& material = widget->GetMaterial()) {
            const Material::Resolved resolved = material->Resolve(nullptr);
            if (!state.texture) state.texture = resolved.base.texture;
            state.blend = resolved.base.blend;
            state.desaturation = resolved.base.desaturation;
            state.silhouette = resolved.base.silhouette;
            tint = resolved.color;
        }
        const glm::mat4& matrix = widget->GetTransform().LocalToWorldMatrix();
        vertices.clear();
        vertices.reserve(geometry.vertices.size());
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const UIVertex& v : geometry.vertices) {
            const glm::vec4 world = matrix * glm::vec4(v.position, 0.0f, 1.0f);
            const glm::vec2 screen = UIRoot::WorldToScreen(glm::vec3(world), screenSize);
            x0 = std::min(x0, screen.x);
            x1 = std::max(x1, screen.x);
            y0 = std::min(y0, screen.y);
            y1 = std::max(y1, screen.y);
            Color color = v.color * tint;
            color.a *= alpha;
            if (soft) {
                if (softness.x > 0.0f)
                    color.a *= std::clamp(std::min(screen.x - clip.x, clip.Right() - screen.x) / softness.x, 0.0f, 1.0f);
                if (softness.y > 0.0f)
                    color.a *= std::clamp(std::min(screen.y - clip.y, clip.Bottom() - screen.y) / softness.y, 0.0f, 1.0f);
            } else if (masked && clip.width > 0 && clip.height > 0) {
                color.a *= MaskAlpha(*clipTexture_, (screen.x - clip.x) / clip.width, (screen.y - clip.y) / clip.height);
            }
            vertices.emplace_back(screen, color, v.uv);
        }
        // Widgets wholly outside the clip region are not sent.
        if (clipped && (x1 < clip.x || x0 > clip.Right() || y1 < clip.y || y0 > clip.Bottom())) continue;
        if (widget->onRender) widget->onRender(state);
        list.AddTriangles(state, vertices, geometry.indices);
        drawnTriangles_ += geometry.indices.size() / 3;
    }
    if (clipped) list.PopClip();
    if (onGeometryUpdated) onGeometryUpdated(*this);
}

} // namespace engine
