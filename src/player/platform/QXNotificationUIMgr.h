#pragma once

#if TACTICS_DEVELOPMENT

#include "engine/core/Component.h"
#include "engine/ui/DebugGui.h"

#include <cstdint>

namespace game {

// A developer test screen for the phone's notification class (development
// builds), drawn with the engine's debug GUI: its three switches, reminders
// in 5 and 10 seconds in each style, and their cancelling.
class QXNotificationUIMgr final : public engine::Component, public engine::DebugGuiClient {
public:
    static constexpr const char* Title = "Tactics test notification";

    void OnGUI(engine::DebugGui& gui) override;

    std::int32_t fiveSecondId = -1;
    std::int32_t tenSecondId = -1;
    int counter = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
};

} // namespace game

#endif
