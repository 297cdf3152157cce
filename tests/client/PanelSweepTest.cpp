/*
 * Opens the panel templates one by one through the panel manager, each in an engine of its own,
 * and checks that the panel is active, lacks no part and draws something. The tables in
 * PanelTemplates.h steer the walk: which names are passed over, which hidden page is switched on
 * and which panel may stay blank. The parts and the template's errors are read first; a renderer
 * is attached only for the last two frames.
 */
#include "client/ClientApp.h"
#include "client/ClientComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/TweenManager.h"
#include "scenes/SceneBase.h"
#include "panels/PanelBase.h"
#include "panels/PanelManager.h"

#include "PanelTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using testing_support::PanelStage;
using testing_support::PanelTemplateNames;

struct Resolution {
    int width, height;
};

class PanelSweepTest : public ::testing::TestWithParam<Resolution> {};

TEST_P(PanelSweepTest, EveryPanelTemplateOpensByNameWithEveryPartItsCodeNeeds) {
    const Resolution resolution = GetParam();
    game::RegisterClientComponents(engine::ComponentRegistry::Shared());
    const std::vector<std::string> names = PanelTemplateNames();
    ASSERT_FALSE(names.empty());
    int opened = 0;
    for (const std::string& name : names) {
        if (testing_support::PanelsNotOpened().count(name)) continue;
        SCOPED_TRACE(name);
        engine::Engine engine;
        engine::GameObject* root = game::ClientApp::CreateUIRoot("UI Root", true);
        root->AddComponent<PanelStage>()->SetUICamera(root);
        game::PanelManager* manager = game::PanelManager::Instance();
        // The stage reports full progress from its OnSceneStart, so a frame runs before a panel is
        // loaded.
        engine.Frame(1.0 / 30.0);

        manager->LoadPanelAndActive(name, root);
        for (int i = 0; i < 4; ++i) engine.Frame(1.0 / 30.0);
        game::PanelBase* panel = manager->GetPanel(name);
        // Pop-ups draw nothing but their backdrop until a page is up.
        if (auto found = testing_support::ShownPages().find(name); found != testing_support::ShownPages().end() && panel) {
            if (engine::Transform* page = panel->GetGameObject().GetTransform().Find(found->second))
                page->GetGameObject().SetActive(true);
        }
        // A failed ASSERT ends the whole test, leaving the later names unopened, while a failed
        // EXPECT lets the walk go on.
        ASSERT_NE(panel, nullptr) << "the template has a panel script on its root";
        EXPECT_TRUE(panel->IsActive());
        EXPECT_EQ(panel->MissingParts(), std::vector<std::string>{});
        const auto asset = engine::TemplateLibrary::Shared().Load(std::string(game::PanelManager::PANELROOT) + "/" + name);
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->LastErrors(), std::vector<std::string>{});

        auto device = engine::RenderDevice::Create(
            {.logicalWidth = resolution.width, .logicalHeight = resolution.height, .headless = true});
        ASSERT_TRUE(device);
        engine::RenderSystem renderer(*device);
        renderer.Attach(engine);
        // The earlier frames ran with no renderer attached; the picture read back comes from these
        // two.
        engine.Frame(1.0 / 30.0);
        engine.Frame(1.0 / 30.0);
        const engine::Image frame = device->ReadPixels();
        EXPECT_EQ(frame.Width(), resolution.width);
        if (!testing_support::PanelsBlankWhenBare().count(name)) {
            EXPECT_FALSE(frame.IsUniform()) << "the panel draws something at " << resolution.width << " x "
                                            << resolution.height;
        }
        // The tween manager is not reached through this engine, so the panel's tweens are ended
        // here, while the objects they may move still exist.
        engine::TweenManager::Default().KillAll();
        ++opened;
    }
    // Stays 0 if every name found is an excused one, which the check for an empty list would let
    // through.
    EXPECT_GT(opened, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelSweepTest, ::testing::Values(Resolution{720, 1280}, Resolution{1080, 1920}),
                         [](const ::testing::TestParamInfo<Resolution>& info) {
                             // Gives test names such as 720x1280, using only characters googletest
                             // accepts.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
