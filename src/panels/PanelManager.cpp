/*
 * Loads panels, registers them by name and shows or hides them, with the last requested state
 * deciding the outcome. A show request records its state and hands DoLoadPanelAndActive to the
 * worker, which runs DoLoadPanel if the name has no live panel and reads the state again before it
 * shows anything, so a hide requested during a load wins. A hide acts at once. Update drives the
 * worker. The registry and the layer stacks hold refs that can turn null, so lookups treat a null
 * ref like a missing panel.
 */
#include "panels/PanelManager.h"

#include "assets/QxAssetManager.h"
#include "core/Log.h"
#include "core/QxWaitForCoroutine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/UIPanel.h"
#include "scenes/ScopedColliderLock.h"
#include "panels/PanelBase.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

// Builds the asset name, for example "gui/panels/Panel_loading_block" for "Panel_loading_block".
std::string TemplateName(std::string_view name) {
    return std::string(PanelManager::PANELROOT) + "/" + std::string(name);
}

void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) SetLayerRecursively(*object.ChildAt(i), layer);
}

} // namespace

PanelManager::PanelManager() = default;

PanelManager::~PanelManager() = default;

// Resets the registry and the stacks but keeps panelState_, so states requested before this point
// still count.
void PanelManager::Awake() {
    topPanel_.Reset();
    panels_.clear();
    layerActivePanels_.clear();
}

// Until this has run, AddTopPanelWhenActive and RemoveTopPanelWhenInactive return without touching
// the stacks.
void PanelManager::Start() {
    started_ = true;
}

void PanelManager::Update() {
    coroutineWorker_.Update();
}

// ClearAndDestroyAllPanel empties each stack but keeps its layer key; the clear afterwards drops
// the keys too.
void PanelManager::OnDestroy() {
    ClearAndDestroyAllPanel();
    topPanel_.Reset();
    layerActivePanels_.clear();
}

// Only records the request and shows or hides nothing itself; a load still running reads it when
// it finishes.
void PanelManager::SetPanelState(const std::string& name, bool active) {
    panelState_[name] = active;
}

bool PanelManager::PanelState(const std::string& name) const {
    auto found = panelState_.find(name);
    return found != panelState_.end() && found->second;
}

// The state is written first because both paths check it: DoPanelInactive refuses to hide a name
// requested shown, and the load task refuses to show one requested hidden.
void PanelManager::SetPanelActive(const std::string& name, bool active, std::any value) {
    SetPanelState(name, active);
    if (!active) {
        DoPanelInactive(name);
        return;
    }
    // With no parent, DoLoadPanel cannot instantiate, so this shows a panel that is already
    // registered, or that another load registers in the meantime.
    coroutineWorker_ + RoutinePtr(DoLoadPanelAndActive(name, nullptr, std::move(value)));
}

// The state is set before the load begins, so a SetPanelActive(name, false) made meanwhile leaves
// the panel loaded but hidden.
RoutinePtr PanelManager::LoadPanelAndActive(const std::string& name, engine::GameObject* parent, std::any value) {
    SetPanelState(name, true);
    QxCoroutine node = coroutineWorker_.NewParalleledTask();
    node / RoutinePtr(DoLoadPanelAndActive(name, parent, std::move(value)));
    return std::make_shared<QxWaitForCoroutine>(node);
}

// Loads and registers without recording a requested state; the panel stays inactive until it is
// shown separately.
Task PanelManager::LoadPanel(std::string name, engine::GameObject* parent) {
    QxCoroutine node = coroutineWorker_.NewParalleledTask();
    node / RoutinePtr(DoLoadPanel(std::move(name), parent));
    co_yield QxWaitForCoroutine(node);
}

Task PanelManager::PreloadPanel(std::string name) {
    QxCoroutine node = coroutineWorker_.NewParalleledTask();
    node / RoutinePtr(DoPreloadPanel(std::move(name)));
    co_yield QxWaitForCoroutine(node);
}

Task PanelManager::DoPreloadPanel(std::string name) {
    if (PanelIsExist(name)) co_return;
    QxAssetRequestPtr request =
        QxAssetManager::Instance()->PreloadObject<engine::ObjectTemplate>(TemplateName(name), PanelTemplateTtl);
    if (request) co_yield RoutinePtr(request);
}

