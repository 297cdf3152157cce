/*
 * Builds a small showcase scene: a camera, a board with a border, an animated piece, a particle
 * fountain and a runner with a trail. Build creates the objects one after another and returns
 * pointers to the parts a caller may want, along with a tune. The dot texture, the piece's sprite
 * sheet and the tune's samples are computed by the helpers here. PlaceRunner sets the runner's
 * starting point and is called again by Circler on each update, so both follow one path.
 */
#include "engine/demo/DemoScene.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace engine {
namespace {

// The board spans x from -3 to 3 and z from -4 to 4 in the world. The border points and the
// runner's radii are written out by hand and must be adjusted along with these counts.
constexpr int kColumns = 6;
constexpr int kRows = 8;

// Moves its object round the board, one turn every four seconds.
class Circler final : public Component {
protected:
    // The position follows from the game time alone rather than from accumulated steps, so the
    // frame rate cannot make it drift.
    void Update() override { DemoScene::PlaceRunner(GetGameObject(), Time::GameTime()); }
};

// A soft round dot for particles.
std::shared_ptr<Texture> dotTexture() {
    Image image(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Measured from pixel centres, so the dot is symmetric: column 0 gives about -0.97 and
            // column 31 about 0.97.
            const float dx = (float(x) + 0.5f - 16) / 16, dy = (float(y) + 0.5f - 16) / 16;
            // Falls from 1 in the middle to 0 at the rim; corners lie beyond the rim and are
            // clamped to 0. Squaring then softens the edge, so 0.5 becomes an alpha of 0.25.
            const float fall = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            image.SetPixel(x, y, Color(1, 1, 1, fall * fall));
        }
    return Texture::FromImage(std::move(image), "demo dot");
}

// Four frames of a piece: a body with a raised arm at changing heights.
std::vector<Sprite> pieceFrames() {
    Image sheet(256, 64);
    const Color bodies[4] = {Color::FromRgba(0x3C78DCFF), Color::FromRgba(0x4682E6FF), Color::FromRgba(0x508CF0FF),
                             Color::FromRgba(0x4682E6FF)};
    for (int f = 0; f < 4; ++f) {
        sheet.FillRect(f * 64 + 16, 16, 32, 44, bodies[f]);
        sheet.FillRect(f * 64 + 22, 4, 20, 16, Color::FromRgba(0xF0D2B4FF));
        // The arm's offset grows by 6 pixels a frame (20, 26, 32, 38), and it starts at the body's
        // right edge, 48 pixels into the cell.
        sheet.FillRect(f * 64 + 48, 20 + f * 6, 10, 6, Color::FromRgba(0xDC3C3CFF));
    }
    // All four sprites share this one texture. Nearest filtering keeps the blocks sharp and does
    // not blend in pixels from the neighbouring frame.
    auto texture = Texture::FromImage(std::move(sheet), "demo piece", Texture::Filter::Nearest);
    std::vector<Sprite> frames;
    for (int f = 0; f < 4; ++f) {
        Sprite sprite;
        sprite.name = "piece_" + std::to_string(f);
        sprite.texture = texture;
        sprite.rect = {float(f * 64), 0, 64, 64};
        sprite.pivot = {0.5f, 0.0f};
        // At 64 pixels per unit a 64-pixel cell is one unit wide, as wide as the piece's collider.
        sprite.pixelsPerUnit = 64;
        frames.push_back(sprite);
    }
    return frames;
}

std::shared_ptr<AudioClip> tune() {
    // Two seconds of a soft two-note tune at 22050 Hz.
    const int rate = 22050;
    // The length and the single channel must agree with the sample buffer filled below.
    auto clip = AudioClip::Create("demo tune", rate * 2, 1, rate);
    std::vector<float> samples(std::size_t(rate) * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = float(i) / float(rate);
        const float pitch = t < 1.0f ? 440.0f : 554.37f;
        // The fraction of t restarts for each note. Volume rises over the first 0.05 seconds, then
        // falls in a line to 0: about 0.19 at 0.05 and 0.1 at half a second. It is silent where
        // the pitch changes, which avoids a click.
        const float envelope = 0.2f * std::min(1.0f, std::fmod(t, 1.0f) * 20.0f) * (1.0f - std::fmod(t, 1.0f));
        samples[i] = envelope * std::sin(glm::two_pi<float>() * pitch * t);
    }
    clip->SetData(samples, 0);
    return clip;
}

} // namespace

void DemoScene::PlaceRunner(GameObject& runner, double seconds) {
    // One turn takes 4 seconds: time 0 gives x 3.6 and z 0, time 1 gives x 0 and z 4.6. The angle
    // stays in double so that long running times keep their precision.
    const double angle = seconds * glm::two_pi<double>() / 4.0;
    runner.GetTransform().SetPosition({float(3.6 * std::cos(angle)), 0.3f, float(4.6 * std::sin(angle))});
}

