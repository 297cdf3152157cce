#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UIMesh.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Color;
using engine::GameObject;

// A headless 360 x 640 screen under a root 1280 units high (half a pixel a
// unit), with one panel and a mesh object in it.
class UIMeshTest : public ::testing::Test {
protected:
    UIMeshTest() {
        if (!device) return;
        renderer = std::make_unique<engine::RenderSystem>(*device);
        renderer->Attach(engine);
        root = GameObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>();
        root->AddComponent<engine::UIPanel>();
        object = GameObject::Create("band", &root->GetTransform());
        filter = object->AddComponent<engine::MeshFilter>();
        meshRenderer = object->AddComponent<engine::MeshRenderer>();
        widget = object->AddComponent<engine::UIMesh>();
    }

    // A band from x0 to x1 (units), 40 high around y = 0: left half red,
    // right half green, by vertex colour.
    void Band(float x0, float x1) {
        auto mesh = std::make_shared<engine::Mesh>();
        const float xm = (x0 + x1) * 0.5f;
        mesh->SetVertices({{x0, -20, 0}, {x0, 20, 0}, {xm, -20, 0}, {xm, 20, 0}, {xm, -20, 0}, {xm, 20, 0}, {x1, -20, 0}, {x1, 20, 0}});
        mesh->SetColors({Color(1, 0, 0, 1), Color(1, 0, 0, 1), Color(1, 0, 0, 1), Color(1, 0, 0, 1), Color(0, 1, 0, 1),
                         Color(0, 1, 0, 1), Color(0, 1, 0, 1), Color(0, 1, 0, 1)});
        ASSERT_TRUE(mesh->SetTriangles({0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}));
        filter->SetSharedMesh(mesh);
    }

    engine::Image Frame() {
        engine.StepFrames(2, 1.0 / 30.0);
        return device->ReadPixels();
    }

    engine::Engine engine;
    std::unique_ptr<engine::RenderDevice> device =
        engine::RenderDevice::Create({.logicalWidth = 360, .logicalHeight = 640, .headless = true});
    std::unique_ptr<engine::RenderSystem> renderer;
    GameObject* root = nullptr;
    GameObject* object = nullptr;
    engine::MeshFilter* filter = nullptr;
    engine::MeshRenderer* meshRenderer = nullptr;
    engine::UIMesh* widget = nullptr;
};

TEST_F(UIMeshTest, TheMeshIsDrawnInTheUIPassWhereItsVerticesStand) {
    ASSERT_TRUE(device);
    Band(-200, 200);
    object->GetTransform().SetLocalPosition({0, 200, 0});
    const engine::Image frame = Frame();
    // 200 units up is 100 pixels above the centre (180, 320).
    const Color left = frame.GetPixel(180 - 50, 220);
    const Color right = frame.GetPixel(180 + 50, 220);
    EXPECT_GT(left.r, 0.9f);
    EXPECT_LT(left.g, 0.1f);
    EXPECT_GT(right.g, 0.9f);
    EXPECT_LT(right.r, 0.1f);
    // The band is 200 pixels wide and 20 high.
    EXPECT_GT(frame.GetPixel(180 - 98, 220).r, 0.9f);
    EXPECT_LT(frame.GetPixel(180 - 103, 220).r, 0.1f);
    EXPECT_LT(frame.GetPixel(180 - 50, 208).r, 0.1f);
    EXPECT_LT(frame.GetPixel(180 - 50, 320).r, 0.1f) << "nothing at the centre";
}

TEST_F(UIMeshTest, ADisabledRendererOrNoMeshDrawsNothingAndARebuiltMeshIsSeenNextFrame) {
    ASSERT_TRUE(device);
    EXPECT_TRUE(Frame().IsUniform()) << "no mesh yet";
    Band(-200, 200);
    meshRenderer->SetEnabled(false);
    EXPECT_TRUE(Frame().IsUniform());
    meshRenderer->SetEnabled(true);
    EXPECT_GT(Frame().GetPixel(130, 320).r, 0.9f);
    // The mesh is rebuilt narrower: the old right end is gone.
    Band(-200, 0);
    const engine::Image frame = Frame();
    EXPECT_GT(frame.GetPixel(180 - 25, 320).g, 0.9f);
    EXPECT_LT(frame.GetPixel(180 + 50, 320).g, 0.1f);
}

