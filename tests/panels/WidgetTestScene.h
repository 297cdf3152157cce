#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "panels/WidgetComponents.h"

#include <gtest/gtest.h>

#include <string>

namespace widget_testing {

// An engine with one UI root (720 x 1280 screen, 1280 units high) that is
// also the outermost panel, and a UI camera; the widget components are
// registered for templates.
class WidgetScene : public ::testing::Test {
protected:
    static constexpr double FrameTime = 1.0 / 30.0;

    WidgetScene() {
        game::RegisterWidgetComponents(engine::ComponentRegistry::Shared());
        rootObject = engine::GameObject::Create("UI Root");
        root = rootObject->AddComponent<engine::UIRoot>();
        rootPanel = rootObject->AddComponent<engine::UIPanel>();
        camera = Make("camera")->AddComponent<engine::UICamera>();
    }

    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, &(parent ? parent : rootObject)->GetTransform());
    }
    template <typename T>
    T* MakeWith(const std::string& name, engine::GameObject* parent = nullptr) {
        return Make(name, parent)->AddComponent<T>();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(FrameTime);
    }
    // Screen point of a UI position (the root maps 1280 units to 1280 pixels).
    static glm::vec2 Screen(float x, float y) { return {x + 360.0f, y + 640.0f}; }

    engine::Engine engine;
    engine::GameObject* rootObject;
    engine::UIRoot* root;
    engine::UIPanel* rootPanel;
    engine::UICamera* camera;
};

} // namespace widget_testing
