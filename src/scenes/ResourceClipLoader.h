#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AudioClip;
class ResourceStore;
} // namespace engine

namespace game {

class AudioClipRequest;

// Sound clips from the built-in resources, for the audio manager until an
// asset manager serves them. A clip path names the file without its
// extension ("asset/music/bgm_lobby" is asset/music/bgm_lobby.wav or .ogg).
// Every path is read and decoded once and its request kept, answered or
// failed: the music loop asks for a missing clip again every frame, and the
// disk and the log hear of it only the first time.
class ResourceClipLoader {
public:
    static constexpr std::string_view Extensions[] = {".wav", ".ogg"};

    explicit ResourceClipLoader(engine::ResourceStore& store);

    // Always done at once.
    std::shared_ptr<AudioClipRequest> Load(const std::string& path);

private:
    std::shared_ptr<engine::AudioClip> Read(const std::string& path);

    engine::ResourceStore& store_;
    std::map<std::string, std::shared_ptr<AudioClipRequest>, std::less<>> requests_;
};

} // namespace game
