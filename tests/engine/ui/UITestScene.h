/*
 * Gives UI tests a running engine with a root object and short ways to hang objects, components
 * and touchable sprites under it. The members are constructed before the constructor body runs, so
 * the engine exists by the time the root object is created.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

#include <string>

namespace ui_testing {

// An engine with one UI root (720 x 1280 screen, 1280 units high) that is
// also the outermost panel.
class UITestScene : public ::testing::Test {
protected:
    UITestScene() {
        rootObject = engine::GameObject::Create("UI Root");
        root = rootObject->AddComponent<engine::UIRoot>();
        rootPanel = rootObject->AddComponent<engine::UIPanel>();
    }

    // Without a parent the object goes directly under the UI root, and so into the root panel.
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, &(parent ? parent : rootObject)->GetTransform());
    }
    template <typename T>
    T* MakeWith(const std::string& name, engine::GameObject* parent = nullptr) {
        return Make(name, parent)->AddComponent<T>();
    }
    // The position is local, so x and y count from the parent's origin, not from the screen's
    // centre, once a parent has been moved.
    void Place(engine::Component* component, float x, float y) {
        component->GetTransform().SetLocalPosition({x, y, 0.0f});
    }
    // A sprite that takes touches over its rectangle, centred at (x, y).
    engine::UISprite* ColliderSprite(const std::string& name, float x, float y, int depth, int w = 100, int h = 100,
                                     engine::GameObject* parent = nullptr) {
        auto* sprite = MakeWith<engine::UISprite>(name, parent);
        sprite->SetDimensions(w, h);
        sprite->SetDepth(depth);
        sprite->SetCollider(true);
        Place(sprite, x, y);
        return sprite;
    }

    engine::Engine engine;
    engine::GameObject* rootObject;
    engine::UIRoot* root;
    engine::UIPanel* rootPanel;
};

} // namespace ui_testing
