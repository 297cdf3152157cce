/*
 * Checks how the UI root turns widgets and panels into screen geometry: scaling, anchors, draw
 * order, clipping, materials, atlas sprites and mask textures. Tests set up widgets under the
 * fixture's root, then run UpdateLayout, a whole engine frame or BuildDrawList, and compare
 * corners, commands or vertices with numbers worked out by hand. Widget positions are in root
 * units around the centre, while draw lists are in screen pixels, so the centre of a 720 x 1280
 * screen appears as 360, 640.
 */
#include "UITestScene.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

#include <set>

namespace {

using engine::UISprite;
using engine::UIWidget;
using ui_testing::UITestScene;

class Layout : public UITestScene {};

// The widget's rectangle in root units (the root's own space).
engine::UIRect RectInRoot(const UIWidget& widget, const engine::Transform& root) {
    // Corner 0 is the bottom left and corner 2 the top right. Two opposite corners are enough only
    // while the widget is not rotated against the root.
    const auto corners = widget.WorldCorners();
    const glm::vec3 bl = root.InverseTransformPoint(corners[0]), tr = root.InverseTransformPoint(corners[2]);
    return {bl.x, bl.y, tr.x, tr.y};
}

TEST_F(Layout, TheRootScalesTheAuthoredHeightToTheScreenOrFitsTheWidth) {
    root->SetScreenSize({720, 1280});
    EXPECT_FLOAT_EQ(root->PixelScale(), 1.0f);
    // The scale is 1920 / 1280 = 1.5, and 1080 / 1.5 gives back the authored 720 units of width.
    root->SetScreenSize({1080, 1920});
    EXPECT_FLOAT_EQ(root->PixelScale(), 1.5f);
    EXPECT_FLOAT_EQ(root->ActiveSize().x, 720.0f);
    root->SetScreenSize({600, 1280});
    EXPECT_FLOAT_EQ(root->ActiveSize().x, 600.0f) << "without fit-to-width the sides are cut";
    // The scale now follows the width, 600 / 720, so the visible height grows to 1280 * 720 / 600
    // = 1536 units.
    root->SetFitWidth(true);
    EXPECT_FLOAT_EQ(root->ActiveSize().x, 720.0f);
    EXPECT_GT(root->ActiveSize().y, 1280.0f);
}

TEST_F(Layout, AnchoredWidgetsKeepTheirOffsetsWhenTheWindowIsResized) {
    auto* corner = MakeWith<UIWidget>("corner");
    // 20 units in from the top-right corner of the screen, 100 x 50.
    corner->leftAnchor = {&rootObject->GetTransform(), 1.0f, -120, {}};
    // Left and right hang on the same edge of the root, so their distance stays -20 - (-120) = 100
    // at any screen size.
    corner->rightAnchor = {&rootObject->GetTransform(), 1.0f, -20, {}};
    corner->bottomAnchor = {&rootObject->GetTransform(), 1.0f, -70, {}};
    corner->topAnchor = {&rootObject->GetTransform(), 1.0f, -20, {}};
    auto* stretched = MakeWith<UIWidget>("bar");
    // Offsets come in the order left, bottom, right, top. Left and right hang on opposite edges
    // here, so the bar's width follows the screen.
    stretched->SetAnchor(&rootObject->GetTransform(), 10, 10, -10, -1200);

    for (glm::vec2 screen : {glm::vec2(720, 1280), glm::vec2(1280, 720), glm::vec2(900, 1600), glm::vec2(600, 1280)}) {
        root->SetScreenSize(screen);
        root->UpdateLayout();
        const glm::vec2 half = root->ActiveSize() * 0.5f;
        const engine::UIRect r = RectInRoot(*corner, rootObject->GetTransform());
        EXPECT_NEAR(r.right, half.x - 20, 0.01f) << screen.x << "x" << screen.y;
        EXPECT_NEAR(r.top, half.y - 20, 0.01f);
        EXPECT_EQ(corner->Width(), 100);
        EXPECT_EQ(corner->Height(), 50);
        const engine::UIRect bar = RectInRoot(*stretched, rootObject->GetTransform());
        // Widths are whole numbers, so rounding can shift a side by up to half a unit. At 1280 x
        // 720 the active width is 2275.56, and the bar becomes 2256 wide instead of 2255.56.
        EXPECT_NEAR(bar.left, -half.x + 10, 0.51f);
        EXPECT_NEAR(bar.right, half.x - 10, 0.51f);
        EXPECT_EQ(stretched->Width(), int(std::lround(half.x * 2 - 20)));
    }
}

TEST_F(Layout, ASlicedSpriteKeepsItsBordersWhenItsAnchorsStretchIt) {
    auto* sprite = MakeWith<UISprite>("frame");
    engine::SpriteFrame frame;
    frame.width = frame.height = 32;
    frame.borderLeft = frame.borderRight = frame.borderTop = frame.borderBottom = 6;
    frame.textureWidth = frame.textureHeight = 32;
    sprite->SetSprite(nullptr, frame);
    sprite->SetType(engine::SpriteType::Sliced);
    sprite->SetAnchor(&rootObject->GetTransform(), 40, 40, -40, -40);
    for (glm::vec2 screen : {glm::vec2(720, 1280), glm::vec2(1280, 720)}) {
        root->SetScreenSize(screen);
        root->UpdateLayout();
        const auto& geometry = sprite->Geometry();
        // The set drops repeated x values and leaves the columns of the sliced grid. On the 720
        // wide screen the 32 unit frame is stretched to 640; scaled evenly, its borders would be
        // 120 wide instead of 6.
        std::set<float> xs;
        for (const auto& v : geometry.vertices) xs.insert(v.position.x);
        const float left = sprite->LocalRect().left, right = sprite->LocalRect().right;
        EXPECT_EQ(xs, (std::set<float>{left, left + 6, right - 6, right}));
    }
}

TEST_F(Layout, AWidgetAnchoredToAMovingObjectFollowsIt) {
    // A bar over a unit of the board: centred over the anchor object,
    // 101 units wide, its bottom on the anchor.
    engine::GameObject* unit = engine::GameObject::Create("unit anchor");
    auto* bar = MakeWith<UIWidget>("bar");
    bar->SetDimensions(101, 12);
    // The offsets are uneven because 101 is odd: 51 - (-50) = 101. The width check below would
    // catch a unit lost or gained in rounding as the anchor moves.
    bar->SetAnchor(&unit->GetTransform(), -50, 0, 51, 12);
    for (glm::vec3 at : {glm::vec3(0, 0, 0), glm::vec3(120, -40, 0), glm::vec3(-300, 500, 0)}) {
        unit->GetTransform().SetPosition(at);
        // A whole frame is run instead of calling UpdateLayout, so this also checks that the
        // engine's own update follows the anchor.
        engine.Frame(1.0 / 30);
        const auto corners = bar->WorldCorners();
        EXPECT_NEAR(corners[0].x, at.x - 50, 0.01f);
        EXPECT_NEAR(corners[0].y, at.y, 0.01f);
        EXPECT_NEAR(corners[2].x, at.x + 51, 0.01f);
        EXPECT_EQ(bar->Width(), 101);
    }
}

TEST_F(Layout, AnObjectOutsideTheUiIsBroughtInThroughItsProjection) {
    engine::GameObject* unit = engine::GameObject::Create("unit");
    unit->GetTransform().SetPosition({2, 3, 0});
    auto* label = MakeWith<UIWidget>("name");
    label->SetDimensions(40, 10);
    label->SetAnchor(&unit->GetTransform(), 0, 0, 40, 10);
    // A board camera that maps one world unit to 100 pixels.
    auto project = [](const glm::vec3& world) { return world * 100.0f; };
    // Each side carries its own projection, so all four are set. The anchor at (2, 3) then lands
    // on (200, 300), and the zero left and bottom offsets put corner 0 right there.
    label->leftAnchor.project = label->rightAnchor.project = project;
    label->bottomAnchor.project = label->topAnchor.project = project;
    root->UpdateLayout();
    EXPECT_NEAR(label->WorldCorners()[0].x, 200, 0.01f);
    EXPECT_NEAR(label->WorldCorners()[0].y, 300, 0.01f);
}

TEST_F(Layout, PanelsDrawInDepthOrderAndWidgetsInDepthOrderWithinThem) {
    auto* back = MakeWith<UISprite>("back");
    auto* front = MakeWith<UISprite>("front");
    // The names are the reverse of the drawing order: the lower depth is drawn first, so "front"
    // at 1 comes before "back" at 5.
    back->SetDepth(5);
    front->SetDepth(1);
    engine::GameObject* overlay = Make("overlay");
    overlay->AddComponent<engine::UIPanel>()->SetDepth(10);
    auto* top = MakeWith<UISprite>("top", overlay);
    // Panel depth is compared before widget depth, so even -100 is drawn last inside the panel at
    // 10.
    top->SetDepth(-100);
    rootPanel->SetDepth(0);
    engine::DrawList list;
    root->BuildDrawList(list);
    ASSERT_EQ(root->DrawOrder().size(), 3u);
    EXPECT_EQ(root->DrawOrder()[0], front);
    EXPECT_EQ(root->DrawOrder()[1], back);
    EXPECT_EQ(root->DrawOrder()[2], top);
    EXPECT_EQ(engine::UIPanel::AdjustDepth(*overlay, 3), 2);
    // The shift given for the overlay object reaches the sprite below it: -100 + 3 = -97.
    EXPECT_EQ(top->Depth(), -97);
}

TEST_F(Layout, AClippingPanelCutsItsWidgetsToItsRegionOnScreen) {
    engine::GameObject* list = Make("list");
    auto* panel = list->AddComponent<engine::UIPanel>();
    panel->SetClipping(engine::UIClipping::Hard);
    panel->SetBaseClipRegion({0, 0, 200, 100});
    // The offset moves the clip region but not the widgets, so the region covers x from -50 to 150
    // in root units.
    panel->SetClipOffset({50, 0});
    auto* inside = MakeWith<UISprite>("inside", list);
    auto* outside = MakeWith<UISprite>("outside", list);
    Place(outside, 0, 400);
    engine::DrawList draw;
    root->BuildDrawList(draw);
    ASSERT_EQ(draw.Commands().size(), 1u) << "the far widget is not sent";
    ASSERT_TRUE(draw.Commands()[0].clip.has_value());
    const engine::Rect clip = *draw.Commands()[0].clip;
    // Screen centre, less half the region's width, plus the offset: the clip starts at 310 and
    // ends at 510.
    EXPECT_FLOAT_EQ(clip.x, 360 - 100 + 50);
    EXPECT_FLOAT_EQ(clip.width, 200);
    EXPECT_FLOAT_EQ(clip.y, 640 - 50);
    EXPECT_TRUE(panel->IsVisible(inside->GetTransform().Position()));
    EXPECT_FALSE(panel->IsVisible(outside->GetTransform().Position()));
}

TEST_F(Layout, SoftClippingFadesTowardsTheEdges) {
    engine::GameObject* list = Make("list");
    auto* panel = list->AddComponent<engine::UIPanel>();
    panel->SetClipping(engine::UIClipping::Soft);
    panel->SetBaseClipRegion({0, 0, 200, 200});
    panel->SetClipSoftness({20, 20});
    auto* sprite = MakeWith<UISprite>("edge", list);
    // As wide as the region, so both side fades cut it, yet only 10 high, so it stays clear of the
    // top and bottom fades.
    sprite->SetDimensions(200, 10);
    engine::DrawList draw;
    root->BuildDrawList(draw);
    // The quad is cut where the fade ends: transparent at the clip's edges,
    // opaque from 20 pixels in.
    ASSERT_GT(draw.Vertices().size(), 4u);
    int edges = 0, inner = 0;
    for (const auto& v : draw.Vertices()) {
        // The 200 wide region covers screen x from 260 to 460. A vertex at 280 is 20 pixels in and
        // must be opaque; one at 260 must be transparent. Vertices between the two limits are not
        // checked.
        const float fromEdge = std::min(v.position.x - 260.0f, 460.0f - v.position.x);
        if (fromEdge < 0.5f) {
            EXPECT_EQ(v.color[3], 0);
            ++edges;
        } else if (fromEdge > 19.5f) {
            EXPECT_EQ(v.color[3], 255);
            ++inner;
        }
    }
    // At least two vertices, top and bottom, for each of the two sides. Without these counts the
    // loop could pass by matching no vertex at all.
    EXPECT_GE(edges, 4);
    EXPECT_GE(inner, 4);
}

TEST_F(Layout, AWidgetIsRefilledOnlyWhenItChanged) {
    auto* sprite = MakeWith<UISprite>("still");
    engine::DrawList draw;
    root->BuildDrawList(draw);
    // The second build with no change in between must reuse the first fill, so the count stays at
    // 1.
    root->BuildDrawList(draw);
    EXPECT_EQ(sprite->FillCount(), 1u);
    sprite->SetDimensions(50, 50);
    root->BuildDrawList(draw);
    EXPECT_EQ(sprite->FillCount(), 2u);
    Place(sprite, 30, 30);  // moving needs no refill
    root->BuildDrawList(draw);
    EXPECT_EQ(sprite->FillCount(), 2u);
}

} // namespace

