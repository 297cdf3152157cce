#include "PanelTestWorld.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "panels/AnimateList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using game::AnimateList;
using Anim = AnimateList::ElementAnimation;
using Type = Anim::AnimationType;

// A shown panel holding a list whose elements are sprites below it.
class AnimateListTest : public panel_testing::PanelTestWorld {
protected:
    AnimateListTest() {
        panel = MakePanel("Panel_lobby", {10});
        panel->SetActive(true);
        holder = engine::GameObject::Create("list", &panel->GetTransform());
        list = holder->AddComponent<AnimateList>();
    }

    engine::GameObject* Part(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = engine::GameObject::Create(name, &(parent ? parent : holder)->GetTransform());
        auto* sprite = o->AddComponent<engine::UISprite>();
        sprite->SetCollider(true);
        return o;
    }
    static Anim Fade(float delay, float time = 0.1f) {
        Anim a;
        a.type = Type::Fade;
        a.delay = delay;
        a.time = time;
        return a;
    }
    static Anim Move(engine::GameObject* target, float delay, glm::vec3 to, float time = 0.1f) {
        Anim a;
        a.type = Type::Translate;
        a.transform = &target->GetTransform();
        a.delay = delay;
        a.time = time;
        a.value = to;
        return a;
    }
    AnimateList::Element& AddElement(const std::string& name, int group, int subGroup = -1) {
        AnimateList::Element e;
        e.trans = &Part(name)->GetTransform();
        e.group = group;
        e.subGroup = subGroup;
        e.showHideAnim.push_back(Fade(0.0f));
        e.expandFoldAnim.push_back(Move(&e.trans->GetGameObject(), 0.0f, {0, 50, 0}));
        list->elements.push_back(std::move(e));
        return list->elements.back();
    }
    bool Active(int id) { return list->GetElement(id)->trans->GetGameObject().ActiveSelf(); }
    // Runs frames until a queued operation has started and ended (at most 3 s).
    void RunUntilFree() {
        Run(1);
        for (int i = 0; i < 90 && list->Locked(); ++i) Run(1);
    }

    panel_testing::RecordingPanel* panel = nullptr;
    engine::GameObject* holder = nullptr;
    AnimateList* list = nullptr;
};

TEST_F(AnimateListTest, AGroupHidesAsOneWithItsLargestShowDelay) {
    AnimateList::Element& a = AddElement("a", 1);
    a.showHideAnim = {Fade(0.2f, 0.3f)};
    AddElement("b", 1).showHideAnim = {Fade(0.5f, 0.1f)};
    AddElement("c", 2).showHideAnim = {Fade(0.1f)};
    Run(1);
    EXPECT_FLOAT_EQ(list->elements[0].showDelayDuration, 0.5f);
    EXPECT_FLOAT_EQ(list->elements[1].showDelayDuration, 0.5f);
    EXPECT_FLOAT_EQ(list->elements[2].showDelayDuration, 0.1f) << "other groups keep theirs";
    EXPECT_FLOAT_EQ(list->elements[0].showDuration, 0.5f) << "delay plus time";
    EXPECT_FLOAT_EQ(list->elements[1].showDuration, 0.6f);
    std::vector<AnimateList::Element*> group = list->GetGroupElements(1);
    EXPECT_FLOAT_EQ(AnimateList::GetShowDuration(group), 0.5f) << "kept: the largest show delay, not the duration";
    EXPECT_FLOAT_EQ(AnimateList::GetShowDelayDuration({}), 0.0f);
    EXPECT_FALSE(Active(0)) << "hidden until shown";
}

TEST_F(AnimateListTest, AHideMirrorsTheShowTimingBackward) {
    engine::GameObject* parts[3];
    AnimateList::Element& e = AddElement("e", 1);
    e.showHideAnim.clear();
    for (int i = 0; i < 3; ++i) {
        parts[i] = Part("p" + std::to_string(i), &e.trans->GetGameObject());
        Anim move = Move(parts[i], 0.2f * float(i), {100, 0, 0});
        move.useBeginToEndValue = true;
        move.endValue = {100, 0, 0};
        e.showHideAnim.push_back(move);
    }
    Run(1);
    list->elements[0].Show(true);
    for (auto* p : parts) EXPECT_EQ(p->GetTransform().LocalPosition(), glm::vec3(100, 0, 0));
    list->elements[0].Hide(false);
    Run(1);  // the sequence takes its first step
    Run(5);  // about 0.17 s in: the last one (delay 0.4) ran first
    EXPECT_EQ(parts[2]->GetTransform().LocalPosition(), glm::vec3(0, 0, 0));
    EXPECT_EQ(parts[0]->GetTransform().LocalPosition(), glm::vec3(100, 0, 0));
    Run(8);  // about 0.43 s: the middle one has run, the first has not ended
    EXPECT_EQ(parts[1]->GetTransform().LocalPosition(), glm::vec3(0, 0, 0));
    EXPECT_GT(parts[0]->GetTransform().LocalPosition().x, 0.0f);
    Run(5);
    EXPECT_EQ(parts[0]->GetTransform().LocalPosition(), glm::vec3(0, 0, 0));
    EXPECT_FALSE(Active(0)) << "deactivated when the hide completes";
}

