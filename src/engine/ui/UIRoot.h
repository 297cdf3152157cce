#pragma once

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class DrawList;
class UIPanel;
class UIWidget;

// The top of a UI tree. Layouts are authored for a screen `ManualHeight`
// units high (1280); the root scales its tree so that this height fills the
// screen, or, with `FitWidth`, so that `ManualWidth` units fit across a
// screen narrower than the authored shape.
//
// World space below a root is the screen in logical pixels with the origin
// at its centre and y up; the draw pass maps it to the device's pixels
// (y down).
class UIRoot : public Component {
public:
    UIRoot();
    ~UIRoot() override;

    int ManualHeight() const { return manualHeight_; }
    void SetManualHeight(int height);
    int ManualWidth() const { return manualWidth_; }
    void SetManualWidth(int width);
    bool FitWidth() const { return fitWidth_; }
    void SetFitWidth(bool fit);

    // The screen in logical pixels; follows the window (or a test).
    glm::vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(glm::vec2 size);
    // Called with the new size whenever a root's screen size changes.
    static ListenerList<glm::vec2>& ScreenSizeChanged();
    // Screen pixels per UI unit.
    float PixelScale() const;
    // The screen measured in UI units.
    glm::vec2 ActiveSize() const;

    static glm::vec2 WorldToScreen(const glm::vec3& world, glm::vec2 screenSize);
    static glm::vec3 ScreenToWorld(glm::vec2 screen, glm::vec2 screenSize);

    static UIRoot* Find(const Transform& transform);
    // Enabled roots in the order they were enabled.
    static const std::vector<UIRoot*>& All();

    // Anchors follow their targets (parents before children).
    void UpdateLayout();
    // Every visible panel's widgets, panels in order of depth, widgets in
    // order of depth within their panel.
    void BuildDrawList(DrawList& list);
    // The widgets of the last draw pass (front-most last), for hit tests.
    const std::vector<UIWidget*>& DrawOrder() const { return drawOrder_; }
    // The front-most widget with a collider whose rectangle holds the world
    // point, inside the clip regions of its panels.
    UIWidget* HitTest(const glm::vec3& world);
    // Every root's draw pass in turn.
    static void DrawAll(DrawList& list);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Draws this root in the render system's overlay pass, after the cameras.
    void JoinRenderSystem();
    void LeaveRenderSystem();
    struct PanelWidgets {
        UIPanel* panel;
        std::vector<UIWidget*> widgets;
        std::size_t order;
    };
    void ApplyScale();
    void Collect(Transform& transform, int panelIndex);
    // Panels and their widgets in drawing order.
    void Gather();

    int manualHeight_ = 1280;
    int manualWidth_ = 720;
    bool fitWidth_ = false;
    glm::vec2 screenSize_{720.0f, 1280.0f};
    std::vector<PanelWidgets> panels_;
    std::vector<UIWidget*> drawOrder_;
    std::vector<UIWidget*> anchored_;
    class RenderSystem* renderSystem_ = nullptr;
    std::uint64_t overlayListener_ = 0;
};

} // namespace engine
