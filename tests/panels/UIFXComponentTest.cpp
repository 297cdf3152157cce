/*
 * Tests an effect drawn by a mesh renderer inside a clipped UI panel. The component gives the
 * renderer its own copies of the materials, swaps their shaders for clipping twins, and writes the
 * panel's box to them in world units. It also hooks the onRender callback of the widget beside it,
 * so that the copies take their render queues from that widget. The last test covers the static
 * calculations of the clip values with inputs that would divide by zero.
 */
#include "WidgetTestScene.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISprite.h"
#include "panels/UIFXComponent.h"

#include <cmath>

namespace {

using engine::Material;
using engine::UIClipping;
using game::UIFXComponent;

class UIFXTest : public widget_testing::WidgetScene {
protected:
    // A root of scale 0.0025 (a 3.2-pixel-high screen for 1280 units) and a
    // panel whose clip box lies at world (2, 1) with half-size (4, 2).
    UIFXTest() {
        root->SetScreenSize({1.8f, 3.2f});
        panelObject = Make("scroll");
        panel = panelObject->AddComponent<engine::UIPanel>();
        panel->SetClipping(UIClipping::Soft);
        // The region is a centre and a full size. At 0.0025 the centre (800, 400) becomes (2, 1),
        // and half of 3200 by 1600 becomes (4, 2).
        panel->SetBaseClipRegion({800.0f, 400.0f, 3200.0f, 1600.0f});
        panel->SetClipSoftness({8.0f, 4.0f});
    }
    // Needs at least one material, because the first is kept to show that the shared ones are left
    // alone.
    UIFXComponent* MakeEffect(int materialCount = 3, const char* shader = "Tactics/Sprite") {
        engine::GameObject* object = Make("fx", panelObject);
        // The object is activated last, so the component finds the widget, the renderer and its
        // materials when it wakes.
        object->SetActive(false);
        widget = object->AddComponent<engine::UISprite>();
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        std::vector<std::shared_ptr<Material>> shared;
        for (int i = 0; i < materialCount; ++i) shared.push_back(std::make_shared<Material>(shader));
        renderer->SetSharedMaterials(shared);
        original = shared.front();
        auto* fx = object->AddComponent<UIFXComponent>();
        object->SetActive(true);
        Run(1);
        return fx;
    }
    static void ExpectVec(const glm::vec4& got, const glm::vec4& want) {
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << i;
    }

