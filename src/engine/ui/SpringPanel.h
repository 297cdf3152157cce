#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <functional>

namespace engine {

class GameObject;
class UIPanel;

// Moves a panel's object towards a local position like a spring, shifting
// its clip offset the other way so that the clip region stays put on
// screen while the content moves (scroll views spring back with this).
// Runs on real time so that a paused game still scrolls.
class SpringPanel : public Component {
public:
    // Starts (or retargets) the spring of the object's panel.
    static SpringPanel* Begin(GameObject& object, const glm::vec3& target, float strength);
    // Stops a running spring without moving further.
    static void Stop(GameObject& object);

    glm::vec3 target{0.0f};
    float strength = 10.0f;
    std::function<void()> onFinished;

    // One step of `seconds` (the component steps itself every frame).
    void Advance(float seconds);

protected:
    void Update() override;
};

} // namespace engine
