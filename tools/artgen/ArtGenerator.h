#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

class Painter;

// Makes the placeholder art that the sample data names, from a manifest
// (content/art/manifest.json, format in docs/art-manifest.md): atlases of
// named sprites drawn as simple shapes with labels, unit sprite sheets with
// animation frames, and single textures such as backgrounds and icons. Every
// output is written to a temporary file and renamed, so an interrupted run
// leaves no half-written picture; a bad manifest writes nothing at all.
class ArtGenerator {
public:
    explicit ArtGenerator(Painter& painter) : painter_(painter) {}

    // False, with the reason in Error(), when the manifest is damaged or an
    // output cannot be written.
    bool Run(const std::string& manifestText, const std::filesystem::path& outputRoot);
    const std::string& Error() const { return error_; }
    // Resource paths written by the last run (".png" and ".json" files).
    const std::vector<std::string>& Written() const { return written_; }

private:
    Painter& painter_;
    std::string error_;
    std::vector<std::string> written_;
};

} // namespace artgen