// Ends silently when no panel can be made, so callers test PanelIsExist afterwards. The parent is
// held as a ref because it may be destroyed while the template loads.
Task PanelManager::DoLoadPanel(std::string name, engine::Ref<engine::GameObject> parent) {
    if (PanelIsExist(name)) co_return;
    // Panel templates stay with the asset manager a day after their last use.
    QxAssetRequestPtr request =
        QxAssetManager::Instance()->PreloadObject<engine::ObjectTemplate>(TemplateName(name), PanelTemplateTtl);
    if (!request) co_return;
    co_yield RoutinePtr(request);
    std::shared_ptr<const engine::ObjectTemplate> asset = request->GetAsset<engine::ObjectTemplate>();
    if (!asset) co_return;
    // One instantiation per frame, shared by every load.
    while (engine::Time::FrameCount() < lastLoadFrame_) co_yield nullptr;
    // Claims this frame for one load. If one load passes in frame 100 it stores 101; a second load
    // waits until frame 101 and stores 102, and a third goes in 102.
    lastLoadFrame_ = engine::Time::FrameCount() + 1;
    engine::GameObject* parentObject = parent.Get();
    // Checked again after the waits: another load of the same name may have registered its panel,
    // or the parent may be gone.
    if (PanelIsExist(name) || !parentObject) co_return;
    engine::GameObject* object = asset->Instantiate(&parentObject->GetTransform());
    if (!object) co_return;
    PanelBase* panel = object->GetComponent<PanelBase>();
    if (!panel) {
        Log::Warn("The panel template({0}) has no panel on its root.", name);
        engine::Object::Destroy(object);
        co_return;
    }
    // Kept inactive until DoLoadPanelAndActive or another caller shows it through the panel's own
    // SetActive.
    object->SetActive(false);
    // The object's name must equal the registry key, since RemovePanel(PanelBase*) finds the entry
    // by that name.
    object->SetName(name);
    engine::Transform& transform = object->GetTransform();
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
    // The layer selects the stack a panel joins and comes from the parent. Children are rewritten
    // only when the root's layer differs.
    if (object->Layer() != parentObject->Layer()) SetLayerRecursively(*object, parentObject->Layer());
    AddPanel(name, panel);
}

// An already registered panel skips the load and the lock. The requested state is read only after
// the load, so the latest request counts rather than the one that started the task.
Task PanelManager::DoLoadPanelAndActive(std::string name, engine::Ref<engine::GameObject> parent, std::any value) {
    if (!PanelIsExist(name)) {
        // The scene takes no touches while a panel it asked for is missing;
        // the lock goes with this task, also when the task is dropped.
        ScopedColliderLock lock;
        RoutinePtr load = DoLoadPanel(name, parent);
        co_yield load;
        lock.Release();
        if (!PanelIsExist(name)) co_return;
    }
    if (PanelState(name)) {
        GetPanel(name)->SetActive(true, std::move(value));
    } else {
        Log::Warn("panelState!");
    }
}

// The caller must have set the state to false first; otherwise this logs and leaves the panel
// showing. A name without a live panel is ignored.
void PanelManager::DoPanelInactive(const std::string& name) {
    PanelBase* panel = GetPanel(name);
    if (!panel) return;
    if (PanelState(name)) {
        Log::Warn("panelState!");
        return;
    }
    panel->SetActive(false);
}

bool PanelManager::PanelIsExist(std::string_view name) const {
    return GetPanel(name) != nullptr;
}

bool PanelManager::PanelIsActive(std::string_view name) const {
    PanelBase* panel = GetPanel(name);
    return panel && panel->IsActive();
}

// Gives null both for an unknown name and for a registered panel whose object is gone.
PanelBase* PanelManager::GetPanel(std::string_view name) const {
    auto found = panels_.find(name);
    return found == panels_.end() ? nullptr : found->second.Get();
}

void PanelManager::MarkPanelDirty(std::string_view name) {
    if (PanelBase* panel = GetPanel(name)) panel->MarkUIDirty();
}

void PanelManager::MarkActivePanelDirty() {
    for (const auto& [name, ref] : panels_) {
        if (PanelBase* panel = ref.Get(); panel && panel->IsActive()) panel->MarkUIDirty();
    }
}

void PanelManager::SwitchPanel(const std::string& name) {
    if (!PanelIsExist(name)) {
        Log::Warn("The panel({0}) was not loaded.", name);
        return;
    }
    if (PanelBase* top = topPanel_.Get()) top->SetActive(false);
    topPanel_.Reset();
    SetPanelActive(name, true);
    // The show was handed to the worker; topPanel_ is set here without waiting for it.
    topPanel_ = GetPanel(name);
}

