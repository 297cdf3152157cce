#pragma once

namespace game {

// Routes a phone's sound output to its loudspeaker while voice chat runs
// (phones otherwise switch to the earpiece when the microphone opens).
// Desktops have one output: nothing to do.
class iPhoneSpeaker {
public:
    static void ForceToSpeaker() {}
};

} // namespace game
