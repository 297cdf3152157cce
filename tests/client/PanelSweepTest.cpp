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

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// Templates under content/gui/panels that are not screens of the client,
// each with the reason it is not opened.
const std::map<std::string, std::string> Excused = {
    {"Panel_choice", "hides itself at once while the server offers no choice (its own tests open it with one)"},
    {"Panel_SkillInfo", "closes itself at once when opened without the skill it explains (its own tests open it "
                        "with one)"},
    {"ui_test_panel", "the UI kit's showcase of every widget kind; it carries no panel script"},
    {"Panel_battlefield", "the container of the units' bars and floating texts: it draws only what units ask of it "
                          "(its own tests open it)"},
};

// Pop-ups whose pages are all hidden until a request shows one: the page
// the sweep shows.
const std::map<std::string, std::string> ShownPage = {
    {"Panel_Msgbox", "frame/yesno"},
    {"Panel_mission_note", "bgDefault"},
    {"Panel_battle_info", "page"},
    {"Panel_chat", "window"},
    // The reveal deals no card from an empty store: its first slot, face down.
    {"Panel_reward", "grid/card0"},
    // The tutorial player shows nothing until a step does: its message box.
    {"Panel_tutorial", "Msgbox"},
};

std::vector<std::string> PanelNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TACTICS_CONTENT_DIR) / "gui" / "panels")) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct Resolution {
    int width, height;
};

class Stage final : public game::SceneBase {
public:
    Stage() : SceneBase(game::SceneType::Main) {}

protected:
    void OnSceneAwake() override {}
    void OnSceneStart() override { SetProgress(1.0f); }
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override {}
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override {}
};

class PanelSweepTest : public ::testing::TestWithParam<Resolution> {};

TEST_P(PanelSweepTest, EveryPanelTemplateOpensByNameWithEveryPartItsCodeNeeds) {
    const Resolution resolution = GetParam();
    game::RegisterClientComponents(engine::ComponentRegistry::Shared());
    const std::vector<std::string> names = PanelNames();
    ASSERT_FALSE(names.empty());
    int opened = 0;
    for (const std::string& name : names) {
        if (Excused.count(name)) continue;
        SCOPED_TRACE(name);
        engine::Engine engine;
        engine::GameObject* root = game::ClientApp::CreateUIRoot("UI Root", true);
        root->AddComponent<Stage>()->SetUICamera(root);
        game::PanelManager* manager = game::PanelManager::Instance();
        engine.Frame(1.0 / 30.0);

        manager->LoadPanelAndActive(name, root);
        for (int i = 0; i < 4; ++i) engine.Frame(1.0 / 30.0);
        game::PanelBase* panel = manager->GetPanel(name);
        // Pop-ups draw nothing but their backdrop until a page is up.
        if (auto found = ShownPage.find(name); found != ShownPage.end() && panel) {
            if (engine::Transform* page = panel->GetGameObject().GetTransform().Find(found->second))
                page->GetGameObject().SetActive(true);
        }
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
        engine.Frame(1.0 / 30.0);
        engine.Frame(1.0 / 30.0);
        const engine::Image frame = device->ReadPixels();
        EXPECT_EQ(frame.Width(), resolution.width);
        EXPECT_FALSE(frame.IsUniform()) << "the panel draws something at " << resolution.width << " x " << resolution.height;
        engine::TweenManager::Default().KillAll();
        ++opened;
    }
    EXPECT_GT(opened, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelSweepTest, ::testing::Values(Resolution{720, 1280}, Resolution{1080, 1920}),
                         [](const ::testing::TestParamInfo<Resolution>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
