#pragma once

#ifdef TACTICS_DEVELOPMENT

#include "engine/core/InputEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Input;
}

namespace game {

// Touches played into a run from a file (--touches FILE), one per line:
// "frame x y kind", where frame counts the drawn frames from 1, x and y are
// screen pixels from the bottom left, and kind is down, move, up or cancel
// (one finger). Blank lines and lines starting with '#' are skipped. Each
// touch is pushed into the engine's input at the end of the frame before
// its own, so that its frame is the first to see it. Development builds only.
class TouchScript {
public:
    struct Touch {
        int frame = 0;
        engine::InputEvent event;
    };

    // The script, or none with the first faulty line in `error`.
    static std::optional<TouchScript> Parse(const std::string& text, std::string& error);
    static std::optional<TouchScript> Load(const std::string& path, std::string& error);

    // Pushes the touches of frame `drawn + 1`; `drawn` is the number of
    // frames drawn so far (0 before the first).
    void Step(int drawn, engine::Input& input);

    const std::vector<Touch>& Touches() const { return touches_; }

private:
    std::vector<Touch> touches_;
    std::size_t next_ = 0;
};

} // namespace game

#endif // TACTICS_DEVELOPMENT
