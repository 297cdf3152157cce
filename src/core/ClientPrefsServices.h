#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

class ServerBitArray;

// What the settings facade needs from the layers above it. Each may be left
// empty; the facade then uses the fallback named beside it.
struct ClientPrefsServices {
    // The language code for the device's language (fallback "en").
    std::function<std::string()> deviceLanguage;
    // The signed-in player's UI-tutorial bits, or none while they have not
    // arrived (fallback: none).
    std::function<const ServerBitArray*()> uiTutorialBits;
    // Every hero id that the hero manager lists (fallback: no hero).
    std::function<std::vector<int>()> heroIds;
    // Sets an audio source's volume: 0 music, 1 effects, 2 voice (fallback:
    // nothing is applied).
    std::function<void(int sourceType, float volume)> setAudioVolume;
};

} // namespace game
