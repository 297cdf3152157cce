#pragma once

#include "ui/lobby/modes/PanelLobbyGroupPage.h"

namespace game {

// The lobby's "Panel_lobby_Daily" page: the daily mode's stage groups (fight type 9), with the day's play counter.
class PanelLobby_Daily final : public PanelLobbyGroupPage {
public:
    static constexpr const char* PanelName = "Panel_lobby_Daily";

    PanelLobby_Daily() : PanelLobbyGroupPage(Kind{PanelName, 9, 1001, 2.0f, false}) {}
};

} // namespace game
