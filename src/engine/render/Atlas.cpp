/*
 * Turns atlas JSON and a texture into a map of sprites by name. Load reads the file, decodes the
 * PNG it names and passes the same text to FromJson, which parses it again and checks each sprite.
 * A fault in the file's structure gives nullopt, while a bad rectangle or a repeated name costs
 * only that sprite.
 */
#include "engine/render/Atlas.h"

#include "engine/render/Texture.h"
#include "engine/system/BoundedJson.h"
#include "engine/system/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace engine {

std::optional<Atlas> Atlas::Load(const std::filesystem::path& jsonPath) {
    std::ifstream in(jsonPath, std::ios::binary);
    if (!in) {
        Log::Error("atlas " + jsonPath.string() + " cannot be opened");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string textureFile;
    try {
        const auto json = ParseBoundedJson(text.str());
        if (json.is_discarded()) {
            Log::Error("atlas " + jsonPath.string() + " is not valid JSON (or nests too deep)");
            return std::nullopt;
        }
        // Without a "texture" key the PNG takes the JSON's stem, so battle.json pairs with
        // battle.png. A top level that is no object makes value() throw, which the catch below
        // turns into nullopt.
        textureFile = json.value("texture", jsonPath.stem().string() + ".png");
    } catch (const nlohmann::json::exception& error) {
        Log::Error("atlas " + jsonPath.string() + " is not valid JSON: " + error.what());
        return std::nullopt;
    }
    // The texture file is named by the atlas: it must stay beside it.
    const std::filesystem::path texturePath = jsonPath.parent_path() / std::filesystem::path(textureFile).filename();
    // Since filename() drops the directory part, "../other/battle.png" is looked up as battle.png
    // in the atlas's own folder.
    auto image = Image::LoadPng(texturePath);
    if (!image) {
        Log::Error("atlas " + jsonPath.string() + " has no readable texture " + texturePath.string());
        return std::nullopt;
    }
    auto texture = Texture::FromImage(std::move(*image), jsonPath.stem().string());
    auto atlas = FromJson(text.str(), std::move(texture), jsonPath.string());
    if (atlas) atlas->name_ = jsonPath.stem().string();
    return atlas;
}

// The text in what serves only the log messages; the atlas takes its name from the texture, and
// Load then replaces it with the file's stem.
std::optional<Atlas> Atlas::FromJson(std::string_view jsonText, std::shared_ptr<Texture> texture, const std::string& what) {
    if (!texture) {
        Log::Error("atlas " + what + " has no texture");
        return std::nullopt;
    }
    Atlas atlas;
    atlas.name_ = texture->Name();
    atlas.texture_ = texture;
    const auto json = ParseBoundedJson(jsonText);
    if (json.is_discarded()) {
        Log::Error("atlas " + what + " is damaged: not valid JSON (or nested too deep)");
        return std::nullopt;
    }
    try {
        const float pixelsPerUnit = json.value("pixelsPerUnit", 100.0f);
        // at() throws on a missing key, so one entry without a name or a coordinate rejects the
        // whole atlas, not just that sprite.
        for (const auto& entry : json.at("sprites")) {
            Sprite sprite;
            sprite.name = entry.at("name").get<std::string>();
            sprite.texture = texture;
            sprite.rect = {entry.at("x").get<float>(), entry.at("y").get<float>(), entry.at("w").get<float>(),
                           entry.at("h").get<float>()};
            sprite.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
            // A border with fewer than four numbers throws and rejects the atlas as well; extra
            // numbers are ignored.
            if (entry.contains("border")) {
                const auto& b = entry.at("border");
                sprite.border = {b.at(0).get<float>(), b.at(1).get<float>(), b.at(2).get<float>(), b.at(3).get<float>()};
            }
            if (entry.contains("pivot"))
                sprite.pivot = {entry.at("pivot").at(0).get<float>(), entry.at("pivot").at(1).get<float>()};
            const Rect whole{0, 0, float(texture->Width()), float(texture->Height())};
            // A rectangle inside the texture is unchanged by the intersection. In a texture 128
            // wide, x 100 with w 40 is cut to 28 and skipped; x 88 with w 40 ends at 128 and
            // passes.
            if (sprite.rect.Empty() || Rect::Intersect(whole, sprite.rect) != sprite.rect) {
                Log::Error("atlas " + what + ": sprite " + sprite.name + " lies outside its texture; skipped");
                continue;
            }
            // This comes after the rectangle check, so a skipped sprite does not use up its name
            // and a later good one can still take it.
            if (atlas.sprites_.count(sprite.name)) {
                Log::Error("atlas " + what + ": sprite " + sprite.name + " appears twice; the first is kept");
                continue;
            }
            // std::move is only a cast here, and the map's pair builds its key before its value,
            // so the name is copied before the sprite is moved from.
            atlas.sprites_.emplace(sprite.name, std::move(sprite));
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Error("atlas " + what + " is damaged: " + error.what());
        return std::nullopt;
    }
    return atlas;
}

// The pointer leads into the map and is valid only while the atlas holding that map lives.
const Sprite* Atlas::Find(std::string_view spriteName) const {
    auto it = sprites_.find(spriteName);
    return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> Atlas::SpriteNames() const {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : sprites_) names.push_back(name);
    return names;
}

} // namespace engine
