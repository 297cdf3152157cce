/*
 * Draws a list of widgets under one alpha and one clip region, and answers questions about that
 * region. Alpha and clipping build up along the chain of parent panels, found by walking the
 * transforms upwards. Draw turns the widgets' geometry into screen-space vertices, fades those
 * near a soft edge or under a mask, and hands the triangles to the draw list. The converted
 * vertices are kept in drawn_ between calls and rebuilt when the widget or drawnUnder_ changes, so
 * whatever goes into them must take part in one of the two comparisons.
 */
#include "engine/ui/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <glm/mat4x4.hpp>

#include <algorithm>
#include <array>

namespace engine {

UIPanel::UIPanel() = default;
UIPanel::~UIPanel() = default;

void UIPanel::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

float UIPanel::FinalAlpha() const {
    // Multiplies along the chain of panels: 0.5 inside a panel at 0.5 gives 0.25.
    const UIPanel* parent = ParentPanel();
    return alpha_ * (parent ? parent->FinalAlpha() : 1.0f);
}

void UIPanel::SetBaseClipRegion(const glm::vec4& region) {
    baseClipRegion_ = region;
}

void UIPanel::SetClipOffset(const glm::vec2& offset) {
    // An unchanged offset returns early, so a callback that sets the same offset again does not
    // recurse. The field is written before the callback, which therefore reads the new region.
    if (offset == clipOffset_) return;
    clipOffset_ = offset;
    if (onClipMove) onClipMove(*this);
}

UIRect UIPanel::FinalClipRegion() const {
    // The region holds its centre in x and y and its size in z and w: (10, 0, 200, 100) with
    // offset (5, 0) gives left -85, right 115, bottom -50, top 50.
    const float cx = baseClipRegion_.x + clipOffset_.x, cy = baseClipRegion_.y + clipOffset_.y;
    const float hw = baseClipRegion_.z * 0.5f, hh = baseClipRegion_.w * 0.5f;
    return {cx - hw, cy - hh, cx + hw, cy + hh};
}

std::array<glm::vec3, 4> UIPanel::WorldCorners() const {
    // A panel that does not clip reports the root's screen area around the origin, not moved by
    // its own transform; without a root, x runs from -360 to 360. Both branches give bottom left,
    // top left, top right, bottom right.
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
    // Starts at the parent transform because Find tests the transform it is given first; starting
    // from its own would return this panel itself.
    return parent ? Find(*parent) : nullptr;
}

UIRoot* UIPanel::Root() const {
    return UIRoot::Find(GetTransform());
}

Rect UIPanel::ScreenClip(glm::vec2 screenSize, bool& clipped) const {
    Rect clip{0, 0, screenSize.x, screenSize.y};
    clipped = false;
    // Intersects the upright screen boxes of the clipping panels from here to the top: x ranges 0
    // to 100 and 50 to 150 leave 50 to 100. A turned panel clips to the box around its corners,
    // not to its outline. If no panel clips, the whole screen is returned.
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

struct ScreenVertex {
    glm::vec2 position;
    glm::vec2 uv;
    Color color;
};

ScreenVertex Mix(const ScreenVertex& a, const ScreenVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
            Color(a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
                  a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t)};
}

// A convex piece of a triangle; four cuts leave at most seven corners.
struct Piece {
    std::array<ScreenVertex, 8> corners;
    int count = 0;
};

// Both sides of a convex piece cut by the line where `axis` equals `at`.
void Cut(const Piece& piece, int axis, float at, Piece& below, Piece& above) {
    below.count = above.count = 0;
    for (int i = 0; i < piece.count; ++i) {
        const ScreenVertex& a = piece.corners[std::size_t(i)];
        const ScreenVertex& b = piece.corners[std::size_t((i + 1) % piece.count)];
        const float da = a.position[axis] - at, db = b.position[axis] - at;
        // A corner exactly on the line belongs to both sides, and the strict tests below then add
        // no cut point for it, so it is not doubled.
        if (da <= 0.0f) below.corners[std::size_t(below.count++)] = a;
        if (da >= 0.0f) above.corners[std::size_t(above.count++)] = a;
        if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) {
            // Distances of -2 and 6 give t = 0.25, a quarter of the way from a to b. The signs
            // differ here, so the divisor is not zero.
            const ScreenVertex cut = Mix(a, b, da / (da - db));
            below.corners[std::size_t(below.count++)] = cut;
            above.corners[std::size_t(above.count++)] = cut;
        }
    }
}

