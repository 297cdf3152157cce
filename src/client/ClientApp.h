#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Scene;
} // namespace engine

namespace game {

class PanelSceneServices;

// The client's start-up: registers its engine scenes (the splash, "init",
// "temp", "prelogin" and the scenes later screens fill), builds the
// persistent overlay that holds the loading panel and the message box,
// installs the panel services and loads the splash. The executable and the
// tests drive the same object.
class ClientApp {
public:
    // The object layer of every UI object the client builds.
    static constexpr int UILayer = 5;
    // The layer of the persistent overlay (the message box, the loading and
    // tutorial panels): a scene's lock on its own panels leaves it alone, so
    // that a box shown while a scene waits still takes its answer.
    static constexpr int GlobalUILayer = 6;
    static constexpr const char* SplashSceneName = "splash";
    static constexpr const char* StartupFaultSceneName = "startup-fault";

    explicit ClientApp(engine::Engine& engine);
    ~ClientApp();
    ClientApp(const ClientApp&) = delete;
    ClientApp& operator=(const ClientApp&) = delete;

    // Registers the client's components for templates and its engine scenes.
    void RegisterScenes();
    // Builds the overlay and loads the splash scene (at the end of the next frame).
    void Boot();
    // In place of Boot when the start-up check found faults: a screen that
    // lists them as plain text in the system font, since the client's own
    // screens may be what is missing.
    void ShowStartupFaults(const std::vector<std::string>& faults);
    // The text of that screen.
    static std::string StartupFaultText(const std::vector<std::string>& faults);

    engine::GameObject* Overlay() const { return overlay_.Get(); }

    // A UI root on the client's UI layer, optionally with the UI camera that
    // dispatches touches (one per main scene).
    static engine::GameObject* CreateUIRoot(const char* name, bool withCamera);

private:
    // The saved volumes reach the audio manager (the manager is made on first use).
    static void InstallAudioVolumes(bool install);
    void KeepOverlayOnTop(engine::Scene& scene);

    engine::Engine& engine_;
    engine::Ref<engine::GameObject> overlay_;
    engine::Ref<engine::GameObject> backdrop_;
    std::shared_ptr<PanelSceneServices> services_;
    std::uint64_t loadedListener_ = 0;
};

} // namespace game
