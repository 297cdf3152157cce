#pragma once

#include <memory>

namespace engine {

class Animator;
class AudioClip;
class Camera;
class GameObject;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;

// The engine's test scene: a 6 x 8 board-like grid seen by a tilted camera,
// a line around it, an animated piece (sprite frames and a bobbing curve),
// a particle fountain, a piece circling the board with a trail, and a
// looping tune. Everything is drawn from pictures made in code, so the scene
// looks the same on every machine; reference-image tests, the benchmark and
// the engine demo build it. Every random source in it has a fixed seed.
class DemoScene {
public:
    // Builds the scene in the current engine's active scene.
    static DemoScene Build();

    Camera* camera = nullptr;
    MeshRenderer* board = nullptr;
    LineRenderer* border = nullptr;
    Animator* piece = nullptr;
    SpriteRenderer* pieceSprite = nullptr;
    ParticleSystem* fountain = nullptr;
    TrailRenderer* trail = nullptr;
    GameObject* runner = nullptr;
    std::shared_ptr<AudioClip> music;

    // Moves the circling piece to where it is at `seconds` of game time
    // (a component in the scene does it every frame).
    static void PlaceRunner(GameObject& runner, double seconds);
};

} // namespace engine
