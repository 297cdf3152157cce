/*
 * Keeps one recording per device name in a process-wide state and carries captured samples to
 * clips in two stages. Feed, reached from the SDL callback or called directly for a virtual
 * device, appends samples to the recording's staging buffer; Update later writes them into the
 * clip and moves the position on. One mutex guards the recordings and the list of virtual devices.
 * It is not recursive, so End, which locks it, is called before the caller takes the lock.
 */
#include "engine/audio/Microphone.h"
#include "engine/audio/QuietAudioStart.h"

#include "engine/audio/AudioClip.h"
#include "engine/system/Log.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct Recording {
    std::shared_ptr<AudioClip> clip;
    bool loop = true;
    // Index of the next sample to write, from 0 to the clip's length minus one; reaching the end
    // brings it back to 0.
    int position = 0;
    bool full = false;           // a clip that does not loop stops at its end
    // 0 for a virtual device, which leaves nothing to unpause in Start or to close in End.
    SDL_AudioDeviceID sdlDevice = 0;
    std::vector<float> staged;   // written by the audio thread, under the lock
};

struct State {
    std::mutex mutex;
    // Keyed by the name given to Start, so the default device sits under the empty name.
    std::map<std::string, Recording> recordings;
    struct VirtualDevice {
        std::string name;
        int minFrequency = 0;
        int maxFrequency = 0;
    };
    std::vector<VirtualDevice> virtualDevices;
    bool virtualOnly = false;
    bool authorized = true;
    bool requested = false;
    // Set once startAudio succeeds; until then a later Devices or Start for a real device tries
    // again.
    bool audioStarted = false;
};

State& state() {
    static State instance;
    return instance;
}

// Carries the device name through SDL's userdata pointer. callbackTargets holds it by unique_ptr,
// so its address stays put while the device can call back.
struct CallbackTarget {
    std::string device;
};

void SDLCALL onCapture(void* user, Uint8* stream, int length) {
    const auto* target = static_cast<const CallbackTarget*>(user);
    // SDL gives the length in bytes: 4096 bytes are 1024 floats. The cast rests on Start asking
    // for AUDIO_F32SYS with no changes allowed.
    Microphone::Feed(target->device, std::span(reinterpret_cast<const float*>(stream), std::size_t(length) / sizeof(float)));
}

std::map<std::string, std::unique_ptr<CallbackTarget>>& callbackTargets() {
    static std::map<std::string, std::unique_ptr<CallbackTarget>> targets;
    return targets;
}

// Call with the mutex held and drop the result before releasing it: the pointer goes into a vector
// whose entries move when devices are added or removed.
const State::VirtualDevice* findVirtual(const State& s, const std::string& device) {
    for (const auto& entry : s.virtualDevices)
        if (entry.name == device) return &entry;
    return nullptr;
}

bool isVirtual(const State& s, const std::string& device) { return findVirtual(s, device) != nullptr; }

bool startAudio() {
    QuietAudioStart();
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

} // namespace

std::vector<std::string> Microphone::Devices() {
    std::vector<std::string> names;
    auto& s = state();
    if (!s.virtualOnly && !s.audioStarted) s.audioStarted = startAudio();
    if (!s.virtualOnly && s.audioStarted) {
        // SDL returns -1 when it cannot list the devices; the loop then adds nothing.
        const int count = SDL_GetNumAudioDevices(1);
        for (int i = 0; i < count; ++i)
            if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
    }
    std::lock_guard lock(s.mutex);
    for (const auto& entry : s.virtualDevices) names.push_back(entry.name);
    return names;
}

void Microphone::GetDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    const auto* entry = findVirtual(s, device);
    minFrequency = entry ? entry->minFrequency : 0;
    maxFrequency = entry ? entry->maxFrequency : 0;
}

bool Microphone::HasUserAuthorization() { return state().authorized; }
void Microphone::RequestUserAuthorization() { state().requested = true; }
bool Microphone::HasRequestedAuthorization() { return state().requested; }
void Microphone::SetAuthorization(bool granted) { state().authorized = granted; }

