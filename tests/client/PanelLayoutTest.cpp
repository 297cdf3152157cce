// Every panel template as a player meets it on the three shapes of screen
// the UI root fits: the design size 720 x 1280, a tall phone (9:19.5) and a
// tablet (3:4). Each is opened by name through the panel manager with the
// sample player's data, drawn headless, and read off its UI tree: no shown,
// enabled control leaves the screen, no text is wider than a box that
// neither wraps nor shrinks it, and no two controls of one panel lie over
// each other unless one is meant to cover the other, and a touch at the
// drawn centre of every shown, enabled button, through the cameras' hit
// test, reaches that button. Small fixture templates show that each rule
// catches what it is for.

#include "LayoutChecks.h"
#include "PanelTemplates.h"

#include "client/ClientApp.h"
#include "core/ClientPrefs.h"
#include "core/SyncValueSystem.h"
#include "design/DesignAssetSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/system/MemoryCredentialStore.h"
#include "engine/system/PreferencesStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "panels/PanelBase.h"
#include "panels/PanelManager.h"
#include "panels/WidgetNeighbours.h"
#include "player/PlayerDataLifecycle.h"
#include "player/profile/PlayerGlobal.h"
#include "support/DesignSource.h"
#include "support/ReferenceImage.h"
#include "support/TestSupport.h"
#ifdef TACTICS_DEVELOPMENT
#include "player/dev/SamplePlayer.h"
#endif

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using testing_support::CheckLayout;
using testing_support::LayoutExcuse;
using testing_support::LayoutFinding;
using testing_support::LayoutRect;

struct Shape {
    const char* name;
    int width, height;
};

constexpr double FrameSeconds = 1.0 / 30.0;
// Long enough for every opening slide and fade of a screen to end.
constexpr int SettleFrames = 60;

// Where a rule is broken on purpose.
const std::vector<LayoutExcuse>& Excuses()
{
    static const std::vector<LayoutExcuse> excuses = {
        {"Panel_lobby", "HeroScrollerObj/Root/", "the carousel's outer cards slide off the sides and under each other "
                                                 "by design; the centred card is the one to tap"},
    };
    return excuses;
}

// Screens whose reference picture at the design size is the one this sweep
// draws, with the sample player's data: no test of their own pictures them
// (the others' pictures come from their own tests, with the data each shows).
[[maybe_unused]] const std::set<std::string>& PicturedHere()
{
    static const std::set<std::string> pictured = {
        "Panel_battle_info", "Panel_battle_store", "Panel_friend_Add", "Panel_friend_invite",
        "Panel_loading_block", "Panel_mission_note", "Panel_prelogin", "Panel_replay",
    };
    return pictured;
}

// The design data, the preferences and the sample player, once for the
// whole suite: every screen reads them as the signed-in game does.
class LayoutWorld {
public:
    LayoutWorld()
    {
        testing_support::installBuiltResources();
        game::GameDataInternal::Instance().LoadDesignDataFromAsset("en");
        game::GameData::Instance().LoadDesignDataFromBundle("en");
        game::ClientPrefs::Attach(store.get(), &vault);
        game::SyncValueSystem::Reset();
        game::PlayerData::Reload();
    }
    ~LayoutWorld()
    {
        game::PlayerData::Clear();
        game::PlayerGlobal::Untouch();
        game::SyncValueSystem::Reset();
        game::ClientPrefs::Attach(nullptr, nullptr);
        game::DesignAssetSource::SetCurrent(nullptr);
    }
    void ApplySample()
    {
#ifdef TACTICS_DEVELOPMENT
        const auto fault = game::SamplePlayer::ApplyFile(std::filesystem::path(TACTICS_CONTENT_DIR) /
                                                         "devserver/sample-player.json");
        ASSERT_EQ(fault, std::nullopt);
#endif
        // The login screen as it stands after its first run's intro (whose
        // blocker takes every touch but the skip button's while it plays).
        game::ClientPrefs::SetIntroAnim(true);
    }

private:
    testing_support::TempDir dir;
    std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::Open(dir.path() / "prefs.sqlite");
    engine::MemoryCredentialStore vault;
};

