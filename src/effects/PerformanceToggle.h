#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Hides its decorative objects while the player's high-performance option is
// on and shows them while it is off, following changes of the option at once.
class PerformanceToggle final : public engine::Component {
public:
    void OnPerformanceChange(bool highPerformanceModeOn);

    // Template settings.
    std::vector<engine::Ref<engine::GameObject>> objects;

protected:
    void Awake() override;
    // Again once the template's references are in.
    void Start() override;
    void OnDestroy() override;

private:
    std::uint64_t listener_ = 0;
};

} // namespace game
