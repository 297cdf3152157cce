/*
 * Switches a list of objects off or on against the high-performance preference, read in Awake and
 * Start and then followed through a listener that OnDestroy removes.
 */
#include "effects/PerformanceToggle.h"

#include "core/ClientPrefs.h"
#include "engine/core/GameObject.h"

namespace game {

void PerformanceToggle::OnPerformanceChange(bool highPerformanceModeOn)
{
    for (const auto& object : objects) {
        if (engine::GameObject* target = object.Get()) {
            target->SetActive(!highPerformanceModeOn);
        }
    }
}

void PerformanceToggle::Awake()
{
    OnPerformanceChange(ClientPrefs::HighPerformanceMode());
    engine::Ref<PerformanceToggle> self(this);
    // The callback holds a Ref and checks it, so a call after the component is gone does nothing.
    listener_ = ClientPrefs::onPerformanceChange().Add([self](bool on) {
        if (PerformanceToggle* toggle = self.Get()) {
            toggle->OnPerformanceChange(on);
        }
    });
}

void PerformanceToggle::Start() { OnPerformanceChange(ClientPrefs::HighPerformanceMode()); }

void PerformanceToggle::OnDestroy()
{
    // Zero marks that no listener is registered.
    if (listener_ != 0) {
        ClientPrefs::onPerformanceChange().Remove(listener_);
        listener_ = 0;
    }
}

} // namespace game
