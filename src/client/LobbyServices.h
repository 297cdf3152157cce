#pragma once

namespace game {

// What the lobby offers the layers below it: the server messages' handlers
// set its mode and flag its lists through the lobby's home sub scene and
// panels.
class LobbyServices {
public:
    static void Install();
    static void Uninstall();
};

} // namespace game
