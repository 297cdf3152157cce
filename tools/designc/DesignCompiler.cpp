/*
 * Compiles a language folder of CSV tables into assets and writes them to the resource tree.
 * CompileLanguage collects the folder's files and those of its base language, if it names one,
 * hands the parts of each registered table to TableCompiler, and sorts the results into bundle and
 * loose assets. Afterwards it checks ids across the compiled tables and reports files and
 * declarations that match no table. Faults in single tables are gathered as diagnostics while the
 * work goes on, so a failed run can leave `out` partly filled, and Write should be given only a
 * result that came back true.
 */
#include "designc/DesignCompiler.h"

#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "design/MonsterDataPacket.h"
#include "design/SkinDataPacket.h"
#include "design/StageDataPacket.h"
#include "engine/bundle/BundleWriter.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace designc {

namespace {

// <tag>.csv is part 0, <tag>_<n>.csv part n.
bool PartOf(const std::string& fileName, const std::string& tag, int& part) {
    // `part` is set only when the name matches.
    if (fileName.size() < 4 || fileName.compare(fileName.size() - 4, 4, ".csv") != 0) return false;
    const std::string stem = fileName.substr(0, fileName.size() - 4);
    if (stem == tag) {
        part = 0;
        return true;
    }
    // The tag must be followed by an underscore and a number. For a tag "skin", skin_2.csv is part
    // 2, while skins.csv and skin_extra.csv are left for tables with those tags.
    if (stem.size() <= tag.size() + 1 || stem.compare(0, tag.size(), tag) != 0 || stem[tag.size()] != '_')
        return false;
    const std::string number = stem.substr(tag.size() + 1);
    // Four digits at most keep std::stoi in range. Refusing a leading zero stops skin_02.csv from
    // claiming the same part as skin_2.csv, and skin_0.csv the same part as skin.csv.
    if (number.empty() || number.size() > 4 || !std::all_of(number.begin(), number.end(), ::isdigit) ||
        number[0] == '0')
        return false;
    part = std::stoi(number);
    return true;
}

// The tags listed in the folder's empty-table list: one a line, blank lines
// and lines starting with '#' skipped.
bool ReadEmptyTables(const std::filesystem::path& path, std::map<std::string, int>& tags,
                     std::vector<Diagnostic>& diagnostics) {
    std::error_code code;
    // Having no list is normal and declares nothing empty.
    if (!std::filesystem::exists(path, code)) return true;
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        diagnostics.push_back({true, path.string() + ": cannot be read"});
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        // A tag listed twice keeps the number of its first line, which later messages quote.
        tags.emplace(line.substr(start), number);
    }
    return true;
}

// The base language a folder names (its first line that is neither blank nor
// a comment); empty when the folder has no base file.
bool ReadBaseLanguage(const std::filesystem::path& path, std::string& base, std::vector<Diagnostic>& diagnostics) {
    base.clear();
    std::map<std::string, int> lines;
    // The base file has the same syntax as the empty-table list, so the same reader serves both;
    // here the "tag" is a language name.
    if (!ReadEmptyTables(path, lines, diagnostics)) return false;
    if (lines.empty()) return true;
    // The map merges repeats, so naming the same language twice still counts as one.
    if (lines.size() > 1) {
        diagnostics.push_back({true, path.string() + ": names more than one base language"});
        return false;
    }
    base = lines.begin()->first;
    return true;
}

// The CSV files of a folder.
bool CsvFilesOf(const std::filesystem::path& folder, std::vector<std::string>& fileNames,
                std::vector<Diagnostic>& diagnostics) {
    std::error_code code;
    // A folder that cannot be opened sets the code and gives an empty range, so the loop is
    // skipped and the test below reports it. Subfolders are not searched, and the extension must
    // be exactly ".csv".
    for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
        if (entry.is_regular_file() && entry.path().extension() == ".csv")
            fileNames.push_back(entry.path().filename().string());
    }
    if (code) {
        diagnostics.push_back({true, folder.string() + ": " + code.message()});
        return false;
    }
    return true;
}

} // namespace

