#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// The platform layer's event type stays out of the headers game code sees.
union SDL_Event;

namespace engine {

class Engine;

// The seam between SDL2 and the engine: turns SDL events into input events
// (positions flipped to the engine's bottom-left origin, SDL fingers numbered
// from 0), a window close into Engine::Quit, and going to the background or
// being minimised into the pause notification.
class SdlEventFeeder {
public:
    explicit SdlEventFeeder(Engine& engine);

    // Hands one event over; false when the engine has no use for it.
    bool Feed(const SDL_Event& event);
    // Polls and feeds every pending event: the windowed runner's pump.
    void PumpEvents();

private:
    // Small, reused ids for SDL's 64-bit finger ids, as touch screens number
    // their fingers; the lowest free id is taken.
    int FingerId(std::int64_t sdlFinger);
    void ReleaseFinger(std::int64_t sdlFinger);

    Engine& engine_;
    std::vector<std::pair<std::int64_t, int>> fingers_;
};

} // namespace engine
