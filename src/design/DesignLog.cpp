/*
 * Passes each line with its level to the installed sink, or writes it to stderr, with a prefix for
 * warnings and errors, while the sink is empty.
 */
#include "design/DesignLog.h"

#include <cstdio>
#include <utility>

namespace game {

namespace {

DesignLog::Sink& CurrentSink() {
    // Built on first use, so logging from another file's static initialiser works.
    static DesignLog::Sink sink;
    return sink;
}

void Write(DesignLog::Level level, const std::string& line) {
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    const char* prefix = level == DesignLog::Level::Error ? "error: " : level == DesignLog::Level::Warn ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

} // namespace

void DesignLog::Info(const std::string& line) { Write(Level::Info, line); }
void DesignLog::Warn(const std::string& line) { Write(Level::Warn, line); }
void DesignLog::Error(const std::string& line) { Write(Level::Error, line); }
void DesignLog::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

} // namespace game
