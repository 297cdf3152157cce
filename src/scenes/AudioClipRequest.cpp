/*
 * Holds a loader's answer, which can be set once. Done goes through Complete, so an instant answer
 * ends in the same state as a late one.
 */
#include "scenes/AudioClipRequest.h"

#include "engine/audio/AudioClip.h"

namespace game {

std::shared_ptr<AudioClipRequest> AudioClipRequest::Done(std::shared_ptr<engine::AudioClip> clip) {
    auto request = std::make_shared<AudioClipRequest>();
    request->Complete(std::move(clip));
    return request;
}

void AudioClipRequest::Complete(std::shared_ptr<engine::AudioClip> clip) {
    if (done_) return;
    clip_ = std::move(clip);
    done_ = true;
}

} // namespace game
