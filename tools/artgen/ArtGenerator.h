#pragma once

#include "engine/render/Image.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

// Makes the placeholder art that the sample data names, from a manifest
// (content/art/manifest.json, format in docs/art-manifest.md): atlases of
// named sprites drawn as simple shapes and pictures of what they stand for
// (a padlock, a coin, a chest, a skill's sign, a figure), unit sprite
// sheets with animation frames, and single textures such as backgrounds. Art
// prints no words, not even an id: a manifest that asks for one ("label",
// "tag") is refused. Every output is written to a temporary file and
// renamed, so an interrupted run leaves no half-written picture; a bad
// manifest writes nothing at all.
class ArtGenerator {
public:
    // False, with the reason in Error(), when the manifest is damaged, asks
    // for words on a picture, or an output cannot be written.
    bool Run(const std::string& manifestText, const std::filesystem::path& outputRoot);
    const std::string& Error() const { return error_; }
    // Resource paths written by the last run (".png" and ".json" files).
    const std::vector<std::string>& Written() const { return written_; }

    // The id a sprite's name ends in ("skill_2702" 2702, "countDown5" 5), 0 when none.
    static int IdOf(const std::string& name);

private:
    engine::Image drawSprite(const nlohmann::json& sprite, const std::string& name, int w, int h);

    std::string error_;
    std::vector<std::string> written_;
};

} // namespace artgen