namespace {

// A stage's imposed heroes (`default_hero`) are skin ids: one that names no
// skin would put nobody in the player's place.
bool CheckStageSkins(const CompiledLanguage& out, const std::filesystem::path& folder, std::vector<Diagnostic>& diagnostics) {
    // The pointer leads into out.bundleAssets and holds only as long as that list is not changed.
    auto find = [&](std::string_view type) -> const std::vector<std::uint8_t>* {
        for (const auto& [name, bytes] : out.bundleAssets)
            if (name == type) return &bytes;
        return nullptr;
    };
    const auto* stageBytes = find(game::StageDataPacket::ClassName);
    const auto* skinBytes = find(game::SkinDataPacket::ClassName);
    // Without both tables there is nothing to compare. A table that is missing or failed to
    // compile has been reported by the caller's table loop, and one declared empty is no error.
    if (!stageBytes || !skinBytes) return true;
    std::string error;
    const auto stages = game::StageDataPacket::Decode(*stageBytes, &error);
    const auto skins = game::SkinDataPacket::Decode(*skinBytes, &error);
    if (!stages || !skins) return true;
    std::set<std::int32_t> skinIds;
    for (const auto& skin : skins->DataList) skinIds.insert(skin.id);
    bool ok = true;
    for (const auto& stage : stages->DataList) {
        for (std::int32_t skin : stage.default_hero) {
            // Each unknown id gets its own message, so a stage with two bad ids is reported twice.
            if (skinIds.count(skin)) continue;
            diagnostics.push_back({true, (folder / "stage.csv").string() + ": stage " + std::to_string(stage.id) +
                                             ", column 'default_hero': " + std::to_string(skin) + " names no skin"});
            ok = false;
        }
    }
    return ok;
}

// The hero screens read a hero unit's first passive skill and its five
// sounds (the fifth is the entrance sound) without a fallback, so a unit row
// that a hero's skin plays must have them. Computer-only units need neither.
bool CheckHeroUnits(const CompiledLanguage& out, const std::filesystem::path& folder, std::vector<Diagnostic>& diagnostics) {
    constexpr std::size_t RequiredSounds = 5;
    const std::vector<std::uint8_t>* unitBytes = nullptr;
    const std::vector<std::uint8_t>* skinBytes = nullptr;
    for (const auto& [name, bytes] : out.bundleAssets) {
        if (name == game::MonsterDataPacket::ClassName) unitBytes = &bytes;
        if (name == game::SkinDataPacket::ClassName) skinBytes = &bytes;
    }
    if (!unitBytes || !skinBytes) return true;
    std::string error;
    const auto units = game::MonsterDataPacket::Decode(*unitBytes, &error);
    const auto skins = game::SkinDataPacket::Decode(*skinBytes, &error);
    if (!units || !skins) return true;
    // A unit counts as a hero's when some skin with a positive hero id names it; the set merges
    // skins that share a unit.
    std::set<std::int32_t> heroUnits;
    for (const auto& skin : skins->DataList)
        if (skin.HeroID > 0 && skin.MonsterID > 0) heroUnits.insert(skin.MonsterID);
    bool ok = true;
    for (const auto& unit : units->DataList) {
        if (!heroUnits.count(unit.id)) continue;
        const std::string where = (folder / "monster.csv").string() + ": unit " + std::to_string(unit.id) + ", a hero's unit, ";
        if (unit.PSkill[0] <= 0) {
            diagnostics.push_back({true, where + "has no passive skill in 'PSkill_0'"});
            ok = false;
        }
        // Stops at the first missing sound, so a unit with none gets one message about charsound_0
        // rather than five.
        for (std::size_t i = 0; i < RequiredSounds; ++i) {
            if (unit.charsound[i] > 0) continue;
            diagnostics.push_back({true, where + "lacks sound 'charsound_" + std::to_string(i) + "' (five are needed)"});
            ok = false;
            break;
        }
    }
    return ok;
}

} // namespace

