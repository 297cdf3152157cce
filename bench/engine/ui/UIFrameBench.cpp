#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A busy screen: 2,000 widgets (sliced sprites, labels, anchored badges) in
// a clipped list and the root panel, `moving` of them moved by running
// tweens, a finger dragging across the screen, and the draw list.
void UIFrameOf2000Widgets(benchmark::State& state, int moving) {
    engine::Engine engine;
    engine::GameObject* rootObject = engine::GameObject::Create("UI Root");
    auto* root = rootObject->AddComponent<engine::UIRoot>();
    rootObject->AddComponent<engine::UIPanel>();
    auto* camera = rootObject->AddComponent<engine::UICamera>();
    engine::GameObject* list = engine::GameObject::Create("list", &rootObject->GetTransform());
    auto* clip = list->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIClipping::Soft);
    clip->SetBaseClipRegion({0, 0, 700, 1100});
    clip->SetDepth(1);

    engine::SpriteFrame frame;
    frame.width = frame.height = 32;
    frame.borderLeft = frame.borderRight = frame.borderTop = frame.borderBottom = 6;
    frame.textureWidth = frame.textureHeight = 256;
    engine::TweenManager tweens;
    std::vector<engine::UISprite*> sprites;
    for (int i = 0; i < 2000; ++i) {
        engine::GameObject* parent = i % 2 ? list : rootObject;
        engine::GameObject* object = engine::GameObject::Create("w" + std::to_string(i), &parent->GetTransform());
        object->GetTransform().SetLocalPosition({float(i % 20) * 34 - 340, float(i / 20) * 12 - 600, 0});
        if (i % 4 == 3) {
            auto* label = object->AddComponent<engine::UILabel>();
            label->SetText("Item " + std::to_string(i));
            label->SetDimensions(120, 24);
            label->SetDepth(i % 7);
        } else {
            auto* sprite = object->AddComponent<engine::UISprite>();
            sprite->SetSprite(nullptr, frame);
            sprite->SetType(i % 3 ? engine::SpriteType::Sliced : engine::SpriteType::Simple);
            sprite->SetDimensions(30, 10);
            sprite->SetDepth(i % 5);
            sprite->SetCollider(i % 10 == 0);
            if (i % 40 == 0) sprite->SetAnchor(&rootObject->GetTransform(), 10, 10, -1000, -1000);
            sprites.push_back(sprite);
        }
    }
    for (int i = 0; i < moving; ++i) {
        engine::Transform& t = sprites[std::size_t(i) * 7 % sprites.size()]->GetTransform();
        engine::ObjectTweens::LocalMove(t, t.LocalPosition() + glm::vec3(40, 20, 0), 1.0f, tweens)
            ->SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::DrawList drawList;
    root->BuildDrawList(drawList);  // the first fill of every widget is not part of a frame
    if (moving > 0) camera->TouchDown(0, {100, 100});
    float x = 100;
    for (auto _ : state) {
        tweens.Update(1.0f / 60, 1.0f / 60);
        root->UpdateLayout();
        x = x > 600 ? 100 : x + 3;
        if (moving > 0) camera->TouchMove(0, {x, 400});
        drawList.Clear();
        root->BuildDrawList(drawList);
        benchmark::DoNotOptimize(drawList.TriangleCount());
    }
    state.counters["triangles"] = double(drawList.TriangleCount());
}
// 200 moving. Goal: under 2 ms per frame.
void UIFrameOf2000WidgetsWith200Tweens(benchmark::State& state) { UIFrameOf2000Widgets(state, 200); }
BENCHMARK(UIFrameOf2000WidgetsWith200Tweens)->Unit(benchmark::kMillisecond);

// The same screen at rest (a menu waiting for a touch): what the draw pass
// costs when nothing moved or changed.
void UIFrameOf2000WidgetsAtRest(benchmark::State& state) { UIFrameOf2000Widgets(state, 0); }
BENCHMARK(UIFrameOf2000WidgetsAtRest)->Unit(benchmark::kMillisecond);

} // namespace