DemoScene DemoScene::Build() {
    DemoScene scene;

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    scene.camera = cameraObject->AddComponent<Camera>();
    scene.camera->SetFieldOfView(50.0f);
    scene.camera->SetBackgroundColor(Color::FromRgba(0x1E2838FF));
    cameraObject->GetTransform().SetPosition({0.0f, 11.0f, -9.5f});
    // Has to come after SetPosition, because LookAt aims from the current position.
    cameraObject->GetTransform().LookAt({0.0f, 0.0f, 0.2f});

    GameObject* boardObject = GameObject::Create("Board");
    // The collider below spans 0 to 6 and 0 to 8 in local space; this shift by half the size
    // centres it on the world origin.
    boardObject->GetTransform().SetPosition({-kColumns / 2.0f, 0.0f, -kRows / 2.0f});
    boardObject->AddComponent<MeshFilter>()->SetSharedMesh(std::make_shared<Mesh>(
        Mesh::Board(kColumns, kRows, 1.0f, 0.04f, Color::FromRgba(0xC8B48CFF), Color::FromRgba(0x8C7450FF))));
    scene.board = boardObject->AddComponent<MeshRenderer>();
    scene.board->SetSharedMaterial(std::make_shared<Material>("Tactics/Unlit", "Board"));
    auto* boardCollider = boardObject->AddComponent<BoxCollider>();
    boardCollider->center = {kColumns / 2.0f, 0.0f, kRows / 2.0f};
    boardCollider->size = {float(kColumns), 0.01f, float(kRows)};

    GameObject* borderObject = GameObject::Create("Border");
    scene.border = borderObject->AddComponent<LineRenderer>();
    // The fifth point repeats the first to close the outline, which runs 0.1 units outside the
    // board.
    scene.border->SetPositions({{-3.1f, 0.02f, -4.1f}, {3.1f, 0.02f, -4.1f}, {3.1f, 0.02f, 4.1f}, {-3.1f, 0.02f, 4.1f},
                                {-3.1f, 0.02f, -4.1f}});
    scene.border->startWidth = scene.border->endWidth = 0.08f;
    scene.border->startColor = Color::FromRgba(0xFFE080FF);
    scene.border->endColor = Color::FromRgba(0xFF9040FF);

    // The animated piece: its frames, and a bob of its sprite object.
    GameObject* pieceObject = GameObject::Create("Piece");
    pieceObject->GetTransform().SetPosition({0.5f, 0.0f, -0.5f});
    // A child object lets the clip move the sprite while the piece and its collider stay put. The
    // name must match the "body" given to the clip's tracks.
    GameObject* body = GameObject::Create("body", &pieceObject->GetTransform());
    // Leans the sprite's top away from the camera, so that its face turns up towards the raised
    // viewpoint.
    body->GetTransform().SetLocalEulerAngles({40.0f, 0.0f, 0.0f});
    scene.pieceSprite = body->AddComponent<SpriteRenderer>();
    auto frames = pieceFrames();
    // Gives the sprite a picture before the animator has applied one.
    scene.pieceSprite->SetSprite(frames.front());
    auto idle = std::make_shared<AnimationClip>("idle");
    idle->AddSpriteFrames("body", 4.0f, frames);
    // The bob rises by 0.25 at half a second and is back at 0 after one, so a repeat starts
    // without a jump.
    idle->AddCurve("body", AnimationClip::Property::PositionY,
                   AnimationCurve{Keyframe(0, 0), Keyframe(0.5f, 0.25f), Keyframe(1, 0)});
    auto controller = std::make_shared<AnimatorController>("demo piece");
    controller->AddState("idle", idle);
    scene.piece = pieceObject->AddComponent<Animator>();
    scene.piece->SetController(controller);
    auto* pieceCollider = pieceObject->AddComponent<BoxCollider>();
    // Raised by half its height, the box stands on the board and covers exactly one square, x from
    // 0 to 1 and z from -1 to 0.
    pieceCollider->center = {0.0f, 0.5f, 0.0f};
    pieceCollider->size = {1.0f, 1.0f, 1.0f};

    GameObject* fountainObject = GameObject::Create("Fountain");
    fountainObject->GetTransform().SetPosition({-1.5f, 0.0f, 2.5f});
    fountainObject->GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});  // cone up
    scene.fountain = fountainObject->AddComponent<ParticleSystem>();
    auto& settings = scene.fountain->Settings();
    settings.randomSeed = 7;
    settings.rateOverTime = 40.0f;
    settings.bursts = {{0.0f, 20, 1, 0.01f}};
    settings.startLifetime = {1.0f, 1.6f};
    settings.startSpeed = {2.0f, 3.0f};
    settings.startSize = {0.25f, 0.45f};
    settings.gravityModifier = 0.3f;
    settings.shapeAngle = 20.0f;
    settings.shapeRadius = 0.2f;
    settings.startColorA = Color::FromRgba(0xFFC040FF);
    settings.startColorB = Color::FromRgba(0xFF6020FF);
    settings.colorOverLifetimeEnabled = true;
    settings.colorOverLifetime = Gradient::TwoColors(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
    settings.simulationSpace = SimulationSpace::World;
    // At 40 a second and at most 1.6 seconds of life, about 64 particles are alive from the steady
    // rate, so the cap leaves room for bursts.
    settings.maxParticles = 200;
    // The settings were edited through a reference, so the system is told once, after the last
    // change.
    scene.fountain->SettingsChanged();
    auto* particleRenderer = fountainObject->AddComponent<ParticleSystemRenderer>();
    auto glow = std::make_shared<Material>("Tactics/Additive", "Glow");
    glow->SetMainTexture(dotTexture());
    particleRenderer->SetSharedMaterial(glow);

    scene.runner = GameObject::Create("Runner");
    // Placed before the trail is added, so that the trail does not begin at the origin.
    PlaceRunner(*scene.runner, 0.0);
    scene.runner->AddComponent<Circler>();
    scene.trail = scene.runner->AddComponent<TrailRenderer>();
    scene.trail->time = 0.8f;
    scene.trail->startWidth = 0.35f;
    scene.trail->endWidth = 0.0f;
    scene.trail->startColor = Color::FromRgba(0x60E0FFFF);
    // The last two digits are the alpha: the tail fades to transparent while its width shrinks to
    // 0.
    scene.trail->endColor = Color::FromRgba(0x2060FF00);

    scene.music = tune();
    return scene;
}

} // namespace engine
