#pragma once

#include "assets/QxAssetObject.h"

#include <memory>
#include <string>
#include <string_view>

namespace game {

// The set-up asset "asset/conf/setup": the content server's address, the
// build number and the application phase of this build. Among the built-in
// resources it is the JSON file asset/conf/setup.json, in a bundle the object
// "setup" holding the same JSON: {"_001": address, "_002": build, "_003": phase}.
struct QxConfigAsset {
    static constexpr std::string_view CONFIG_RESOURCE_PATH = "asset/conf/setup";
    static constexpr std::string_view CONFIG_PATCH_PATH = "asset/conf/setup";

    std::string _001;  // patchServerUrl
    int _002 = 0;      // buildNumber
    int _003 = 0;      // appPhase

    const std::string& patchServerUrl() const { return _001; }
    int buildNumber() const { return _002; }
    int appPhase() const { return _003; }

    // Reads the JSON form; none for anything else.
    static std::shared_ptr<QxConfigAsset> Parse(std::string_view json);

    // From the built-in resources into VyrGlobal, when the asset is there.
    static void PlayerSetupResource();
    // Through the asset manager (from its bundle once the index lists it);
    // nothing of it is applied.
    static std::shared_ptr<QxConfigAsset> PlayerSetupPatch();

private:
    void SetupResource() const;
    void SetupPatch() const {}
};

template <>
struct QxAssetCodec<QxConfigAsset> {
    static std::shared_ptr<QxConfigAsset> FromResource(std::string_view path);
    static std::shared_ptr<QxConfigAsset> FromBytes(QxAssetBytes& bytes, const std::string& name);
};

} // namespace game
