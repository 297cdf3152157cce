#pragma once

namespace engine {

enum class RuntimePlatform { Desktop, Android, IPhone };

// The platform the client runs on. This build runs on a desktop; the phone
// paths are chosen by what is set here (tests set it to exercise them).
class RunningPlatform {
public:
    static RuntimePlatform Get();
    static void Set(RuntimePlatform platform);
    static bool IsPhone() { return Get() == RuntimePlatform::Android || Get() == RuntimePlatform::IPhone; }
};

} // namespace engine
