#pragma once

#include "engine/render/Sprite.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Sprites packed into one texture. An atlas is a JSON file beside its PNG
// (docs/atlas-format.md):
//
//   { "texture": "battle.png", "pixelsPerUnit": 100,
//     "sprites": [ { "name": "battle_top_back_slide", "x": 0, "y": 0, "w": 96, "h": 24,
//                    "border": [4, 4, 4, 4], "pivot": [0.5, 0.5] } ] }
//
// Loading rejects a damaged file with a message naming it; a sprite whose
// rectangle leaves the texture, or a second sprite of one name, is skipped
// with a log line and the rest load.
class Atlas {
public:
    static std::optional<Atlas> Load(const std::filesystem::path& jsonPath);
    // From parsed parts (the art tool and tests build atlases in memory).
    static std::optional<Atlas> FromJson(std::string_view json, std::shared_ptr<Texture> texture, const std::string& what);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const Sprite* Find(std::string_view spriteName) const;
    std::vector<std::string> SpriteNames() const;
    int Count() const { return int(sprites_.size()); }

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    std::map<std::string, Sprite, std::less<>> sprites_;
};

} // namespace engine