TEST_F(AnimateListTest, AnOperationAskedWhileLockedIsDroppedWithItsCallback) {
    AddElement("a", 1, 2);
    AddElement("sub", 2);
    Run(1);
    int shown = 0, dropped = 0;
    list->ShowAndExpandElement(0, [&] { ++shown; });
    Run(1);
    EXPECT_TRUE(list->Locked());
    list->HideAndFoldElement(0, [&] { ++dropped; });
    list->ExpandFoldElementById(0, [&] { ++dropped; });
    RunUntilFree();
    Run(1);
    EXPECT_FALSE(list->Locked());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(dropped, 0);
    EXPECT_TRUE(list->elements[0].shown);
    EXPECT_TRUE(list->elements[0].expanded);
    EXPECT_TRUE(list->elements[1].shown) << "its sub-group opened";

    // Ids outside the array queue nothing, callbacks included.
    list->ExpandFoldElementById(-1, [&] { ++dropped; });
    list->ExpandFoldElementById(2, [&] { ++dropped; });
    list->ExpandFoldElement(static_cast<const engine::Transform*>(nullptr), [&] { ++dropped; });
    Run(3);
    EXPECT_EQ(dropped, 0);
    EXPECT_FALSE(list->Locked());

    list->HideAndFoldElement(0, [&] { ++shown; });
    RunUntilFree();
    Run(1);
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(list->elements[0].shown);
    EXPECT_FALSE(list->elements[1].shown);
    EXPECT_FALSE(Active(1));
}

TEST_F(AnimateListTest, ExpandingStepsTheSiblingsAsideAndFoldingBringsThemBack) {
    AddElement("a", 1, 2).showOnStart = true;
    AddElement("b", 1).showOnStart = true;
    AddElement("sub", 2);
    list->immediateShowOnStart = true;
    int expands = 0, folds = 0;
    list->onExpand = [&] { ++expands; };
    list->onFold = [&] { ++folds; };
    Run(1);
    EXPECT_TRUE(Active(0));
    EXPECT_TRUE(Active(1));
    list->ExpandFoldElement(&list->elements[0].trans->GetGameObject());
    RunUntilFree();
    EXPECT_EQ(expands, 1);
    EXPECT_TRUE(list->elements[0].expanded);
    EXPECT_EQ(list->elements[0].trans->LocalPosition(), glm::vec3(0, 50, 0));
    EXPECT_FALSE(list->elements[1].shown);
    EXPECT_TRUE(list->elements[2].shown);
    EXPECT_TRUE(list->IsAnyElementExpanded());

    list->ExpandFoldElementById(0);
    RunUntilFree();
    EXPECT_EQ(folds, 1);
    EXPECT_FALSE(list->elements[0].expanded);
    EXPECT_EQ(list->elements[0].trans->LocalPosition(), glm::vec3(0, 0, 0));
    EXPECT_TRUE(list->elements[1].shown);
    EXPECT_FALSE(list->elements[2].shown);
}

TEST_F(AnimateListTest, DirectOperationsShowOneGroupAndHideAll) {
    AddElement("a", 1);
    AddElement("b", 2);
    AddElement("c", 2);
    Run(1);
    list->ShowGroupOnly(2);
    EXPECT_FALSE(list->elements[0].shown);
    EXPECT_TRUE(list->elements[1].shown);
    EXPECT_TRUE(list->Locked()) << "a sequence plays";
    Run(10);
    EXPECT_FALSE(list->Locked());
    list->elements[1].Expand(true);
    list->HideGroup(0);
    for (const auto& e : list->elements) {
        EXPECT_FALSE(e.shown);
        EXPECT_FALSE(e.expanded);
    }
    Run(10);
    EXPECT_FALSE(Active(1));
    list->elements[0].showOnStart = true;
    list->Init();
    EXPECT_TRUE(Active(0));
    EXPECT_FLOAT_EQ(list->elements[0].trans->GetGameObject().GetComponent<engine::UISprite>()->Alpha(), 1.0f);
    list->HideAllImmediate(true);
    EXPECT_FALSE(Active(0));
}

TEST_F(AnimateListTest, FadesLeaveExcludedNamesAndTouchAreasFollowTheAlpha) {
    AnimateList::Element& e = AddElement("frame", 1);
    e.excludedName = "Glow,shadow, rim";
    engine::GameObject* glow = Part("fx_GLOW", &e.trans->GetGameObject());
    engine::GameObject* rim = Part("rim_light", &e.trans->GetGameObject());
    engine::GameObject* plain = Part("icon", &e.trans->GetGameObject());
    Run(1);
    AnimateList::Element& element = list->elements[0];
    element.trans->GetGameObject().SetActive(true);
    element.WidgetsAlpha(0.3f);
    EXPECT_FLOAT_EQ(glow->GetComponent<engine::UISprite>()->Alpha(), 1.0f) << "any case";
    EXPECT_FLOAT_EQ(rim->GetComponent<engine::UISprite>()->Alpha(), 0.3f) << "\" rim\" keeps its space";
    EXPECT_FLOAT_EQ(plain->GetComponent<engine::UISprite>()->Alpha(), 0.3f);
    EXPECT_FALSE(plain->GetComponent<engine::UISprite>()->HasCollider());
    element.WidgetsAlpha(1.0f);
    EXPECT_TRUE(plain->GetComponent<engine::UISprite>()->HasCollider());
    EXPECT_EQ(element.ToString(), "frame, Group=1, showHideAnim=1, expandFoldAnim=1");
}

