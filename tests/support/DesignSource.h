#pragma once

#include "design/DesignAssetSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "support/TestSupport.h"

#include <memory>

namespace testing_support {

// The design registries read the built resources of this build tree (the game
// itself installs the asset manager's source at start-up).
inline void installBuiltResources() {
    game::DesignAssetSource::SetCurrent(std::make_shared<game::ResourceFolderAssetSource>(resourceDir()));
}

// The shipped English design data of this build tree, loaded as the game loads it.
inline void loadShippedDesignData() {
    installBuiltResources();
    game::GameDataInternal::Instance().LoadDesignDataFromAsset("en");
    game::GameData::Instance().LoadDesignDataFromBundle("en");
}

} // namespace testing_support
