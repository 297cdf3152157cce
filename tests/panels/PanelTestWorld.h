/*
 * Builds a small engine world in which panels can be shown, touched and closed from a test. The
 * fixture's constructor hangs the UI root, the camera and an empty scene on one object; a test
 * then adds panels and buttons and moves time on with Run. Touches enter through the camera at a
 * screen position and find their target by collider and layer, while RecordingPanel notes the
 * hooks called on it so that their order can be checked. The tween manager and the scene services
 * are shared beyond the fixture, so its destructor clears them.
 */
#pragma once

#include "core/Task.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneServices.h"
#include "panels/FrameworkComponents.h"
#include "panels/PanelBase.h"
#include "panels/PanelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace panel_testing {

// A panel that writes its hooks down.
class RecordingPanel : public game::PanelBase {
public:
    std::vector<std::string> hooks;
    // Counted apart from the hooks, so that a refresh does not disturb the recorded order.
    int dirtyCount = 0;
    // Overwritten on hiding as well as on showing, so it belongs to the latest "set active" or
    // "set inactive" entry.
    std::any lastValue;
    // Outlives the panel when set.
    std::vector<std::string>* journal = nullptr;

protected:
    void Note(const char* hook) {
        hooks.push_back(hook);
        // The panel's own list goes away with it, so "destroy" can be read afterwards through the
        // journal alone. The journal must outlive the panel.
        if (journal) journal->push_back(hook);
    }
    void OnPanelAwake() override { Note("awake"); }
    void OnPanelStart() override { Note("start"); }
    void OnPanelEnable() override { Note("enable"); }
    void OnPanelDisable() override { Note("disable"); }
    void OnPanelDirty() override { ++dirtyCount; }
    void OnPanelDestroy() override { Note("destroy"); }
    void OnSetActive(bool active, const std::any& value) override {
        Note(active ? "set active" : "set inactive");
        lastValue = value;
    }
};

class Stage final : public game::SceneBase {
public:
    Stage() : SceneBase(game::SceneType::Main) {}

protected:
    void OnSceneAwake() override {}
    // There is nothing to load, so the progress is full from the start.
    void OnSceneStart() override { SetProgress(1.0f); }
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override {}
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override {}
};

// An engine with a main scene whose UI root carries the UI camera, and the
// panel manager started.
class PanelTestWorld : public ::testing::Test {
protected:
    static constexpr int UILayer = 5;

    PanelTestWorld() {
        game::RegisterFrameworkComponents(engine::ComponentRegistry::Shared());
        root = engine::GameObject::Create("UI Root");
        root->SetLayer(UILayer);
        uiRoot = root->AddComponent<engine::UIRoot>();
        camera = root->AddComponent<engine::UICamera>();
        // The mask is a bit set: layer 5 gives 1 << 5 = 32. Objects on other layers get no
        // touches, which is why the helpers below set the layer on what they create.
        camera->eventReceiverMask = 1u << UILayer;
        scene = root->AddComponent<Stage>();
        scene->SetUICamera(root);
        manager = game::PanelManager::Instance();
        // One frame lets the new components start before the test body uses them.
        Run(1);
    }
    ~PanelTestWorld() override {
        // This runs before the members are destroyed, so the tweens end while the objects they
        // move still exist.
        engine::TweenManager::Default().KillAll();
        game::SceneServices::InstallGlobal(nullptr);
        game::SceneServices::InstallPanels(nullptr);
    }

    void Run(int frames) {
        // A frame is a thirtieth of a second, so 15 frames make half a second of game time.
        for (int i = 0; i < frames; ++i) engine.Frame(1.0 / 30.0);
    }

    // A registered, hidden panel of type T with clipped panels at `depths`
    // (the first on its root, the others on children).
    template <class T = RecordingPanel>
    T* MakePanel(const std::string& name, std::vector<int> depths) {
        engine::GameObject* object = engine::GameObject::Create(name, &root->GetTransform());
        // Stored inactive, as a template whose panel wakes at its first show.
        object->SetActive(false);
        object->SetLayer(UILayer);
        // At least one depth is required: at(0) throws on an empty list.
        object->AddComponent<engine::UIPanel>()->SetDepth(depths.at(0));
        for (std::size_t i = 1; i < depths.size(); ++i) {
            engine::GameObject* child = engine::GameObject::Create("part" + std::to_string(i), &object->GetTransform());
            child->SetLayer(UILayer);
            child->AddComponent<engine::UIPanel>()->SetDepth(depths[i]);
        }
        // Added after the clipped panels, so they are all there when the panel wakes.
        T* panel = object->AddComponent<T>();
        manager->AddPanel(name, panel);
        return panel;
    }

    // A button with a collider in the middle of the screen.
    engine::GameObject* MakeButton(const std::string& name, engine::GameObject* parent, float x = 0.0f) {
        engine::GameObject* button = engine::GameObject::Create(name, &parent->GetTransform());
        button->SetLayer(UILayer);
        button->GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
        auto* sprite = button->AddComponent<engine::UISprite>();
        sprite->SetDimensions(100, 100);
        sprite->SetCollider(true);
        return button;
    }
    // x is in UI units from the centre of the screen and is scaled to pixels here, so Tap(x) hits
    // a button made at the same x under a centred parent.
    glm::vec2 ScreenPoint(float x) const { return uiRoot->ScreenSize() * 0.5f + glm::vec2(x * uiRoot->PixelScale(), 0.0f); }
    void Tap(float x = 0.0f) {
        camera->TouchDown(1, ScreenPoint(x));
        camera->TouchUp(1, ScreenPoint(x));
    }
    void LongPress(float x = 0.0f) {
        camera->TouchDown(2, ScreenPoint(x));
        // A delay of zero makes the check fire without running frames. Afterwards the delay is set
        // to 0.5, not to its earlier value.
        camera->longPressDelay = 0.0f;
        camera->CheckLongPresses();
        camera->TouchUp(2, ScreenPoint(x));
        camera->longPressDelay = 0.5f;
    }

    // The pointers below refer to objects living in this engine and are not freed by the fixture.
    engine::Engine engine;
    engine::GameObject* root = nullptr;
    engine::UIRoot* uiRoot = nullptr;
    engine::UICamera* camera = nullptr;
    Stage* scene = nullptr;
    game::PanelManager* manager = nullptr;
};

} // namespace panel_testing
