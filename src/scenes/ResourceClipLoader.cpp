#include "scenes/ResourceClipLoader.h"

#include "core/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ResourceStore.h"
#include "scenes/AudioClipRequest.h"

namespace game {

ResourceClipLoader::ResourceClipLoader(engine::ResourceStore& store) : store_(store) {}

std::shared_ptr<AudioClipRequest> ResourceClipLoader::Load(const std::string& path) {
    if (auto known = requests_.find(path); known != requests_.end()) return known->second;
    auto request = AudioClipRequest::Done(Read(path));
    requests_.emplace(path, request);
    return request;
}

std::shared_ptr<engine::AudioClip> ResourceClipLoader::Read(const std::string& path) {
    // Clip paths come from the design data: the store refuses any that would
    // leave the resource folder, checked here once so the refusal is logged once.
    if (std::string why = engine::ResourceStore::CheckPath(path); !why.empty()) {
        Log::Warn("the sound clip '{0}' is not played: {1}", path, why);
        return nullptr;
    }
    for (std::string_view extension : Extensions) {
        const std::string file = path + std::string(extension);
        if (!store_.Exists(file)) continue;
        engine::ResourceData data = store_.Load(file);
        if (!data) {
            Log::Warn("the sound clip '{0}' cannot be read: {1}", path, data.Error());
            return nullptr;
        }
        // Decoding names the clip by its path, so callers can tell which music plays.
        std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Decode(data.Bytes(), path);
        if (!clip) Log::Warn("the sound clip '{0}' cannot be decoded", path);
        return clip;
    }
    Log::Warn("the sound clip '{0}' is not among the resources (looked for .wav and .ogg)", path);
    return nullptr;
}

} // namespace game
