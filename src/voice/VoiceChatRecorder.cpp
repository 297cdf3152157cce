/*
 * Captures the microphone into a looping clip, cuts it into slices that last one packet each,
 * resamples them to the codec's rate and hands coded packets to NewSample. Update runs an executor
 * whose task calls UpdateRecorder, which checks the devices, works out how far the microphone has
 * moved and calls ReadSlice for each whole slice. written_ and read_ count samples since
 * StartRecording without wrapping; their difference is what waits to be read. One recorder at a
 * time holds instance_, claimed when enabled and released when disabled.
 */
#include "voice/VoiceChatRecorder.h"

#include "core/Log.h"
#include "core/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "panels/PanelManager.h"
#include "voice/VoiceChatNetworkProxy.h"
#include "voice/VoiceChatPool.h"
#include "voice/VoiceChatScreens.h"
#include "voice/VoiceChatSettings.h"
#include "voice/VoiceChatUtils.h"
#include "voice/iPhoneSpeaker.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// The recorder's endless update task: the update on every second step.
class RecorderUpdateTask final : public Routine {
public:
    // The task keeps a plain reference, so it must not outlive the recorder; OnDestroy clears the
    // executor for that reason.
    explicit RecorderUpdateTask(VoiceChatRecorder& recorder) : recorder_(recorder) {}
    bool Step() override
    {
        if (++steps_ % 2 == 0)
            recorder_.UpdateRecorder();
        return true;
    }

private:
    VoiceChatRecorder& recorder_;
    std::uint64_t steps_ = 0;
};

// Target sample i takes source sample trunc(i x (1 / target length) x source length).
void Resample(std::span<const float> source, std::span<float> target)
{
    if (source.size() == target.size()) {
        std::copy(source.begin(), source.end(), target.begin());
        return;
    }
    if (source.empty()) {
        std::fill(target.begin(), target.end(), 0.0f);
        return;
    }
    // Picks the nearest earlier sample without blending. From 1764 to 640 samples, target 1 takes
    // trunc(2.75) = 2 and target 2 takes trunc(5.5) = 5. The min below guards the last element
    // against rounding.
    const double scale = 1.0 / double(target.size());
    for (std::size_t i = 0; i < target.size(); ++i) {
        const auto at = std::size_t(std::trunc(double(i) * scale * double(source.size())));
        target[i] = source[std::min(at, source.size() - 1)];
    }
}

} // namespace

VoiceChatRecorder* VoiceChatRecorder::instance_ = nullptr;

VoiceChatRecorder::VoiceChatRecorder() = default;

VoiceChatRecorder::~VoiceChatRecorder()
{
    if (instance_ == this)
        instance_ = nullptr;
}

VoiceChatRecorder* VoiceChatRecorder::Instance()
{
    // Until a recorder has claimed instance_, each call searches the scene. The found one is not
    // stored here, as only ClaimInstance sets the pointer.
    if (instance_)
        return instance_;
    if (!engine::Engine::Exists())
        return nullptr;
    return engine::GameObject::FindObjectOfType<VoiceChatRecorder>();
}

bool VoiceChatRecorder::ClaimInstance()
{
    if (instance_ && instance_ != this) {
        Log::Error("Only one instance of VoiceChatRecorder can exist");
        // Marks a surplus recorder, so that OnEnable does no setup for it and OnDestroy skips the
        // release of microphone and samples.
        destroyed_ = true;
        engine::Object::Destroy(this);
        return false;
    }
    instance_ = this;
    return true;
}

void VoiceChatRecorder::Start()
{
    ClaimInstance();
}

void VoiceChatRecorder::OnEnable()
{
    if (destroyed_ || !ClaimInstance())
        return;
    iPhoneSpeaker::ForceToSpeaker();
    // Being enabled again must not add a second task, which would double the rate of updates.
    // Disabling leaves the task in the executor.
    if (!updateTaskAdded_) {
        updateTaskAdded_ = true;
        executor_ + RoutinePtr(std::make_shared<RecorderUpdateTask>(*this));
    }
}

void VoiceChatRecorder::Update()
{
    // Key releases are taken every frame, so that none falls between two updates.
    if (engine::Input::Current().GetKeyUp(toggleToTalkKey_))
        toggleReleased_ = true;
    executor_.Update();
}

void VoiceChatRecorder::OnDisable()
{
    if (instance_ == this)
        instance_ = nullptr;
}

