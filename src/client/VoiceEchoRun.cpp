/*
 * Sends a sound file through the voice chat as if it were spoken and records what is played back.
 * Start loads the samples and connects; the connection event starts a coroutine that sets up the
 * recorder and asks the server to listen, and only its success sets feeding_. Step then drives the
 * network, the coroutine and the microphone feed, while the player's slices gather in heard_ for
 * Finish to save. Start must succeed before the other steps have anything to work on.
 */
#include "client/VoiceEchoRun.h"

#ifdef TACTICS_DEVELOPMENT

#include "engine/audio/AudioClip.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Time.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashResponseBase.h"
#include "voice/VoiceChatEvent.h"
#include "voice/VoiceChatNetworkProxy.h"
#include "voice/VoiceChatPacketMessage.h"
#include "voice/VoiceChatPlayer.h"
#include "voice/VoiceChatRecorder.h"
#include "voice/VoiceChatSettings.h"

#include <charconv>
#include <cstdio>

namespace game {

namespace {

constexpr int VoiceListenRequest = 67;

// Finds the voice player on the recorder's proxy object; null when the recorder, the object or the
// component is absent.
VoiceChatPlayer* Player()
{
    VoiceChatRecorder* recorder = VoiceChatRecorder::Instance();
    engine::GameObject* object = recorder ? recorder->ProxyObject() : nullptr;
    return object ? object->GetComponent<VoiceChatPlayer>() : nullptr;
}

} // namespace

VoiceEchoRun::VoiceEchoRun(std::string server, std::filesystem::path input, std::filesystem::path output)
    : server_(std::move(server)), input_(std::move(input)), output_(std::move(output))
{
}

VoiceEchoRun::~VoiceEchoRun()
{
    // The coroutine works on this object's members, so it is dropped first; then the events are
    // detached and the virtual microphone is removed.
    executor_.Clear();
    net_.SetEvents(nullptr);
    engine::Microphone::RemoveVirtualDevice(MicrophoneName);
}

bool VoiceEchoRun::Start()
{
    const auto colon = server_.rfind(':');
    int port = 0;
    // Without a colon this points at the terminating null, so the number parse fails on empty text
    // instead of reading from a bad offset.
    const char* portText = server_.c_str() + (colon == std::string::npos ? server_.size() : colon + 1);
    const auto [end, error] = std::from_chars(portText, server_.c_str() + server_.size(), port);
    if (colon == std::string::npos || colon == 0 || error != std::errc() || *end != '\0' || port <= 0 || port > 65535) {
        std::fprintf(stderr, "client: --voice-echo needs --server HOST:PORT\n");
        return false;
    }
    const auto clip = engine::AudioClip::Load(input_);
    if (!clip || clip->Samples() == 0) {
        std::fprintf(stderr, "client: %s is not a sound file that can be read\n", input_.string().c_str());
        return false;
    }
    // The first channel, as a microphone hears it.
    frequency_ = clip->Frequency();
    // The data is interleaved, so sample i of the first channel sits at i times the channel count:
    // in stereo, indices 0, 2, 4 and so on.
    samples_.resize(std::size_t(clip->Samples()));
    const auto& data = clip->Data();
    for (std::size_t i = 0; i < samples_.size(); ++i)
        samples_[i] = data[i * std::size_t(clip->Channels())];

    engine::Microphone::SetVirtualDevicesOnly(true);
    engine::Microphone::AddVirtualDevice(MicrophoneName, frequency_, frequency_);
    // The events are set before connecting, so that the connected event has a receiver.
    net_.SetEvents(this);
    net_.Connect(server_.substr(0, colon), port);
    return true;
}

void VoiceEchoRun::OnNetConneted()
{
    // No sign-in yet: the connection is used as it comes.
    net_.ProcessReceive();
    // A repeated connected event resumes receiving but must not start a second coroutine.
    if (!started_) {
        started_ = true;
        executor_ + RoutinePtr(coStartVoiceChat());
    }
}

void VoiceEchoRun::OnNetDisconnected(int reason)
{
    std::fprintf(stderr, "client: the voice echo lost its connection (%d)\n", reason);
    feeding_ = false;
}

void VoiceEchoRun::OnNetMessage(FlashResponseBase& message)
{
    if (message.prt() == VoiceChatPacketMessage::MSG_VOICE_CHAT)
        VoiceChatNetworkProxy::OnVoiceChat(message);
}

Task VoiceEchoRun::coStartVoiceChat()
{
    // As the preparation screen of a team match does.
    VoiceChatEvent::Instance().InitVoiceChat(false);
    VoiceChatEvent::Instance().StartVoiceChat(EchoPartnerId);
    VoiceChatRecorder* recorder = VoiceChatRecorder::Instance();
    VoiceChatPlayer* player = Player();
    if (!recorder || !player) {
        std::fprintf(stderr, "client: no voice recorder could be made\n");
        co_return;
    }
    heardFrequency_ = VoiceChatSettings::Current().Frequency();
    // Subscribed before the listen request goes out, so that no early slice is missed. The
    // callback captures this object and appends in the order of writing.
    player->SliceWritten.Add([this](std::span<const float> slice) { heard_.insert(heard_.end(), slice.begin(), slice.end()); });
    auto listen = std::make_shared<FlashAsyncRequest>(VoiceListenRequest);
    listen->WriteUInt8(1);
    co_yield RoutinePtr(listen);
    // Going on takes a response whose first byte is 0; no response at all counts as a refusal.
    if (!listen->response() || listen->response()->ReadUInt8() != 0) {
        std::fprintf(stderr, "client: the server refused to start listening\n");
        co_return;
    }
    // Fetched again because frames may have passed during the request, and the earlier pointer may
    // no longer be valid.
    recorder = VoiceChatRecorder::Instance();
    if (!recorder)
        co_return;
    recorder->ToggleListener();
    recorder->CheckMicrophoneAvailable();
    if (!recorder->IsRecording()) {
        std::fprintf(stderr, "client: the virtual microphone does not record\n");
        co_return;
    }
    recorder->StartTransmit();
    // Set last, so Step feeds no samples before the recorder is transmitting and the start of the
    // sound is not lost.
    feeding_ = true;
}

void VoiceEchoRun::Step()
{
    net_.Update();
    executor_.Update();
    // The recorder reads every second frame: the last slices go out after the feed.
    if (tailFrames_ >= 0 && tailFrames_-- == 0) {
        if (VoiceChatRecorder* recorder = VoiceChatRecorder::Instance())
            recorder->StopTransmit();
    }
    if (!feeding_)
        return;
    // The sound in real time: as many samples as the frame lasted.
    feedDebt_ += double(engine::Time::DeltaTime()) * frequency_;
    // Capped at what is left of the file, which keeps the subspan in range on the last frame.
    const auto count = std::min(std::size_t(feedDebt_), samples_.size() - fed_);
    feedDebt_ -= double(count);
    engine::Microphone::Feed(MicrophoneName, std::span(samples_).subspan(fed_, count));
    fed_ += count;
    if (fed_ >= samples_.size()) {
        feeding_ = false;
        tailFrames_ = 3;
    }
}

bool VoiceEchoRun::Finish()
{
    // heardFrequency_ stays 0 until the coroutine has a recorder and a player, so a run that never
    // got that far fails here too.
    if (heard_.empty() || heardFrequency_ <= 0) {
        std::fprintf(stderr, "client: no voice came back\n");
        return false;
    }
    // heard_ is written as one channel at the voice chat's own frequency, which may differ from
    // that of the input file.
    const auto clip = engine::AudioClip::Create("VoiceChat", int(heard_.size()), 1, heardFrequency_);
    clip->SetData(heard_, 0);
    return clip->SaveWav(output_);
}

} // namespace game

#endif
