#pragma once

#include "assets/QxAssetRequest.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class BundleReader;
}

namespace game {

enum class eAssetState {
    Unchecked = 0,   // listed in the index; its cached file not yet known to be present and current
    Downloaded = 1,  // listed in the index; its bundle file is in the cache and current
    Preloaded = 2,   // declared; nothing sets it
    Resource = 3,    // not in the index: a built-in resource
};

// One entry of the asset manager: a row of the bundle version index, or a
// built-in resource.
struct QxAssetData {
    static constexpr int DefaultTtl = 300000;

    // The asset path ("asset/..." once merged; the index row holds it without the prefix).
    std::string Name;
    // The bundle's file name, on the content server and in the cache folder.
    std::string Storage;
    // Bit 0: unloaded at every unload pass, whatever the time to live.
    int Flag = 0;
    // The index's byte length of the served file; plus the header once merged,
    // so that it is the cached file's length. 0 in the index: the asset was removed.
    int Size = 0;
    // The Version of the index block that listed the row.
    int version = 0;
    eAssetState state = eAssetState::Unchecked;
    // Milliseconds an idle loaded entry is kept.
    int ttl = DefaultTtl;
    std::shared_ptr<engine::BundleReader> assetBundle;
    QxAssetRequestPtr requestObj;

    QxAssetObjectPtr asset() const { return requestObj ? requestObj->asset() : nullptr; }
    bool isDone() const { return requestObj && requestObj->isDone(); }
};

// One block of the bundle version index.
struct QxBundleVersion {
    int Version = 0;
    std::vector<QxAssetData> Assets;  // Name, Storage, Flag and Size of each row
};

// The bundle version index: the record "version" of the index bundle.
// Its version is the Version of its first block.
struct QxBundleData {
    std::vector<QxBundleVersion> Bundles;
};

} // namespace game
