#pragma once

#include <string>

namespace game {

// What the pre-login scene needs of its start-up panel (which the UI
// framework, built above the scenes, provides): a status text. The panel
// registers itself while it exists; the scene waits for it.
class IPreloginPanel {
public:
    virtual ~IPreloginPanel() = default;
    virtual void UpdateText(const std::string& text) = 0;

    // The registered panel, or none.
    static IPreloginPanel* Current();
    static void Register(IPreloginPanel* panel);
    // Forgets the panel when it is the registered one.
    static void Unregister(IPreloginPanel* panel);
};

} // namespace game
