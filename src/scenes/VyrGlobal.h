#pragma once

#include <string>

namespace game {

// Application-wide values of this build, set from the set-up asset when it is
// applied at start-up (QxConfigAsset::PlayerSetupResource).
struct VyrGlobal {
    // The content server's address of this build; empty until set.
    static inline std::string patchServerUrl;
    // The key of this build's line in the update notice.
    static inline int buildNumber = 0;
    static inline int appPhase = 0;
};

} // namespace game
