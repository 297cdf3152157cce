// A built-in battle log watched in the client's battle scene: the controls
// its replay bar offers a watcher, and the message box that the end of a
// replay asks with, drawn over the board.

#include "BootedClientTest.h"
#include "rules/board/CharObject.h"
#include "battle/NetBattleQueue.h"
#include "ui/battle/hud/PanelBattle.h"
#include "ui/battle/hud/PanelBattleReplay.h"
#include "battle/ReplayBattleLauncher.h"
#include "battle/SceneBattle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneServices.h"
#include "panels/PanelManager.h"
#include "panels/PanelMsgbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Relative luminance and the contrast ratio of two colours, as the
// accessibility guidelines define them; 4.5 is their floor for body text.
double Luminance(const engine::Color& c)
{
    // Takes channels in the range 0 to 1 and undoes the sRGB curve before weighting. The weights
    // add up to 1, so white comes out as 1 and black as 0.
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(const engine::Color& a, const engine::Color& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant. The result
    // runs from 1 for equal colours to 21 for white on black (1.05 / 0.05), and the added 0.05
    // keeps black from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// y grows downwards, so top is the smaller number. The pixel loop treats right and bottom as
// exclusive.
struct PixelRect {
    int left, top, right, bottom;
};

// Where a widget lands on the screen, in pixels from the top left.
PixelRect ScreenRectOf(const engine::UIWidget& widget, glm::vec2 screen)
{
    // Starts inside out, so the first corner replaces all four sides. Taking minimum and maximum
    // per corner then works whatever order the corners come in.
    PixelRect rect{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (const glm::vec3& corner : widget.WorldCorners()) {
        const glm::vec2 point = engine::UIRoot::WorldToScreen(corner, screen);
        rect.left = std::min(rect.left, int(std::lround(point.x)));
        rect.right = std::max(rect.right, int(std::lround(point.x)));
        rect.top = std::min(rect.top, int(std::lround(point.y)));
        rect.bottom = std::max(rect.bottom, int(std::lround(point.y)));
    }
    return rect;
}

// The accessors look their object up again on each call, so wait conditions can use them without
// captures while scenes and panels come and go. The waits test the pointer for null before they
// use it.
class ReplayBattleScreenTest : public testing_support::BootedClientTest {
protected:
    static game::SceneBattle* Battle() { return game::SceneBattle::Instance(); }

    static game::PanelBattle* Hud()
    {
        return game::PanelManager::Instance()->GetPanel<game::PanelBattle>(game::PanelBattle::PanelName);
    }

    static game::PanelBattleReplay* Bar()
    {
        return game::PanelManager::Instance()->GetPanel<game::PanelBattleReplay>(game::PanelBattleReplay::PanelName);
    }

    static std::string SpeedSprite()
    {
        // The bar shows its speed only through the sprite on this button. A button without a
        // sprite gives an empty name, which fails the comparison instead of crashing; the bar
        // itself must already exist.
        const auto& look = Bar()->btnSlowPlay->GetComponent<engine::UIButton>()->normalSprite;
        return look ? look->name : std::string();
    }

    static game::PanelMsgbox* Box()
    {
        return game::PanelManager::Instance()->GetPanel<game::PanelMsgbox>(
            game::PanelMsgbox::PanelName);
    }

    static void Click(engine::GameObject* object)
    {
        // Calls the click handler on the object directly, without a touch position, so this does
        // not test whether something else covers the button.
        engine::UICamera::Notify(object, [](engine::UIEventHandler& handler) { handler.OnClick(); });
    }

    // The log watched until its first turn is under way, the units on the board.
    void WatchUntilTheFirstTurn()
    {
        ASSERT_TRUE(RunUntil(
            [] {
                const game::SceneBase* scene = game::SceneController::Instance()->CurScene();
                return scene && scene->SceneName() == "prelogin";
            },
            900));
        ASSERT_TRUE(game::ReplayBattleLauncher::Instance().PlayBattleLog("sample-stage-3", 1));
        // Compares with >= so that a state already past the start also counts.
        ASSERT_TRUE(RunUntil([] { return Battle() && Battle()->CurState() >= game::PhaseState::Start; }, 3000))
            << "the replay reaches its first turn";
        ASSERT_TRUE(RunUntil([] { return Hud() && Hud()->IsActive(); }, 30));
        engine.Frame(FrameSeconds);
    }
};

TEST_F(ReplayBattleScreenTest, AReplayIsPacedFromItsBarInPlaceOfTheEndTurnButton)
{
    WatchUntilTheFirstTurn();
    EXPECT_FALSE(Hud()->UIBtnTurn->ActiveInHierarchy()) << "a watcher has no turn to end";
    game::PanelBattleReplay* bar = Bar();
    ASSERT_NE(bar, nullptr);
    // Checked before the bar's parts are dereferenced below.
    ASSERT_TRUE(bar->MissingParts().empty());
    ASSERT_TRUE(bar->btnSlowPlay->ActiveInHierarchy());
    EXPECT_EQ(SpeedSprite(), "log_x1");

    struct Step {
        const char* sprite;
        float pause;
        float timeScale;
    };
    // The order matters, as each click moves on from the speed the last one left. Three clicks go
    // once round and end at the starting speed: log_x2 cuts the pause from 0.3 to 0.05 at normal
    // time, and log_x12 is the slow step, with a pause of 2 and time at half speed.
    for (const Step& step : {Step{"log_x2", 0.05f, 1.0f}, Step{"log_x12", 2.0f, 0.5f}, Step{"log_x1", 0.3f, 1.0f}}) {
        SCOPED_TRACE(step.sprite);
        Click(bar->btnSlowPlay.Get());
        EXPECT_EQ(SpeedSprite(), step.sprite);
        EXPECT_FLOAT_EQ(game::NetBattleQueue::ActionSpace(), step.pause);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), step.timeScale);
    }
}

TEST_F(ReplayBattleScreenTest, AReplayStartsAtNormalSpeedWhateverTheLastOneWasLeftAt)
{
    // The pause is static and outlives a battle. 2.0 is what the slow step leaves behind, set
    // before the launch so that only the start of the replay can put it back.
    game::NetBattleQueue::SetActionSpace(2.0f);
    WatchUntilTheFirstTurn();
    EXPECT_EQ(SpeedSprite(), "log_x1");
    EXPECT_FLOAT_EQ(game::NetBattleQueue::ActionSpace(), game::NetBattleQueue::DefaultActionSpace);
}

TEST_F(ReplayBattleScreenTest, AReplaySlidOutOfTheWayEndsWithTheStripInAndTheWatchAgainBox)
{
    WatchUntilTheFirstTurn();
    game::PanelBattleReplay* bar = Bar();
    ASSERT_NE(bar, nullptr);
    // Double speed and the strip out of the way, for the rest of the replay.
    Click(bar->btnSlowPlay.Get());
    Click(bar->btnSwitch.Get());
    // Waits for the exact end position, so a strip still sliding does not count as out.
    ASSERT_TRUE(RunUntil([bar] { return bar->ReplayObject->GetTransform().LocalPosition().x == game::PanelBattleReplay::StripOutX; }, 30));
    // The limit is this large because the whole rest of the battle has to play first.
    ASSERT_TRUE(RunUntil([] { return Box() && Box()->IsActive() && Box()->_yesnoPage->ActiveSelf(); }, 12000))
        << "the end of the replay asks whether to watch it again";
    EXPECT_TRUE(RunUntil([bar] { return bar->ReplayObject->GetTransform().LocalPosition().x == 0.0f; }, 30))
        << "and slides the strip back in";
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

// The box drawn over the running battle: readable, and hiding what is under
// it; the frame is drawn again with the units gone and must not change
// inside the box.
TEST_F(ReplayBattleScreenTest, TheMessageBoxIsReadableAndHidesTheUnitsUnderIt)
{
    WatchUntilTheFirstTurn();
    auto device = engine::RenderDevice::Create({.headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    // The request runs as a coroutine on the scene's worker, so the box opens over later frames
    // and has to be waited for.
    game::SceneController::Instance()->CurScene()->CoroutineWorker() +
        game::SceneServices::Global().RequestMsgbox_Custom("Watch the battle again?", "Yes", "No");
    ASSERT_TRUE(RunUntil([] { return Box() && Box()->IsActive() && Box()->_yesnoPage->ActiveSelf(); }, 30));
    // Past the opening animation of the box.
    for (int frame = 0; frame < 30; ++frame)
        engine.Frame(FrameSeconds);

    // Rectangles worked out at this size are used directly as pixel positions in the images read
    // back.
    const glm::vec2 screen{float(device->LogicalWidth()), float(device->LogicalHeight())};
    const auto* back = Box()->_yesnoPage->GetTransform().Find("back")->GetGameObject().GetComponent<engine::UISprite>();
    ASSERT_NE(back, nullptr);
    // The rounded outline stays out of the comparison.
    PixelRect inside = ScreenRectOf(*back, screen);
    inside = {inside.left + 8, inside.top + 8, inside.right - 8, inside.bottom - 8};

    const engine::Camera* camera = Battle()->FrontCamera();
    ASSERT_NE(camera, nullptr);
    std::vector<game::CharObject*> covered;
    for (int team : {1, 2}) {
        for (game::CharObject* unit : Battle()->chessFactory().GetObjectsByTeam(team)) {
            const glm::vec3 point = camera->WorldToScreenPoint(unit->root()->Position());
            // The camera counts y from the bottom and the rectangles from the top. On a screen
            // 1000 high, a point at 300 becomes 700. Only the unit's root point is tested, not its
            // outline.
            const int x = int(point.x), y = device->LogicalHeight() - int(point.y);
            if (x > inside.left && x < inside.right && y > inside.top && y < inside.bottom)
                covered.push_back(unit);
        }
    }
    // With no unit under the box, the two frames would match inside it and the comparison would
    // prove nothing.
    ASSERT_FALSE(covered.empty()) << "some unit stands under the box";

    // No engine frame runs between the two renders, so animations and the battle stand still and
    // hiding the units is the only change made.
    renderer.RenderFrame();
    const engine::Image withUnits = device->ReadPixels();
    for (game::CharObject* unit : covered)
        unit->root()->GetGameObject().SetActive(false);
    renderer.RenderFrame();
    const engine::Image withoutUnits = device->ReadPixels();
    // Counts a pixel once if any of its four channel bytes differ, with no tolerance.
    int differing = 0;
    for (int y = inside.top; y < inside.bottom; ++y)
        for (int x = inside.left; x < inside.right; ++x)
            differing += !std::equal(withUnits.Pixel(x, y), withUnits.Pixel(x, y) + 4, withoutUnits.Pixel(x, y));
    EXPECT_EQ(differing, 0) << "pixels inside the box that show the units under it";

    // The text against the box right beside it, at the label's own edge.
    const engine::UILabel* text = Box()->_yesnoPageTitle.Get();
    ASSERT_NE(text, nullptr);
    const PixelRect label = ScreenRectOf(*text, screen);
    // Samples two pixels in from the label's left edge at half its height; for a label from 400 to
    // 440 that is row 420. The spot must show the box and not a letter.
    const engine::Color behind = withUnits.GetPixel(label.left + 2, (label.top + label.bottom) / 2);
    // Uses the label's set colour, since drawn letters blend with the background at their edges.
    // On a background of luminance 0.1, lighter text needs at least 0.625 (0.675 / 0.15 = 4.5).
    EXPECT_GE(Contrast(text->GetColor(), behind), 4.5)
        << "text " << text->GetColor().r << "," << text->GetColor().g << "," << text->GetColor().b << " on "
        << behind.r << "," << behind.g << "," << behind.b;
}

} // namespace
