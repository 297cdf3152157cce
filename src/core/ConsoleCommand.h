#pragma once

#include <functional>
#include <string>

namespace game {

// What a console command's method gives back: its output, or why it failed.
struct ConsoleResult {
    std::string output;
    std::string failure;

    static ConsoleResult Ok(std::string output) { return {std::move(output), {}}; }
    static ConsoleResult Fail(std::string failure) { return {{}, std::move(failure)}; }
    bool Failed() const { return !failure.empty(); }
};

// A command of the debug console. Its method receives the whole command line.
struct ConsoleCommand {
    std::string description;
    std::function<ConsoleResult(const std::string& line)> method;
    std::string helpText;
};

} // namespace game
