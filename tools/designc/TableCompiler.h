#pragma once

#include "design/DesignDataManager.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace designc {

// A message for the designer: an error stops the run, a warning does not.
struct Diagnostic {
    bool isError = true;
    std::string text;
};

// The text of one authoring file and the name it is reported under.
struct AuthoringFile {
    std::string name;
    std::string text;
};

// Turns the authoring files of one table into its table asset. Columns are
// named as the row class's mappings say: a field's column (or its own name),
// numbered columns for fixed-size arrays, one cell of values separated by
// ';' for arrays of free length. Tables with authored ids have an "id"
// column; auto-id tables have none and their rows are numbered from 1.
class TableCompiler {
public:
    // The asset, or none when a file has an error (each one names file, row
    // and column). Several files form one table, in the order given.
    static std::optional<std::vector<std::uint8_t>> Compile(const game::DesignDataManager::DesignDataDefine& define,
                                                            const std::vector<AuthoringFile>& files,
                                                            std::vector<Diagnostic>& diagnostics);
};

} // namespace designc
