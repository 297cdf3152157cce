/*
 * Gives the battle screen tests an engine, one lazily built UI root and helpers that load a panel
 * by name from its template. The constructor registers the component types before a panel is
 * loaded; Root builds the root on its first call, Open loads a panel under it and runs four
 * frames, and OpenHud then replaces the HUD's input and clock hooks. Those hooks read touches,
 * cell and ticks at the moment of the call and append to codes, so a test drives the HUD by
 * changing members between frames.
 */
#pragma once

#include "battle/BattleComponents.h"
#include "battle/SceneFixture.h"
#include "design/IconDefineDataPacket.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIRoot.h"
#include "scenes/SceneStage.h"
#include "ui/battle/BattleHudComponents.h"
#include "ui/battle/hud/PanelBattle.h"
#include "ui/battle/hud/PanelBattlefield.h"
#include "ui/battle/tutorial/PanelBattleTutorial.h"
#include "panels/FrameworkComponents.h"
#include "panels/PanelManager.h"
#include "ui/shop/ShopComponents.h"

#include <optional>
#include <utility>
#include <vector>

namespace game::testing {

// The icon table with one big hero frame, number `no` (the battle tests load no sample icons).
inline std::vector<IconDefineGameData> BigFrameIcon(int no)
{
    IconDefineGameData row;
    row.id = 1;
    row.icon = IconDefineGameData::ICON_DEF_BIG_HERO_FRAME;
    row.no = no;
    // Number 1 gives hero_frame_big_1; any other number, 2 and 4 alike, gives hero_frame_big_4.
    row.sprite = no == 1 ? DesignString("hero_frame_big_1") : DesignString("hero_frame_big_4");
    row.atlas = "art/atlas/frames";
    return {row};
}

// The battle screens opened from their templates over a battle scene of two
// players, with the HUD's touches and clock in the test's hands.
class BattleScreensTest : public SceneTest {
protected:
    static constexpr double Frame = 1.0 / 30.0;

    explicit BattleScreensTest(bool multiPlayer = true, bool viewMode = false) : SceneTest(multiPlayer, viewMode)
    {
        RegisterFrameworkComponents(engine::ComponentRegistry::Shared());
        RegisterBattleComponents(engine::ComponentRegistry::Shared());
        RegisterBattleHudComponents(engine::ComponentRegistry::Shared());
        // The result screen's reward cards are the shop's.
        RegisterShopComponents(engine::ComponentRegistry::Shared());
    }
    ~BattleScreensTest() override
    {
        // Tweens and the tutorial's state are reached through static calls, so leftovers could
        // carry into the next test. The engine member still exists here, since members are
        // destroyed after this body.
        engine::TweenManager::Default().KillAll();
        PanelBattleTutorial::Reset();
    }

    engine::GameObject* Root(int height = 1280)
    {
        // Built once per test: a later call returns the same root and ignores its height, so the
        // first call decides the screen size.
        if (!root_) {
            root_ = engine::GameObject::Create("UI Root");
            auto* ui = root_->AddComponent<engine::UIRoot>();
            ui->SetManualHeight(height);
            ui->SetScreenSize({720.0f, static_cast<float>(height)});
            root_->AddComponent<SceneStage>()->SetUICamera(root_);
            engine.Frame(Frame);
        }
        return root_;
    }

    template <class T>
    T* Open(const char* name, int height = 1280)
    {
        PanelManager::Instance()->LoadPanelAndActive(name, Root(height));
        Step(4);
        return PanelManager::Instance()->GetPanel<T>(name);
    }

    PanelBattle* OpenHud(int height = 1280)
    {
        PanelBattle* hud = Open<PanelBattle>(PanelBattle::PanelName, height);
        if (hud) {
            // Hooked up after Open's four frames, which therefore ran without these hooks. The
            // lambdas capture this and are valid only as long as the fixture lives.
            hud->touchCount = [this] { return touches; };
            hud->touchCell = [this] { return std::optional<MapVector>(cell); };
            hud->onBoardCode = [this](MapVector at, int code) { codes.emplace_back(at, code); };
            hud->tickCount = [this] { return ticks; };
        }
        return hud;
    }

    void Step(int frames)
    {
        for (int i = 0; i < frames; ++i)
            engine.Frame(Frame);
    }

    engine::Engine engine;
    int touches = 1;
    MapVector cell{0, 0};
    std::int64_t ticks = 100000;
    std::vector<std::pair<MapVector, int>> codes;

private:
    engine::GameObject* root_ = nullptr;
};

} // namespace game::testing
