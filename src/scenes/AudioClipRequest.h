#pragma once

#include "core/Routine.h"

#include <memory>

namespace engine {
class AudioClip;
}

namespace game {

// A sound clip asked for by path. The loader answers at once or later; done
// without a clip means the clip cannot be loaded. Yielding the request waits
// until it is done.
class AudioClipRequest final : public Routine {
public:
    // A request answered on the spot.
    static std::shared_ptr<AudioClipRequest> Done(std::shared_ptr<engine::AudioClip> clip);

    bool isDone() const { return done_; }
    // The clip, once done; none while pending or when it cannot be loaded.
    const std::shared_ptr<engine::AudioClip>& GetAsset() const { return clip_; }

    // The loader's answer (none: the clip cannot be loaded). Only the first
    // answer counts: a request that is done stays as it was.
    void Complete(std::shared_ptr<engine::AudioClip> clip);

    bool Step() override { return !done_; }

private:
    bool done_ = false;
    std::shared_ptr<engine::AudioClip> clip_;
};

} // namespace game
