/*
 * Checks the static helpers of PanelBase on real sprites, labels and panels hung under the scene
 * root. A test calls a helper and then reads the widget back, so a wrong result shows up as a
 * changed name, depth or position. Shakes and scroll glides play out over frames, so those tests
 * must call Run before they read the resting place.
 */
#include "MsgboxTestWorld.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "support/LogCapture.h"
#include "panels/QxScrollView.h"

#include <climits>
#include <cmath>

namespace {

using game::PanelBase;
using panel_testing::MsgboxTestWorld;

class PanelUtilityTest : public MsgboxTestWorld {
protected:
    engine::UISprite* MakeSprite() {
        engine::GameObject* object = engine::GameObject::Create("icon", &root->GetTransform());
        return object->AddComponent<engine::UISprite>();
    }
};

TEST_F(PanelUtilityTest, IconsComeFromTheirRowsAndANegativeIdIsGrey) {
    engine::UISprite* sprite = MakeSprite();
    // The size of the id picks the row and its sign picks the look: -5 uses row 5 and draws it
    // grey.
    PanelBase::SetUIIcon(sprite, 14, -5);
    EXPECT_EQ(sprite->SpriteName(), "reward_5");
    EXPECT_EQ(sprite->Desaturation(), 1.0f) << "the grey form";
    PanelBase::SetUIIcon(sprite, 14, 5);
    EXPECT_EQ(sprite->Desaturation(), 0.0f);
    PanelBase::SetUIIcon(sprite, 14, 999);
    EXPECT_EQ(sprite->SpriteName(), "") << "no row clears the sprite";
    // Puts a name back first, so that the empty name below comes from the INT_MIN call and is not
    // left over from id 999.
    PanelBase::SetUIIcon(sprite, 14, 5);
    PanelBase::SetUIIcon(sprite, 14, INT_MIN);
    EXPECT_EQ(sprite->SpriteName(), "") << "the lowest int has no absolute value: no icon";

    // The capture starts here, so the one expected error line belongs to the null sprite call.
    testing_support::LogCapture log;
    PanelBase::SetUIIcon(nullptr, 14, 5);
    EXPECT_EQ(log.Lines(engine::LogType::Error).size(), 1u);
}

TEST_F(PanelUtilityTest, RewardIconsPickTheirKindAndNumber) {
    engine::UISprite* sprite = MakeSprite();
    PanelBase::SetRewardIcon(sprite, 3, 0);
    EXPECT_EQ(sprite->SpriteName(), "coin") << "icon (1, 1)";
    PanelBase::SetRewardIcon(sprite, 7, 0);
    EXPECT_EQ(sprite->SpriteName(), "reward_7") << "icon (14, 7)";
    // For kind 3 the icon number is one more than the last argument: 0 gives icon (1, 1) and -1
    // gives icon (1, 0).
    PanelBase::SetRewardIcon(sprite, 3, -1);
    EXPECT_EQ(sprite->SpriteName(), "") << "icon (1, 0), which the sample has no row for";
    // Sets a known name again. A missing icon row clears the sprite, while a missing rune row must
    // leave this name standing.
    PanelBase::SetRewardIcon(sprite, 7, 0);
    PanelBase::SetRewardIcon(sprite, 4, 987654);
    EXPECT_EQ(sprite->SpriteName(), "reward_7") << "a rune without its row draws nothing";
}

TEST_F(PanelUtilityTest, ButtonTextsColoursAndDepths) {
    engine::GameObject* button = engine::GameObject::Create("button", &root->GetTransform());
    button->AddComponent<engine::UISprite>()->SetDepth(4);
    engine::GameObject* caption = engine::GameObject::Create("caption", &button->GetTransform());
    auto* label = caption->AddComponent<engine::UILabel>();
    label->SetDepth(6);
    EXPECT_EQ(PanelBase::SetButtonText(button, "Go"), label);
    EXPECT_EQ(label->Text(), "Go");
    // The caption holds a label itself but has no child, so the search does not count the object
    // it is given.
    EXPECT_EQ(PanelBase::SetButtonText(caption, "x"), nullptr) << "no child with a label";

    PanelBase::SetColor(button, engine::Color::Red());
    // Red has no green part, so a green value of 0 proves the tint reached both the sprite and the
    // label below it.
    EXPECT_EQ(button->GetComponent<engine::UISprite>()->GetColor().g, 0.0f);
    EXPECT_EQ(label->GetColor().g, 0.0f);

    PanelBase::SetDepth(button, 4);
    EXPECT_EQ(label->Depth(), 6) << "the first widget already has the depth";
    // All depths shift by the same amount, here 10 - 4 = 6, so the label goes from 6 to 12 and
    // stays 2 above the sprite.
    PanelBase::SetDepth(button, 10);
    EXPECT_EQ(button->GetComponent<engine::UISprite>()->Depth(), 10);
    EXPECT_EQ(label->Depth(), 12);
}

TEST_F(PanelUtilityTest, ASecondShakeKeepsTheFirstRestPosition) {
    auto* panel = MakePanel("Panel_shaken", {10});
    panel->GetGameObject().SetActive(true);
    panel->GetTransform().SetLocalPosition({5, 7, 0});
    PanelBase::Shake("Panel_shaken", 0.5f, 30.0f);
    Run(3);
    EXPECT_NE(panel->GetTransform().LocalPosition(), glm::vec3(5, 7, 0));
    // Starts while the panel is still displaced. Taking the current position as the rest would
    // leave the panel off (5, 7, 0) for good.
    PanelBase::Shake("Panel_shaken", 0.5f, 30.0f);
    Run(40);
    EXPECT_EQ(panel->GetTransform().LocalPosition(), glm::vec3(5, 7, 0)) << "back at the first rest";
    PanelBase::Shake("Panel_none", 0.5f, 30.0f); // no such panel: nothing
}

TEST_F(PanelUtilityTest, TheScrollGlideLandsOnItsEndAndFaultyCountsMoveNothing) {
    engine::GameObject* object = engine::GameObject::Create("list", &root->GetTransform());
    auto* panel = object->AddComponent<engine::UIPanel>();
    panel->SetClipping(engine::UIClipping::Hard);
    panel->SetBaseClipRegion({0, 0, 400, 300});
    auto* view = object->AddComponent<game::QxScrollView>();
    view->movement = engine::UIScrollView::Movement::Vertical;
    view->cellWidth = 400;
    view->cellHeight = 100;
    view->Reposition();
    view->SetContent(20);

    struct Case {
        int count, offset;
    };
    for (const Case c : {Case{0, 0}, Case{4, 16}}) {
        SCOPED_TRACE(c.count);
        // Both cases share one view, so the offset is read anew before each glide.
        const glm::vec2 before = panel->ClipOffset();
        scene->CoroutineWorker() + game::RoutinePtr(PanelBase::LerpScrollPosition(view, 0.3f, 0, 3, c.count, c.offset));
        Run(20);
        EXPECT_EQ(panel->ClipOffset(), before) << "count 0, or an end at n - r*i/n = 0: unmoved";
    }
    scene->CoroutineWorker() + game::RoutinePtr(PanelBase::LerpScrollPosition(view, 0.3f, 0, 10, 20, 0));
    Run(20);
    const float end = panel->ClipOffset().y;
    // Reaches the same place by another route, 10 / 20 = 0.5 of the range. The glide's end has to
    // be read before this call, which moves the view itself.
    view->SetDragAmount(0.0f, 0.5f, false);
    EXPECT_FLOAT_EQ(panel->ClipOffset().y, end) << "ends at drag amount 10 / 20";
}

TEST_F(PanelUtilityTest, InnerPaddingPlacesBySpriteBordersAndLeavesAnEmptyFrameAlone) {
    engine::UISprite* sprite = MakeSprite();
    sprite->GetTransform().SetLocalPosition({3, 3, 0});
    PanelBase::SetInnerPadding(sprite, 1);
    EXPECT_EQ(sprite->GetTransform().LocalPosition(), glm::vec3(3, 3, 0)) << "no frame: unmoved";
    engine::SpriteFrame frame;
    frame.width = 40;
    frame.height = 40;
    frame.borderBottom = 10;
    frame.borderTop = 10;
    frame.borderLeft = 5;
    frame.borderRight = 5;
    // The inner height is 40 - 10 - 10 = 20 and the vertical scale is 80 / 40 = 2, which gives y =
    // -40. The position is replaced, not added to: the old x of 3 becomes 0.
    sprite->SetSprite(nullptr, frame, "framed");
    sprite->SetDimensions(80, 80);
    PanelBase::SetInnerPadding(sprite, 1);
    EXPECT_EQ(sprite->GetTransform().LocalPosition(), glm::vec3(0, -40, 0)) << "ky 2 times the inner height 20";
    PanelBase::SetInnerPadding(sprite, 3);
    EXPECT_EQ(sprite->GetTransform().LocalPosition(), glm::vec3(-10, 0, 0));
}

} // namespace
