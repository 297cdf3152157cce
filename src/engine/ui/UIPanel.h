#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rect.h"
#include "engine/ui/SpriteFrame.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class DrawList;
class GameObject;
class Texture;
class UIRoot;
class UIWidget;

enum class UIClipping {
    None,
    Hard,         // cut at the clip region's edges
    Soft,         // faded out over the softness towards the edges
    TextureMask,  // faded by the alpha of the clip texture stretched over the region
};

// Draws the widgets below it (down to the next panel): in order of their
// depth, with the panel's alpha, and optionally clipped to a region of the
// panel's own space. Panels draw in order of their depth. Scroll views move
// a panel's content by shifting its object and its clip offset in opposite
// directions, so the region stays where it is on screen.
class UIPanel : public Component {
public:
    UIPanel();
    ~UIPanel() override;

    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    // With the alpha of the panels above this one.
    float FinalAlpha() const;

    UIClipping Clipping() const { return clipping_; }
    void SetClipping(UIClipping clipping) { clipping_ = clipping; }
    bool Clips() const { return clipping_ != UIClipping::None; }
    // Centre x, y and size of the clip region (before the offset).
    const glm::vec4& BaseClipRegion() const { return baseClipRegion_; }
    void SetBaseClipRegion(const glm::vec4& region);
    const glm::vec2& ClipOffset() const { return clipOffset_; }
    void SetClipOffset(const glm::vec2& offset);
    // Width of the faded border (soft clipping), x and y.
    const glm::vec2& ClipSoftness() const { return clipSoftness_; }
    void SetClipSoftness(const glm::vec2& softness) { clipSoftness_ = softness; }
    // Whether lists laid out in this panel keep their items out of the
    // faded border (read by list layouts).
    bool softBorderPadding = true;
    const std::shared_ptr<Texture>& ClipTexture() const { return clipTexture_; }
    void SetClipTexture(std::shared_ptr<Texture> texture) { clipTexture_ = std::move(texture); }
    // The clip region with its offset applied, in the panel's space.
    UIRect FinalClipRegion() const;
    // Corners of the clip region (the whole screen when not clipping) in the
    // order bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> WorldCorners() const;
    // Whether a world point lies inside this panel's clip region and those
    // of the panels above it.
    bool IsVisible(const glm::vec3& worldPoint) const;

    // Called when the clip offset moved (scrolling).
    std::function<void(UIPanel&)> onClipMove;
    // Called after the panel built its triangles for a frame.
    std::function<void(UIPanel&)> onGeometryUpdated;

    // The panel that draws an object: the nearest one up the hierarchy.
    static UIPanel* Find(const Transform& transform);
    // Adds `delta` to the depth of every widget and panel of the object's
    // tree; returns how many were changed.
    static int AdjustDepth(GameObject& object, int delta);

    // The panel above this one, or null.
    UIPanel* ParentPanel() const;
    UIRoot* Root() const;

    // Adds the widgets' triangles to `list` (the draw pass calls this).
    void Draw(DrawList& list, const std::vector<UIWidget*>& widgets, glm::vec2 screenSize);
    // Triangles drawn in the last frame.
    std::size_t DrawnTriangles() const { return drawnTriangles_; }

private:
    // The clip rectangle on screen (y down) with those of the parents.
    Rect ScreenClip(glm::vec2 screenSize, bool& clipped) const;

    // What the panel's last draw made of each widget, by its place in the
    // widget list: a widget whose triangles, world matrix and tint are those
    // of last frame, under the same clip, fade and mask, gives the same
    // screen vertices, which are then sent again instead of worked out anew.
    struct Drawn {
        const UIWidget* widget = nullptr;
        int widgetId = 0;
        std::uint64_t fills = 0;
        glm::mat4 matrix{0.0f};
        Color tint;
        bool outside = false;       // wholly outside the clip region: not sent
        bool ownIndices = false;    // cut at the faded border: its own indices
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };
    // What every widget of the panel is drawn under in one frame.
    struct DrawnUnder {
        glm::vec2 screenSize{0.0f};
        Rect clip;
        bool clipped = false;
        float alpha = -1.0f;
        glm::vec2 softness{0.0f};
        bool soft = false;
        const Texture* mask = nullptr;
        std::uint64_t maskVersion = 0;
        bool operator==(const DrawnUnder&) const = default;
    };
    std::vector<Drawn> drawn_;
    DrawnUnder drawnUnder_;

    int depth_ = 0;
    float alpha_ = 1.0f;
    UIClipping clipping_ = UIClipping::None;
    glm::vec4 baseClipRegion_{0.0f, 0.0f, 300.0f, 200.0f};
    glm::vec2 clipOffset_{0.0f};
    glm::vec2 clipSoftness_{4.0f, 4.0f};
    std::shared_ptr<Texture> clipTexture_;
    std::size_t drawnTriangles_ = 0;
};

} // namespace engine
