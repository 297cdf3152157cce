#pragma once

#include <memory>

namespace game {

// What the global scene asks of the lobby frame when a page is left: the
// frame lives with the lobby screens, above the scenes, and installs its own.
class ILobbyFrameModes {
public:
    virtual ~ILobbyFrameModes() = default;
    // Clears the frame mode and lets the frame find the lobby page shown.
    virtual void BackPreviousMode() = 0;
    // Sets the home mode and forgets the previous one.
    virtual void BackHomeMode() = 0;
};

class LobbyFrameModes {
public:
    // The installed frame; until the lobby frame installs its own a default
    // logs what it was asked.
    static ILobbyFrameModes& Get();
    // Null restores the default.
    static void Install(std::shared_ptr<ILobbyFrameModes> modes);
};

} // namespace game
