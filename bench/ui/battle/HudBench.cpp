// The battle HUD's per-frame costs: a dirty redraw over a full board of
// buffed units, and the floating texts once their pool is warm.

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "design/BuffDataPacket.h"
#include "engine/core/GameObject.h"
#include "ui/battle/BattleScreensFixture.h"
#include "ui/battle/hud/HudScreenServices.h"
#include "ui/battle/hud/PanelBattlefield.h"
#include "ui/battle/hud/UIHUDManager.h"

#include <string>
#include <vector>

namespace {

using namespace game;

constexpr int Units = 12;
constexpr int BuffsPerUnit = 8;
constexpr int FirstBuff = 21;

std::vector<BuffGameData> BuffRows()
{
    std::vector<BuffGameData> rows;
    for (int i = 0; i < BuffsPerUnit; ++i) {
        BuffGameData row;
        row.id = FirstBuff + i;
        row.Icon = 100 + i;
        row.Duration = 2 + i % 3;
        row.Flag = BuffGameData::FLAG_INDEPENDENT;
        rows.push_back(row);
    }
    return rows;
}

// A panel redraws in its own frame step once marked dirty; the step is
// reached through a member pointer named by a class that makes it public.
struct StepAccess : engine::Component {
    using engine::Component::Update;
};
constexpr void (engine::Component::*PanelStep)() = &StepAccess::Update;

// The battle screens' test scene with its HUD open; run by a benchmark
// rather than a test.
class HudBed final : public game::testing::BattleScreensTest {
public:
    HudBed() = default;
    // The units' buffs point into the rows, which go after the units.
    ~HudBed() override { scene->chessFactory().RemoveAll(); }
    void TestBody() override {}

    PanelBattle* hud = nullptr;
    UIHUDManager* texts = nullptr;

    void OpenHudOverAFullBoard()
    {
        hud = OpenHud();
        for (int i = 0; i < Units; ++i) {
            const bool mine = i < Units / 2;
            CharObject& unit = Hero({i % MapVector::MAP_WIDTH, mine ? i / MapVector::MAP_WIDTH : 7 - i / MapVector::MAP_WIDTH},
                                    mine ? Me : Other, mine ? 1 : 2);
            for (int b = 0; b < BuffsPerUnit; ++b)
                unit.AddBuff(FirstBuff + b, nullptr);
            if (i == 0)
                scene->UpdateCurrentPlayer(&unit);
            if (i == Units - 1)
                scene->UpdateCurrentEnemy(&unit);
        }
        hud->MarkUIDirty();
        Step(2);
    }

    void OpenTexts()
    {
        Open<PanelBattlefield>(PanelBattlefield::PanelName);
        texts = UIHUDManager::Instance();
    }

    void StepFrames(int frames) { Step(frames); }

private:
    game::testing::DesignRows<BuffDataPacket> buffRows_{BuffRows()};
};

// Goal: under 1 ms.
void BM_HudDirtyRedrawTwelveUnitsOfEightBuffs(benchmark::State& state)
{
    HudBed bed;
    bed.OpenHudOverAFullBoard();
    if (!bed.hud) {
        state.SkipWithError("the HUD did not open");
        return;
    }
    // The panels show the buffs: a redraw that drew nothing would measure nothing.
    const auto shown = [&](const PanelBattle::aGroupHero& panel) {
        int count = 0;
        for (int id : panel.showBuffID)
            count += id > 0 ? 1 : 0;
        return count;
    };
    if (shown(bed.hud->playerHeroInfo) == 0 || shown(bed.hud->enemyHeroInfo) == 0) {
        state.SkipWithError("the hero panels show no buffs");
        return;
    }
    for (auto _ : state) {
        bed.hud->MarkUIDirty();
        (static_cast<engine::Component*>(bed.hud)->*PanelStep)();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HudDirtyRedrawTwelveUnitsOfEightBuffs)->Unit(benchmark::kMicrosecond);

// A hundred texts over twenty cells, played out, after one such burst warmed
// the pool: the counters are the objects and allocations per burst (goal: no
// object).
void BM_HudHundredTextsAfterWarmUp(benchmark::State& state)
{
    HudBed bed;
    bed.OpenTexts();
    if (!bed.texts) {
        state.SkipWithError("the battlefield panel did not open");
        return;
    }
    std::vector<std::string> words;
    for (int i = 0; i < 100; ++i)
        words.push_back("-" + std::to_string(i + 1));
    auto burst = [&] {
        for (int i = 0; i < 100; ++i)
            bed.texts->AddText({i % 5, (i / 5) % 4}, 1, words[std::size_t(i)], BattleScreenServices::Red, UITextType::Damage);
        // Five texts a cell follow each other 0.4 s apart: all are done in 4 s.
        bed.StepFrames(120);
    };
    burst();
    const int made = bed.texts->UnitsMade();
    const std::uint64_t allocations = bench_support::Allocations();
    std::int64_t bursts = 0;
    for (auto _ : state) {
        burst();
        ++bursts;
    }
    state.counters["objects_made"] = benchmark::Counter(double(bed.texts->UnitsMade() - made) / double(bursts));
    state.counters["allocations"] = benchmark::Counter(double(bench_support::Allocations() - allocations) / double(bursts));
}
BENCHMARK(BM_HudHundredTextsAfterWarmUp)->Unit(benchmark::kMillisecond);

} // namespace
