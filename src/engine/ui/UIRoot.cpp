#include "engine/ui/UIRoot.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIMesh.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

namespace engine {
namespace {
std::vector<UIRoot*>& Roots() {
    static std::vector<UIRoot*> roots;
    return roots;
}

// The mesh renderers below each panel of the root being gathered (a unit's
// model on a screen): those on layers that no enabled camera draws are the
// UI pass's. Roots are gathered and drawn one at a time on the main thread.
struct MeshPassState {
    // Set while a draw pass gathers (the layout's walk looks for none).
    bool gathering = false;
    std::uint32_t cameraLayers = 0;
    std::unordered_map<const UIPanel*, std::vector<MeshRenderer*>> meshes;
    RenderQueue queue;
    void Reset() {
        cameraLayers = 0;
        for (const Camera* camera : Camera::AllCameras())
            if (camera->IsActiveAndEnabled()) cameraLayers |= camera->CullingMask();
        for (auto& [panel, list] : meshes) list.clear();
    }
};

// What the tree walk needs to know of a component. Every frame's layout
// walks every component of the tree: the answer is kept per component (by
// its address and its instance id, which no other object ever has), as the
// casts that find it cost more than the rest of the walk.
enum class Kind : std::uint8_t { Other, Panel, Widget, Mesh };

Kind KindOf(Component& component) {
    struct Known {
        int id;
        Kind kind;
    };
    static std::unordered_map<const Component*, Known> known;
    const int id = component.InstanceId();
    const auto found = known.find(&component);
    if (found != known.end() && found->second.id == id) return found->second.kind;
    const Kind kind = dynamic_cast<UIPanel*>(&component)        ? Kind::Panel
                      : dynamic_cast<UIWidget*>(&component)     ? Kind::Widget
                      : dynamic_cast<MeshRenderer*>(&component) ? Kind::Mesh
                                                                : Kind::Other;
    // Components that are gone leave their entries: drop them all now and then.
    if (found == known.end() && known.size() >= 1u << 16) known.clear();
    known[&component] = {id, kind};
    return kind;
}

MeshPassState& MeshPass() {
    static MeshPassState state;
    return state;
}

// The screen rectangle (y down) of a panel's clip region with those of the
// panels above it; false when it is empty.
bool MeshClip(const UIPanel& panel, glm::vec2 screenSize, Rect& clip) {
    float x0 = 0.0f, y0 = 0.0f, x1 = screenSize.x, y1 = screenSize.y;
    for (const UIPanel* p = &panel; p; p = p->ParentPanel()) {
        if (!p->Clips()) continue;
        const std::array<glm::vec3, 4> corners = p->WorldCorners();
        const glm::vec2 a = UIRoot::WorldToScreen(corners[1], screenSize), b = UIRoot::WorldToScreen(corners[3], screenSize);
        x0 = std::max(x0, std::min(a.x, b.x));
        y0 = std::max(y0, std::min(a.y, b.y));
        x1 = std::min(x1, std::max(a.x, b.x));
        y1 = std::min(y1, std::max(a.y, b.y));
    }
    clip = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    return x1 > x0 && y1 > y0;
}

// Draws the meshes gathered below `panel` over its widgets: seen along +z
// without perspective (world x, y are screen pixels under a root), sorted as
// a camera sorts them (render queue, sorting order, then farther first),
// inside the panel's clip region and faded with its alpha.
void DrawMeshes(DrawList& list, const UIPanel& panel, glm::vec2 screenSize) {
    MeshPassState& pass = MeshPass();
    const auto found = pass.meshes.find(&panel);
    if (found == pass.meshes.end() || found->second.empty()) return;
    const float alpha = panel.FinalAlpha();
    Rect clip;
    if (alpha <= 0.001f || !MeshClip(panel, screenSize, clip)) return;
    pass.queue.Clear();
    RenderContext context(screenSize, pass.queue, alpha);
    for (MeshRenderer* mesh : found->second) mesh->Draw(context);
    pass.queue.Emit(list, clip);
}
} // namespace

UIRoot::UIRoot() = default;

UIRoot::~UIRoot() {
    LeaveRenderSystem();
    std::erase(Roots(), this);
}

void UIRoot::JoinRenderSystem() {
    RenderSystem* system = RenderSystem::Current();
    if (system == renderSystem_) return;
    LeaveRenderSystem();
    if (!system) return;
    renderSystem_ = system;
    overlayListener_ = system->Overlay().Add([this](DrawList& list) {
        const RenderDevice& device = renderSystem_->Device();
        SetScreenSize({float(device.LogicalWidth()), float(device.LogicalHeight())});
        BuildDrawList(list);
    });
}

void UIRoot::LeaveRenderSystem() {
    // A render system that was replaced or destroyed since is left alone.
    if (renderSystem_ && renderSystem_ == RenderSystem::Current()) renderSystem_->Overlay().Remove(overlayListener_);
    renderSystem_ = nullptr;
    overlayListener_ = 0;
}

void UIRoot::SetManualHeight(int height) {
    manualHeight_ = std::max(1, height);
    ApplyScale();
}

void UIRoot::SetManualWidth(int width) {
    manualWidth_ = std::max(1, width);
    ApplyScale();
}

void UIRoot::SetFitWidth(bool fit) {
    fitWidth_ = fit;
    ApplyScale();
}

void UIRoot::SetScreenSize(glm::vec2 size) {
    const glm::vec2 previous = screenSize_;
    screenSize_ = glm::max(size, glm::vec2(1.0f));
    ApplyScale();
    if (screenSize_ != previous) ScreenSizeChanged().Invoke(screenSize_);
}

ListenerList<glm::vec2>& UIRoot::ScreenSizeChanged() {
    static ListenerList<glm::vec2> listeners;
    return listeners;
}

float UIRoot::PixelScale() const {
    float scale = screenSize_.y / float(manualHeight_);
    if (fitWidth_) scale = std::min(scale, screenSize_.x / float(manualWidth_));
    return scale;
}

glm::vec2 UIRoot::ActiveSize() const {
    return screenSize_ / PixelScale();
}

void UIRoot::ApplyScale() {
    const float scale = PixelScale();
    Transform& transform = GetTransform();
    if (transform.LocalScale() != glm::vec3(scale, scale, 1.0f)) transform.SetLocalScale({scale, scale, 1.0f});
}

glm::vec2 UIRoot::WorldToScreen(const glm::vec3& world, glm::vec2 screenSize) {
    return {screenSize.x * 0.5f + world.x, screenSize.y * 0.5f - world.y};
}

glm::vec3 UIRoot::ScreenToWorld(glm::vec2 screen, glm::vec2 screenSize) {
    return {screen.x - screenSize.x * 0.5f, screenSize.y * 0.5f - screen.y, 0.0f};
}

UIRoot* UIRoot::Find(const Transform& transform) {
    for (const Transform* t = &transform; t; t = t->Parent()) {
        if (auto* root = t->GetGameObject().GetComponent<UIRoot>()) return root;
    }
    return nullptr;
}

const std::vector<UIRoot*>& UIRoot::All() {
    return Roots();
}

void UIRoot::Awake() {
    ApplyScale();
}

void UIRoot::OnEnable() {
    if (std::find(Roots().begin(), Roots().end(), this) == Roots().end()) Roots().push_back(this);
    JoinRenderSystem();
}

void UIRoot::OnDisable() {
    std::erase(Roots(), this);
    LeaveRenderSystem();
}

void UIRoot::LateUpdate() {
    JoinRenderSystem();
    UpdateLayout();
}

void UIRoot::Collect(Transform& transform, int panelIndex) {
    GameObject& object = transform.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        if (!component->Enabled() || component->IsDestroying()) continue;
        const Kind kind = KindOf(*component);
        if (kind == Kind::Panel) {
            panelIndex = int(panels_.size());
            panels_.push_back({static_cast<UIPanel*>(component), {}, panels_.size()});
        } else if (kind == Kind::Widget) {
            auto* widget = static_cast<UIWidget*>(component);
            if (widget->IsAnchored()) anchored_.push_back(widget);
            if (panelIndex >= 0) panels_[std::size_t(panelIndex)].widgets.push_back(widget);
        } else if (kind == Kind::Mesh && panelIndex >= 0 && MeshPass().gathering) {
            // A UI mesh widget draws its own renderer's mesh.
            if (((MeshPass().cameraLayers >> (object.Layer() & 31)) & 1u) == 0 && !object.GetComponent<UIMesh>())
                MeshPass().meshes[panels_[std::size_t(panelIndex)].panel].push_back(static_cast<MeshRenderer*>(component));
        }
    }
    for (Transform* child : transform.Children()) Collect(*child, panelIndex);
}

