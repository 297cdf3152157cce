#pragma once

#include "designc/TableCompiler.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace designc {

// The compiled tables of one language, not yet written.
struct CompiledLanguage {
    std::string language;
    // Table assets of the game registry: the design bundle "asset/design/<language>".
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> bundleAssets;
    // Table assets of the system-string registry: built-in resources.
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> resourceAssets;
};

// Compiles the authoring folder of a language (content/design/<language>/):
// for every table of both registries the file <tag>.csv, then <tag>_1.csv,
// <tag>_2.csv and so on. A table without files is an error unless the
// folder's empty-table list (EmptyTablesFile) names its tag: such a table is
// left out, and the game finds it empty. A CSV file that belongs to no table
// is an error.
//
// A language that translates only part of the data names, in its folder's
// BaseLanguageFile, the language folder beside it that it is based on: each
// of its tables is then compiled from the base's files and its own, its own
// placed so that a row it gives again is the one the game finds (after the
// base's in a table with ids, before them in one without, such as the UI
// strings), and a table without files in either is checked against both
// empty-table lists. A base has no base of its own.
class DesignCompiler {
public:
    static constexpr const char* EmptyTablesFile = "empty-tables.txt";
    static constexpr const char* BaseLanguageFile = "base-language.txt";

    static bool CompileLanguage(const std::filesystem::path& folder, const std::string& language,
                                CompiledLanguage& out, std::vector<Diagnostic>& diagnostics);

    // Writes the bundle and the resources under `resourceRoot`; each file is
    // written whole or not at all.
    static bool Write(const CompiledLanguage& compiled, const std::filesystem::path& resourceRoot,
                      std::uint32_t contentVersion, std::string* error);

    static std::filesystem::path BundleFile(const std::filesystem::path& resourceRoot, const std::string& language);
    static std::filesystem::path ResourceFile(const std::filesystem::path& resourceRoot, const std::string& language,
                                              const std::string& tableClass);
};

} // namespace designc