bool DesignCompiler::CompileLanguage(const std::filesystem::path& folder, const std::string& language,
                                     CompiledLanguage& out, std::vector<Diagnostic>& diagnostics) {
    // A reused `out` must not keep the assets of an earlier language.
    out = CompiledLanguage{};
    out.language = language;
    std::error_code code;
    if (!std::filesystem::is_directory(folder, code)) {
        diagnostics.push_back({true, folder.string() + ": the authoring folder does not exist"});
        return false;
    }
    std::vector<std::string> fileNames;
    if (!CsvFilesOf(folder, fileNames, diagnostics)) return false;

    // The base language's folder and files, when this one names one.
    std::string baseLanguage;
    if (!ReadBaseLanguage(folder / BaseLanguageFile, baseLanguage, diagnostics)) return false;
    // The base is a sibling folder: design/de naming "en" reads design/en.
    const std::filesystem::path baseFolder = baseLanguage.empty() ? std::filesystem::path() : folder.parent_path() / baseLanguage;
    std::vector<std::string> baseFileNames;
    std::map<std::string, int> baseEmpty;
    if (!baseLanguage.empty()) {
        std::string baseOfBase;
        // The name is joined to the parent path, so separators and dots are refused: ".." or "a/b"
        // would lead to something other than a sibling. A folder naming itself would have its rows
        // read twice.
        if (baseLanguage == language || baseLanguage.find_first_of("/\\.") != std::string::npos ||
            !std::filesystem::is_directory(baseFolder, code)) {
            diagnostics.push_back({true, (folder / BaseLanguageFile).string() + ": '" + baseLanguage +
                                             "' is no other language folder beside this one"});
            return false;
        }
        if (!ReadBaseLanguage(baseFolder / BaseLanguageFile, baseOfBase, diagnostics)) return false;
        // Only one level of base is read below, so rows from a base's own base would be missing
        // without notice.
        if (!baseOfBase.empty()) {
            diagnostics.push_back({true, (folder / BaseLanguageFile).string() + ": the base language '" + baseLanguage +
                                             "' has a base of its own"});
            return false;
        }
        if (!CsvFilesOf(baseFolder, baseFileNames, diagnostics) ||
            !ReadEmptyTables(baseFolder / EmptyTablesFile, baseEmpty, diagnostics))
            return false;
    }

    // Pairs a set of table definitions with where its compiled tables go: into the language's one
    // bundle, or into a file of their own each.
    struct Registry {
        const game::DesignDataManager* manager;
        bool toBundle;
    };
    const Registry registries[] = {{&game::GameData::Instance(), true}, {&game::GameDataInternal::Instance(), false}};

    const std::filesystem::path emptyList = folder / EmptyTablesFile;
    std::map<std::string, int> declaredEmpty;
    // A list that cannot be read fails the compile in the end, but the tables are still checked so
    // that their faults show in the same run.
    bool ok = ReadEmptyTables(emptyList, declaredEmpty, diagnostics);
    std::set<std::string> used;
    std::set<std::string> tags;
    for (const auto& registry : registries) {
        for (const auto& define : registry.manager->DesignTables()) {
            // Keyed by part number, so part 2 is read before part 10, whatever order the folder
            // lists them in.
            std::map<int, std::string> parts, baseParts;
            for (const auto& name : fileNames) {
                int part = 0;
                if (PartOf(name, define.tagName, part)) parts[part] = name;
            }
            for (const auto& name : baseFileNames) {
                int part = 0;
                if (PartOf(name, define.tagName, part)) baseParts[part] = name;
            }
            // Recorded before any early exit below, so that a table without files still counts as
            // known when the declarations are checked at the end.
            tags.insert(define.tagName);
            const auto declared = declaredEmpty.find(define.tagName);
            if (parts.empty() && baseParts.empty()) {
                // A declaration in either folder is enough, and the table then gets no asset at
                // all.
                if (declared != declaredEmpty.end() || baseEmpty.count(define.tagName)) continue;
                diagnostics.push_back({true, (folder / (define.tagName + ".csv")).string() +
                                                 ": missing; every table needs its file, or a line in " +
                                                 EmptyTablesFile + " when it is left empty on purpose"});
                ok = false;
                continue;
            }
            // Rows in the base count too: a table cannot be declared empty here while the base
            // language fills it. The message names this folder's file if there is one, otherwise
            // the base's.
            if (declared != declaredEmpty.end()) {
                const auto& has = parts.empty() ? baseParts : parts;
                diagnostics.push_back({true, emptyList.string() + ": line " + std::to_string(declared->second) +
                                                 ": the table '" + define.tagName + "' is declared empty but has " +
                                                 (parts.empty() ? (baseFolder / has.begin()->second).string()
                                                                : has.begin()->second)});
                // No early exit here: the table is still compiled, so faults in its rows are
                // reported as well.
                ok = false;
            }
            std::vector<AuthoringFile> files;
            const auto readParts = [&](const std::filesystem::path& from, const std::map<int, std::string>& names) {
                for (const auto& [part, name] : names) {
                    std::ifstream stream(from / name, std::ios::binary);
                    std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
                    // A file that fails to open sets the fail state without end-of-file, which is
                    // what this test catches. The table's other parts are still read.
                    if (!stream && !stream.eof()) {
                        diagnostics.push_back({true, (from / name).string() + ": cannot be read"});
                        ok = false;
                        continue;
                    }
                    // The path travels with the text, and the filter further down looks for the
                    // folder paths in the compiler's messages.
                    files.push_back({(from / name).string(), std::move(text)});
                }
            };
            // This language's rows are the ones the game finds over the base's:
            // the later row of an id, the first row of a table without ids
            // (the UI strings keep the first row of a section and number).
            if (define.autoId) {
                readParts(folder, parts);
                readParts(baseFolder, baseParts);
            } else {
                readParts(baseFolder, baseParts);
                readParts(folder, parts);
            }
            // Marked before compiling, so a file whose table fails is not also reported as
            // belonging to no table. Base files are not marked, since only this folder's files are
            // checked at the end.
            for (const auto& [part, name] : parts) used.insert(name);
            // Kept apart from the caller's list so that messages can be filtered before they are
            // passed on.
            std::vector<Diagnostic> tableDiagnostics;
            auto asset = TableCompiler::Compile(define, files, tableDiagnostics);
            for (auto& d : tableDiagnostics) {
                // A translated row over the base's is what a based language is for.
                const bool overBase = !d.isError && !baseParts.empty() && d.text.rfind(folder.string(), 0) == 0 &&
                                      d.text.find("(first at " + baseFolder.string()) != std::string::npos;
                // Errors are always passed on. Another message is dropped only if the table has
                // base files, the text starts with this folder's path and it gives the first row
                // as lying in the base folder; a repeat within one folder is still reported.
                if (!overBase) diagnostics.push_back(std::move(d));
            }
            if (!asset) {
                ok = false;
                continue;
            }
            (registry.toBundle ? out.bundleAssets : out.resourceAssets).emplace_back(define.dataType, std::move(*asset));
        }
    }
    // These checks look across tables, so they have to wait until the loop has compiled them all.
    if (!CheckStageSkins(out, folder, diagnostics)) ok = false;
    if (!CheckHeroUnits(out, folder, diagnostics)) ok = false;
    for (const auto& [tag, line] : declaredEmpty) {
        // Catches a misspelt tag, which would otherwise declare nothing without anyone noticing.
        if (!tags.count(tag)) {
            diagnostics.push_back({true, emptyList.string() + ": line " + std::to_string(line) + ": no table has the tag '" +
                                             tag + "'"});
            ok = false;
        }
    }
    // What no table claimed is most likely misnamed, and its rows would be left out of the game
    // data. The message cuts the four characters of ".csv" to show the tag the name stands for.
    for (const auto& name : fileNames) {
        if (!used.count(name)) {
            diagnostics.push_back({true, (folder / name).string() + ": the file belongs to no table (no table has the tag '" +
                                             name.substr(0, name.size() - 4) + "')"});
            ok = false;
        }
    }
    return ok;
}