TEST_F(AnimateListTest, RotationsTakeTheShortWayRound) {
    AnimateList::Element& e = AddElement("dial", 1);
    e.trans->SetLocalEulerAngles({0, 0, 350});
    Anim turn;
    turn.type = Type::Rotation;
    turn.time = 0.4f;
    turn.value = {0, 0, 10};
    e.showHideAnim = {turn};
    Run(1);
    list->elements[0].Show(false);
    Run(7);
    const float z = list->elements[0].trans->LocalEulerAngles().z;
    EXPECT_TRUE(z > 340.0f || z < 20.0f) << z;
    Run(10);
    EXPECT_NEAR(list->elements[0].trans->LocalEulerAngles().z, 10.0f, 0.01f);
}

TEST_F(AnimateListTest, PathsWalkDownFromTheRoot) {
    engine::GameObject* a = Part("a");
    engine::GameObject* b = Part("b", a);
    Part("b", a);  // a later sibling of the same name wins
    engine::GameObject* last = &a->GetTransform().GetChild(1)->GetGameObject();
    EXPECT_EQ(AnimateList::GetTransformPath(&holder->GetTransform(), &b->GetTransform()), "a/b");
    EXPECT_EQ(AnimateList::GetTransformPath(&holder->GetTransform(), nullptr), "");
    EXPECT_EQ(AnimateList::GetObjectFromTransformPath(&holder->GetTransform(), "a/b"), &last->GetTransform());
    EXPECT_EQ(AnimateList::GetObjectFromTransformPath(&holder->GetTransform(), "a/x/b"), &last->GetTransform())
        << "an unmatched segment is skipped";
    EXPECT_EQ(AnimateList::GetObjectFromTransformPath(&holder->GetTransform(), "a/x"), nullptr);
}

TEST(AnimateListNoPanel, QueuedOperationsBelowNoPanelAreDropped) {
    engine::Engine engine;
    engine::GameObject* o = engine::GameObject::Create("loose");
    auto* list = o->AddComponent<AnimateList>();
    AnimateList::Element e;
    e.trans = &engine::GameObject::Create("part", &o->GetTransform())->GetTransform();
    list->elements.push_back(e);
    engine.Frame(1.0 / 30.0);
    int called = 0;
    list->ShowAndExpandElement(0, [&] { ++called; });
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 30.0);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(list->Locked());
    EXPECT_FALSE(list->elements[0].shown);
}

class AnimNumberTest : public panel_testing::PanelTestWorld {};

TEST_F(AnimNumberTest, CountsToItsTargetOverTheAskedDuration) {
    engine::GameObject* o = engine::GameObject::Create("points", &root->GetTransform());
    auto* label = o->AddComponent<engine::UILabel>();
    auto* number = o->AddComponent<game::AnimNumber>();
    number->SetBeginValue(10);
    number->targetValue = 20;
    number->SetDuration(2.0f);
    EXPECT_FLOAT_EQ(number->m_durationPerNum, 0.2f);
    std::vector<std::string> seen;
    for (int i = 0; i < 70; ++i) {
        number->Advance(1.0f / 30.0f);
        if (seen.empty() || seen.back() != label->Text()) seen.push_back(label->Text());
        if (i == 58) {
            EXPECT_NE(label->Text(), "20") << "not before 2 s";
        }
    }
    std::vector<std::string> expected;
    for (int v = 10; v <= 20; ++v) expected.push_back(std::to_string(v));
    EXPECT_EQ(seen, expected);

    number->formatString = "points";
    number->Advance(0.1f);
    EXPECT_EQ(label->Text(), "20") << "a format without {0} is ignored";
    number->formatString = "{0} pts";
    number->targetValue = 5;
    number->SetDuration(0.0f);
    number->Advance(0.1f);
    EXPECT_EQ(label->Text(), "5 pts") << "no duration: at once, also downward";
    number->SetBeginValue(3);
    number->SetDuration(1.0f);
    EXPECT_FLOAT_EQ(number->m_durationPerNum, 0.01f) << "already there";
}

TEST_F(AnimNumberTest, WithoutALabelItSwitchesItselfOff) {
    auto* number = engine::GameObject::Create("bare", &root->GetTransform())->AddComponent<game::AnimNumber>();
    Run(1);
    EXPECT_FALSE(number->Enabled());
}

} // namespace
