#pragma once

#include <cstdint>

namespace game {

// A screen with a microphone switch (the battle screen, the preparation
// screen): the recorder sets it to IsTransmitting when the microphones change.
class IVoiceChatMicSwitch {
public:
    virtual ~IVoiceChatMicSwitch() = default;
    virtual void SetMicToggle() = 0;
};

// The own player id that voice packets carry and that the proxy compares:
// the player profile's, 0 while there is no player (before sign-in).
std::uint32_t VoiceChatOwnPlayerId();

} // namespace game
