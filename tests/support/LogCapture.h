#pragma once

#include "engine/system/Log.h"

#include <string>
#include <vector>

namespace testing_support {

// Collects the lines the engine's log receives on the main thread while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines of one type, in the order they were written.
    std::vector<std::string> Lines(engine::LogType type) const;

private:
    struct Line {
        engine::LogType type;
        std::string text;
    };
    std::vector<Line> lines_;
    engine::Log::ListenerId id_;
};

} // namespace testing_support
