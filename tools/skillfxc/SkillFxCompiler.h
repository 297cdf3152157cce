#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace game::tools {

// Builds the skill effect content of one source folder into the resources:
//   <source>/NNNN.json            effect data  -> <out>/asset/skillfx/NNNN.json
//   <source>/SkillSoundList.json  sound list   -> <out>/asset/skillfx/SkillSoundList.json
//   <source>/templates/asset/fx/  templates    -> <out>/asset/fx/
// Every effect file is read with the player's reader and written out in
// full; a file that does not read, or a track whose template is not among
// the templates, stops the build with the file and the reason.
struct SkillFxBuild {
    std::vector<std::string> errors;
    int effects = 0;
    int templates = 0;
};

SkillFxBuild BuildSkillFx(const std::filesystem::path& source, const std::filesystem::path& out);

} // namespace game::tools