void VoiceChatRecorder::OnDestroy()
{
    if (instance_ == this)
        instance_ = nullptr;
    executor_.Clear();
    if (destroyed_)
        return;
    StopRecording();
    while (previousSamples_.HasItems())
        VoiceChatFloatPool::Instance().Return(previousSamples_.Remove());
}

void VoiceChatRecorder::CheckMicrophoneAvailable()
{
    authorization_ = engine::Microphone::HasUserAuthorization();
    // From now on CheckDevices reads the permission anew on each update.
    request_ = true;
    const std::vector<std::string> devices = AvailableDevices();
    if (devices.empty()) {
        authorization_ = false;
        device_.reset();
        return;
    }
    deviceCount_ = int(devices.size());
    if (!authorization_)
        return;
    device_ = devices.back();
    StartRecording();
}

bool VoiceChatRecorder::StartRecording()
{
    if (recording_) {
        Log::Error("Already recording");
        return false;
    }
    const VoiceChatSettingsValues& settings = VoiceChatSettings::Current();
    targetFrequency_ = settings.Frequency();
    targetSampleSize_ = settings.SampleSize();
    // Whole packets per second fix the slice length at the capture rate: 16000 Hz with 640 samples
    // gives 25 packets, so capture at 44100 Hz takes 1764 samples a slice. A packet larger than
    // one second's samples gives 0 and is refused before it could be a divisor.
    const int packetsPerSecond = targetSampleSize_ > 0 ? targetFrequency_ / targetSampleSize_ : 0;
    if (packetsPerSecond <= 0) {
        Log::Error("voice chat cannot record {0} samples a packet at {1} Hz", targetSampleSize_, targetFrequency_);
        return false;
    }
    int lowest = 0;
    int highest = 0;
    engine::Microphone::GetDeviceCaps(DeviceName(), lowest, highest);
    // The highest rate the device reports is preferred, then the lowest, and the default when both
    // are 0.
    recordFrequency_ = highest > 0 ? highest : (lowest > 0 ? lowest : DefaultRecordFrequency);
    recordSampleSize_ = recordFrequency_ / packetsPerSecond;
    clip_ = engine::Microphone::Start(DeviceName(), true, 1, recordFrequency_);
    // A slice must fit into the clip, or it could not be read from it in one piece. On failure a
    // microphone already started is ended again.
    if (!clip_ || recordSampleSize_ <= 0 || recordSampleSize_ > clip_->Samples()) {
        if (clip_)
            engine::Microphone::End(DeviceName());
        clip_.reset();
        return false;
    }
    // CheckDevices and SetDevice can change device_ during a recording, so the name the capture
    // was opened with is kept for GetPosition and End.
    recordingDevice_ = DeviceName();
    VoiceChatUtils::ResetStreams();
    sampleBuffer_.assign(std::size_t(recordSampleSize_), 0.0f);
    previousPosition_ = engine::Microphone::GetPosition(recordingDevice_);
    written_ = 0;
    read_ = 0;
    // Set before the event, so that its listeners already see a running recording.
    recording_ = true;
    StartedRecording.Invoke();
    return true;
}

void VoiceChatRecorder::StopRecording()
{
    // Without a capture there is nothing to end, so a repeated call has no effect.
    if (recording_ || clip_)
        engine::Microphone::End(recordingDevice_);
    clip_.reset();
    recording_ = false;
}

void VoiceChatRecorder::DropMicrophone()
{
    StopRecording();
    device_.reset();
    // Switched off so that a microphone connected later does not transmit until the user toggles
    // again. The screens are refreshed last, once all of this state has changed.
    transmitToggled_ = false;
    RefreshScreens();
}

void VoiceChatRecorder::ToggleListener()
{
    // The flag changes first, because the proxy reads IsListening to decide whether to take or
    // leave the slot.
    listening_ = !listening_;
    if (engine::GameObject* proxyObject = proxyObject_.Get()) {
        if (auto* proxy = proxyObject->GetComponent<VoiceChatNetworkProxy>())
            proxy->SwitchEventPacketReceived();
    }
}

bool VoiceChatRecorder::IsTransmitting() const
{
    if (transmitToggled_)
        return true;
    return engine::Engine::Exists() && engine::Input::Current().GetKey(pushToTalkKey_);
}

std::vector<std::string> VoiceChatRecorder::AvailableDevices()
{
    return engine::Microphone::Devices();
}

