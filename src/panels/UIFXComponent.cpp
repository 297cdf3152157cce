/*
 * Makes an object's own renderer draw in step with a UI widget and be clipped by a UI panel. Start
 * finds both and hooks their callbacks: drawing the widget passes its render queue to OnRender,
 * while a resized widget or a moved or updated panel runs Clipping. Clipping measures the panel in
 * world space and hands the result to the materials as shader values. If Start finds no widget or
 * no panel, no hook is set.
 */
#include "panels/UIFXComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <cmath>
#include <string>

namespace game {

namespace {

// The material queue the kit's widgets draw at unless their material says otherwise.
constexpr int WidgetQueue = 3000;

} // namespace

// The centre is put on a corner first, or the box would also take in its starting point. Corners
// from (2, 2) to (4, 6) give centre (3, 4) and extents (1, 2).
engine::Bounds UIFXComponent::CalculatePanelBounds(const engine::UIPanel* target) {
    engine::Bounds box;
    if (!target) return box;
    const auto corners = target->WorldCorners();
    box.center = corners[0];
    for (const glm::vec3& corner : corners) box.Encapsulate(corner);
    return box;
}

// Packs offset and scale so that position * zw + xy runs from -1 to 1 across the box. Centre 3 and
// extent 2 give -1.5 and 0.5, so 1 maps to -1 and 5 to 1.
glm::vec4 UIFXComponent::ClipRange(const engine::Bounds& box) {
    const glm::vec3 c = box.center, e = box.extents;
    // A box without area: every point maps outside.
    if (!(e.x > 0.0f) || !(e.y > 0.0f)) return {2.0f, 2.0f, 0.0f, 0.0f};
    return {-c.x / e.x, -c.y / e.y, 1.0f / e.x, 1.0f / e.y};
}

glm::vec2 UIFXComponent::Sharpness(const engine::Bounds& box, glm::vec2 softness, float rootScale) {
    glm::vec2 sharp(1.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float extent = box.extents[axis];
        const float width = softness[axis] * rootScale;
        if (!(extent > 0.0f)) continue;
        // No softness: a hard edge, faded over one world unit.
        sharp[axis] = std::isfinite(width) && width > 0.0f ? extent / width : extent;
    }
    return sharp;
}

void UIFXComponent::Start() {
    if (!refUI) refUI = GetGameObject().GetComponentInChildren<engine::UIWidget>(true);
    engine::UIWidget* widget = refUI.Get();
    if (!widget) return;
    panel = engine::UIPanel::Find(GetTransform());
    engine::UIPanel* owner = panel.Get();
    if (!owner) return;
    if (!widget->GetGameObject().ActiveSelf() && autoActiveRefUI) widget->GetGameObject().SetActive(true);
    engine::Ref<UIFXComponent> self(this);
    // Callbacks set earlier are kept and run first, here and in the hooks below, so that other
    // users of the widget or panel go on working.
    auto previousRender = widget->onRender;
    widget->onRender = [self, previousRender, widgetRef = engine::Ref<engine::UIWidget>(widget)](engine::DrawState& state) {
        if (previousRender) previousRender(state);
        UIFXComponent* fx = self.Get();
        const engine::UIWidget* drawn = widgetRef.Get();
        if (!fx || !drawn) return;
        const auto& material = drawn->GetMaterial();
        fx->OnRender(material ? material->RenderQueue() : WidgetQueue);
    };
    auto previousResize = widget->onDimensionsChanged;
    widget->onDimensionsChanged = [self, previousResize] {
        if (previousResize) previousResize();
        if (UIFXComponent* fx = self.Get()) fx->Clipping();
    };
    ren = GetGameObject().GetComponent<engine::Renderer>();
    if (engine::Renderer* renderer = ren.Get()) {
        materialCount = int(renderer->SharedMaterials().size());
        materials = renderer->GetMaterials();
    }
    auto previousMove = owner->onClipMove;
    owner->onClipMove = [self, previousMove](engine::UIPanel& moved) {
        if (previousMove) previousMove(moved);
        if (UIFXComponent* fx = self.Get()) fx->OnClipMove(moved);
    };
    auto previousGeometry = owner->onGeometryUpdated;
    owner->onGeometryUpdated = [self, previousGeometry](engine::UIPanel& updated) {
        if (previousGeometry) previousGeometry(updated);
        if (UIFXComponent* fx = self.Get()) fx->Clipping();
    };
    started_ = true;
    // The hooks only report later changes, so the present clipping is applied once here.
    Clipping();
}

void UIFXComponent::OnClipMove(engine::UIPanel& moved) {
    if (&moved == panel.Get()) Clipping();
}

// With the suffix " (World Clip)", Fx/Add becomes "Hidden/Fx/Add (World Clip)". A name that
// already holds the suffix is left alone, since Clipping calls this again on each change. If no
// such twin exists the shader stays, and the HasProperty tests in Clipping decide what is written.
void UIFXComponent::SwapShader(engine::Material& material, const char* suffix) const {
    const std::string& name = material.GetShader().Name();
    if (name.find(suffix) != std::string::npos) return;
    const std::string twin = "Hidden/" + name + suffix;
    if (engine::Shader::Find(twin)) material.SetShader(twin);
}

void UIFXComponent::Clipping() {
    const engine::UIPanel* owner = panel.Get();
    if (!owner || !owner->Root() || !owner->Clips()) return;
    const engine::UIClipping mode = owner->Clipping();
    if (mode != engine::UIClipping::Soft && mode != engine::UIClipping::TextureMask) return;
    panelBounds = CalculatePanelBounds(owner);
    const glm::vec4 range = ClipRange(panelBounds);
    const float rootScale = owner->Root()->GetTransform().LocalScale().x;
    const glm::vec2 sharp = Sharpness(panelBounds, owner->ClipSoftness(), rootScale);
    for (int i = 0; i < materialCount && i < int(materials.size()); ++i) {
        engine::Material* material = materials[std::size_t(i)];
        if (!material) continue;
        if (mode == engine::UIClipping::Soft) {
            SwapShader(*material, " (World Clip)");
            if (material->HasProperty("_ClipRange0")) material->SetVector("_ClipRange0", range);
            if (material->HasProperty("_ClipArgs0")) material->SetVector("_ClipArgs0", {sharp.x, sharp.y, 0.0f, 1.0f});
        } else {
            SwapShader(*material, " (TextureClip)");
            if (material->HasProperty("_ClipTex")) material->SetTexture("_ClipTex", owner->ClipTexture());
            if (material->HasProperty("_ClipRange0")) material->SetVector("_ClipRange0", range);
        }
    }
}

void UIFXComponent::OnRender(int renderQueue) {
    if (!ren) return;
    // Material i gets the widget's queue plus i: with the widget at 3000, three materials get
    // 3000, 3001 and 3002, which keeps their order.
    for (int i = 0; i < materialCount && i < int(materials.size()); ++i)
        if (engine::Material* material = materials[std::size_t(i)]) material->SetRenderQueue(renderQueue + i);
}

void UIFXComponent::OnDisable() {
    if (!originMaterials.empty()) {
        engine::Renderer* renderer = ren.Get();
        if (!renderer) return;
        // The originals go back before the instances are dropped, so the renderer is not left with
        // released materials.
        renderer->SetSharedMaterials(originMaterials);
    }
    for (auto& instance : instanceMaterials) instance.reset();
    instanceMaterials.clear();
}

} // namespace game
