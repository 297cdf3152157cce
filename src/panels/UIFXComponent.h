#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Bounds.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace engine {
class Material;
class Renderer;
class UIPanel;
class UIWidget;
} // namespace engine

namespace game {

// Lets a particle system or mesh inside a clipped UI panel (a scroll view)
// be clipped like the panel's widgets and drawn in step with a reference
// widget: its materials take the clipping twins of their shaders, fed with
// the panel's box in world space, and take the reference widget's queue.
class UIFXComponent : public engine::Component {
public:
    engine::Ref<engine::UIWidget> refUI;
    bool autoActiveRefUI = false;
    engine::Ref<engine::UIPanel> panel;
    engine::Ref<engine::Renderer> ren;
    int materialCount = -1;
    // The renderer's own material instances; every change goes to these.
    std::vector<engine::Material*> materials;
    engine::Bounds panelBounds;
    // The editing tool's preview (not built here); kept as templates store them.
    bool updateInEditor = false;
    std::vector<std::shared_ptr<engine::Material>> originMaterials;
    std::vector<std::shared_ptr<engine::Material>> instanceMaterials;

    void Clipping();
    void OnClipMove(engine::UIPanel& moved);
    // The reference widget is drawn at `renderQueue`: the materials follow it one by one.
    void OnRender(int renderQueue);
    static engine::Bounds CalculatePanelBounds(const engine::UIPanel* panel);

    // The clip values of a box and softness (UI units) under a root of scale
    // `rootScale`. A zero softness or root scale gives a hard edge one world
    // unit wide; a box without area clips everything.
    static glm::vec4 ClipRange(const engine::Bounds& box);
    static glm::vec2 Sharpness(const engine::Bounds& box, glm::vec2 softness, float rootScale);

protected:
    void Start() override;
    void OnDisable() override;

private:
    void SwapShader(engine::Material& material, const char* suffix) const;
    bool started_ = false;
};

} // namespace game
