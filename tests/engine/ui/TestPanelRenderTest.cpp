/*
 * Loads the UI test panel from its template and checks it in two ways: by reading the properties
 * of its widgets, and by drawing it and comparing the pixels with a stored image. Each test builds
 * its own PanelScene, which creates the device, attaches the renderer to the engine, and then
 * instantiates the panel under a root that also holds the camera. Setup can stop early, so a test
 * asserts the device and the panel before it uses them. With an environment variable set, the
 * drawing test writes its reference image instead of comparing against it.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using engine::GameObject;
using engine::Image;

constexpr const char* PanelName = "gui/panels/ui_test_panel";

// The UI test panel under a root, drawn headless at half the portrait size
// by the render system's overlay pass.
struct PanelScene {
    // Members are destroyed in reverse order, so the renderer goes before the device it refers to
    // and the engine it is attached to. Keep this order of declaration.
    engine::Engine engine;
    std::unique_ptr<engine::RenderDevice> device =
        engine::RenderDevice::Create({.logicalWidth = 360, .logicalHeight = 640, .headless = true});
    std::unique_ptr<engine::RenderSystem> renderer;
    GameObject* root = nullptr;
    GameObject* panel = nullptr;

    PanelScene() {
        // Without a device the constructor gives up and leaves the renderer, root and panel null.
        if (!device) return;
        renderer = std::make_unique<engine::RenderSystem>(*device);
        renderer->Attach(engine);
        root = GameObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>();
        root->AddComponent<engine::UICamera>();
        panel = engine::TemplateLibrary::Shared().Instantiate(PanelName, &root->GetTransform());
    }
    // Looks up a component by its object's path below the panel. Null means that either the object
    // or the component on it is missing. The panel itself must exist.
    template <typename T>
    T* Find(const char* path) {
        engine::Transform* found = panel->GetTransform().Find(path);
        return found ? found->GetGameObject().GetComponent<T>() : nullptr;
    }
};

TEST(TestPanel, TheTemplateHoldsEveryWidgetKindWired) {
    PanelScene scene;
    ASSERT_TRUE(scene.device);
    ASSERT_TRUE(scene.panel) << "the template " << PanelName << " is among the built resources";
    EXPECT_EQ(scene.Find<engine::UISprite>("frame")->Type(), engine::SpriteType::Sliced);
    EXPECT_GT(scene.Find<engine::UISprite>("frame")->Frame().borderLeft, 0.0f) << "the atlas sprite carries borders";
    EXPECT_EQ(scene.Find<engine::UISprite>("cooldown")->Type(), engine::SpriteType::Filled);
    EXPECT_EQ(scene.Find<engine::UISprite>("tiles")->Type(), engine::SpriteType::Tiled);
    EXPECT_EQ(scene.Find<engine::UISprite>("grid")->Type(), engine::SpriteType::Grid);
    EXPECT_FLOAT_EQ(scene.Find<engine::UISlider>("slider")->Value(), 0.35f);
    EXPECT_TRUE(scene.Find<engine::UIToggle>("toggle")->Value());
    // The input has to point at the label on its own child object, not merely at some label.
    EXPECT_EQ(scene.Find<engine::UIInput>("input")->label, scene.Find<engine::UILabel>("input/text"));
    EXPECT_EQ(scene.Find<engine::UILabel>("input/text")->Text(), "Your name");
    EXPECT_EQ(scene.Find<engine::UIPanel>("list")->Clipping(), engine::UIClipping::Soft);
    EXPECT_NE(scene.Find<engine::UIScrollView>("list"), nullptr);
    EXPECT_NE(scene.Find<engine::UIDragDropContainer>("slot"), nullptr);
    // The button shows its pressed picture while held.
    scene.engine.Frame(1.0 / 30);
    auto* camera = scene.root->GetComponent<engine::UICamera>();
    camera->TouchDown(0, {80, 350});
    EXPECT_EQ(scene.Find<engine::UIButton>("button")->GetState(), engine::UIButton::State::Pressed);
    // The picture is read straight after the touch, so the change has to happen without another
    // frame.
    EXPECT_EQ(scene.Find<engine::UISprite>("button")->SpriteName(), "cell_blue");
    camera->TouchUp(0, {80, 350});
    EXPECT_EQ(scene.Find<engine::UISprite>("button")->SpriteName(), "cell_green");
    auto* pulse = scene.Find<engine::TweenScale>("pulse");
    ASSERT_NE(pulse, nullptr);
    EXPECT_FALSE(pulse->Enabled()) << "placed waiting to be played";
    EXPECT_EQ(pulse->to, glm::vec3(1.2f, 1.2f, 1.0f));
    EXPECT_EQ(pulse->style, engine::TweenComponent::Style::PingPong);
    EXPECT_FLOAT_EQ(scene.Find<engine::TweenAlpha>("pulse")->startDelay, 0.2f);
    // All 27 characters must become glyphs, the brackets and spaces included. If the tags were
    // taken as markup, only the 16 of "Escaped: not red" would remain.
    EXPECT_EQ(scene.Find<engine::UILabel>("escaped")->Layout().glyphs.size(),
              std::string("Escaped: [FF0000]not red[-]").size());
}

TEST(TestPanel, TheRenderedPanelMatchesTheReferenceImage) {
    PanelScene scene;
    ASSERT_TRUE(scene.device);
    ASSERT_TRUE(scene.panel);
    scene.engine.StepFrames(3, 1.0 / 30.0);
    const Image frame = scene.device->ReadPixels();
    // Checked before the reference is written, so a blank frame can never become the reference.
    ASSERT_FALSE(frame.IsUniform());
    const auto referencePath = testing_support::testDataDir() / "engine" / "ui" / "ui-test-panel.png";
    // Only the variable's presence counts; its value is not looked at, so even 0 turns on the
    // writing.
    if (std::getenv("TACTICS_UPDATE_REFERENCES")) {
        ASSERT_TRUE(frame.SavePng(referencePath));
        // Skipping ends the test here and keeps a run that compared nothing from being reported as
        // passed.
        GTEST_SKIP() << "reference written to " << referencePath;
    }
    const auto reference = Image::LoadPng(referencePath);
    ASSERT_TRUE(reference) << "missing " << referencePath << " (run with TACTICS_UPDATE_REFERENCES=1 to make it)";
    const auto difference = Image::Compare(frame, *reference, 8);
    EXPECT_TRUE(difference.sizeMatches);
    // Glyph edges and triangle edges may round differently between compilers.
    const auto allowed = frame.Width() * frame.Height() / 200;
    // The allowance is one pixel in 200: 1152 for a frame of 360 x 640. Only pixels that differ by
    // more than the tolerance of 8 count towards it.
    EXPECT_LE(difference.pixelsOverTolerance, allowed) << "largest channel difference "
                                                        << difference.maxChannelDifference;
    // The test has already failed at this point; the branch keeps the drawn frame so that it can
    // be compared by eye.
    if (difference.pixelsOverTolerance > allowed) {
        const auto actual = std::filesystem::temp_directory_path() / "ui-test-panel-actual.png";
        frame.SavePng(actual);
        ADD_FAILURE() << "the frame drawn is in " << actual;
    }
}

} // namespace