// One screen of a shape: an engine drawing headless at that size and the
// game's UI root on it, which fits 720 units across and 1280 up, as the
// scenes' roots do.
class ScreenOfShape {
public:
    explicit ScreenOfShape(Shape shape) : size(float(shape.width), float(shape.height)), app(engine)
    {
        app.RegisterScenes();
        device = engine::RenderDevice::Create(
            {.logicalWidth = shape.width, .logicalHeight = shape.height, .headless = true});
        renderer = std::make_unique<engine::RenderSystem>(*device);
        renderer->Attach(engine);
        root = game::ClientApp::CreateUIRoot("UI Root", true);
        root->GetComponent<engine::UIRoot>()->SetScreenSize(size);
        root->AddComponent<testing_support::PanelStage>()->SetUICamera(root);
        engine.Frame(FrameSeconds);
        // The lobby frame's anchors, which the screens under the frame hang
        // their top and bottom rows from, as the frame sets them for this
        // shape when it opens (else they keep the shape checked before).
        game::PanelFrame::SetupAnchors(*root);
    }
    ~ScreenOfShape()
    {
        renderer->Detach();
        engine::TweenManager::Default().KillAll();
    }
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i) engine.Frame(FrameSeconds);
    }
    // What the UI camera leaves visible of the screen.
    LayoutRect View() const
    {
        const auto* camera = root->GetComponent<engine::UICamera>();
        if (const auto clip = camera->ViewportClip(size))
            return {clip->x, clip->y, clip->x + clip->width, clip->y + clip->height};
        return {0.0f, 0.0f, size.x, size.y};
    }
    // The layout's faults, then the buttons a tap at their centre misses.
    std::vector<LayoutFinding> Check(const engine::GameObject& panel, int* tapped = nullptr) const
    {
        std::vector<LayoutFinding> found = CheckLayout(panel, size, View());
        for (LayoutFinding& missed : testing_support::CheckTaps(panel, size, View(), tapped))
            found.push_back(std::move(missed));
        return found;
    }

    glm::vec2 size;
    engine::Engine engine;
    game::ClientApp app;
    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::RenderSystem> renderer;
    engine::GameObject* root = nullptr;
};

class PanelLayoutTest : public ::testing::TestWithParam<Shape> {
protected:
    static void SetUpTestSuite() { world = new LayoutWorld(); }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }
    static LayoutWorld* world;
};
LayoutWorld* PanelLayoutTest::world = nullptr;

TEST_P(PanelLayoutTest, EveryScreenKeepsItsControlsOnTheScreenApartAndTakingATapItsTextsInTheirBoxes)
{
    const Shape shape = GetParam();
    int checked = 0, tapped = 0;
    for (const std::string& name : testing_support::PanelTemplateNames()) {
        if (testing_support::PanelsNotOpened().count(name)) continue;
        SCOPED_TRACE(name + " at " + std::to_string(shape.width) + " x " + std::to_string(shape.height));
        ScreenOfShape screen(shape);
        world->ApplySample();
        game::PanelManager* manager = game::PanelManager::Instance();
        manager->LoadPanelAndActive(name, screen.root);
        screen.Run(4);
        game::PanelBase* panel = manager->GetPanel(name);
        ASSERT_NE(panel, nullptr);
        if (auto page = testing_support::ShownPages().find(name); page != testing_support::ShownPages().end()) {
            if (engine::Transform* shown = panel->GetGameObject().GetTransform().Find(page->second))
                shown->GetGameObject().SetActive(true);
        }
        screen.Run(SettleFrames);
        // TACTICS_LAYOUT_PICTURES=FOLDER keeps each screen as drawn, to look at.
        if (const char* folder = std::getenv("TACTICS_LAYOUT_PICTURES"))
            screen.device->ReadPixels().SavePng(std::filesystem::path(folder) /
                                                (name + "-" + std::string(shape.name) + ".png"));
#ifdef TACTICS_DEVELOPMENT
        // The pictures show the screens with the sample player, which only a
        // development build applies.
        if (shape.width == 720 && shape.height == 1280 && PicturedHere().count(name))
            testing_support::ExpectMatchesReference(screen.device->ReadPixels(), "screens/" + name);
#endif
        for (const LayoutFinding& finding :
             testing_support::Unexcused(screen.Check(panel->GetGameObject(), &tapped), name, Excuses()))
            ADD_FAILURE() << name << ": " << finding;
        ++checked;
    }
    EXPECT_GT(checked, 60);
    std::cout << checked << " screens, " << tapped << " buttons tapped at " << shape.name << "\n";
}

INSTANTIATE_TEST_SUITE_P(Shapes, PanelLayoutTest,
                         ::testing::Values(Shape{"Design", 720, 1280}, Shape{"TallPhone", 720, 1560},
                                           Shape{"Tablet", 960, 1280}),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

// Fixture templates: one control or label each, placed to keep a rule or
// to break it, on the design screen.
struct FixtureCase {
    const char* what;
    std::string children;  // the JSON children of the fixture panel
    std::vector<std::string> expected;  // "rule: path", in order
    Shape shape = {"Design", 720, 1280};
};

std::string Button(const char* name, int x, int y, int width, int height, const char* extra = "")
{
    return std::string(R"({"name": ")") + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
           R"(, 0], "components": [{"type": "UISprite", "width": )" + std::to_string(width) + R"(, "height": )" +
           std::to_string(height) + R"(, "collider": true}, {"type": "UIButton"}])" + extra + "}";
}

std::string Label(const char* name, const char* text, int width, const char* overflow, bool multiLine)
{
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "UILabel", "text": ")" + text +
           R"(", "width": )" + std::to_string(width) + R"(, "height": 40, "fontSize": 30, "overflow": ")" + overflow +
           R"(", "multiLine": )" + (multiLine ? "true" : "false") + "}]}";
}

