#pragma once

namespace engine {

// Call before the audio subsystem starts. On a machine without a sound
// device the system's sound library (ALSA) writes a page of its own errors
// to the terminal while the audio start falls through its backends; this
// silences the library's error printing, once per process, so that a start
// without sound says so in the one line of our own log. A no-op where that
// library is absent or on other systems.
void QuietAudioStart();

} // namespace engine
