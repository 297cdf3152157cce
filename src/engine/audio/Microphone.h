#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// Microphone capture through SDL's audio capture. Start gives a mono clip
// of the asked length at the asked rate that the microphone writes into,
// round and round when it loops; GetPosition tells the next sample it
// writes. Samples arrive on SDL's audio thread and are moved into the clip
// by Update on the main thread (the main loop calls it once per frame), so
// the clip is only ever touched on the main thread.
//
// Virtual devices stand in for microphones where there are none (headless
// runs, tests): they are listed like real ones and get their samples from Feed.
class Microphone {
public:
    static std::vector<std::string> Devices();
    // The rates a device supports; SDL converts any rate, so real devices
    // report 0 and 0 ("any"), which callers treat as their default rate. A
    // virtual device reports the rates it was added with.
    static void GetDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency);

    // The user's permission to record. Desktops do not ask: a request grants
    // it unless the platform layer has set it refused.
    static bool HasUserAuthorization();
    static void RequestUserAuthorization();
    static bool HasRequestedAuthorization();
    static void SetAuthorization(bool granted);

    // An empty name means the default device. None when the device cannot be
    // opened, recording is not authorised, or the arguments are out of range
    // (1 to 60 seconds, 1000 to 192000 Hz).
    static std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSeconds, int frequency);
    static void End(const std::string& device);
    static bool IsRecording(const std::string& device);
    static int GetPosition(const std::string& device);

    static void Update();

    // A virtual device; rates of 0 report "any", as real devices do.
    static void AddVirtualDevice(const std::string& name, int minFrequency = 0, int maxFrequency = 0);
    // Unplugs them: their recordings end.
    static void RemoveVirtualDevice(const std::string& name);
    static void RemoveVirtualDevices();
    // Lists (and opens) only the virtual devices: headless runs and tests
    // that must not depend on the machine's microphones.
    static void SetVirtualDevicesOnly(bool only);
    // Samples from a virtual device (or, on the audio thread, a real one).
    static void Feed(const std::string& device, std::span<const float> samples);
};

} // namespace engine
