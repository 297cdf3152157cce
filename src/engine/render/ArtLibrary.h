#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Atlas;
class ResourceStore;
class Texture;
struct Sprite;

// Textures and atlases of the built-in resources, loaded by resource path
// once and shared ("art/atlas/battle.json", "gui/textures/background_01.png").
// A path that is missing or bad is reported once and gives none.
class ArtLibrary {
public:
    static ArtLibrary& Shared();
    explicit ArtLibrary(ResourceStore& store) : store_(store) {}

    std::shared_ptr<Texture> GetTexture(std::string_view path);
    std::shared_ptr<const Atlas> GetAtlas(std::string_view path);
    // "atlas path#sprite name", e.g. "art/atlas/battle.json#battle_top_back_slide".
    const Sprite* GetSprite(std::string_view reference);
    void Clear();

private:
    ResourceStore& store_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::map<std::string, std::shared_ptr<const Atlas>, std::less<>> atlases_;
};

} // namespace engine
