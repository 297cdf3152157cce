#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "player/profile/PlayerGlobal.h"
#include "voice/VoiceChatNetworkProxy.h"
#include "voice/VoiceChatRecorder.h"
#include "voice/VoiceChatScreens.h"
#include "voice/VoiceChatSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace game::voice_testing {

// An engine with only virtual microphones and a headless audio system that
// the frames step; the own player is 10001.
class VoiceTestWorld : public ::testing::Test {
protected:
    static constexpr std::uint32_t OwnPlayer = 10001;
    static constexpr double FrameSeconds = 1.0 / 30.0;

    VoiceTestWorld()
    {
        engine::Microphone::RemoveVirtualDevices();
        engine::Microphone::SetVirtualDevicesOnly(true);
        engine::Microphone::SetAuthorization(true);
        engine::AudioSystem::Get().Attach(engine);
        PlayerGlobal::Instance()->playerID(OwnPlayer);
    }
    ~VoiceTestWorld() override
    {
        engine::AudioSystem::Get().Detach();
        engine::AudioSystem::Get().StopAllEffects();
        engine::Microphone::RemoveVirtualDevices();
        engine::Microphone::SetVirtualDevicesOnly(false);
        PlayerGlobal::Untouch();
    }

    // A recorder with its settings, as the recording template makes it.
    VoiceChatRecorder* MakeRecorder(VoiceChatPreset preset = VoiceChatPreset::Speex_16K)
    {
        engine::GameObject* object = engine::GameObject::Create("VoiceChat_Recording");
        settings = object->AddComponent<VoiceChatSettings>();
        settings->SetPreset(preset);
        recorder = object->AddComponent<VoiceChatRecorder>();
        return recorder;
    }

    void Frame(double seconds = FrameSeconds) { engine.Frame(seconds); }

    // Feeds the device a frame's worth of the signal at a time, in real time.
    void FeedFrames(const std::string& device, std::span<const float> signal, int frequency,
                    double seconds = FrameSeconds)
    {
        const auto perFrame = std::size_t(frequency * seconds);
        for (std::size_t at = 0; at < signal.size(); at += perFrame) {
            engine::Microphone::Feed(device, signal.subspan(at, std::min(perFrame, signal.size() - at)));
            Frame(seconds);
        }
    }

    engine::Engine engine;
    VoiceChatSettings* settings = nullptr;
    VoiceChatRecorder* recorder = nullptr;
};

} // namespace game::voice_testing
