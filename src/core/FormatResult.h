#pragma once

#include <string>

namespace game {

// The outcome of formatting a text: the text, or why it could not be built.
struct FormatResult {
    std::string text;
    // Empty on success; a description of the fault otherwise.
    std::string error;

    bool Ok() const { return error.empty(); }

    static FormatResult Success(std::string text) { return {std::move(text), {}}; }
    static FormatResult Failure(std::string error) { return {{}, std::move(error)}; }
};

} // namespace game