bool VoiceChatRecorder::SetDevice(std::optional<std::string> device)
{
    // No value is accepted unchecked, while a name must be in the current list. A running capture
    // stays on the device it was opened with.
    if (device) {
        const std::vector<std::string> devices = AvailableDevices();
        if (std::find(devices.begin(), devices.end(), *device) == devices.end()) {
            Log::Error("{0} is not a valid microphone device", *device);
            return false;
        }
    }
    device_ = std::move(device);
    return true;
}

void VoiceChatRecorder::RefreshScreens()
{
    if (!PanelManager::IsTouched())
        return;
    PanelManager* panels = PanelManager::Instance();
    for (const char* name : {"Panel_battle_main", "Panel_hero_prepare"}) {
        if (!panels->PanelIsActive(name))
            continue;
        // A panel that does not implement the switch interface gives null and is passed over.
        if (auto* screen = dynamic_cast<IVoiceChatMicSwitch*>(panels->GetPanel(name)))
            screen->SetMicToggle();
    }
}

void VoiceChatRecorder::CheckDevices()
{
    if (request_) {
        const bool granted = engine::Microphone::HasUserAuthorization();
        if (granted != authorization_)
            authorization_ = granted;
    }
    // A negative count means that CheckMicrophoneAvailable has not found a device yet, so there is
    // nothing to compare with.
    if (deviceCount_ < 0)
        return;
    const std::vector<std::string> devices = AvailableDevices();
    if (int(devices.size()) == deviceCount_)
        return;
    deviceCount_ = int(devices.size());
    if (!devices.empty())
        device_ = devices.back();
    else
        DropMicrophone();
}

void VoiceChatRecorder::UpdateRecorder()
{
    CheckDevices();
    // The key release is used up before the checks below, so one that comes while nothing is
    // recorded does not flip the toggle later.
    const bool released = toggleReleased_;
    toggleReleased_ = false;
    if (!recording_ || !authorization_ || !clip_)
        return;
    if (released)
        transmitToggled_ = !transmitToggled_;
    // Read once, so that all slices of this update are treated alike.
    const bool transmit = IsTransmitting();

    const int length = clip_->Samples();
    const int position = engine::Microphone::GetPosition(recordingDevice_);
    // In a clip of 44100 samples, moving from 44000 to 100 gives -43900, and adding the length
    // makes it 200.
    int advanced = position - previousPosition_;
    if (advanced < 0)
        advanced += length;  // the clip wrapped
    previousPosition_ = position;
    written_ += advanced;
    // A stall longer than the clip: what was overwritten is gone.
    if (written_ - read_ > length)
        read_ = written_ - length;
    // Part of a slice waits for the next update: with 4000 samples pending and 1764 a slice, two
    // are read and 472 remain. recording_ is tested each time because a listener called from
    // ReadSlice may stop the recording and drop the clip.
    while (recording_ && read_ + recordSampleSize_ <= written_)
        ReadSlice(transmit);
}

void VoiceChatRecorder::ReadSlice(bool transmit)
{
    const int length = clip_->Samples();
    clip_->GetData(sampleBuffer_, int(read_ % length));
    read_ += recordSampleSize_;
    // Listeners get the slice at the capture rate, whether or not it is transmitted. The span
    // shows sampleBuffer_, which the next slice overwrites.
    SliceRead.Invoke(std::span<const float>(sampleBuffer_));

    std::vector<float> resampled = VoiceChatFloatPool::Instance().Get();
    // The pool sizes arrays by the current settings, which may have changed since StartRecording
    // fixed the target size.
    resampled.resize(std::size_t(targetSampleSize_));
    Resample(sampleBuffer_, resampled);
    // Without a listener nothing is coded and no packet id is used up.
    if (transmit && NewSample.Count() > 0) {
        VoiceChatPacket packet = VoiceChatUtils::Compress(resampled);
        packet.NetworkId = networkId_;
        packet.PacketId = ++packetId_;
        NewSample.Invoke(packet);
        // Listeners have finished by now, and the bytes go back for reuse; one that needs them
        // longer must copy them during the call.
        VoiceChatBytePool::Instance().Return(std::move(packet.Data));
        VoiceChatFloatPool::Instance().Return(std::move(resampled));
        return;
    }
    // A slice that is not sent is kept in previousSamples_, and an array that this pushes out
    // returns to the pool.
    if (auto dropped = previousSamples_.Add(std::move(resampled)))
        VoiceChatFloatPool::Instance().Return(std::move(*dropped));
}

} // namespace game
