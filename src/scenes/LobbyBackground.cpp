/*
 * Maps a background id to its texture path.
 */
#include "scenes/LobbyBackground.h"

#include <fmt/format.h>

namespace game {

std::string LobbyBackground::GetBackGroundName(int id) {
    if (id == Default) return "gui/textures/background_10";
    // File numbers run one ahead of the ids: id 3 gives "background_04".
    if (id >= 1 && id <= 7) return fmt::format("gui/textures/background_{:02}", id + 1);
    return "gui/textures/background_01";
}

} // namespace game
