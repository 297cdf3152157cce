/*
 * Tests small helpers around the engine: child lookup, reparenting, finding or adding components,
 * list copying, bit flags and the wall clock. The scene tests share a fixture whose Make builds
 * named objects under an optional parent, and each sets up a small tree where a wrong search order
 * or a wrong depth gives a different answer. The list, flag and clock tests need no engine.
 */
#include "engine/core/BitwiseFlagHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/EpochTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/IListExtension.h"
#include "engine/core/SceneObjectExtension.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformExtension.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::SceneObjectExtension;
using engine::Transform;
using engine::TransformExtension;

// The value marks which object a found component came from.
class Tag final : public engine::Component {
public:
    int value = 0;
};

// A second component type, for searches that must come back empty or must not mistake one type for
// another.
class Other final : public engine::Component {};

class EngineExtensionsTest : public ::testing::Test {
protected:
    // Without a parent the object is made at the top level.
    GameObject* Make(const char* name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
    }
    // Constructed with the fixture, so it is there before any test creates an object.
    engine::Engine engine;
};

// root
//   first             (its child "target" is the grandchild)
//     target
//   target            (the second direct child)
TEST_F(EngineExtensionsTest, GetChildByNameLooksAtDirectChildrenOrDepthFirst) {
    GameObject* root = Make("root");
    GameObject* first = Make("first", root);
    GameObject* grandchild = Make("target", first);
    // The same name at two depths tells the modes apart: a search of direct children must return
    // this one, a depth-first search the one under "first".
    GameObject* second = Make("target", root);
    Make("deep only", grandchild);

    EXPECT_EQ(TransformExtension::GetChildByName(root->GetTransform(), "target", false), &second->GetTransform());
    EXPECT_EQ(TransformExtension::GetChildByName(root->GetTransform(), "target", true), &grandchild->GetTransform())
        << "the grandchild under the first child is met before the second child";
    EXPECT_EQ(TransformExtension::GetChildByName(root->GetTransform(), "deep only", false), nullptr);
    EXPECT_NE(TransformExtension::GetChildByName(root->GetTransform(), "deep only", true), nullptr);
    EXPECT_EQ(TransformExtension::GetChildByName(root->GetTransform(), "root", true), nullptr) << "not the object itself";
    EXPECT_EQ(TransformExtension::GetChildByName(root->GetTransform(), "missing", true), nullptr);

    // The lookups below run with no frame in between, so they must pass over an object as soon as
    // it is marked for destruction.
    engine::Object::Destroy(first);
    EXPECT_EQ(TransformExtension::GetChildByName(root->GetTransform(), "target", true), &second->GetTransform())
        << "objects being destroyed are skipped, with what is below them";
    EXPECT_EQ(root->GetTransform().Find("target"), &second->GetTransform()) << "Find takes the same step per segment";
}