namespace {

class Materials : public ui_testing::UITestScene {};

TEST_F(Materials, AWidgetMaterialSetsTheBlendingAndTintsTheVertices) {
    auto* sprite = MakeWith<engine::UISprite>("glow");
    auto material = std::make_shared<engine::Material>("Tactics/Additive");
    material->SetColor("_TintColor", engine::Color(1, 0, 0, 1));
    sprite->SetMaterial(material);
    // The callback changes a field the material leaves alone, so both effects can be seen in the
    // one command.
    sprite->onRender = [](engine::DrawState& state) { state.desaturation = 0.5f; };
    engine::DrawList draw;
    root->BuildDrawList(draw);
    ASSERT_EQ(draw.Commands().size(), 1u);
    EXPECT_EQ(draw.Commands()[0].state.blend, engine::BlendMode::Additive);
    EXPECT_EQ(draw.Commands()[0].state.desaturation, 0.5f) << "the render callback sees the state last";
    // Channel 1 is green: the red tint multiplies it by 0.
    EXPECT_EQ(draw.Vertices()[0].color[1], 0) << "tinted red";
}

} // namespace

namespace {

class AtlasSprites : public ui_testing::UITestScene {};

TEST_F(AtlasSprites, ASpriteTakesItsPictureAndBordersFromTheAtlasByReference) {
    auto* sprite = MakeWith<engine::UISprite>("frame");
    // The part before # is the atlas file and the part after it the sprite's name in that atlas.
    ASSERT_TRUE(sprite->SetSprite(std::string_view("art/atlas/battle.json#battle_hp_frame")));
    EXPECT_EQ(sprite->SpriteName(), "battle_hp_frame");
    EXPECT_EQ(sprite->Frame().borderLeft, 6.0f);
    EXPECT_NE(sprite->GetTexture(), nullptr);
    EXPECT_FALSE(sprite->SetSprite(std::string_view("art/atlas/battle.json#no_such_sprite")));
    EXPECT_EQ(sprite->SpriteName(), "battle_hp_frame") << "a missing sprite changes nothing";
}

} // namespace