TEST_F(UIMeshTest, TheRenderersMaterialTintsAndTheWidgetFadesWithItsPanel) {
    ASSERT_TRUE(device);
    Band(-200, 200);
    auto material = std::make_shared<engine::Material>("Tactics/Unlit", "tint");
    material->SetColor("_Color", Color(0.5f, 0.5f, 0.5f, 1));
    meshRenderer->SetSharedMaterials({material});
    const Color tinted = Frame().GetPixel(130, 320);
    EXPECT_NEAR(tinted.r, 0.5f, 0.02f);
    root->GetComponent<engine::UIPanel>()->SetAlpha(0.0f);
    EXPECT_TRUE(Frame().IsUniform());
}

TEST_F(UIMeshTest, TemplatesNameIt) {
    EXPECT_TRUE(engine::ComponentRegistry::Shared().Has("UIMesh"));
}

// A mesh renderer below a panel without a UI mesh widget (a unit's model on
// a screen): the UI pass draws it over the panel's widgets, unless a camera
// draws its layer.
class UIPassMeshTest : public UIMeshTest {
protected:
    UIPassMeshTest() {
        if (!device) return;
        // The band widget draws nothing here: only the model's renderer.
        widget->SetEnabled(false);
        meshRenderer->SetEnabled(false);
        model = GameObject::Create("model", &root->GetTransform());
        model->SetLayer(5);
        modelFilter = model->AddComponent<engine::MeshFilter>();
        modelRenderer = model->AddComponent<engine::MeshRenderer>();
        // Red left, green right, 400 units wide around x = 0.
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->SetVertices({{-200, -20, 0}, {-200, 20, 0}, {0, -20, 0}, {0, 20, 0}, {0, -20, 0}, {0, 20, 0}, {200, -20, 0}, {200, 20, 0}});
        mesh->SetColors({Color(1, 0, 0, 1), Color(1, 0, 0, 1), Color(1, 0, 0, 1), Color(1, 0, 0, 1), Color(0, 1, 0, 1),
                         Color(0, 1, 0, 1), Color(0, 1, 0, 1), Color(0, 1, 0, 1)});
        EXPECT_TRUE(mesh->SetTriangles({0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}));
        modelFilter->SetSharedMesh(mesh);
        model->GetTransform().SetLocalPosition({0, 200, 10});
    }
    GameObject* model = nullptr;
    engine::MeshFilter* modelFilter = nullptr;
    engine::MeshRenderer* modelRenderer = nullptr;
};

TEST_F(UIPassMeshTest, TheModelIsDrawnWhereItStandsUnderTheRoot) {
    ASSERT_TRUE(device);
    const engine::Image frame = Frame();
    // 200 units up is 100 pixels above the centre (180, 320); the model is 200 pixels wide.
    EXPECT_GT(frame.GetPixel(180 - 50, 220).r, 0.9f);
    EXPECT_GT(frame.GetPixel(180 + 50, 220).g, 0.9f);
    EXPECT_LT(frame.GetPixel(180 - 103, 220).r, 0.1f);
    EXPECT_LT(frame.GetPixel(180, 320).r, 0.1f) << "nothing at the centre";
}

TEST_F(UIPassMeshTest, AHiddenOrFadedPanelOrADisabledRendererShowsNoModel) {
    ASSERT_TRUE(device);
    root->GetComponent<engine::UIPanel>()->SetAlpha(0.5f);
    EXPECT_NEAR(Frame().GetPixel(130, 220).r, 0.5f, 0.03f) << "faded with its panel";
    root->GetComponent<engine::UIPanel>()->SetAlpha(0.0f);
    EXPECT_TRUE(Frame().IsUniform());
    root->GetComponent<engine::UIPanel>()->SetAlpha(1.0f);
    modelRenderer->SetEnabled(false);
    EXPECT_TRUE(Frame().IsUniform());
    modelRenderer->SetEnabled(true);
    model->SetActive(false);
    EXPECT_TRUE(Frame().IsUniform());
}

TEST_F(UIPassMeshTest, ALayerACameraDrawsIsLeftToTheCamera) {
    ASSERT_TRUE(device);
    // The camera looks along +z from far in front: it sees the model at
    // another place and size than the UI pass, and draws it once, under the UI.
    GameObject* eye = GameObject::Create("camera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetCullingMask(1u << 5);
    camera->SetClearFlags(engine::Camera::ClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0, 0, 0, 1));
    eye->GetTransform().SetPosition({0, 200, -1000});
    engine::Image frame = Frame();
    EXPECT_LT(frame.GetPixel(180 - 95, 220).r, 0.1f) << "not drawn 200 pixels wide by the UI pass";
    camera->SetCullingMask(1u << 0);
    frame = Frame();
    EXPECT_GT(frame.GetPixel(180 - 95, 220).r, 0.9f) << "another layer: the UI pass draws it";
}

} // namespace