// A sprite over the whole design screen that takes touches, at `depth`.
std::string Backdrop(int depth)
{
    return R"({"name": "backdrop", "components": [{"type": "UISprite", "width": 720, "height": 1280, "depth": )" +
           std::to_string(depth) + R"(, "collider": true}, {"type": "UIButton"}]})";
}

std::vector<FixtureCase> FixtureCases()
{
    return {
        {"a button inside the screen", "[" + Button("btnOk", 0, 0, 200, 80) + "]", {}},
        {"a button past the right edge", "[" + Button("btnNext", 330, 0, 120, 80) + "]", {"off the screen: btnNext"}},
        {"a button past the bottom edge", "[" + Button("btnBack", 0, -620, 200, 80) + "]", {"off the screen: btnBack"}},
        {"a hidden button past the edge", "[" + Button("btnNext", 330, 0, 120, 80, R"(, "active": false)") + "]", {}},
        {"a button slid wholly past the left edge", "[" + Button("btnMenu", -500, 0, 170, 110) + "]", {}},
        {"a button slid nearly past the left edge", "[" + Button("btnMenu", -430, 0, 170, 110) + "]",
         {"off the screen: btnMenu"}},
        {"a text that shrinks to its box", "[" + Label("lbName", "A rather long hero name", 120, "ShrinkContent", false) + "]",
         {}},
        {"a text that wraps in its box", "[" + Label("lbName", "A rather long hero name", 160, "ResizeHeight", true) + "]",
         {}},
        {"a text on one line that neither wraps nor shrinks",
         "[" + Label("lbName", "A rather long hero name", 120, "ClampContent", false) + "]",
         {"text wider than its box: lbName"}},
        {"two buttons apart", "[" + Button("btnA", -150, 0, 200, 80) + ", " + Button("btnB", 150, 0, 200, 80) + "]", {}},
        {"two buttons over each other",
         "[" + Button("btnA", -50, 0, 200, 80) + ", " + Button("btnB", 50, 0, 200, 80) + "]",
         {"overlap: btnA", "tap reaches another: btnA"}},
        {"a row's own button on the row",
         "[" + Button("row", 0, 0, 600, 100, (R"(, "children": [)" + Button("btnPlay", 200, 0, 120, 60) + "]").c_str()) +
             "]",
         {}},
        {"a button above the backdrop", "[" + Backdrop(-5) + ", " + Button("btnOk", 0, 0, 200, 80) + "]", {}},
        {"a button under a backdrop drawn above it", "[" + Backdrop(5) + ", " + Button("btnOk", 0, 0, 200, 80) + "]",
         {"tap reaches another: btnOk"}},
        // A tablet shows 960 units across: the backdrop covers the 720 the
        // layout is authored for.
        {"a button above the backdrop on a 3:4 tablet", "[" + Backdrop(-5) + ", " + Button("btnOk", 0, 0, 200, 80) + "]",
         {}, {"Tablet", 960, 1280}},
    };
}

TEST(PanelLayoutRulesTest, EachRuleCatchesTheFixtureThatBreaksItAndNoOther)
{
    for (const FixtureCase& c : FixtureCases()) {
        SCOPED_TRACE(c.what);
        ScreenOfShape screen(c.shape);
        const std::string json =
            R"({"name": "Panel_fixture", "components": [{"type": "UIPanel", "depth": 10}], "children": )" +
            c.children + "}";
        const auto made = engine::ObjectTemplate::Parse(json, "Panel_fixture", engine::ComponentRegistry::Shared());
        ASSERT_TRUE(made);
        engine::GameObject* panel = made->Instantiate(&screen.root->GetTransform());
        ASSERT_NE(panel, nullptr);
        // On the UI layer, as the panel manager puts every panel it opens.
        for (engine::Transform* at : panel->GetComponentsInChildren<engine::Transform>(true))
            at->GetGameObject().SetLayer(game::ClientApp::UILayer);
        EXPECT_EQ(made->LastErrors(), std::vector<std::string>{});
        screen.Run(2);
        std::vector<std::string> found;
        for (const LayoutFinding& finding : screen.Check(*panel)) found.push_back(finding.rule + ": " + finding.path);
        EXPECT_EQ(found, c.expected);
    }
}

} // namespace
