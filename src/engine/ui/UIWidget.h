#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UICloneable.h"
#include "engine/ui/UIGeometry.h"

#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <memory>

namespace engine {

class Material;
class UIPanel;

enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Anything the UI draws: a rectangle of `Width` x `Height` UI units placed on
// its object by its pivot, with a depth (higher draws in front within its
// panel), a colour and an alpha. Subclasses fill the rectangle with triangles
// (`OnFill`); the panel that owns the widget moves them to the screen.
//
// Edges may be anchored to other objects (`SetAnchor`); anchored widgets
// follow their targets every frame.
class UIWidget : public Component, public UICloneable {
public:
    UIWidget();
    ~UIWidget() override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetWidth(int width) { SetDimensions(width, height_); }
    void SetHeight(int height) { SetDimensions(width_, height); }
    // Sizes below 2 units are raised to 2 (a zero-sized widget cannot be
    // hit or anchored).
    void SetDimensions(int width, int height);

    UIPivot Pivot() const { return pivot_; }
    void SetPivot(UIPivot pivot);
    // The pivot as 0..1 from the bottom-left of the rectangle.
    glm::vec2 PivotOffset() const;
    static glm::vec2 PivotOffset(UIPivot pivot);

    int Depth() const { return depth_; }
    void SetDepth(int depth);

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha);
    // Alpha with the panel's alpha applied.
    float FinalAlpha() const;

    // The rectangle in the object's own space.
    UIRect LocalRect() const;
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> LocalCorners() const;
    std::array<glm::vec3, 4> WorldCorners() const;

    // Anchors every edge to `target` with absolute offsets from its matching
    // sides (left to its left, ...). A null target removes the anchors.
    void SetAnchor(Transform* target, int left, int bottom, int right, int top);
    UIAnchorPoint leftAnchor, rightAnchor, bottomAnchor, topAnchor;
    bool IsAnchored() const;
    // Moves and sizes the widget after its anchors' targets.
    void UpdateAnchors();

    // The panel that draws this widget: the nearest one up the hierarchy.
    UIPanel* Panel() const;

    // Widgets with a collider take touches over their rectangle.
    bool HasCollider() const { return collider_; }
    void SetCollider(bool collider) { collider_ = collider; }

    // The texture and blending the widget draws with.
    virtual DrawState GetDrawState() const { return {}; }
    // A material overrides the blending, greying and tint (its colour) and
    // gives the texture when the widget has none of its own.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // Called after the size changed.
    std::function<void()> onDimensionsChanged;
    // Called with the draw state each time the widget is drawn; may change it.
    std::function<void(DrawState&)> onRender;
    // Called after the widget filled its triangles (labels: the glyph quads),
    // in the widget's own space; may move, recolour or add vertices.
    std::function<void(UIWidget&, UIGeometry&)> onPostFill;

    // A widget with the same look (not its anchors or callbacks).
    Component* CloneOnto(GameObject& object) const override;

    // The widget's triangles in its own space, refilled when it changed.
    const UIGeometry& Geometry();
    void MarkAsChanged() { changed_ = true; }
    bool IsChanged() const { return changed_; }
    // Counts refills (a widget that did not change is not refilled).
    std::uint64_t FillCount() const { return fillCount_; }

protected:
    virtual void OnFill(UIGeometry& geometry) {}
    void CopyWidgetSettings(UIWidget& to) const;
    // Called when the size changed, before the callback.
    virtual void OnResize() {}
    // The colour of the vertices: the widget's colour with the alpha that
    // the panel applies later left out.
    Color VertexColor() const { return color_; }

private:
    int width_ = 100;
    int height_ = 100;
    UIPivot pivot_ = UIPivot::Center;
    int depth_ = 0;
    Color color_ = Color::White();
    bool collider_ = false;
    bool changed_ = true;
    std::uint64_t fillCount_ = 0;
    UIGeometry geometry_;
    std::shared_ptr<Material> material_;
};

} // namespace engine
