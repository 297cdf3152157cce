#pragma once

#include "engine/core/Component.h"

namespace game {

// Placeholder of an advertisement panel in screen templates: hides its own
// object as soon as it wakes; nothing shows it again.
class TempPanelAd : public engine::Component {
protected:
    void Awake() override;
};

} // namespace game
