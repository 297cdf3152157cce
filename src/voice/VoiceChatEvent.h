#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class ComponentRegistry;
}

namespace game {

// How the screens start and stop voice chat: the preparation screen of a team
// match makes the recorder (InitVoiceChat) and, once shown, the voice player
// for its first partner (StartVoiceChat); leaving the match ends it
// (StopVoiceChat). Both objects are kept across scene loads, so that talk
// goes on from the preparation into the battle.
class VoiceChatEvent {
public:
    static constexpr std::string_view RecordingTemplate = "prefabs/VoiceChat_Recording";
    static constexpr std::string_view PlayerTemplate = "prefabs/VoiceChat_Player";

    static VoiceChatEvent& Instance();

    // Makes the recorder from its template when there is none; it carries the
    // own player id. The flag is not used.
    void InitVoiceChat(bool isFriendChatting);
    // With a recorder: makes the voice player object (player, audio output,
    // proxy) for that partner; one made earlier is replaced.
    void StartVoiceChat(std::uint32_t targetPlayerID);
    // Stops recording and destroys the voice player object.
    void StopVoiceChat();
};

// The voice chat components that templates name.
void RegisterVoiceChatComponents(engine::ComponentRegistry& registry);

} // namespace game
