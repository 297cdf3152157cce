#pragma once

#include <string>

namespace game {

// What every main-scene switch does for the battles, whoever asks for it
// (the result's way out, a failed battle, login, watching a replay again):
// the game clock runs at its normal pace again (a replay may have slowed
// it), and leaving the battles for the lobby or login drops the replay data
// and leaves replay mode. Each battle's own clean-up and its match's reset
// come from the battle scene and the launchers, on the same seam. The client
// installs it once at start-up.
class BattleSwitchDuties {
public:
    static void Install();
    static void Uninstall();
    static bool IsInstalled();

    static void OnMainSceneSwitch(const std::string& sceneName);
};

} // namespace game
