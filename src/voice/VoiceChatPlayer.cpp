/*
 * Buffers received packets by id, decodes them into a looping clip and runs the audio source that
 * plays it. OnPlayerNewSample decodes one packet at a time once enough are waiting; Update drains
 * the rest after a gap and starts or stops the source. Playback ends by comparing two clocks,
 * received_ for the time decoded and played_ plus the source's position for the time heard.
 * Packets are ignored until Start has made the clip.
 */
#include "voice/VoiceChatPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "voice/VoiceChatPool.h"
#include "voice/VoiceChatRecorder.h"
#include "voice/VoiceChatSettings.h"

#include <algorithm>

namespace game {

VoiceChatPlayer::VoiceChatPlayer() : speexDecoder_(std::make_unique<VoiceChatSpeexDecoder>())
{
    spareNodes_.reserve(2 * StartPackets);
}

VoiceChatPlayer::~VoiceChatPlayer() = default;

void VoiceChatPlayer::Start()
{
    VoiceChatUtils::OpusInit();
    const int frequency = VoiceChatSettings::Current().Frequency();
    // At least 1 Hz is assumed, so that neither the clip nor the ring behind it is empty. Both
    // have the same length, which lets index_ address either one.
    const int length = ClipSeconds * std::max(1, frequency);
    clip_ = engine::AudioClip::Create("VoiceChat", length, 1, std::max(1, frequency));
    data_.assign(std::size_t(length), 0.0f);
    source_ = GetComponent<engine::AudioSource>();
    if (!source_)
        source_ = GetGameObject().AddComponent<engine::AudioSource>();
    source_->clip = clip_;
    source_->loop = true;
    source_->streaming = true;
    if (VoiceChatSettings::Current().LocalDebug()) {
        if (VoiceChatRecorder* recorder = VoiceChatRecorder::Instance()) {
            localDebugRecorder_ = recorder;
            localDebugId_ = recorder->NewSample.Add([this](const VoiceChatPacket& packet) { OnPlayerNewSample(packet); });
        }
    }
    PlayerStarted.Invoke();
}

void VoiceChatPlayer::OnDestroy()
{
    if (VoiceChatRecorder* recorder = localDebugRecorder_.Get(); recorder && localDebugId_ != 0)
        recorder->NewSample.Remove(localDebugId_);
    localDebugId_ = 0;
    packetsToPlay_.clear();
    spareNodes_.clear();
}

void VoiceChatPlayer::OnPlayerNewSample(const VoiceChatPacket& packet)
{
    if (!clip_)
        return;
    // A duplicate is not stored again but still counts as a sign of life, which puts off the gap
    // flush in Update.
    lastRecvTime_ = float(engine::Time::GameTime());
    if (packetsToPlay_.contains(packet.PacketId))
        return;
    if (spareNodes_.empty()) {
        packetsToPlay_.emplace(packet.PacketId, packet);
    } else {
        // A spare node is refilled field by field: its key is set while it is outside the map, and
        // assign reuses the capacity of its Data.
        auto node = std::move(spareNodes_.back());
        spareNodes_.pop_back();
        node.key() = packet.PacketId;
        VoiceChatPacket& kept = node.mapped();
        kept.Compression = packet.Compression;
        kept.Length = packet.Length;
        kept.NetworkId = packet.NetworkId;
        kept.PacketId = packet.PacketId;
        kept.Data.assign(packet.Data.begin(), packet.Data.end());
        packetsToPlay_.insert(std::move(node));
    }
    // With nine packets waiting, the tenth makes one decode and nine remain, so a late packet can
    // still be sorted in before its turn.
    if (packetsToPlay_.size() < StartPackets)
        return;
    DecodeLowest();
}

void VoiceChatPlayer::DecodeLowest()
{
    // The buffer must not be empty here; both callers see to that. The node owns the packet, so it
    // goes to the spares only after the last use of the reference below.
    auto node = packetsToPlay_.extract(packetsToPlay_.begin());
    const VoiceChatPacket& packet = node.mapped();
    std::vector<float> samples;
    const int count = VoiceChatUtils::Decompress(*speexDecoder_, packet, samples);
    ++decoded_;
    lastDecodedId_ = packet.PacketId;
    // Time is counted by the packet, not by the samples decoded, so a packet that yields none
    // still adds a full SampleTime.
    received_ += VoiceChatSettings::Current().SampleTime();
    Write(std::span<const float>(samples).first(std::size_t(std::clamp(count, 0, int(samples.size())))));
    VoiceChatFloatPool::Instance().Return(std::move(samples));
    if (spareNodes_.size() < 2 * StartPackets)
        spareNodes_.push_back(std::move(node));
    // The delay is set at the first decode of a spurt only; further packets that arrive before
    // playback begins do not restart it. At 0.04 s a packet it is 0.02 s.
    if (source_ && !source_->IsPlaying()) {
        if (!shouldPlay_)
            playDelay_ = float(VoiceChatSettings::Current().SampleTime()) * playbackDelay_;
        shouldPlay_ = true;
    }
}

void VoiceChatPlayer::Write(std::span<const float> samples)
{
    if (data_.empty())
        return;
    // Into the ring with wrap; only the new samples go into the clip (the
    // clip's SetData wraps the same way), which is what writing the whole
    // ring would change.
    const int start = index_;
    for (float sample : samples) {
        data_[std::size_t(index_)] = sample;
        if (++index_ >= int(data_.size()))
            index_ = 0;
    }
    clip_->SetData(samples, start);
    samplesWritten_ += samples.size();
    SliceWritten.Invoke(samples);
}

void VoiceChatPlayer::Update()
{
    if (!source_ || !clip_)
        return;
    const double sampleTime = VoiceChatSettings::Current().SampleTime();
    if (!packetsToPlay_.empty() && double(engine::Time::GameTime()) - double(lastRecvTime_) >= GapPackets * sampleTime) {
        while (!packetsToPlay_.empty())
            DecodeLowest();
    }
    if (source_->IsPlaying()) {
        // A position behind the last one means the clip has looped: going from 9.9 s to 0.1 s adds
        // 10 s to played_, so the total heard is 10.1 s.
        const float position = source_->Time();
        if (position < lastTime_)
            played_ += double(clip_->Length());
        lastTime_ = position;
        if (received_ <= played_ + double(position)) {
            Stop();
            shouldPlay_ = false;
        }
    } else if (shouldPlay_) {
        playDelay_ -= engine::Time::DeltaTime();
        if (playDelay_ <= 0.0f) {
            source_->Play();
            lastTime_ = 0.0f;
        }
    }
}

void VoiceChatPlayer::Stop()
{
    if (source_)
        source_->Stop();
    // Both clocks and the write index go back together, so that the next spurt is written from the
    // clip's start and timed from zero.
    lastTime_ = 0.0f;
    played_ = 0.0;
    received_ = 0.0;
    index_ = 0;
}

} // namespace game
