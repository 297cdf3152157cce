#pragma once

#include "engine/render/Image.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

class Painter;

// Makes the placeholder art that the sample data names, from a manifest
// (content/art/manifest.json, format in docs/art-manifest.md): atlases of
// named sprites drawn as simple shapes and pictures of what they stand for
// (a padlock, a coin, a chest, a skill's emblem, a figure), unit sprite
// sheets with animation frames, and single textures such as backgrounds. Every
// output is written to a temporary file and renamed, so an interrupted run
// leaves no half-written picture; a bad manifest writes nothing at all.
class ArtGenerator {
public:
    explicit ArtGenerator(Painter& painter) : painter_(painter) {}

    // False, with the reason in Error(), when the manifest is damaged, its
    // art would print a text other than an identity tag (CheckPrinted), or an
    // output cannot be written.
    bool Run(const std::string& manifestText, const std::filesystem::path& outputRoot);
    const std::string& Error() const { return error_; }
    // Resource paths written by the last run (".png" and ".json" files).
    const std::vector<std::string>& Written() const { return written_; }

    // Every text the last run printed onto a picture: the sprite (or
    // texture) it stands on, the text, where it stands and how large the
    // picture is. Art carries no words: the one text a picture may show is
    // its identity tag, the id its name ends in, small in one corner.
    struct PrintedText {
        std::string sprite;
        std::string text;
        int x = 0, y = 0, w = 0, h = 0;
        int spriteWidth = 0, spriteHeight = 0;
    };
    const std::vector<PrintedText>& Printed() const { return printed_; }
    // What is wrong with printed texts (empty when each is a sprite's own
    // identity tag, at most one a sprite, small, in a corner).
    static std::vector<std::string> CheckPrinted(const std::vector<PrintedText>& printed);
    // The id a sprite's name ends in ("skill_2702" 2702, "countDown5" 5), 0 when none.
    static int IdOf(const std::string& name);

private:
    engine::Image drawSprite(const nlohmann::json& sprite, const std::string& name, int w, int h);

    Painter& painter_;
    std::string error_;
    std::vector<std::string> written_;
    std::vector<PrintedText> printed_;
};

} // namespace artgen
