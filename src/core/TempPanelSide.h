#pragma once

#include "engine/core/Component.h"

namespace game {

// Placeholder of a side panel in screen templates: hides its own
// object as soon as it wakes; nothing shows it again.
class TempPanelSide : public engine::Component {
protected:
    void Awake() override;
};

} // namespace game
