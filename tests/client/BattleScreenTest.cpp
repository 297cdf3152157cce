// The battle screen as the player sees it, drawn headless: the marks of a
// move preview and of the hero's attack are pictures where they belong, and
// nothing on the screen is a blank white quad.

#include "BootedClientTest.h"
#include "ui/items/Hero2DHandler.h"
#include "ScreenChecks.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/CharObject.h"
#include "rules/board/Map.h"
#include "battle/SceneBattle.h"
#include "client/BattleLogAutoStart.h"
#include "client/TestBattleAutoStart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "ui/battle/hud/PanelBattle.h"
#include "panels/EquipmentWidgets.h"
#include "panels/PanelManager.h"
#include "support/ReferenceImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

#ifdef TACTICS_DEVELOPMENT

using testing_support::BlankQuad;
using testing_support::LargestWhiteSquare;
using testing_support::NearWhite;
using testing_support::OnScreen;
using testing_support::ScreenRect;

// The training battle on a headless screen.
class BattleScreenTest : public testing_support::BootedClientTest {
protected:
    BattleScreenTest()
    {
        if (device) {
            renderer = std::make_unique<engine::RenderSystem>(*device);
            renderer->Attach(engine);
        }
    }
    ~BattleScreenTest() override
    {
        if (renderer) renderer->Detach();
    }

    void AfterFrame() override { autoStart.Step(); }

    static game::SceneBattle* Battle() { return game::SceneBattle::Instance(); }
    glm::vec2 Screen() const { return {float(device->LogicalWidth()), float(device->LogicalHeight())}; }

    std::unique_ptr<engine::RenderDevice> device = engine::RenderDevice::Create({.headless = true});
    std::unique_ptr<engine::RenderSystem> renderer;
    game::TestBattleAutoStart autoStart;
};

TEST_F(BattleScreenTest, AMovePreviewShowsItsWalkMarkAsAPictureAndNoBlankQuad)
{
    ASSERT_TRUE(device);
    ASSERT_TRUE(RunUntil([] { return Battle() && Battle()->CurState() == game::PhaseState::Hero && Battle()->IsInputOpen(); },
                         900));
    RunUntil([] { return false; }, 30);
    EXPECT_LT(LargestWhiteSquare(device->ReadPixels()), BlankQuad) << "before the preview";

    // One tap on a cell in reach previews the move: the hero's model stands
    // on the cell with the walk mark over it.
    const game::MapVector target{3, 1};
    const glm::vec3 screen = Battle()->FrontCamera()->WorldToScreenPoint(
        game::Map::MapToWorldPoint(target, 1, game::BattleGlobal::Instance().IsUpsideDown()));
    engine::UICamera* ui = engine::UICamera::Main();
    ASSERT_NE(ui, nullptr);
    ui->TouchDown(1, {screen.x, screen.y});
    ui->TouchUp(1, {screen.x, screen.y});
    RunUntil([] { return false; }, 10);
    engine::GameObject* mark = nullptr;
    for (std::size_t i = 0; i < engine::World::Current().ObjectCount(); ++i) {
        engine::GameObject* object = engine::World::Current().ObjectAt(i);
        if (object->Name() == "fx_walkpoint" && object->ActiveInHierarchy()) mark = object;
    }
    ASSERT_NE(mark, nullptr) << "the preview shows the walk mark";
    const engine::Image frame = device->ReadPixels();
    EXPECT_LT(LargestWhiteSquare(frame), BlankQuad) << "the walk mark and its arrows are drawn with their pictures";
    const glm::vec3 at = Battle()->FrontCamera()->WorldToScreenPoint(mark->GetTransform().Position());
    const engine::Color centre = frame.GetPixel(int(at.x), int(Screen().y - at.y));
    EXPECT_FALSE(NearWhite(centre));
    EXPECT_GT(centre.r, centre.b + 0.3f) << "the mark's yellow";
}

TEST_F(BattleScreenTest, TheAttackMarksSitOnTheOwnHerosPortraitNotOnTheBoardOrTheSkillRow)
{
    ASSERT_TRUE(device);
    ASSERT_TRUE(RunUntil([] { return Battle() && Battle()->CurState() == game::PhaseState::Hero; }, 900));
    auto* hud = game::PanelManager::Instance()->GetPanel<game::PanelBattle>(game::PanelBattle::PanelName);
    ASSERT_NE(hud, nullptr);
    const auto* portrait = hud->playerHeroInfo.hero2DHandler.Get();
    ASSERT_NE(portrait, nullptr);
    const auto* portraitWidget = portrait->GetGameObject().GetComponent<engine::UIWidget>();
    ASSERT_NE(portraitWidget, nullptr);
    const ScreenRect face = OnScreen(*portraitWidget, Screen());
    // The glow may reach a little past the portrait; the marks stay on it.
    const ScreenRect around{face.left - 30.0f, face.top - 30.0f, face.right + 30.0f, face.bottom + 30.0f};
    for (engine::GameObject* mark : {hud->fxAtkFire.Get(), hud->psAtkStartFire.Get(), hud->psAtkDoneFire.Get()}) {
        ASSERT_NE(mark, nullptr);
        const auto* widget = mark->GetComponent<engine::UIWidget>();
        ASSERT_NE(widget, nullptr) << mark->Name();
        const ScreenRect rect = OnScreen(*widget, Screen());
        EXPECT_TRUE(rect.Inside(around)) << mark->Name() << " at " << rect.left << "," << rect.top;
    }
    EXPECT_TRUE(hud->psAtkStartFire->ActiveSelf() || hud->psAtkDoneFire->ActiveSelf())
        << "one of the marks tells whether the hero can attack";
}