#include "engine/render/Texture.h"

namespace {

class TextureMask : public ui_testing::UITestScene {};

TEST_F(TextureMask, TheMaskTexturesAlphaFadesWhatThePanelDraws) {
    engine::GameObject* list = Make("masked");
    auto* panel = list->AddComponent<engine::UIPanel>();
    panel->SetClipping(engine::UIClipping::TextureMask);
    panel->SetBaseClipRegion({0, 0, 200, 100});
    // Opaque on the left half, clear on the right.
    engine::Image mask(2, 1, engine::Color::Clear());
    mask.SetPixel(0, 0, engine::Color::White());
    panel->SetClipTexture(engine::Texture::FromImage(mask, "mask"));
    auto* sprite = MakeWith<engine::UISprite>("wide", list);
    // Narrower than the 200 unit region, so nothing is cut and the quad keeps its four vertices.
    // They lie at screen x 270 and 450, one pair on each half of the mask, and must get alpha 255
    // and 0.
    sprite->SetDimensions(180, 50);
    engine::DrawList draw;
    root->BuildDrawList(draw);
    ASSERT_EQ(draw.Vertices().size(), 4u);
    for (const auto& v : draw.Vertices()) EXPECT_EQ(v.color[3], v.position.x < 360 ? 255 : 0) << v.position.x;
}

} // namespace