void UIRoot::UpdateLayout() {
    ApplyScale();
    panels_.clear();
    anchored_.clear();
    Collect(GetTransform(), -1);
    // Resize callbacks may call back into the root; walk a copy.
    const std::vector<UIWidget*> anchored = anchored_;
    for (UIWidget* widget : anchored) widget->UpdateAnchors();
}

void UIRoot::Gather() {
    ApplyScale();
    MeshPass().Reset();
    panels_.clear();
    anchored_.clear();
    MeshPass().gathering = true;
    Collect(GetTransform(), -1);
    MeshPass().gathering = false;
    std::stable_sort(panels_.begin(), panels_.end(),
                     [](const PanelWidgets& a, const PanelWidgets& b) { return a.panel->Depth() < b.panel->Depth(); });
    for (PanelWidgets& entry : panels_) {
        std::stable_sort(entry.widgets.begin(), entry.widgets.end(),
                         [](const UIWidget* a, const UIWidget* b) { return a->Depth() < b->Depth(); });
    }
}

UIWidget* UIRoot::HitTest(const glm::vec3& world) {
    Gather();
    for (auto panel = panels_.rbegin(); panel != panels_.rend(); ++panel) {
        for (auto it = panel->widgets.rbegin(); it != panel->widgets.rend(); ++it) {
            UIWidget* widget = *it;
            if (!widget->HasCollider()) continue;
            const glm::vec3 local = widget->GetTransform().InverseTransformPoint(world);
            if (!widget->LocalRect().Contains(local.x, local.y)) continue;
            if (!panel->panel->IsVisible(world)) continue;
            return widget;
        }
    }
    return nullptr;
}

void UIRoot::BuildDrawList(DrawList& list) {
    Gather();
    // Filling a widget may call back into the root (a label that resizes
    // itself, a hit test from a callback); the pass walks its own list.
    const std::vector<PanelWidgets> panels = std::move(panels_);
    panels_.clear();
    drawOrder_.clear();
    // A camera on the root keeps the tree inside its viewport.
    std::optional<Rect> viewport;
    if (const UICamera* camera = GetGameObject().GetComponent<UICamera>(); camera && camera->IsActiveAndEnabled())
        viewport = camera->ViewportClip(screenSize_);
    if (viewport) list.PushClip(*viewport);
    for (const PanelWidgets& entry : panels) {
        entry.panel->Draw(list, entry.widgets, screenSize_);
        DrawMeshes(list, *entry.panel, screenSize_);
        drawOrder_.insert(drawOrder_.end(), entry.widgets.begin(), entry.widgets.end());
    }
    if (viewport) list.PopClip();
}

void UIRoot::DrawAll(DrawList& list) {
    const std::vector<UIRoot*> roots = Roots();
    for (UIRoot* root : roots) {
        if (root->IsActiveAndEnabled()) root->BuildDrawList(list);
    }
}

} // namespace engine
