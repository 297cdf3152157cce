/*
 * Checks the components that fetch an atlas sprite or a texture by path and put it on the widget
 * of the same game object. The fixture writes small images and atlas descriptions as resources,
 * which load at once, so a single SetSprite or SetTexture call runs the whole path from request to
 * widget. A loader is enabled only while it waits, which is why the tests read Enabled() after a
 * call to see whether the work has ended, in success or failure.
 */
#include "assets/AssetTestWorld.h"

#include "assets/QxAtlasLoader.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

namespace {

using assets_testing::AssetTestWorld;
using assets_testing::Bytes;
using game::QxAtlasLoader;
using game::QxTextureLoader;

// A resource atlas "art/icons" (and its gray twin) with one sprite per size.
class QxAtlasLoaderTest : public AssetTestWorld {
protected:
    QxAtlasLoaderTest() {
        for (const std::string name : {"icons", "icons_gray"}) {
            engine::Image(256, 128).SavePng(resources.path() / "art" / (name + ".png"));
            // The sprites overlap at the origin because only their names and sizes matter: one is
            // above 100 both ways, one has a side below it and one has a side equal to it.
            Resource("art/" + name + ".json", Bytes(R"({"texture": ")" + name + R"(.png", "sprites": [
                {"name": "a", "x": 0, "y": 0, "w": 120, "h": 110},
                {"name": "b", "x": 0, "y": 0, "w": 120, "h": 90},
                {"name": "c", "x": 0, "y": 0, "w": 120, "h": 100}]})"));
        }
        engine::Image(64, 32).SavePng(resources.path() / "gui" / "textures" / "back.png");
        object = engine::GameObject::Create("Icon");
        sprite = object->AddComponent<engine::UISprite>();
        loader = object->AddComponent<QxAtlasLoader>();
        // Begins in the idle state, so that Enabled() reflects what a later call did and not how
        // the component was created.
        loader->SetEnabled(false);
    }

    engine::GameObject* object = nullptr;
    engine::UISprite* sprite = nullptr;
    QxAtlasLoader* loader = nullptr;
};

TEST_F(QxAtlasLoaderTest, AResourceAtlasAppliesAtOnceAndTheLoaderGoesIdle) {
    loader->SetSprite("art/icons", "a");
    EXPECT_EQ(sprite->SpriteName(), "a");
    EXPECT_FALSE(loader->Enabled());
    // Asked again with the sprite shown: nothing starts.
    loader->SetSprite("art/icons", "a");
    EXPECT_FALSE(loader->Enabled());
    // A missing sprite or atlas leaves the widget as it was and ends the wait.
    loader->SetSprite("art/icons", "nope");
    EXPECT_EQ(sprite->SpriteName(), "a");
    EXPECT_FALSE(loader->Enabled());
    loader->SetSprite("art/none", "a");
    EXPECT_FALSE(loader->Enabled());
}

TEST_F(QxAtlasLoaderTest, TheGrayVariantIsAnotherObjectForBundlesAndAnotherResourceOtherwise) {
    loader->SetSprite("art/icons", "a", false, true);
    // For a plain resource the suffix goes on the path itself, and the gray atlas gets its own
    // cache entry.
    EXPECT_EQ(loader->RequestedPath(), "art/icons_gray");
    EXPECT_EQ(sprite->SpriteName(), "a");
    EXPECT_NE(game::QxAssetManager::Instance()->FindEntry("art/icons_gray"), nullptr);
    loader->SetSprite("asset/atlas/icons", "a", false, true);
    // For a bundle the path stays the same and the gray object's name follows the # sign. Only the
    // requested path is checked, as the fixture sets up no such bundle.
    EXPECT_EQ(loader->RequestedPath(), "asset/atlas/icons#icons_gray");
}

TEST_F(QxAtlasLoaderTest, OnlyASpriteLargerThanTheLimitBothWaysShrinks) {
    // With limit 100 and target 80, 120 x 110 becomes 80 x 80. At 120 x 100 nothing changes,
    // because a side equal to the limit is not above it.
    struct Case {
        const char* sprite;
        int width, height;
        int wantWidth, wantHeight;
    };
    // 120 x 90 stays: one side is not above the limit.
    for (const Case& c : {Case{"a", 120, 110, 80, 80}, Case{"b", 120, 90, 120, 90}, Case{"c", 120, 100, 120, 100}}) {
        SCOPED_TRACE(c.sprite);
        // Sets the size afresh for each case, since the first one leaves the shared widget at 80 x
        // 80.
        sprite->SetDimensions(c.width, c.height);
        loader->SetSprite("art/icons", c.sprite, false, false, true, 100, 80);
        EXPECT_EQ(sprite->SpriteName(), c.sprite);
        EXPECT_EQ(sprite->Width(), c.wantWidth);
        EXPECT_EQ(sprite->Height(), c.wantHeight);
    }
}

TEST_F(QxAtlasLoaderTest, WithoutASpriteWidgetItLogsAndGoesIdle) {
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* lone = bare->AddComponent<QxAtlasLoader>();
    // The missing widget must end the wait; a loader that stayed enabled would keep waiting with
    // nothing to apply its sprite to.
    lone->SetSprite("art/icons", "a");
    EXPECT_FALSE(lone->Enabled());
}

TEST_F(QxAtlasLoaderTest, ATextureLoaderShowsTheTextureAndSkipsTheOneShown) {
    engine::GameObject* back = engine::GameObject::Create("Back");
    auto* widget = back->AddComponent<engine::UITexture>();
    auto* textures = back->AddComponent<QxTextureLoader>();
    textures->SetTexture("gui/textures/back", true);
    ASSERT_NE(widget->MainTexture(), nullptr);
    // 64 is the width of the image the fixture saved, so the widget took its size from the
    // texture.
    EXPECT_EQ(widget->Width(), 64);
    EXPECT_FALSE(textures->Enabled());
    const auto shown = widget->MainTexture();
    // The loader is asked for the same path again, so skipping must depend on what the widget
    // shows, not on the remembered path alone.
    widget->SetMainTexture(nullptr);
    textures->SetTexture("gui/textures/back", true);  // the widget lost it: loaded again
    EXPECT_EQ(widget->MainTexture(), shown);
}

} // namespace