// The stage-3 battle as `client --battle-log sample-stage-3` shows it.
class StageThreeScreenTest : public testing_support::BootedClientTest {
protected:
    StageThreeScreenTest()
    {
        if (device) {
            renderer = std::make_unique<engine::RenderSystem>(*device);
            renderer->Attach(engine);
        }
    }
    ~StageThreeScreenTest() override
    {
        if (renderer) renderer->Detach();
    }

    void AfterFrame() override { autoStart.Step(); }
    glm::vec2 Screen() const { return {float(device->LogicalWidth()), float(device->LogicalHeight())}; }

    std::unique_ptr<engine::RenderDevice> device = engine::RenderDevice::Create({.headless = true});
    std::unique_ptr<engine::RenderSystem> renderer;
    game::BattleLogAutoStart autoStart{"sample-stage-3"};
};

TEST_F(StageThreeScreenTest, AtFrameSevenHundredNothingIsClippedAndNoQuadIsBlank)
{
    ASSERT_TRUE(device);
    // As `client --battle-log sample-stage-3 --frames 700` runs it.
    for (int drawn = 0; drawn < 700; ++drawn) {
        engine.Frame(FrameSeconds);
        AfterFrame();
    }
    ASSERT_NE(game::SceneBattle::Instance(), nullptr);
    const engine::Image frame = device->ReadPixels();
    EXPECT_LT(LargestWhiteSquare(frame), BlankQuad);
    testing_support::ExpectNothingClipped(Screen());
    // The look source is seeded and the clock stepped: the frame is the
    // same on every run, the camera's shake of the hit included.
    testing_support::ExpectMatchesReference(frame, "battle_stage3_frame700");
}


TEST_F(BattleScreenTest, TheBattleMenuCoversTheHudAndTheEnemysPortraitUnderIt)
{
    ASSERT_TRUE(device);
    ASSERT_TRUE(RunUntil([] { return Battle() && Battle()->CurState() == game::PhaseState::Hero; }, 900));
    auto* hud = game::PanelManager::Instance()->GetPanel<game::PanelBattle>(game::PanelBattle::PanelName);
    ASSERT_NE(hud, nullptr);
    hud->onMenu(*hud->btnMenu.Get());
    for (int i = 0; i < 10; ++i) {
        engine.Frame(FrameSeconds);
        AfterFrame();
    }
    ASSERT_TRUE(hud->tfMenuPage->ActiveInHierarchy());
    // The page is a panel of its own above the HUD's: the portraits' figures,
    // drawn after the HUD's widgets, stay under it.
    const auto* page = hud->tfMenuPage->GetComponent<engine::UIPanel>();
    ASSERT_NE(page, nullptr);
    EXPECT_GT(page->Depth(), hud->GetGameObject().GetComponent<engine::UIPanel>()->Depth());
    // Where the page's top edge runs over the enemy's portrait, the page is
    // drawn: the portrait's gold frame does not show through it.
    const auto* frame = hud->enemyHeroInfo.hero2DHandler->GetGameObject().GetTransform().Find("frame");
    ASSERT_NE(frame, nullptr);
    const ScreenRect portrait = OnScreen(*frame->GetGameObject().GetComponent<engine::UIWidget>(), Screen());
    const ScreenRect sheet = OnScreen(*hud->tfMenuPage->GetComponent<engine::UIWidget>(), Screen());
    ASSERT_GT(portrait.bottom, sheet.top + 10.0f) << "the page's top edge runs over the portrait";
    const engine::Image drawn = device->ReadPixels();
    int goldAbove = 0, goldUnder = 0;
    for (int y = int(portrait.top) + 1; y < int(portrait.bottom) - 1; ++y) {
        for (int x = int(portrait.left) + 1; x < int(portrait.right) - 1; ++x) {
            const std::uint8_t* p = drawn.Pixel(x, y);
            const bool gold = p[0] > 160 && p[1] > 120 && p[2] < 110;
            if (!gold) continue;
            if (float(y) < sheet.top) ++goldAbove;
            else if (float(y) > sheet.top + 4.0f) ++goldUnder;
        }
    }
    EXPECT_GT(goldAbove, 20) << "the frame shows above the page";
    EXPECT_EQ(goldUnder, 0) << "and not through it";
}

#endif // TACTICS_DEVELOPMENT

} // namespace