std::shared_ptr<AudioClip> Microphone::Start(const std::string& device, bool loop, int lengthSeconds, int frequency) {
    auto& s = state();
    if (!s.authorized) {
        Log::Warning("recording is not authorised by the user");
        return nullptr;
    }
    // The limits also keep the sample count within int: at most 60 * 192000 = 11520000.
    if (lengthSeconds < 1 || lengthSeconds > 60 || frequency < 1000 || frequency > 192000) {
        Log::Error("microphone: a recording of " + std::to_string(lengthSeconds) + " s at " + std::to_string(frequency) +
                   " Hz is out of range");
        return nullptr;
    }
    // From here the device's earlier recording is gone even if opening fails below, while the
    // refusals above leave it running.
    End(device);
    Recording recording;
    recording.loop = loop;
    recording.clip = AudioClip::Create("Microphone", lengthSeconds * frequency, 1, frequency);
    bool virtualDevice;
    {
        std::lock_guard lock(s.mutex);
        virtualDevice = isVirtual(s, device);
    }
    if (!virtualDevice && s.virtualOnly) {
        Log::Error("microphone " + (device.empty() ? std::string("(default)") : device) +
                   " cannot be opened: only virtual devices are in use");
        return nullptr;
    }
    if (!virtualDevice) {
        if (!s.audioStarted) s.audioStarted = startAudio();
        auto& target = callbackTargets()[device];
        // The old target can be replaced now because End has closed the device whose callback
        // pointed to it.
        target = std::make_unique<CallbackTarget>(CallbackTarget{device});
        SDL_AudioSpec want{};
        want.freq = frequency;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = 1024;
        want.callback = onCapture;
        want.userdata = target.get();
        SDL_AudioSpec have{};
        // Allowing no changes (the last 0) makes SDL convert to the rate, format and channel count
        // asked for, so `have` needs no look. The device opens paused.
        recording.sdlDevice =
            s.audioStarted ? SDL_OpenAudioDevice(device.empty() ? nullptr : device.c_str(), 1, &want, &have, 0) : 0;
        if (recording.sdlDevice == 0) {
            Log::Error("microphone " + (device.empty() ? std::string("(default)") : device) +
                       " cannot be opened: " + SDL_GetError());
            return nullptr;
        }
    }
    auto clip = recording.clip;
    const SDL_AudioDeviceID sdlDevice = recording.sdlDevice;
    {
        std::lock_guard lock(s.mutex);
        // Stored before the device is unpaused, as Feed drops samples for a name without a
        // recording.
        s.recordings[device] = std::move(recording);
    }
    if (sdlDevice) SDL_PauseAudioDevice(sdlDevice, 0);
    return clip;
}

void Microphone::End(const std::string& device) {
    auto& s = state();
    SDL_AudioDeviceID sdlDevice = 0;
    {
        std::lock_guard lock(s.mutex);
        auto it = s.recordings.find(device);
        if (it == s.recordings.end()) return;
        sdlDevice = it->second.sdlDevice;
        // Erased before the close, so a callback that still runs in between finds no recording and
        // drops its samples. Staged samples go too; the clip lives on with whoever shares it.
        s.recordings.erase(it);
    }
    // Closing waits for the audio thread's callback, so it happens outside the lock.
    if (sdlDevice) SDL_CloseAudioDevice(sdlDevice);
}

bool Microphone::IsRecording(const std::string& device) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.recordings.find(device);
    return it != s.recordings.end() && !it->second.full;
}

int Microphone::GetPosition(const std::string& device) {
    // Counts in what has arrived since the last frame. Update locks the mutex itself, so it has to
    // run before the lock below.
    Update();
    auto& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.recordings.find(device);
    return it == s.recordings.end() ? 0 : it->second.position;
}

void Microphone::Update() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    for (auto& [name, recording] : s.recordings) {
        if (recording.staged.empty()) continue;
        const int length = recording.clip->Samples();
        std::span<const float> samples(recording.staged);
        // Without looping, samples past the end are cut off: in a clip of 16000 at position 15900,
        // 300 staged samples shrink to 100 and the position wraps to 0, which marks the clip full.
        // With looping all 300 count and the position becomes 200.
        if (!recording.loop) {
            const int room = recording.full ? 0 : length - recording.position;
            samples = samples.first(std::min(samples.size(), std::size_t(room)));
        }
        recording.clip->SetData(samples, recording.position);
        recording.position = int((std::size_t(recording.position) + samples.size()) % std::size_t(length));
        if (!recording.loop && recording.position == 0 && !samples.empty()) recording.full = true;
        recording.staged.clear();
    }
}

void Microphone::AddVirtualDevice(const std::string& name, int minFrequency, int maxFrequency) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // A name already present keeps its first rates; negative rates become 0.
    if (!isVirtual(s, name)) s.virtualDevices.push_back({name, std::max(0, minFrequency), std::max(0, maxFrequency)});
}

void Microphone::RemoveVirtualDevice(const std::string& name) {
    End(name);
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.virtualDevices, [&](const State::VirtualDevice& entry) { return entry.name == name; });
}

void Microphone::SetVirtualDevicesOnly(bool only) { state().virtualOnly = only; }

void Microphone::RemoveVirtualDevices() {
    std::vector<std::string> names;
    {
        auto& s = state();
        std::lock_guard lock(s.mutex);
        // Names are copied out first because End needs the mutex and must not run while it is held
        // here.
        for (const auto& entry : s.virtualDevices) names.push_back(entry.name);
    }
    for (const auto& name : names) End(name);
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.virtualDevices.clear();
}

void Microphone::Feed(const std::string& device, std::span<const float> samples) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.recordings.find(device);
    if (it == s.recordings.end()) return;
    // A main loop that stalls must not let the staging grow without bound:
    // more than the clip holds would be overwritten anyway.
    auto& staged = it->second.staged;
    const std::size_t cap = std::size_t(it->second.clip->Samples());
    // The oldest samples go first: with a cap of 16000, 15800 staged and 1024 new ones, the first
    // 824 are erased.
    staged.insert(staged.end(), samples.begin(), samples.end());
    if (staged.size() > cap) staged.erase(staged.begin(), staged.end() - std::ptrdiff_t(cap));
}

} // namespace engine
