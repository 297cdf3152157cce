#pragma once

// Lobby test worlds that talk to the development server in-process: every
// engine frame is followed by the server's turn and the client's receive.

#include "engine/core/Engine.h"
#include "player/DevServerSession.h"
#include "support/LogCapture.h"

#include <functional>
#include <string>

namespace lobby_testing {

inline void PumpFrames(engine::Engine& engine, game::testing::DevServerLink& link, int frames) {
    for (int i = 0; i < frames; ++i) {
        engine.Frame(1.0 / 30.0);
        link.server.Poll();
        link.manager.Update();
    }
}

// Frames until `condition` holds, at most `limit` of them; whether it holds.
inline bool PumpUntil(engine::Engine& engine, game::testing::DevServerLink& link,
                      const std::function<bool()>& condition, int limit) {
    for (int i = 0; i < limit && !condition(); ++i) PumpFrames(engine, link, 1);
    return condition();
}

// Whether a line of that kind holds `part`.
inline bool Logged(const testing_support::LogCapture& log, engine::LogType type, const std::string& part) {
    for (const std::string& line : log.Lines(type))
        if (line.find(part) != std::string::npos) return true;
    return false;
}

} // namespace lobby_testing
