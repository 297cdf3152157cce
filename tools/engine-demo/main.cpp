// engine-demo: shows the engine's test scene (a board-like grid, an animated
// piece, particles, a trail and music) in a portrait window.
//   engine-demo [--headless] [--frames N] [--screenshot FILE.png]
// Headless it runs N frames (default 90) offscreen, painting only the picture
// it saves; in a window it runs until closed, or for N frames when given. The
// screenshot is the last frame.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/core/SdlEventFeeder.h"
#include "engine/core/Time.h"
#include "engine/demo/DemoScene.h"
#include "engine/platform/CrashReporter.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Image.h"
#include "engine/render/Physics.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A click or touch on the board moves the piece to that cell, with a tick.
class TapToMove final : public engine::Component {
public:
    engine::Ref<engine::GameObject> piece;
    std::shared_ptr<engine::AudioClip> tick = [] {
        auto clip = engine::AudioClip::Create("tick", 2205, 1, 22050);
        std::vector<float> samples(2205);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.3f * std::sin(float(i) * 0.25f) * (1.0f - float(i) / float(samples.size()));
        clip->SetData(samples, 0);
        return clip;
    }();

protected:
    void Update() override {
        engine::Input& input = engine::Input::Current();
        engine::Camera* camera = engine::Camera::Main();
        if (!camera || !piece || !input.GetMouseButtonDown(engine::MouseButton::Left)) return;
        const glm::vec2 at = input.MousePosition();
        const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay({at.x, at.y, 0.0f}));
        if (!hit || hit->collider->GetGameObject().Name() != "Board") return;
        piece->GetTransform().SetPosition({std::floor(hit->point.x) + 0.5f, 0.0f, std::floor(hit->point.z) + 0.5f});
        engine::AudioSystem::Get().PlayOneShot(tick, 0.8f);
    }
};

} // namespace

int main(int argc, char** argv) {
    bool headless = false;
    int frames = -1;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (arg == "--server" && i + 1 < argc) {
            ++i;  // the demo plays offline; scripts/play passes the server to every client
        } else {
            std::fprintf(stderr, "usage: engine-demo [--headless] [--frames N] [--screenshot FILE.png]\n");
            return 2;
        }
    }
    engine::CrashReporter::Install(std::filesystem::temp_directory_path() / "tactics-crashes");

    engine::Engine engine;
    engine::Time::SetTargetFrameRate(30);
    engine::Time::SetFixedDeltaTime(0.02f);
    auto device = engine::RenderDevice::Create({.title = "Tactics engine demo", .headless = headless});
    if (!device) {
        std::fprintf(stderr, "engine-demo: no window could be opened (try --headless)\n");
        return 1;
    }
    engine::AudioSystem::Install(engine::AudioSystem::Open({.headless = headless}));
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);

    auto scene = engine::DemoScene::Build();
    engine::GameObject::Create("Input")->AddComponent<TapToMove>()->piece = &scene.piece->GetGameObject();
    engine::AudioSystem::Get().PlayMusic(scene.music, true, 1.0f);
    engine::AudioSystem::Get().Attach(engine);
    engine.FrameStart().Add([] { engine::Microphone::Update(); });

    int drawn = 0;
    bool saved = screenshot.empty();
    renderer.BeforePresent().Add([&] {
        ++drawn;
        const bool last = frames > 0 && drawn >= frames;
        if (!screenshot.empty() && last) saved = device->ReadPixels().SavePng(screenshot);
        if (last) engine.Quit();
    });

    if (headless) {
        if (frames <= 0) frames = 90;
        engine.StepFrames(frames, 1.0 / 30.0);
    } else {
        engine::SdlEventFeeder feeder(engine);
        engine.Run([&feeder](engine::Engine&) { feeder.PumpEvents(); });
    }
    engine::AudioSystem::Install(nullptr);
    if (!saved) {
        std::fprintf(stderr, "engine-demo: the screenshot %s could not be written\n", screenshot.c_str());
        return 1;
    }
    return 0;
}