TEST_F(EngineExtensionsTest, AddChildResetsTheLocalPoseAndHandsDownADifferentLayer) {
    GameObject* parent = Make("parent");
    parent->SetLayer(5);
    parent->GetTransform().SetPosition({10, 0, 0});
    GameObject* child = Make("child");
    child->SetLayer(2);
    // Position, rotation and scale all differ from their defaults, so a part that AddChild failed
    // to reset would show.
    child->GetTransform().SetLocalPose({1, 2, 3}, Transform::EulerToRotation({0, 90, 0}), glm::vec3(4.0f));
    GameObject* below = Make("below", child);
    below->SetLayer(9);
    GameObject* hidden = Make("hidden", below);
    hidden->SetActive(false);

    TransformExtension::AddChild(parent->GetTransform(), child->GetTransform());
    EXPECT_EQ(child->Parent(), parent);
    EXPECT_EQ(child->GetTransform().LocalPosition(), glm::vec3(0.0f));
    // glm's constructor takes w first, so this is the identity rotation.
    EXPECT_EQ(child->GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(child->GetTransform().LocalScale(), glm::vec3(1.0f));
    // With a zero local position the child sits where its parent is, at x = 10.
    EXPECT_EQ(child->GetTransform().Position(), glm::vec3(10, 0, 0));
    EXPECT_EQ(child->Layer(), 5);
    // Layers 2 and 5 differ, so the parent's 5 goes down the whole subtree and replaces the 9 set
    // here.
    EXPECT_EQ(below->Layer(), 5);
    EXPECT_EQ(hidden->Layer(), 5) << "inactive objects below take the layer too";
}

TEST_F(EngineExtensionsTest, AddChildOfAnObjectOnTheParentsLayerLeavesTheLayersBelowIt) {
    GameObject* parent = Make("parent");
    parent->SetLayer(5);
    GameObject* child = Make("child");
    child->SetLayer(5);
    GameObject* below = Make("below", child);
    below->SetLayer(9);

    // Parent and child are both on layer 5, so nothing is handed down and the object below keeps
    // its 9.
    TransformExtension::AddChild(parent->GetTransform(), child->GetTransform());
    EXPECT_EQ(child->Parent(), parent);
    EXPECT_EQ(below->Layer(), 9);
}

TEST_F(EngineExtensionsTest, ARefusedAddChildChangesNothing) {
    GameObject* parent = Make("parent");
    parent->SetLayer(3);
    GameObject* child = Make("child", parent);
    child->GetTransform().SetLocalPosition({1, 1, 1});
    // The parent below its own child: refused by the transform.
    TransformExtension::AddChild(child->GetTransform(), parent->GetTransform());
    EXPECT_EQ(parent->Parent(), nullptr);
    EXPECT_EQ(parent->Layer(), 3);
    // The position set before the call must survive: a refused move may not reset the pose.
    EXPECT_EQ(child->GetTransform().LocalPosition(), glm::vec3(1.0f));
}

TEST_F(EngineExtensionsTest, GetAddComponentReturnsTheComponentThereOrAddsOne) {
    GameObject* object = Make("object");
    Other* other = object->AddComponent<Other>();
    Tag* added = SceneObjectExtension::GetAddComponent<Tag>(*object);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(SceneObjectExtension::GetAddComponent<Tag>(*object), added);
    EXPECT_EQ(SceneObjectExtension::GetAddComponent<Tag>(*other), added) << "a component stands for its object";
    EXPECT_EQ(TransformExtension::GetAddComponent<Tag>(object->GetTransform()), added);
    // Several requests through the object, a component and the transform have still made a single
    // Tag.
    EXPECT_EQ(object->GetComponents<Tag>().size(), 1u);
    // Each object already has its Transform, so this finds it and adds nothing.
    EXPECT_EQ(SceneObjectExtension::GetAddComponent<Transform>(*object), &object->GetTransform());

    GameObject* bare = Make("bare");
    Tag* viaTransform = TransformExtension::GetAddComponent<Tag>(bare->GetTransform());
    EXPECT_EQ(bare->GetComponent<Tag>(), viaTransform);
}

TEST_F(EngineExtensionsTest, GetChildComponentTakesTheLastDirectChildThatHasOne) {
    GameObject* root = Make("root");
    root->AddComponent<Tag>()->value = 0;
    GameObject* first = Make("first", root);
    first->AddComponent<Tag>()->value = 1;
    GameObject* middle = Make("middle", root);
    // This puts Other two levels down, where a search of direct children must miss it.
    Make("deep", middle)->AddComponent<Other>();
    GameObject* last = Make("last", root);
    last->AddComponent<Tag>()->value = 3;

    Tag* found = SceneObjectExtension::GetChildComponent<Tag>(*root);
    ASSERT_NE(found, nullptr);
    // Both "first" and "last" carry a Tag; 3 shows that the later child wins over the earlier one.
    EXPECT_EQ(found->value, 3);
    EXPECT_EQ(SceneObjectExtension::GetChildComponent<Tag>(*root->GetComponent<Tag>()), found);
    EXPECT_EQ(SceneObjectExtension::GetChildComponent<Other>(*root), nullptr) << "grandchildren are not looked at";
    EXPECT_EQ(SceneObjectExtension::GetChildComponent<Tag>(*first), nullptr) << "nor the object itself";
    engine::Object::Destroy(last);
    // "last" is skipped once it is marked for destruction, and "middle" has no Tag, so the search
    // falls back to "first".
    EXPECT_EQ(SceneObjectExtension::GetChildComponent<Tag>(*root)->value, 1);
}

TEST_F(EngineExtensionsTest, GetParentComponentLooksAtTheObjectThenUp) {
    GameObject* top = Make("top");
    top->AddComponent<Tag>()->value = 1;
    GameObject* middle = Make("middle", top);
    GameObject* bottom = Make("bottom", middle);
    // Neither "bottom" nor "middle" has a Tag, so the search climbs two levels to "top".
    EXPECT_EQ(SceneObjectExtension::GetParentComponent<Tag>(*bottom)->value, 1);
    bottom->AddComponent<Tag>()->value = 3;
    // Once the object has its own Tag, that one is nearer and hides the one above.
    EXPECT_EQ(SceneObjectExtension::GetParentComponent<Tag>(bottom->GetTransform())->value, 3);
    EXPECT_EQ(SceneObjectExtension::GetParentComponent<Other>(*bottom), nullptr);
}

// Counts how often it is cloned. The counter is behind a shared pointer so that the const Clone
// can raise it, and plain copies share it. A clone gets a counter of its own, which tells it from
// a plain copy.
struct Counter {
    int value = 0;
    std::shared_ptr<int> clones = std::make_shared<int>(0);
    Counter Clone() const {
        ++*clones;
        return Counter{value, std::make_shared<int>(0)};
    }
};

// Copying the struct copies the vector, so a clone has its own points.
struct Shape {
    std::vector<int> points;
    std::shared_ptr<Shape> Clone() const { return std::make_shared<Shape>(*this); }
};

TEST(IListExtensionTest, ToArrayCopiesTheElementsAndToCloneArrayClonesEachOne) {
    const std::list<int> numbers{3, 1, 2};
    EXPECT_EQ(engine::IListExtension::ToArray(numbers), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(engine::IListExtension::ToArray(std::vector<int>{}).empty());

    auto triangle = std::make_shared<Shape>(Shape{{1, 2, 3}});
    // The null entry checks that cloning carries it over as null instead of calling Clone through
    // it.
    const std::vector<std::shared_ptr<Shape>> shapes{triangle, nullptr};
    const auto same = engine::IListExtension::ToArray(shapes);
    EXPECT_EQ(same[0], triangle) << "ToArray keeps the very elements";

    const auto clones = engine::IListExtension::ToCloneArray(shapes);
    ASSERT_EQ(clones.size(), 2u);
    ASSERT_NE(clones[0], triangle);
    EXPECT_EQ(clones[0]->points, triangle->points);
    // Changing the clone and then looking at the original shows that the points are not shared.
    clones[0]->points.push_back(4);
    EXPECT_EQ(triangle->points.size(), 3u) << "the clone shares nothing with the list";
    EXPECT_EQ(clones[1], nullptr);

    const std::vector<Counter> counters{{1}, {2}};
    const auto copies = engine::IListExtension::ToCloneArray(counters);
    EXPECT_EQ(copies[1].value, 2);
    // A plain copy would have left this at 0 and passed on the same counter pointer.
    EXPECT_EQ(*counters[0].clones, 1) << "each element's own Clone made its copy";
    EXPECT_NE(copies[0].clones, counters[0].clones);
}

TEST(BitwiseFlagHelperTest, FlagsAreSetWhenEveryBitIs) {
    using engine::BitwiseFlagHelper;
    struct Case {
        int value, flag;
        bool has;
    };
    // For 5 and 6, 101 & 110 is 100, which is not the whole flag, so one common bit is not enough.
    // A flag of 0 asks for no bits and is therefore set in any value, and -1 has every bit on.
    for (const Case& c : {Case{5, 4, true}, Case{5, 6, false}, Case{5, 5, true}, Case{0, 1, false}, Case{5, 0, true},
                          Case{0, 0, true}, Case{-1, 0x40000000, true}}) {
        EXPECT_EQ(BitwiseFlagHelper::HasFlag(c.value, c.flag), c.has) << c.value << " " << c.flag;
    }
    // 101 with 010 added is 111; setting a bit that is already on, as in the next line, changes
    // nothing.
    EXPECT_EQ(BitwiseFlagHelper::SetFlag(5, 2), 7);
    EXPECT_EQ(BitwiseFlagHelper::SetFlag(5, 4), 5);
    // 111 without 110 is 001. Clearing a bit that is off leaves the value alone.
    EXPECT_EQ(BitwiseFlagHelper::UnsetFlag(7, 6), 1);
    EXPECT_EQ(BitwiseFlagHelper::UnsetFlag(5, 2), 5);
    // This compiles only while both helpers remain constexpr.
    static_assert(BitwiseFlagHelper::HasFlag(BitwiseFlagHelper::SetFlag(0, 8), 8));
}

TEST(EpochTimeTest, CurrentIsTheDeviceClockInSecondsSince1970) {
    // Reads the system clock as a double count of seconds, the same unit Current is expected to
    // use.
    const auto seconds = [] {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    };
    // Reading the clock on both sides encloses the tested call, so the check needs no guessed
    // tolerance, however slowly the test runs.
    const double before = seconds();
    const double now = engine::EpochTime::Current();
    const double after = seconds();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
    EXPECT_GT(now, 1.7e9) << "seconds, not milliseconds or a frame clock";
}

} // namespace
