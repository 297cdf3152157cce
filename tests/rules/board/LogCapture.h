/*
 * Listens to the engine's log from construction to destruction and keeps the error messages, so
 * that a test can ask whether an expected one was written.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/system/Log.h"

namespace game::testing {

// Collects the error lines written while it lives.
class LogCapture {
public:
    LogCapture()
    {
        engine::Log::SetEcho(false);
        id_ = engine::Log::AddListener(engine::Log::Threads::AllThreads,
                                       [this](engine::LogType type, const std::string& message) {
                                           if (type == engine::LogType::Error) {
                                               errors.push_back(message);
                                           }
                                       });
    }
    ~LogCapture()
    {
        engine::Log::RemoveListener(id_);
        engine::Log::SetEcho(true);
    }
    // The listener holds this object's address and id_ names one registration, so a copy would
    // remove the same listener a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool HasErrorEndingWith(const std::string& text) const
    {
        for (const std::string& line : errors) {
            // The size test must come first, since the unsigned subtraction would wrap around for
            // a line shorter than the text.
            if (line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> errors;

private:
    engine::Log::ListenerId id_ = 0;
};

} // namespace game::testing
