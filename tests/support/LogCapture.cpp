/*
 * Registers a log listener on construction, stores what it delivers, and removes it by its id on
 * destruction.
 */
#include "support/LogCapture.h"

namespace testing_support {

// The listener holds `this`; `lines_` is declared before `id_`, so it exists before registration.
LogCapture::LogCapture()
    : id_(engine::Log::AddListener(engine::Log::Threads::MainThread,
                                   [this](engine::LogType type, const std::string& text) {
                                       lines_.push_back({type, text});
                                   })) {}

LogCapture::~LogCapture() { engine::Log::RemoveListener(id_); }

std::vector<std::string> LogCapture::Lines(engine::LogType type) const {
    std::vector<std::string> matching;
    for (const Line& line : lines_) {
        if (line.type == type) matching.push_back(line.text);
    }
    return matching;
}

} // namespace testing_support
