#pragma once

#include <cstdint>
#include <functional>

namespace game {

// A screen with a microphone switch (the battle screen, the preparation
// screen): the recorder sets it to IsTransmitting when the microphones change.
class IVoiceChatMicSwitch {
public:
    virtual ~IVoiceChatMicSwitch() = default;
    virtual void SetMicToggle() = 0;
};

// The own player id that voice packets carry and that the proxy compares.
// Until the player data is part of the build, whoever knows the id (sign-in,
// a development tool) installs where it comes from; without a source it is 0.
std::uint32_t VoiceChatOwnPlayerId();
void SetVoiceChatOwnPlayerIdSource(std::function<std::uint32_t()> source);

} // namespace game
