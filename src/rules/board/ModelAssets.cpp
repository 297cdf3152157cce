/*
 * Keeps the installed asset manager without owning it, and cuts asset names out of paths.
 */
#include "rules/board/ModelAssets.h"

namespace game {

ModelAssets* ModelAssets::instance_ = nullptr;

ModelAssets* ModelAssets::Instance()
{
    return instance_;
}

void ModelAssets::SetInstance(ModelAssets* assets)
{
    instance_ = assets;
}

std::string ModelAssets::GetAssetName(const std::string& path)
{
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (path.rfind("asset/", 0) != 0) {
        return {};
    }
    return path.substr(path.find_last_of('/') + 1);
}

} // namespace game