// For "en" this is asset/design/en.bundle under the root, next to the folder asset/design/en that
// holds the loose assets.
std::filesystem::path DesignCompiler::BundleFile(const std::filesystem::path& resourceRoot,
                                                 const std::string& language) {
    return resourceRoot / "asset" / "design" / (language + ".bundle");
}

std::filesystem::path DesignCompiler::ResourceFile(const std::filesystem::path& resourceRoot,
                                                   const std::string& language, const std::string& tableClass) {
    return resourceRoot / "asset" / "design" / language / (tableClass + ".asset");
}

// Writes the bundle first and then one file for each loose asset. The first failure ends the work
// and leaves the files already written, so the tree can then hold a mix of new and earlier
// content.
bool DesignCompiler::Write(const CompiledLanguage& compiled, const std::filesystem::path& resourceRoot,
                           std::uint32_t contentVersion, std::string* error) {
    engine::BundleWriter bundle(contentVersion);
    for (const auto& [name, bytes] : compiled.bundleAssets) bundle.Add(name, bytes);
    if (!bundle.WriteFile(BundleFile(resourceRoot, compiled.language), error)) return false;
    for (const auto& [name, bytes] : compiled.resourceAssets) {
        if (!engine::WriteFileAtomically(ResourceFile(resourceRoot, compiled.language, name), bytes, error))
            return false;
    }
    return true;
}

} // namespace designc
