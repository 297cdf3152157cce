/*
 * Measures a frame of a sprite drawn as a grid and bent by bones, once with a bone shifted before
 * each frame and once with nothing moving. Both cases start from the same scene, which has already
 * run one frame when its constructor returns. The still case also compares the sprite's fill count
 * before and after, and fails if anything was rebuilt.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "panels/QXGridFillBones.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// A portrait drawn as a 32 x 32 grid bent by 8 bones. Goal: under 0.05 ms a
// frame while the bones move; nothing is rebuilt while they stand still.
struct Portrait {
    engine::Engine engine;
    engine::UISprite* sprite = nullptr;
    game::QXGridFillBones* group = nullptr;

    Portrait() {
        engine::GameObject* root = engine::GameObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>();
        root->AddComponent<engine::UIPanel>();
        engine::GameObject* portrait = engine::GameObject::Create("portrait", &root->GetTransform());
        sprite = portrait->AddComponent<engine::UISprite>();
        sprite->SetType(engine::SpriteType::Grid);
        sprite->SetGrid(32, 32);
        sprite->SetDimensions(320, 320);
        engine::GameObject* bones = engine::GameObject::Create("bones", &portrait->GetTransform());
        // The object stays off while the component is added and its list filled, so the group is
        // switched on with all eight bones in place.
        bones->SetActive(false);
        group = bones->AddComponent<game::QXGridFillBones>();
        for (int i = 0; i < 8; ++i) {
            engine::GameObject* bone = engine::GameObject::Create("bone", &bones->GetTransform());
            // Spreads the bones evenly from x = -140 (i = 0) to x = 140 (i = 7), with heights
            // cycling through 0, 20 and 40. The same point serves as bindPos, so no bone starts
            // displaced.
            const glm::vec3 rest(-140.0f + 40.0f * float(i), 20.0f * float(i % 3), 0.0f);
            bone->GetTransform().SetLocalPosition(rest);
            bone->GetTransform().SetLocalScale({90.0f, 2.0f, 1.0f});
            game::QXGridFillBones::Bone entry;
            entry.transform = &bone->GetTransform();
            entry.bindPos = rest;
            group->bones.push_back(entry);
        }
        bones->SetActive(true);
        Frame();
    }
    void Frame() {
        engine.Frame(1.0 / 30.0);
        sprite->Geometry();
    }
};

void GridFillBonesMoving(benchmark::State& state) {
    Portrait portrait;
    int frame = 0;
    for (auto _ : state) {
        auto& bone = *portrait.group->bones[std::size_t(frame % 8)].transform;
        // One bone moves per frame, in turn: frame 9 shifts bone 1. The sine steps largely cancel
        // out, so a bone stays within about 3 units of its rest however long the run.
        bone.SetLocalPosition(bone.LocalPosition() + glm::vec3(std::sin(float(frame)) * 2.0f, 0.0f, 0.0f));
        portrait.Frame();
        ++frame;
    }
}
BENCHMARK(GridFillBonesMoving)->Unit(benchmark::kMicrosecond);

void GridFillBonesStill(benchmark::State& state) {
    Portrait portrait;
    // Extra frames let any work left from building the scene finish before the fill count is taken
    // as the baseline.
    portrait.Frame();
    portrait.Frame();
    const std::uint64_t fills = portrait.sprite->FillCount();
    for (auto _ : state) portrait.Frame();
    if (portrait.sprite->FillCount() != fills) state.SkipWithError("a still group rebuilt its sprite");
}
BENCHMARK(GridFillBonesStill)->Unit(benchmark::kMicrosecond);

} // namespace
