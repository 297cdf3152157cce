/*
 * Builds the two voice objects from templates and ties them together through the recorder.
 * InitVoiceChat has to come first: StartVoiceChat and StopVoiceChat return at once when no
 * recorder is found. The facade holds no state of its own; the current voice player object is
 * remembered in the recorder's ProxyObject, which each path here sets or clears along with the
 * object. RegisterVoiceChatComponents supplies the functions that fill these components from a
 * template's JSON properties.
 */
#include "voice/VoiceChatEvent.h"

#include "core/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/TemplateLibrary.h"
#include "voice/VoiceChatNetworkProxy.h"
#include "voice/VoiceChatPlayer.h"
#include "voice/VoiceChatRecorder.h"
#include "voice/VoiceChatScreens.h"
#include "voice/VoiceChatSettings.h"

#include <nlohmann/json.hpp>

namespace game {

VoiceChatEvent& VoiceChatEvent::Instance()
{
    static VoiceChatEvent facade;
    return facade;
}

void VoiceChatEvent::InitVoiceChat(bool)
{
    if (VoiceChatRecorder::Instance())
        return;
    // Instantiate may yield no object, or one without the recorder component. The second kind is
    // destroyed again, so that a failed attempt leaves nothing behind and a later call can try
    // afresh.
    engine::GameObject* object = engine::TemplateLibrary::Shared().Instantiate(RecordingTemplate);
    VoiceChatRecorder* recorder = object ? object->GetComponent<VoiceChatRecorder>() : nullptr;
    if (!recorder) {
        Log::Error("the template {0} holds no voice recorder", RecordingTemplate);
        if (object)
            engine::Object::Destroy(object);
        return;
    }
    engine::GameObject::DontDestroyOnLoad(object);
    recorder->SetNetworkId(VoiceChatOwnPlayerId());
}

void VoiceChatEvent::StartVoiceChat(std::uint32_t targetPlayerID)
{
    VoiceChatRecorder* recorder = VoiceChatRecorder::Instance();
    if (!recorder)
        return;
    // The earlier object goes before the new one is made, so a bad template leaves no voice player
    // at all. That is why the failure path below clears ProxyObject instead of leaving it on the
    // destroyed object.
    if (engine::GameObject* old = recorder->ProxyObject())
        engine::Object::Destroy(old);
    engine::GameObject* object = engine::TemplateLibrary::Shared().Instantiate(PlayerTemplate);
    VoiceChatNetworkProxy* proxy = object ? object->GetComponent<VoiceChatNetworkProxy>() : nullptr;
    if (!proxy) {
        Log::Error("the template {0} holds no voice proxy", PlayerTemplate);
        if (object)
            engine::Object::Destroy(object);
        recorder->SetProxyObject(nullptr);
        return;
    }
    engine::GameObject::DontDestroyOnLoad(object);
    recorder->SetProxyObject(object);
    proxy->SetTargetPlayerID(targetPlayerID);
}

void VoiceChatEvent::StopVoiceChat()
{
    VoiceChatRecorder* recorder = VoiceChatRecorder::Instance();
    if (!recorder || !recorder->ProxyObject())
        return;
    // Recording ends while the proxy object still exists. The recorder object itself is kept and
    // can serve the next StartVoiceChat.
    if (recorder->IsRecording())
        recorder->StopRecording();
    engine::Object::Destroy(recorder->ProxyObject());
    recorder->SetProxyObject(nullptr);
}

void RegisterVoiceChatComponents(engine::ComponentRegistry& registry)
{
    using json = nlohmann::json;
    registry.Register<VoiceChatSettings>(
        "VoiceChatSettings", [](VoiceChatSettings& settings, const json& properties, engine::TemplateContext& context) {
            // The index of a name is cast to VoiceChatPreset, so this list must keep the enum's
            // order and values: "Alaw_Zlib_4k" stands at index 5, like its enumerator.
            static constexpr const char* presets[] = {"Speex_8K",     "Speex_16K",    "Alaw_4k",
                                                      "Alaw_8k",      "Alaw_16k",     "Alaw_Zlib_4k",
                                                      "Alaw_Zlib_8k", "Alaw_Zlib_16k", "Opus"};
            if (auto preset = properties.find("preset"); preset != properties.end()) {
                bool known = false;
                // A value that is not a string ends the loop before get<std::string>() could
                // throw, and then counts as an unknown preset.
                for (std::size_t i = 0; i < std::size(presets) && preset->is_string(); ++i) {
                    if (preset->get<std::string>() == presets[i]) {
                        settings.SetPreset(static_cast<VoiceChatPreset>(i));
                        known = true;
                    }
                }
                if (!known)
                    context.Error("\"preset\" must name a voice chat preset");
            }
            if (auto debug = properties.find("localDebug"); debug != properties.end() && debug->is_boolean())
                settings.SetLocalDebug(debug->get<bool>());
        });
    registry.Register<VoiceChatRecorder>("VoiceChatRecorder",
                                         [](VoiceChatRecorder&, const json&, engine::TemplateContext&) {});
    registry.Register<VoiceChatPlayer>("VoiceChatPlayer", [](VoiceChatPlayer&, const json&, engine::TemplateContext&) {});
    registry.Register<VoiceChatNetworkProxy>("VoiceChatNetworkProxy",
                                             [](VoiceChatNetworkProxy&, const json&, engine::TemplateContext&) {});
    registry.Register<engine::AudioSource>(
        "AudioSource", [](engine::AudioSource& source, const json& properties, engine::TemplateContext&) {
            // A missing key keeps the value the source already has.
            source.loop = properties.value("loop", source.loop);
            source.streaming = properties.value("streaming", source.streaming);
            source.SetVolume(properties.value("volume", source.Volume()));
        });
}

} // namespace game
