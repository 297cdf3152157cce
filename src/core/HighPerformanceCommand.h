#pragma once

namespace game {

// The console command "hpm": "hpm on" / "hpm off" switch the high-performance
// display mode; anything else reports the current mode. The init scene
// registers it when it wakes.
class HighPerformanceCommand {
public:
    static void Register();
};

} // namespace game
