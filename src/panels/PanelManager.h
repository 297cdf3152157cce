#pragma once

#include "core/QxCoroutineExecuter.h"
#include "core/SingletonBase.h"
#include "core/Task.h"
#include "engine/core/Ref.h"
#include "panels/PanelBase.h"

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Owns every panel of the running client. It loads a panel's template by
// name from "gui/panels/", instantiates it below a parent the caller chooses
// (as a rule a scene's UI camera), registers it under its name, keeps the
// state callers last requested for every name, shows and hides panels, keeps
// one stack of active panels per object layer and raises a new top panel's
// depth above the panel under it. At most one panel is instantiated per
// frame, however many loads are pending.
class PanelManager final : public SingletonBase<PanelManager> {
public:
    static constexpr std::string_view PANELROOT = "gui/panels";
    // Seconds a panel template stays with the asset manager after its last use.
    static constexpr int PanelTemplateTtl = 86400;

    PanelManager();
    ~PanelManager() override;

    PanelBase* TopPanel() const { return topPanel_.Get(); }

    void SetPanelState(const std::string& name, bool active);
    // The requested state of a name (false when never requested).
    bool PanelState(const std::string& name) const;
    void SetPanelActive(const std::string& name, bool active, std::any value = {});
    // Returns a wait that ends when the load-and-show has ended.
    RoutinePtr LoadPanelAndActive(const std::string& name, engine::GameObject* parent, std::any value = {});
    Task LoadPanel(std::string name, engine::GameObject* parent);
    Task PreloadPanel(std::string name);

    bool PanelIsExist(std::string_view name) const;
    bool PanelIsActive(std::string_view name) const;
    PanelBase* GetPanel(std::string_view name) const;
    template <class T>
    T* GetPanel(std::string_view name) const {
        return dynamic_cast<T*>(GetPanel(name));
    }
    PanelBase* GetPanelByPC(std::string_view name) const { return GetPanel(name); }
    void MarkPanelDirty(std::string_view name);
    void MarkActivePanelDirty();
    void SwitchPanel(const std::string& name);

    void AddTopPanelWhenActive(PanelBase* panel, bool TopPanel);
    void RemoveTopPanelWhenInactive(PanelBase* panel);
    void AddPanel(const std::string& name, PanelBase* panel);
    void RemovePanel(PanelBase* panel);
    void RemovePanel(std::string_view name);
    void RemoveAndDestroyPanel(std::string_view name);
    void ClearAndDestroyAllPanel();

    // The active panels of a layer, bottom first.
    std::vector<PanelBase*> LayerPanels(int layer) const;
    QxCoroutineExecuter& CoroutineWorker() { return coroutineWorker_; }

    // The hide path: hides a registered panel unless it was requested shown again.
    void DoPanelInactive(const std::string& name);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Task DoLoadPanel(std::string name, engine::Ref<engine::GameObject> parent);
    Task DoPreloadPanel(std::string name);
    Task DoLoadPanelAndActive(std::string name, engine::Ref<engine::GameObject> parent,
                              std::any value);
    int CalculateTopPanelDepthAdjustment(int layer, PanelBase* panel) const;

    engine::Ref<PanelBase> topPanel_;
    std::map<std::string, engine::Ref<PanelBase>, std::less<>> panels_;
    std::map<std::string, bool, std::less<>> panelState_;
    std::map<int, std::vector<engine::Ref<PanelBase>>> layerActivePanels_;
    bool started_ = false;
    QxCoroutineExecuter coroutineWorker_;
    std::int64_t lastLoadFrame_ = 0;
};

} // namespace game
