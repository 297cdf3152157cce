#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace engine {
class SceneLoadOperation;
class UIWidget;
} // namespace engine

namespace game {

// The first screen: at 30 frames per second it fades in two splash pictures
// behind a full-screen mask while the start-up scene "init" loads with its
// activation held back, and lets "init" take over after the last one.
class SceneSplash final : public engine::Component {
public:
    // The full-screen rectangle whose alpha hides the pictures.
    engine::UIWidget* mask = nullptr;
    // The splash pictures; positions 2 and then 0 are shown.
    std::vector<engine::GameObject*> splashes;

    static constexpr float FadeSeconds = 0.3f;
    static constexpr float HoldSeconds = 1.2f;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine coSplash();
    engine::Routine coShowSplash(engine::GameObject* splash, bool last);
    engine::Routine coFadeMask(float to);
};

} // namespace game