// Splits every triangle that crosses one of the lines x = xs[i] or
// y = ys[i] into pieces that do not, adding vertices as needed.
void SplitAtLines(std::vector<ScreenVertex>& vertices, std::vector<std::uint32_t>& indices, glm::vec2 xs, glm::vec2 ys) {
    const float lines[4] = {xs.x, xs.y, ys.x, ys.y};
    std::vector<std::uint32_t> out;
    out.reserve(indices.size() + 16);
    // Two parallel cuts of a triangle make at most three pieces, so nine
    // in all; the bound only guards degenerate input. Pieces move between
    // two buffers without copying the buffers themselves.
    static thread_local std::array<Piece, 18> buffers[2];
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const ScreenVertex a = vertices[indices[t]], b = vertices[indices[t + 1]], c = vertices[indices[t + 2]];
        bool crosses = false;
        for (int line = 0; line < 4 && !crosses; ++line) {
            const int axis = line < 2 ? 0 : 1;
            const float lo = std::min({a.position[axis], b.position[axis], c.position[axis]});
            const float hi = std::max({a.position[axis], b.position[axis], c.position[axis]});
            // A triangle that merely touches a line is not split: one spanning 0 to 10 is left
            // whole by a line at 10.
            crosses = lo < lines[line] && lines[line] < hi;
        }
        if (!crosses) {
            out.insert(out.end(), {indices[t], indices[t + 1], indices[t + 2]});
            continue;
        }
        std::array<Piece, 18>* pieces = &buffers[0];
        std::array<Piece, 18>* next = &buffers[1];
        int count = 1;
        (*pieces)[0].corners[0] = a;
        (*pieces)[0].corners[1] = b;
        (*pieces)[0].corners[2] = c;
        (*pieces)[0].count = 3;
        for (int line = 0; line < 4; ++line) {
            int made = 0;
            for (int i = 0; i < count && made + 2 <= int(next->size()); ++i) {
                Piece& below = (*next)[std::size_t(made)];
                Piece& above = (*next)[std::size_t(made + 1)];
                Cut((*pieces)[std::size_t(i)], line < 2 ? 0 : 1, lines[line], below, above);
                // Fewer than three corners is a point or an edge and is dropped. When that is the
                // lower side, the upper one moves into its slot, so the pieces stay packed and
                // made counts them.
                if (below.count < 3) {
                    if (above.count >= 3) below = above;
                    made += above.count >= 3 ? 1 : 0;
                } else {
                    made += above.count >= 3 ? 2 : 1;
                }
            }
            std::swap(pieces, next);
            count = made;
        }
        for (int i = 0; i < count; ++i) {
            const Piece& piece = (*pieces)[std::size_t(i)];
            const auto base = std::uint32_t(vertices.size());
            for (int k = 0; k < piece.count; ++k) vertices.push_back(piece.corners[std::size_t(k)]);
            // A convex piece splits into a fan from its first corner: five corners give 0-1-2,
            // 0-2-3 and 0-3-4.
            for (int k = 1; k + 1 < piece.count; ++k)
                out.insert(out.end(), {base, base + std::uint32_t(k), base + std::uint32_t(k + 1)});
        }
    }
    indices.swap(out);
}

float MaskAlpha(const Texture& mask, float u, float v) {
    const Image& pixels = mask.Pixels();
    if (pixels.Empty()) return 1.0f;
    // Picks the texel that holds the point, without blending; the clamp turns u = 1 on a 64-wide
    // mask from column 64 into 63.
    const int x = std::clamp(int(u * float(pixels.Width())), 0, pixels.Width() - 1);
    const int y = std::clamp(int(v * float(pixels.Height())), 0, pixels.Height() - 1);
    return pixels.Pixel(x, y)[3] / 255.0f;
}

} // namespace

