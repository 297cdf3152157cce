/*
 * Checks that a UI tree which keeps drawing data between frames gives the same output as one built
 * from nothing. A Look holds the changeable values, and Tree builds a fixed set of widgets and
 * applies a Look to it. The tests draw a tree, change it and draw again, then mostly compare that
 * list with the list of a fresh tree given the same Look. The last test swaps one widget for
 * another and checks the vertices directly. An Engine is created before the trees in each test.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::GameObject;

// What the screen below shows; each case changes some of it between two
// frames of one tree, and a tree made anew with the changed look must give
// the same draw list, vertex for vertex.
struct Look {
    glm::vec2 screen{720.0f, 1280.0f};
    float rootAlpha = 1.0f;
    glm::vec2 a{0.0f, 0.0f};
    int aWidth = 100;
    int aDepth = 0;
    glm::vec2 group{0.0f, 300.0f};
    bool bShown = true;
    glm::vec2 b{-100.0f, 0.0f};
    Color bColor = Color::White();
    glm::vec2 scroll{0.0f, 0.0f};
    bool maskOnTheLeft = true;
};

// Two pixels side by side, one opaque and one clear, so moving the opaque one swaps which half of
// the panel shows.
engine::Image MaskPicture(bool left) {
    engine::Image mask(2, 1, Color::Clear());
    mask.SetPixel(left ? 0 : 1, 0, Color::White());
    return mask;
}

// Holds plain pointers to objects it does not delete. A second tree can be built beside the first
// in the same engine, as each draws through its own root.
struct Tree {
    engine::UIRoot* root = nullptr;
    engine::UIPanel* rootPanel = nullptr;
    engine::UISprite* a = nullptr;
    GameObject* group = nullptr;
    engine::UISprite* b = nullptr;
    engine::UIPanel* list = nullptr;
    std::shared_ptr<engine::Texture> mask;

    engine::UISprite* Sprite(const std::string& name, GameObject& parent, glm::vec2 at, int w, int h, int depth) {
        auto* sprite = GameObject::Create(name, &parent.GetTransform())->AddComponent<engine::UISprite>();
        sprite->SetDimensions(w, h);
        sprite->SetDepth(depth);
        sprite->GetTransform().SetLocalPosition({at, 0.0f});
        return sprite;
    }

    // Builds the parts that stay the same and leaves the rest to Apply. The old and the fresh tree
    // get their values through the same calls, so a difference in drawing comes from what the old
    // one kept.
    explicit Tree(const Look& look) {
        GameObject* top = GameObject::Create("UI Root");
        root = top->AddComponent<engine::UIRoot>();
        rootPanel = top->AddComponent<engine::UIPanel>();
        a = Sprite("a", *top, {}, 100, 80, 0);
        group = GameObject::Create("group", &top->GetTransform());
        b = Sprite("b", *group, {}, 60, 60, 1);
        Sprite("c", *group, {100.0f, 0.0f}, 60, 60, 2);
        // A soft-clipped list whose rows cross its faded border as it scrolls.
        GameObject* rows = GameObject::Create("list", &top->GetTransform());
        rows->GetTransform().SetLocalPosition({0.0f, -300.0f, 0.0f});
        list = rows->AddComponent<engine::UIPanel>();
        list->SetDepth(1);
        list->SetClipping(engine::UIClipping::Soft);
        list->SetBaseClipRegion({0.0f, 0.0f, 300.0f, 200.0f});
        list->SetClipSoftness({20.0f, 20.0f});
        // The rows are centred at y = 90, 30, -30 and -90 and are 50 high. The region ends at 100
        // and its fade starts at 80, so the first row, from 65 to 115, is already cut before
        // scrolling.
        for (int i = 0; i < 4; ++i) Sprite("row" + std::to_string(i), *rows, {0.0f, 90.0f - 60.0f * float(i)}, 280, 50, i);
        // A panel faded by a mask picture.
        GameObject* faded = GameObject::Create("masked", &top->GetTransform());
        faded->GetTransform().SetLocalPosition({0.0f, -550.0f, 0.0f});
        auto* masked = faded->AddComponent<engine::UIPanel>();
        masked->SetDepth(2);
        masked->SetClipping(engine::UIClipping::TextureMask);
        masked->SetBaseClipRegion({0.0f, 0.0f, 200.0f, 100.0f});
        mask = engine::Texture::FromImage(MaskPicture(true), "mask");
        masked->SetClipTexture(mask);
        Sprite("wide", *faded, {}, 180, 50, 0);
        Apply(look);
    }

    // Sets each value again even when it is the same, so the case where nothing changes also
    // covers setters called with equal values.
    void Apply(const Look& look) {
        root->SetScreenSize(look.screen);
        rootPanel->SetAlpha(look.rootAlpha);
        a->GetTransform().SetLocalPosition({look.a, 0.0f});
        a->SetWidth(look.aWidth);
        a->SetDepth(look.aDepth);
        group->GetTransform().SetLocalPosition({look.group, 0.0f});
        b->GetGameObject().SetActive(look.bShown);
        b->GetTransform().SetLocalPosition({look.b, 0.0f});
        b->SetColor(look.bColor);
        list->SetClipOffset(look.scroll);
        const engine::Image& shown = mask->Pixels();
        // An opaque pixel 0 means that the mask is on the left. The picture is replaced only when
        // that side differs from the one wanted; the texture object stays the same, so the panel
        // has to notice new pixels in it.
        if ((shown.GetPixel(0, 0).a > 0.5f) != look.maskOnTheLeft) mask->SetPixels(MaskPicture(look.maskOnTheLeft));
    }

    engine::DrawList Draw() {
        engine::DrawList list;
        root->BuildDrawList(list);
        return list;
    }
};

// Compares exactly, without tolerance, as both lists should come from the same arithmetic. A
// failed ASSERT leaves only this function, and the caller goes on. The sizes are asserted first
// because the loops index both lists by the length of one.
void ExpectSameList(const engine::DrawList& drawn, const engine::DrawList& fresh, const std::string& what) {
    ASSERT_EQ(drawn.Vertices().size(), fresh.Vertices().size()) << what;
    for (std::size_t i = 0; i < drawn.Vertices().size(); ++i) {
        const engine::Vertex &v = drawn.Vertices()[i], &w = fresh.Vertices()[i];
        ASSERT_TRUE(v.position == w.position && v.color == w.color && v.uv == w.uv)
            << what << ": vertex " << i << " at " << v.position.x << "," << v.position.y << " against " << w.position.x
            << "," << w.position.y << ", alpha " << int(v.color[3]) << " against " << int(w.color[3]);
    }
    EXPECT_EQ(drawn.Indices(), fresh.Indices()) << what;
    ASSERT_EQ(drawn.Commands().size(), fresh.Commands().size()) << what;
    for (std::size_t i = 0; i < drawn.Commands().size(); ++i) {
        EXPECT_EQ(drawn.Commands()[i].clip, fresh.Commands()[i].clip) << what << ": command " << i;
        EXPECT_EQ(drawn.Commands()[i].firstIndex, fresh.Commands()[i].firstIndex) << what << ": command " << i;
        EXPECT_EQ(drawn.Commands()[i].indexCount, fresh.Commands()[i].indexCount) << what << ": command " << i;
    }
}

TEST(Redraw, WhatMovedOrChangedIsDrawnAsATreeMadeAnewWouldDrawIt) {
    struct Case {
        const char* what;
        std::function<void(Look&)> change;
    };
    // Each case changes one field, so a failure points at one kind of change. The last screen, 405
    // x 720, keeps the proportions of 720 x 1280, so only the scale changes, to 0.5625.
    const Case cases[] = {
        {"nothing changes", [](Look&) {}},
        {"a widget moves", [](Look& look) { look.a = {40.0f, -25.5f}; }},
        {"the parent of two widgets moves", [](Look& look) { look.group = {-80.0f, 410.0f}; }},
        {"a widget is hidden", [](Look& look) { look.bShown = false; }},
        {"a widget is recoloured", [](Look& look) { look.bColor = Color(1.0f, 0.2f, 0.2f, 0.5f); }},
        {"a widget is resized", [](Look& look) { look.aWidth = 160; }},
        {"a widget goes in front of others", [](Look& look) { look.aDepth = 5; }},
        {"the root panel fades", [](Look& look) { look.rootAlpha = 0.4f; }},
        {"the list scrolls its rows into the faded border", [](Look& look) { look.scroll = {0.0f, 35.0f}; }},
        {"the mask picture is replaced", [](Look& look) { look.maskOnTheLeft = false; }},
        {"the screen changes its size", [](Look& look) { look.screen = {405.0f, 720.0f}; }},
    };
    // Each case gets its own engine, so no objects carry over from the case before.
    for (const Case& c : cases) {
        engine::Engine engine;
        const Look before;
        Tree tree(before);
        // Drawn twice before the change, so the tree has output to reuse and has already been
        // through an unchanged frame.
        tree.Draw();
        tree.Draw();
        Look after = before;
        c.change(after);
        tree.Apply(after);
        const engine::DrawList drawn = tree.Draw();
        // Built only after the changed tree was drawn, so making it cannot affect that list.
        Tree fresh(after);
        ExpectSameList(drawn, fresh.Draw(), c.what);
        // And again on the frame after, with nothing changed since.
        ExpectSameList(tree.Draw(), drawn, std::string(c.what) + ", the frame after");
    }
}

TEST(Redraw, AWidgetMovedWhileHiddenIsDrawnWhereItIsWhenShownAgain) {
    engine::Engine engine;
    Look look;
    Tree tree(look);
    tree.Draw();
    look.bShown = false;
    tree.Apply(look);
    const std::size_t hiddenVertices = tree.Draw().Vertices().size();
    // Both the widget's own position and its parent's change while it is hidden, so neither move
    // may be lost when it is shown again.
    look.b = {150.0f, -40.0f};
    look.group = {10.0f, 200.0f};
    tree.Apply(look);
    EXPECT_EQ(tree.Draw().Vertices().size(), hiddenVertices) << "a hidden widget draws nothing";
    look.bShown = true;
    tree.Apply(look);
    const engine::DrawList drawn = tree.Draw();
    // Makes sure that the widget is back before the comparison below, which alone would also pass
    // if both trees left it out.
    EXPECT_GT(drawn.Vertices().size(), hiddenVertices);
    Tree fresh(look);
    ExpectSameList(drawn, fresh.Draw(), "shown again after moving");
}

TEST(Redraw, AWidgetTakingTheListPlaceOfAnotherIsDrawnAsItself) {
    // The panel keeps what it drew by the widget's place in its list: a new
    // widget in that place (another destroyed, one made in its stead) must
    // not be sent with the old one's vertices.
    engine::Engine engine;
    Look look;
    Tree tree(look);
    const engine::DrawList first = tree.Draw();
    GameObject* top = &tree.root->GetGameObject();
    engine::Object::Destroy(&tree.a->GetGameObject());
    // Destroy only marks the object. After this frame tree.a points to freed memory, so Apply must
    // not be called on this tree again.
    engine.Frame(1.0 / 30.0);  // the sweep frees it
    auto* stand = tree.Sprite("stand-in", *top, {-200.0f, -100.0f}, 40, 40, 0);
    top->GetTransform().GetChild(top->GetTransform().ChildCount() - 1)->SetAsFirstSibling();
    const engine::DrawList drawn = tree.Draw();
    // One plain quad replaces another, so the count stays the same and cannot show whose vertices
    // were sent; the positions below can.
    ASSERT_EQ(drawn.Vertices().size(), first.Vertices().size());
    // The stand-in's quad: 40 units wide around x = -200 (screen x 160).
    bool found = false;
    // The centre is at 360 - 200 = 160, and half the width on either side gives 140 and 180. At
    // scale 1 these are whole numbers, so comparing floats exactly works.
    for (const engine::Vertex& v : drawn.Vertices()) found = found || (v.position.x == 140.0f || v.position.x == 180.0f);
    EXPECT_TRUE(found) << "the stand-in is drawn at its own place";
    // One fill shows that the new widget made its own geometry.
    EXPECT_EQ(stand->FillCount(), 1u);
}

} // namespace
