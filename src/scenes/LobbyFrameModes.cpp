/*
 * Keeps one shared slot for the object that receives the lobby frame's mode calls. Get fills an
 * empty slot with a logging default, so callers need no null check.
 */
#include "scenes/LobbyFrameModes.h"

#include "core/Log.h"

namespace game {

namespace {

class LoggedFrameModes final : public ILobbyFrameModes {
public:
    void BackPreviousMode() override { Log::Info("lobby frame: back to the previous mode (no frame)"); }
    void BackHomeMode() override { Log::Info("lobby frame: home mode (no frame)"); }
};

std::shared_ptr<ILobbyFrameModes>& Installed() {
    static std::shared_ptr<ILobbyFrameModes> installed;
    return installed;
}

} // namespace

ILobbyFrameModes& LobbyFrameModes::Get() {
    auto& installed = Installed();
    if (!installed) installed = std::make_shared<LoggedFrameModes>();
    return *installed;
}

// Null only empties the slot; the next Get creates the default.
void LobbyFrameModes::Install(std::shared_ptr<ILobbyFrameModes> modes) { Installed() = std::move(modes); }

} // namespace game
