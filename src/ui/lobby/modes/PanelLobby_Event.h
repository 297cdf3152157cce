#pragma once

#include "ui/lobby/modes/PanelLobbyGroupPage.h"

namespace game {

// The lobby's "Panel_lobby_Event" page: the event mode's stage groups (fight type 13).
class PanelLobby_Event final : public PanelLobbyGroupPage {
public:
    static constexpr const char* PanelName = "Panel_lobby_Event";

    PanelLobby_Event() : PanelLobbyGroupPage(Kind{PanelName, 13, 3001, 2.5f, true}) {}
};

} // namespace game