// Finds how far the panel must rise to lie one above the deepest UIPanel of the layer's current
// top. With that at 25 and the panel at 10 the result is 16, which lifts it to 26; a panel already
// at 30 gets 0.
int PanelManager::CalculateTopPanelDepthAdjustment(int layer, PanelBase* panel) const {
    auto found = layerActivePanels_.find(layer);
    if (found == layerActivePanels_.end() || found->second.empty()) return 0;
    PanelBase* top = found->second.back().Get();
    if (!top) return 0;
    // The minimum doubles as the mark that no UIPanel was found, in which case there is nothing to
    // rise above.
    int deepest = std::numeric_limits<int>::min();
    for (engine::UIPanel* clip : top->GetGameObject().GetComponentsInChildren<engine::UIPanel>(true)) {
        deepest = std::max(deepest, clip->Depth());
    }
    if (deepest == std::numeric_limits<int>::min()) return 0;
    const engine::UIPanel* own = panel->GetGameObject().GetComponent<engine::UIPanel>();
    const int depth = own ? own->Depth() : 0;
    return deepest >= depth ? deepest - depth + 1 : 0;
}

void PanelManager::AddTopPanelWhenActive(PanelBase* panel, bool TopPanel) {
    if (!started_ || !panel) return;
    const int layer = panel->GetGameObject().Layer();
    auto& stack = layerActivePanels_[layer];
    // Removing the panel itself and dead refs first makes the stack's back another panel;
    // otherwise a panel shown twice would be measured against itself and raised again.
    std::erase_if(stack, [panel](const engine::Ref<PanelBase>& ref) { return !ref || ref.Get() == panel; });
    const int adjustment = CalculateTopPanelDepthAdjustment(layer, panel);
    // A panel that is not a top panel keeps its depth but still joins the stack.
    if (adjustment > 0 && TopPanel) engine::UIPanel::AdjustDepth(panel->GetGameObject(), adjustment);
    stack.emplace_back(panel);
}

// Finds the stack by the panel's current layer, so the layer must not change between being added
// and being removed.
void PanelManager::RemoveTopPanelWhenInactive(PanelBase* panel) {
    if (!started_ || !panel) return;
    auto found = layerActivePanels_.find(panel->GetGameObject().Layer());
    if (found != layerActivePanels_.end()) {
        std::erase_if(found->second, [panel](const engine::Ref<PanelBase>& ref) { return !ref || ref.Get() == panel; });
    }
    if (topPanel_.Get() == panel) topPanel_.Reset();
}

// A live registration wins over a new panel of the same name; an entry whose ref has turned null
// is replaced.
void PanelManager::AddPanel(const std::string& name, PanelBase* panel) {
    if (!panel) return;
    auto found = panels_.find(name);
    if (found != panels_.end() && found->second) return;
    panels_[name] = panel;
}

// Erases the entry only if it holds this very panel, so a later panel under the same name keeps
// its place. The object is not destroyed.
void PanelManager::RemovePanel(PanelBase* panel) {
    if (!panel) return;
    auto found = panels_.find(panel->GetGameObject().Name());
    if (found != panels_.end() && found->second.Get() == panel) panels_.erase(found);
}

void PanelManager::RemovePanel(std::string_view name) {
    auto found = panels_.find(name);
    if (found != panels_.end()) panels_.erase(found);
}

// The entry goes before the object is destroyed, so lookups stop finding the panel at once.
void PanelManager::RemoveAndDestroyPanel(std::string_view name) {
    auto found = panels_.find(name);
    if (found == panels_.end()) return;
    PanelBase* panel = found->second.Get();
    panels_.erase(found);
    if (panel) engine::Object::Destroy(&panel->GetGameObject());
}

// Leaves panelState_ as it is; only panels, stacks and the top panel are dropped.
void PanelManager::ClearAndDestroyAllPanel() {
    topPanel_.Reset();
    for (auto& [layer, stack] : layerActivePanels_) stack.clear();
    for (auto& [name, ref] : panels_) {
        if (PanelBase* panel = ref.Get()) engine::Object::Destroy(&panel->GetGameObject());
    }
    panels_.clear();
}

std::vector<PanelBase*> PanelManager::LayerPanels(int layer) const {
    std::vector<PanelBase*> panels;
    auto found = layerActivePanels_.find(layer);
    if (found == layerActivePanels_.end()) return panels;
    for (const auto& ref : found->second) {
        if (PanelBase* panel = ref.Get()) panels.push_back(panel);
    }
    return panels;
}

} // namespace game
