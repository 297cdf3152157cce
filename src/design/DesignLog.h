#pragma once

#include <functional>
#include <string>

namespace game {

// Where the design data reports bad rows and missing tables. Lines go to the
// process log; tests and tools may take them instead.
class DesignLog {
public:
    enum class Level { Info, Warn, Error };
    using Sink = std::function<void(Level, const std::string&)>;

    static void Info(const std::string& line);
    static void Warn(const std::string& line);
    static void Error(const std::string& line);

    // Replaces the destination; an empty sink restores the process log.
    static void SetSink(Sink sink);
};

} // namespace game
