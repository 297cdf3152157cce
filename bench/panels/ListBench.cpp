#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Utf8.h"
#include "panels/PanelBase.h"
#include "panels/QxScrollView.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A vertical list of labels on a 400 x 300 clip, 200 x 100 cells.
struct List {
    engine::Engine engine;
    game::QxScrollView* view = nullptr;

    List() {
        engine::GameObject* root = engine::GameObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>();
        root->AddComponent<engine::UIPanel>();
        engine::GameObject* object = engine::GameObject::Create("list", &root->GetTransform());
        auto* panel = object->AddComponent<engine::UIPanel>();
        panel->SetClipping(engine::UIClipping::Hard);
        panel->SetBaseClipRegion({0, 0, 400, 300});
        view = object->AddComponent<game::QxScrollView>();
        view->movement = engine::UIScrollView::Movement::Vertical;
        view->cellWidth = 200;
        view->cellHeight = 100;
        engine::GameObject* item = engine::GameObject::Create("row", &object->GetTransform());
        item->AddComponent<engine::UILabel>();
        view->templateObject = item;
        engine.Frame(1.0 / 30.0);
    }
};

// Goal: a scrolled frame (the list moved, its rows refilled, the whole
// engine frame) within 0.1 ms over 100,000 items, as over 100.
void ScrolledListFrame(benchmark::State& state) {
    List list;
    const int count = static_cast<int>(state.range(0));
    list.view->Reposition();
    long refills = 0;
    list.view->SetContent(count, [&refills](engine::Transform& row, int index) {
        row.GetGameObject().GetComponent<engine::UILabel>()->SetText(std::to_string(index));
        ++refills;
    });
    // Far enough down to scroll a while, short of the end of the smaller list.
    const float span = 4000.0f;
    float moved = 0.0f;
    for (auto _ : state) {
        if (moved >= span) {
            list.view->MoveRelative({0.0f, -moved, 0.0f});
            moved = 0.0f;
        }
        list.view->MoveRelative({0.0f, 37.0f, 0.0f});
        moved += 37.0f;
        list.engine.Frame(1.0 / 30.0);
    }
    // Rows refilled per frame: the list really scrolled.
    state.counters["refills"] = benchmark::Counter(double(refills), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ScrolledListFrame)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Goal: 20,000 characters shown in a scroll label within 10 ms.
void ScrollLabelText(benchmark::State& state) {
    List list;
    std::string text;
    const std::string words[] = {"lorem ", "ipsum ", "dolor ", "sit ", "amet, ", "一二三四", "五六七 ", "\n"};
    std::size_t characters = 0;
    for (std::size_t i = 0; characters < 20000; ++i) {
        const std::string& word = words[i % 8];
        text += word;
        characters += engine::Utf8::Decode(word).size();
    }
    for (auto _ : state) game::PanelBase::SetScrollLabel(list.view, text);
    state.counters["lines"] = list.view->ItemCount();
}
BENCHMARK(ScrollLabelText)->Unit(benchmark::kMillisecond);

} // namespace
