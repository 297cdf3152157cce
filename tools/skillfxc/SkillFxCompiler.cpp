/*
 * Builds the game's skill effect files from a source folder. BuildSkillFx checks each JSON file at
 * the top of the folder, writes the good ones below asset/skillfx, then copies the templates tree.
 * A bad file adds an error and is skipped while the rest goes on, so one run reports the problems
 * of many files. The returned build carries those errors with the counts of effects and templates
 * written.
 */
#include "skillfxc/SkillFxCompiler.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "fx/skill/SkillFxData.h"
#include "fx/skill/SkillSoundList.h"

namespace game::tools {

namespace {

namespace fs = std::filesystem;

bool ReadText(const fs::path& file, std::string& text)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Writes through a temporary file, so that a failed build leaves no half file.
bool WriteText(const fs::path& file, const std::string& text)
{
    // The error is not looked at here: without the folder, opening the temporary file fails just
    // below.
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const fs::path temporary = file.string() + ".tmp";
    {
        // The inner block closes the stream before the rename, so the finished file is what takes
        // the target's name.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        if (!out.flush()) return false;
    }
    fs::rename(temporary, file, error);
    return !error;
}

bool IsEffectNumber(const std::string& stem)
{
    // "0012" and "10345" pass, "12" and "12a4" do not. The unsigned char matters, as isdigit is
    // undefined for negative values.
    return stem.size() >= 4 && std::all_of(stem.begin(), stem.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

SkillFxBuild BuildSkillFx(const fs::path& source, const fs::path& out)
{
    SkillFxBuild build;
    const fs::path templateRoot = source / "templates";
    std::vector<fs::path> files;
    std::error_code error;
    // Looks at the top level only, so the files under templates are not taken for effects.
    for (const fs::directory_entry& entry : fs::directory_iterator(source, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (error) {
        build.errors.push_back(source.string() + ": " + error.message());
        return build;
    }
    // Directory order is unspecified; sorting gives the errors the same order on each run.
    std::sort(files.begin(), files.end());

    for (const fs::path& file : files) {
        const std::string stem = file.stem().string();
        std::string text;
        if (!ReadText(file, text)) {
            build.errors.push_back(file.string() + ": cannot be read");
            continue;
        }
        if (stem == "SkillSoundList") {
            // Parsed only as a check: the source text itself is written, and the list does not
            // count as an effect.
            if (!SkillSoundList::Parse(text)) {
                build.errors.push_back(file.string() + ": not a skill sound list");
            } else if (!WriteText(out / "asset/skillfx/SkillSoundList.json", text)) {
                build.errors.push_back(file.string() + ": cannot be written");
            }
            continue;
        }
        if (!IsEffectNumber(stem)) {
            build.errors.push_back(file.string() + ": effect data is named by its number in four digits or more");
            continue;
        }
        std::string reason;
        std::shared_ptr<SkillFxData> data = SkillFxData::Parse(text, reason);
        if (!data) {
            build.errors.push_back(file.string() + ": " + reason);
            continue;
        }
        bool complete = true;
        // Goes through the tracks of both conditions before giving up, so each missing template
        // gets its own error.
        for (const SkillFxData::Condition* condition : {&data->start, &data->hit}) {
            for (const SkillFxData::EffectTrack& track : condition->effects) {
                // A prefab is a path below templates without its extension: "common/hit" needs
                // templates/common/hit.json.
                if (track.prefab.empty() || !fs::exists(templateRoot / (track.prefab + ".json"))) {
                    build.errors.push_back(file.string() + ": the track \"" + track.name + "\" names no template of " +
                                           templateRoot.string() + " (\"" + track.prefab + "\")");
                    complete = false;
                }
            }
        }
        if (!complete) continue;
        // Writes the parsed data out again rather than the source text, so the output holds what
        // SkillFxData gives back.
        if (!WriteText(out / "asset/skillfx" / (stem + ".json"), data->ToJson())) {
            build.errors.push_back(file.string() + ": cannot be written");
            continue;
        }
        ++build.effects;
    }

    // A missing templates folder is no error in itself; effects whose tracks need it have already
    // been refused.
    if (fs::exists(templateRoot)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(templateRoot, error)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::string text;
            const fs::path target = out / fs::relative(entry.path(), templateRoot);
            if (!ReadText(entry.path(), text) || !WriteText(target, text)) {
                build.errors.push_back(entry.path().string() + ": cannot be copied");
                continue;
            }
            ++build.templates;
        }
    }
    return build;
}

} // namespace game::tools
