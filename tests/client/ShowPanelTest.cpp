/*
 * Checks which template names game::ShowPanelAutoStart takes, and that stepping it between engine
 * frames brings the named panel up under the client's overlay object. It is compiled for
 * development builds only.
 */
#include "client/ClientApp.h"
#include "client/ShowPanelAutoStart.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "panels/PanelManager.h"
#include "panels/PanelMsgbox.h"

#include <gtest/gtest.h>

#ifdef TACTICS_DEVELOPMENT

namespace {

TEST(ShowPanelTest, OnlyPlainTemplateNamesAreTaken) {
    for (const char* name : {"ui_sample_lists", "Panel_Msgbox", "a-b", "Z9"})
        EXPECT_TRUE(game::ShowPanelAutoStart::IsPanelName(name)) << name;
    for (const char* name : {"", "../secret", "gui/panels/x", "a b", "x.json", "é"})
        EXPECT_FALSE(game::ShowPanelAutoStart::IsPanelName(name)) << name;
    // Each of the 65 letters is allowed by itself, so it is the length that is refused here.
    EXPECT_FALSE(game::ShowPanelAutoStart::IsPanelName(std::string(65, 'a')));
}

TEST(ShowPanelTest, TheTemplateShowsOverThePreLoginScreenBelowTheOverlay) {
    engine::Engine engine;
    game::ClientApp app(engine);
    app.RegisterScenes();
    app.Boot();
    game::ShowPanelAutoStart show(game::PanelMsgbox::PanelName);
    show.SetParent(app.Overlay());
    // Frame and step alternate until the manager reports the panel active; 600 frames of 1/30 s
    // cap the wait at 20 simulated seconds.
    for (int frame = 0; frame < 600 && !game::PanelManager::Instance()->PanelIsActive(game::PanelMsgbox::PanelName);
         ++frame) {
        engine.Frame(1.0 / 30.0);
        show.Step();
    }
    ASSERT_TRUE(show.Shown());
    game::PanelBase* panel = game::PanelManager::Instance()->GetPanel(game::PanelMsgbox::PanelName);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_EQ(panel->GetGameObject().Parent(), app.Overlay());
}

} // namespace

#endif
