/*
 * Caches textures and atlases by resource path, filling an entry from the resource store the first
 * time it is asked for. GetSprite goes through GetAtlas, and GetAtlas fetches its picture through
 * GetTexture, so an atlas and a direct caller share one texture object. A failed load is cached as
 * null too, so that path is not read again until Clear.
 */
#include "engine/render/ArtLibrary.h"

#include "engine/core/ResourceStore.h"
#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"
#include "engine/system/BoundedJson.h"
#include "engine/system/Log.h"

#include <nlohmann/json.hpp>

namespace engine {

ArtLibrary& ArtLibrary::Shared() {
    static ArtLibrary library(ResourceStore::Shared());
    return library;
}

// Holders of a shared pointer keep their object, but a raw pointer from GetSprite dies with its
// atlas unless something else still shares that atlas.
void ArtLibrary::Clear() {
    textures_.clear();
    atlases_.clear();
}

std::shared_ptr<Texture> ArtLibrary::GetTexture(std::string_view path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    std::shared_ptr<Texture> texture;
    const auto data = store_.Load(path);
    if (!data) {
        Log::Error("texture " + std::string(path) + ": " + data.Error());
    } else {
        // Decoded when first drawn: a screen draws few of the pictures kept.
        texture = Texture::FromPng(data.Bytes(), std::string(path));
    }
    textures_.emplace(std::string(path), texture);
    return texture;
}

std::shared_ptr<const Atlas> ArtLibrary::GetAtlas(std::string_view path) {
    if (auto it = atlases_.find(path); it != atlases_.end()) return it->second;
    std::shared_ptr<const Atlas> atlas;
    const auto data = store_.Load(path);
    if (!data) {
        Log::Error("atlas " + std::string(path) + ": " + data.Error());
    } else {
        std::string textureName;
        try {
            // This inner atlas is the parsed JSON and hides the pointer of the same name, which
            // stays null unless FromJson succeeds below. JSON that is no object, or a texture
            // value of the wrong type, leaves textureName empty and is turned down as a bad name.
            const nlohmann::json atlas = ParseBoundedJson(data.Text());
            if (atlas.is_object()) textureName = atlas.value("texture", std::string());
        } catch (const nlohmann::json::exception&) {
        }
        // The texture lies beside the atlas; its name is a file name only.
        const std::string folder(path.substr(0, path.rfind('/') + 1));
        // The folder keeps its slash: "art/atlas/battle.json" gives "art/atlas/". Without a slash,
        // npos + 1 wraps to 0 and the folder is empty.
        const bool plainName = !textureName.empty() && textureName.find('/') == std::string::npos;
        auto texture = plainName ? GetTexture(folder + textureName) : nullptr;
        if (!plainName) Log::Error("atlas " + std::string(path) + " must name its texture file beside it");
        if (texture) {
            if (auto loaded = Atlas::FromJson(data.Text(), texture, std::string(path)))
                atlas = std::make_shared<const Atlas>(std::move(*loaded));
        }
    }
    atlases_.emplace(std::string(path), atlas);
    return atlas;
}

const Sprite* ArtLibrary::GetSprite(std::string_view reference) {
    const auto hash = reference.find('#');
    if (hash == std::string_view::npos) {
        Log::Error("sprite reference \"" + std::string(reference) + "\" must read atlas#sprite");
        return nullptr;
    }
    auto atlas = GetAtlas(reference.substr(0, hash));
    if (!atlas) return nullptr;
    const Sprite* sprite = atlas->Find(reference.substr(hash + 1));
    if (!sprite) Log::Error("atlas " + std::string(reference.substr(0, hash)) + " has no sprite " +
                            std::string(reference.substr(hash + 1)));
    // The local shared pointer ends here; the cache entry is what keeps the sprite alive for the
    // caller.
    return sprite;
}

} // namespace engine