    engine::GameObject* panelObject = nullptr;
    engine::UIPanel* panel = nullptr;
    engine::UISprite* widget = nullptr;
    std::shared_ptr<Material> original;
};

TEST_F(UIFXTest, ASoftPanelGivesItsBoxAndSharpnessToTheWorldClipTwins) {
    UIFXComponent* fx = MakeEffect();
    ASSERT_EQ(fx->materialCount, 3);
    EXPECT_NEAR(fx->panelBounds.center.x, 2.0f, 1e-4);
    EXPECT_NEAR(fx->panelBounds.extents.y, 2.0f, 1e-4);
    for (Material* material : fx->materials) {
        EXPECT_EQ(material->GetShader().Name(), "Hidden/Tactics/Sprite (World Clip)");
        // The range maps a world point to -1..1 across the box: the scale is 1 / half-size, 1/4
        // and 1/2, and the shift is -centre / half-size, -2/4 and -1/2.
        ExpectVec(material->GetVector("_ClipRange0"), {-0.5f, -0.5f, 0.25f, 0.5f});
        // Sharpness is the half-size over the softness in world units: 4 / (8 * 0.0025) = 200 and
        // 2 / (4 * 0.0025) = 200.
        ExpectVec(material->GetVector("_ClipArgs0"), {200.0f, 200.0f, 0.0f, 1.0f});
    }
    EXPECT_EQ(original->GetShader().Name(), "Tactics/Sprite") << "materials shared with others stay";
    EXPECT_EQ(fx->ren->SharedMaterials()[0].get(), fx->materials[0]) << "the renderer draws its own copies";
    // Scrolling moves the box; the twin is kept.
    panel->SetClipOffset({400.0f, 0.0f});
    EXPECT_EQ(fx->materials[0]->GetShader().Name(), "Hidden/Tactics/Sprite (World Clip)");
    ExpectVec(fx->materials[0]->GetVector("_ClipRange0"), {-0.75f, -0.5f, 0.25f, 0.5f});
}

TEST_F(UIFXTest, TheMaterialsFollowTheReferenceWidgetsQueueOneByOne) {
    UIFXComponent* fx = MakeEffect();
    auto drawn = std::make_shared<Material>("Tactics/Sprite");
    drawn->SetRenderQueue(3005);
    widget->SetMaterial(drawn);
    engine::DrawState state;
    // Calling an empty callback would throw, so the test ends here if the component has not hooked
    // itself in.
    ASSERT_TRUE(widget->onRender);
    // Called by hand in place of a draw. The first material takes the queue of the widget's
    // material, 3005, and the others add their index, which keeps their order among themselves.
    widget->onRender(state);
    EXPECT_EQ(fx->materials[0]->RenderQueue(), 3005);
    EXPECT_EQ(fx->materials[1]->RenderQueue(), 3006);
    EXPECT_EQ(fx->materials[2]->RenderQueue(), 3007);
}

TEST_F(UIFXTest, APanelWithoutClippingLeavesTheMaterials) {
    // Set before the effect is made, since the component applies the panel's clipping when it
    // starts.
    panel->SetClipping(UIClipping::None);
    UIFXComponent* fx = MakeEffect();
    for (Material* material : fx->materials) {
        EXPECT_EQ(material->GetShader().Name(), "Tactics/Sprite");
        EXPECT_FALSE(material->HasProperty("_ClipRange0"));
    }
    panel->SetClipping(UIClipping::Hard);
    // Clipping is called directly, so the result does not depend on whether the panel announces
    // the change.
    fx->Clipping();
    EXPECT_EQ(fx->materials[0]->GetShader().Name(), "Tactics/Sprite") << "only soft and mask clipping count";
}

TEST_F(UIFXTest, ATextureMaskSetsTheMaskAndTheBoxButNoSharpness) {
    panel->SetClipping(UIClipping::TextureMask);
    auto mask = engine::Texture::FromImage(engine::Image(4, 4, engine::Color::White()), "mask");
    // The mask has to be on the panel before the effect starts and copies it to the material.
    panel->SetClipTexture(mask);
    UIFXComponent* fx = MakeEffect(1, "Tactics/Additive");
    Material* material = fx->materials[0];
    EXPECT_EQ(material->GetShader().Name(), "Hidden/Tactics/Additive (TextureClip)");
    EXPECT_EQ(material->GetTexture("_ClipTex"), mask);
    // The box is the same as for soft clipping, so the mask is stretched over the same world area.
    ExpectVec(material->GetVector("_ClipRange0"), {-0.5f, -0.5f, 0.25f, 0.5f});
    EXPECT_FALSE(material->HasProperty("_ClipArgs0"));
}

TEST_F(UIFXTest, WithoutAReferenceWidgetOrRendererNothingIsTouched) {
    engine::GameObject* bare = Make("bare", panelObject);
    auto* fx = bare->AddComponent<UIFXComponent>();
    Run(1);
    // The count stays at -1 when no materials were ever taken, which differs from a renderer that
    // has none.
    EXPECT_EQ(fx->materialCount, -1);
    EXPECT_FALSE(fx->panel) << "inert without a widget";
    engine::GameObject* lone = Make("lone", panelObject);
    lone->AddComponent<engine::UISprite>();
    // This object has the widget but no renderer, the opposite half of the setup, and must stay
    // just as idle.
    auto* noRenderer = lone->AddComponent<UIFXComponent>();
    Run(1);
    EXPECT_EQ(noRenderer->materialCount, -1);
    noRenderer->OnRender(3000);  // nothing to renumber
}

TEST(UIFXClipValues, ZeroSoftnessRootScaleOrAreaStayFinite) {
    engine::Bounds box;
    box.center = {2.0f, 1.0f, 0.0f};
    box.extents = {4.0f, 2.0f, 0.0f};
    // Zero softness would divide by zero. A fade of one world unit is used instead, giving 4 / 1 =
    // 4.
    const glm::vec2 hard = UIFXComponent::Sharpness(box, {0.0f, 0.0f}, 0.0025f);
    EXPECT_TRUE(std::isfinite(hard.x) && std::isfinite(hard.y));
    EXPECT_FLOAT_EQ(hard.x, 4.0f) << "faded over one world unit";
    // A root scale of 0 also turns the softness into 0 world units. The exact result is left open;
    // it must merely be finite.
    const glm::vec2 noScale = UIFXComponent::Sharpness(box, {8.0f, 4.0f}, 0.0f);
    EXPECT_TRUE(std::isfinite(noScale.x) && std::isfinite(noScale.y));
    engine::Bounds flat = box;
    // A height of 0 would make the scale 1 / 0 for this axis.
    flat.extents.y = 0.0f;
    const glm::vec4 range = UIFXComponent::ClipRange(flat);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(range[i]));
    // Every point maps outside the box: |q| > 1.
    const glm::vec2 q(0.0f * range.z + range.x, 1.0f * range.w + range.y);
    EXPECT_GT(std::abs(q.x), 1.0f);
    EXPECT_GT(std::abs(q.y), 1.0f);
    // The flat axis has a half-size of 0, so its sharpness must come out as a number too.
    EXPECT_TRUE(std::isfinite(UIFXComponent::Sharpness(flat, {8.0f, 4.0f}, 0.0025f).y));
}

} // namespace
