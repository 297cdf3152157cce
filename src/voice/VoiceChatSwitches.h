#pragma once

#include "core/Task.h"

namespace game {

// The two voice switches the battle screens share (the battle HUD's menu,
// the preparation screen): talking needs the platform's microphone
// permission, listening is announced to the server first. Each screen draws
// its own switch from the recorder afterwards.
class VoiceChatSwitches {
public:
    // Request 67: u8 the wanted listening state (1 listen, 0 stop); the
    // reply's u8 answer code, 0 for success.
    static constexpr int VoiceListenRequest = 67;

    // Asks for the microphone and waits for the answer; with it, the
    // recorder checks its devices and, when authorised, starts transmitting.
    static Task coMicrophoneRequest();
    // While no other request is pending, asks the server to flip listening
    // and flips the recorder's once the server agrees; a refusal or no
    // answer changes nothing.
    static Task coListen();
};

} // namespace game
