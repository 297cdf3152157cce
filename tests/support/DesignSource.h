#pragma once

#include "design/DesignAssetSource.h"
#include "support/TestSupport.h"

#include <memory>

namespace testing_support {

// The design registries read the built resources of this build tree (the game
// itself installs the asset manager's source at start-up).
inline void installBuiltResources() {
    game::DesignAssetSource::SetCurrent(std::make_shared<game::ResourceFolderAssetSource>(resourceDir()));
}

} // namespace testing_support