void UIPanel::Draw(DrawList& list, const std::vector<UIWidget*>& widgets, glm::vec2 screenSize) {
    // Reset before the early returns, so a hidden panel reports no triangles. Those returns also
    // come before PushClip, which keeps it paired with the PopClip at the end.
    drawnTriangles_ = 0;
    bool clipped = false;
    const Rect clip = ScreenClip(screenSize, clipped);
    if (clipped && clip.Empty()) return;
    const float panelAlpha = FinalAlpha();
    if (panelAlpha <= 0.001f) return;

    // Fading and masking work per vertex, in screen space.
    const UIRoot* root = Root();
    const float scale = root ? root->PixelScale() : 1.0f;
    // Softness is scaled from UI units to the pixels the fade works in: 10 at a scale of 1.5 is
    // 15.
    const glm::vec2 softness = clipSoftness_ * scale;
    const bool soft = clipping_ == UIClipping::Soft && (softness.x > 0.0f || softness.y > 0.0f);
    const bool masked = clipping_ == UIClipping::TextureMask && clipTexture_;
    if (clipped) list.PushClip(clip);

    // A change of what all widgets are drawn under redoes them all.
    const DrawnUnder under{screenSize, clip,  clipped, panelAlpha, softness, soft, masked ? clipTexture_.get() : nullptr,
                           masked ? clipTexture_->Version() : 0};
    // Alpha, softness and mask are already multiplied into the kept vertices, so a change in them
    // makes the kept entries useless. A new input of that kind must join DrawnUnder.
    if (!(under == drawnUnder_)) {
        drawn_.clear();
        drawnUnder_ = under;
    }
    // Entries go by place in the list, so a widget inserted in front makes those after it miss
    // their entry and be rebuilt.
    drawn_.resize(widgets.size());

    std::vector<ScreenVertex> screen;
    for (std::size_t index = 0; index < widgets.size(); ++index) {
        UIWidget* widget = widgets[index];
        const UIGeometry& geometry = widget->Geometry();
        if (geometry.Empty()) continue;
        if (widget->GetColor().a * panelAlpha <= 0.001f) continue;
        DrawState state = widget->GetDrawState();
        Color tint = Color::White();
        if (const auto& material = widget->GetMaterial()) {
            const Material::Resolved resolved = material->Resolve(nullptr);
            // The widget's own texture wins over the material's, as with a label's glyph atlas;
            // blending, desaturation and silhouette come from the material.
            if (!state.texture) state.texture = resolved.base.texture;
            state.blend = resolved.base.blend;
            state.desaturation = resolved.base.desaturation;
            state.silhouette = resolved.base.silhouette;
            tint = resolved.color;
        }
        const glm::mat4& matrix = widget->GetTransform().LocalToWorldMatrix();
        Drawn& drawn = drawn_[index];
        // The id is compared along with the pointer because a new widget can get the address of a
        // destroyed one. The fill count shows that the geometry was refilled.
        if (drawn.widget != widget || drawn.widgetId != widget->InstanceId() || drawn.fills != widget->FillCount() ||
            drawn.matrix != matrix || drawn.tint != tint) {
            drawn.widget = widget;
            drawn.widgetId = widget->InstanceId();
            drawn.fills = widget->FillCount();
            drawn.matrix = matrix;
            drawn.tint = tint;
            screen.clear();
            screen.reserve(geometry.vertices.size());
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (const UIVertex& v : geometry.vertices) {
                const glm::vec4 world = matrix * glm::vec4(v.position, 0.0f, 1.0f);
                const glm::vec2 point = UIRoot::WorldToScreen(glm::vec3(world), screenSize);
                x0 = std::min(x0, point.x);
                x1 = std::max(x1, point.x);
                y0 = std::min(y0, point.y);
                y1 = std::max(y1, point.y);
                Color color = v.color * tint;
                color.a *= panelAlpha;
                screen.push_back({point, v.uv, color});
            }
            // Widgets wholly outside the clip region are not sent.
            drawn.outside = clipped && (x1 < clip.x || x0 > clip.Right() || y1 < clip.y || y0 > clip.Bottom());
            drawn.ownIndices = false;
            drawn.vertices.clear();
            drawn.indices.clear();
            if (drawn.outside) continue;
            // Widgets clear of the faded border need no fading.
            const bool inBorder = soft && (x0 < clip.x + softness.x || x1 > clip.Right() - softness.x ||
                                           y0 < clip.y + softness.y || y1 > clip.Bottom() - softness.y);
            if (inBorder) {
                // Cut the triangles at the inner edges of the faded border, so
                // that the fade, linear within each piece, is exact.
                drawn.indices = geometry.indices;
                // Cutting rewrites the indices, so it works on a copy and leaves the widget's
                // geometry as it is. With a clip from 0 to 100 and softness 20, the cuts in x are
                // at 20 and 80.
                SplitAtLines(screen, drawn.indices, {clip.x + softness.x, clip.Right() - softness.x},
                             {clip.y + softness.y, clip.Bottom() - softness.y});
                drawn.ownIndices = true;
                for (ScreenVertex& v : screen) {
                    // With softness 20, a vertex 5 inside the edge keeps a quarter of its alpha.
                    // Both axes multiply, so a vertex at half in x and in y ends at 0.25. The test
                    // avoids dividing by zero where one axis is not soft.
                    if (softness.x > 0.0f)
                        v.color.a *= std::clamp(std::min(v.position.x - clip.x, clip.Right() - v.position.x) / softness.x, 0.0f, 1.0f);
                    if (softness.y > 0.0f)
                        v.color.a *= std::clamp(std::min(v.position.y - clip.y, clip.Bottom() - v.position.y) / softness.y, 0.0f, 1.0f);
                }
            } else if (masked && clip.width > 0 && clip.height > 0) {
                for (ScreenVertex& v : screen)
                    v.color.a *= MaskAlpha(*clipTexture_, (v.position.x - clip.x) / clip.width, (v.position.y - clip.y) / clip.height);
            }
            drawn.vertices.reserve(screen.size());
            for (const ScreenVertex& v : screen) drawn.vertices.emplace_back(v.position, v.color, v.uv);
        }
        if (drawn.outside) continue;
        // Uncut widgets still match their geometry vertex for vertex, so its indices serve without
        // a copy.
        const std::vector<std::uint32_t>& indices = drawn.ownIndices ? drawn.indices : geometry.indices;
        if (widget->onRender) widget->onRender(state);
        list.AddTriangles(state, drawn.vertices, indices);
        drawnTriangles_ += indices.size() / 3;
    }
    if (clipped) list.PopClip();
    if (onGeometryUpdated) onGeometryUpdated(*this);
}

} // namespace engine
