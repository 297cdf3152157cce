#pragma once

#include <cstdint>

namespace game {

// What the handlers call on screens that the lobby's screen subsystems
// build. A screen takes a call by deriving from the interface; the handler
// finds it by its panel name, and a screen that is not loaded gets nothing.

// "Panel_Rename": the answer to a rename request.
class IRenameScreen {
public:
    virtual ~IRenameScreen() = default;
    virtual void onRenameCallback(std::int32_t value) = 0;
};

} // namespace game
