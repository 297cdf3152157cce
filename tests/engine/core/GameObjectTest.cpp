/*
 * Checks the life of objects and components: waking, enabling, lookup, re-parenting and a
 * destruction that is marked at once but carried out late in a frame. The fixture gives each test
 * its own engine; a test builds a small hierarchy, steps frames, and reads the hook journal, the
 * references or the world's object count. It matters whether a check stands before or after
 * engine.Frame, because a marked object still exists until that call frees it.
 */
#include "HookRecorder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/system/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine_test::FreshJournal;
using engine_test::HookRecorder;
using Journal = std::vector<std::string>;

// A power of two, so the frame time is exact in binary and sums of it do not drift.
constexpr double FrameTime = 1.0 / 32.0;

class Health : public engine::Component {
public:
    int points = 10;
};
// Adds nothing to Health; it exists so that a lookup by base type has a derived component to find.
class Shield : public Health {};
class Marker : public engine::Component {};

// The engine is a member, so it is built before SetUp and destroyed after the test body has ended.
// Locals of a test are therefore gone before the engine tears down its objects, and whatever stays
// registered must not touch them then.
class GameObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        FreshJournal();
        // Fixed steps have their own tests; keep them out of these journals.
        engine::Time::SetFixedDeltaTime(1000.0f);
    }
    engine::Engine engine;
};

TEST_F(GameObjectTest, EveryObjectHasItsTransformAsFirstComponent) {
    GameObject* object = GameObject::Create("hero");
    EXPECT_EQ(object->Name(), "hero");
    EXPECT_EQ(object->ComponentCount(), 1u);
    // Compares addresses: the transform is the same object whether reached by index, by type or
    // through GetTransform.
    EXPECT_EQ(object->ComponentAt(0), &object->GetTransform());
    EXPECT_EQ(object->GetComponent<Transform>(), &object->GetTransform());
    EXPECT_EQ(&object->GetTransform().GetGameObject(), object);
    EXPECT_TRUE(object->ActiveInHierarchy());
    EXPECT_EQ(&object->GetScene(), &engine.Scenes().ActiveScene());
}

TEST_F(GameObjectTest, InstanceIdsAreUniqueAndNeverReused) {
    GameObject* first = GameObject::Create("a");
    const int firstId = first->InstanceId();
    engine::Object::Destroy(first);
    // Frees the first object for good. Without this frame it would still exist, and a different id
    // would prove nothing about reuse.
    engine.Frame(FrameTime);
    GameObject* second = GameObject::Create("b");
    EXPECT_NE(second->InstanceId(), firstId);
    EXPECT_NE(second->GetTransform().InstanceId(), second->InstanceId());
}

TEST_F(GameObjectTest, GetComponentFindsTheFirstOfATypeOrDerivedType) {
    GameObject* object = GameObject::Create("unit");
    Shield* shield = object->AddComponent<Shield>();
    Health* health = object->AddComponent<Health>();
    // The Shield was added first and is a Health too, so it wins over the plain Health that
    // follows it.
    EXPECT_EQ(object->GetComponent<Health>(), shield);
    EXPECT_EQ(object->GetComponent<Shield>(), shield);
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(object->GetComponents<Health>(), (std::vector<Health*>{shield, health}));
    // A lookup started from a component searches the whole object it sits on, siblings included.
    EXPECT_EQ(health->GetComponent<Shield>(), shield);
}

TEST_F(GameObjectTest, GetComponentInChildrenSearchesSelfThenChildrenDepthFirst) {
    GameObject* root = GameObject::Create("root");
    GameObject* first = GameObject::Create("first", &root->GetTransform());
    GameObject* deep = GameObject::Create("deep", &first->GetTransform());
    GameObject* second = GameObject::Create("second", &root->GetTransform());
    Marker* deepMarker = deep->AddComponent<Marker>();
    Marker* secondMarker = second->AddComponent<Marker>();

    // The search goes down the branch of first before it turns to second, so the marker two levels
    // down beats the one directly below the root.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), deepMarker);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{deepMarker, secondMarker}));
    // Switches off the parent of deep only. The marker on deep is then skipped although its own
    // object's flag is still on, and passing true brings it back.
    first->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), secondMarker);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), deepMarker);
    // The upward search begins at the object itself, so deep finds its own transform and not that
    // of first. Two lines on it climbs past the inactive first to reach the root.
    EXPECT_EQ(deep->GetComponentInParent<Transform>(), &deep->GetTransform());
    Health* rootHealth = root->AddComponent<Health>();
    EXPECT_EQ(deep->GetComponentInParent<Health>(), rootHealth);
}

TEST_F(GameObjectTest, AddingToAnActiveObjectAwakesAndEnablesAtOnceAndStartsInTheNextFrame) {
    Journal& journal = FreshJournal();
    GameObject* object = GameObject::Create("a");
    object->AddComponent<HookRecorder>();
    // No frame has run yet: both hooks were called from within AddComponent. Start is left to the
    // next frame, where it comes ahead of the first Update.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    engine.Frame(FrameTime);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(GameObjectTest, AnInactiveObjectWakesOnlyWhenActivated) {
    Journal& journal = FreshJournal();
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    object->AddComponent<HookRecorder>();
    engine.Frame(FrameTime);
    // Adding a component to an inactive object calls no hook, and neither does a frame.
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    object->SetActive(false);
    object->SetActive(true);
    // Awake runs once in a component's life. Switching the object off and on again repeats only
    // the OnDisable and OnEnable pair.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(GameObjectTest, DeactivatingAParentDisablesTheWholeBranchButKeepsActiveSelf) {
    Journal& journal = FreshJournal();
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    parent->AddComponent<HookRecorder>();
    child->AddComponent<HookRecorder>();
    journal.clear();

    parent->SetActive(false);
    // The parent's hook runs before the child's. The child's own flag stays on, and only its state
    // in the hierarchy turns off.
    EXPECT_EQ(journal, (Journal{"parent.OnDisable", "child.OnDisable"}));
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    // Now the child is off by its own flag as well, so switching the parent back on must leave it
    // disabled and without an OnEnable.
    child->SetActive(false);
    journal.clear();
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"parent.OnEnable"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST_F(GameObjectTest, ADisabledComponentGetsNoUpdatesAndStartsWhenFirstEnabled) {
    Journal& journal = FreshJournal();
    GameObject* object = GameObject::Create("a");
    auto* recorder = object->AddComponent<HookRecorder>();
    recorder->SetEnabled(false);
    engine.Frame(FrameTime);
    // The component was active when added, so Awake and OnEnable had already run. Disabling it
    // before the first frame holds back Start, which then comes in the first frame after it is
    // enabled again.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    journal.clear();
    recorder->SetEnabled(true);
    engine.Frame(FrameTime);
    EXPECT_EQ(journal, (Journal{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
    EXPECT_FALSE(recorder->IsDestroying());
}

TEST_F(GameObjectTest, DestructionWaitsForTheEndOfTheFrameAndTearsDownParentsBeforeChildren) {
    Journal& journal = FreshJournal();
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    parent->AddComponent<HookRecorder>();
    child->AddComponent<HookRecorder>();
    engine.Frame(FrameTime);
    journal.clear();
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);

    engine::Object::Destroy(parent);
    // Between Destroy and the end of the frame the reference still yields the pointer, while
    // IsAlive already says no. Code that must ignore dying objects has to ask IsAlive and not test
    // the pointer. The mark reaches the child at once too.
    EXPECT_TRUE(parentRef.Get() == parent);
    EXPECT_TRUE(child->IsDestroying());
    EXPECT_FALSE(parentRef.IsAlive());
    EXPECT_EQ(HookRecorder::Alive(), 2);

    engine.Frame(FrameTime);
    // Teardown goes over the branch twice: everything is disabled first, and only then does
    // OnDestroy run, parent before child each time. An OnDestroy hook can thus rely on its whole
    // branch being disabled. No Update appears, since marked objects are passed over in their last
    // frame.
    EXPECT_EQ(journal, (Journal{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"}));
    EXPECT_EQ(parentRef.Get(), nullptr);
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_EQ(HookRecorder::Alive(), 0);
    EXPECT_EQ(engine.GetWorld().ObjectCount(), 0u);
}

TEST_F(GameObjectTest, DestroyingAChildDetachesItFromItsParent) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    engine::Object::Destroy(child);
    EXPECT_EQ(parent->ChildCount(), 1u) << "still attached during the frame";
    engine.Frame(FrameTime);
    EXPECT_EQ(parent->ChildCount(), 0u);
}

TEST_F(GameObjectTest, RemovingAComponentRunsItsTeardownAndKeepsTheObject) {
    Journal& journal = FreshJournal();
    GameObject* object = GameObject::Create("a");
    auto* recorder = object->AddComponent<HookRecorder>();
    Ref<HookRecorder> ref(recorder);
    journal.clear();
    // Removal is deferred like Destroy: lookups stop finding the component right away, but its
    // hooks run in the next frame. Start is missing from the journal because the component never
    // reached a frame.
    EXPECT_TRUE(object->RemoveComponent(recorder));
    EXPECT_EQ(object->GetComponent<HookRecorder>(), nullptr) << "a component being removed is not found";
    engine.Frame(FrameTime);
    EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(object->ComponentCount(), 1u);
    // An object cannot lose its transform. RemoveComponent reports the refusal with false, while
    // Destroy ignores the request, so the count stays at 1.
    EXPECT_FALSE(object->RemoveComponent(&object->GetTransform()));
    engine::Object::Destroy(&object->GetTransform());
    engine.Frame(FrameTime);
    EXPECT_EQ(object->ComponentCount(), 1u);
}

TEST_F(GameObjectTest, ObjectsThatNeverWokeAreFreedWithoutHooks) {
    Journal& journal = FreshJournal();
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    object->AddComponent<HookRecorder>();
    engine::Object::Destroy(object);
    engine.Frame(FrameTime);
    // OnDisable and OnDestroy are owed only to a component that had its Awake. This one is still
    // deleted, as the count of living recorders shows.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(HookRecorder::Alive(), 0);
}

class DestroysOthersWhenDestroyed : public engine::Component {
public:
    Ref<GameObject> other;

protected:
    // Runs while the sweep is already under way, so the object named here is marked in the middle
    // of it.
    void OnDestroy() override { engine::Object::Destroy(other.Get()); }
};

TEST_F(GameObjectTest, ObjectsDestroyedByTeardownHooksGoInTheSameSweep) {
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    first->AddComponent<DestroysOthersWhenDestroyed>()->other = second;
    engine::Object::Destroy(first);
    engine.Frame(FrameTime);
    // One frame was enough for both. The sweep has to go on until no marked object remains, or
    // second would last until another frame.
    EXPECT_EQ(engine.GetWorld().ObjectCount(), 0u);
}

class Spawner : public engine::Component {
public:
    int spawned = 0;

protected:
    void Update() override {
        // Creating and destroying during a walk must not disturb it.
        GameObject* made = GameObject::Create("spawned");
        made->AddComponent<HookRecorder>();
        // Only marks the spawner's object, so the rest of this Update still runs on a living
        // component. It also makes this the spawner's single Update.
        engine::Object::Destroy(&GetGameObject());
        ++spawned;
    }
};

TEST_F(GameObjectTest, ObjectsMadeDuringUpdateStartInTheNextFrame) {
    Journal& journal = FreshJournal();
    GameObject* spawnerObject = GameObject::Create("spawner");
    spawnerObject->AddComponent<Spawner>();
    engine.Frame(FrameTime);
    // The new object wakes at once but sits out the rest of this frame: no Start, Update or
    // LateUpdate yet.
    EXPECT_EQ(journal, (Journal{"spawned.Awake", "spawned.OnEnable"}));
    engine.Frame(FrameTime);
    // One spawned object's entries and no more, so the spawner did not run a second time.
    EXPECT_EQ(journal, (Journal{"spawned.Awake", "spawned.OnEnable", "spawned.Start", "spawned.Update",
                                "spawned.LateUpdate"}));
    EXPECT_EQ(GameObject::FindObjectsOfType<Spawner>().size(), 0u);
}

TEST_F(GameObjectTest, ADelayedDestroyWaitsForItsGameTime) {
    GameObject* object = GameObject::Create("effect");
    Ref<GameObject> ref(object);
    engine::Object::Destroy(object, 0.5);
    // Three frames of 0.125 s make 0.375 s, short of the delay. The fourth reaches 0.5 s exactly,
    // and the object is freed within that same frame.
    engine.StepFrames(3, 0.125);
    EXPECT_TRUE(ref.IsAlive());
    engine.Frame(0.125);
    EXPECT_FALSE(ref);
    // Freed before its delay ran out: nothing left to do.
    GameObject* early = GameObject::Create("early");
    engine::Object::Destroy(early, 1.0);
    engine::Object::Destroy(early);
    // Ten frames cover 1.25 s, so the 1 s request comes due long after the object was freed by the
    // second call and must not act on it.
    engine.StepFrames(10, 0.125);
    EXPECT_EQ(engine.GetWorld().ObjectCount(), 0u);
}

TEST_F(GameObjectTest, AHierarchyBeingDestroyedTakesNoNewChildrenAndLetsNoneGo) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    GameObject* other = GameObject::Create("other");
    engine::Object::Destroy(parent);
    // The child may not escape from a branch that is being destroyed; the call leaves its parent
    // unchanged.
    child->GetTransform().SetParent(&other->GetTransform());
    EXPECT_EQ(child->Parent(), parent);
    // Refused the other way round as well: other stays a root and so survives the sweep.
    other->GetTransform().SetParent(&parent->GetTransform());
    EXPECT_EQ(other->Parent(), nullptr);
    // Creating under a dying parent does return an object, but one already marked. It goes in the
    // same sweep, which leaves other as the sole object.
    GameObject* late = GameObject::Create("late", &parent->GetTransform());
    EXPECT_TRUE(late->IsDestroying());
    engine.Frame(FrameTime);
    EXPECT_EQ(engine.GetWorld().ObjectCount(), 1u);
    EXPECT_EQ(engine.GetWorld().ObjectAt(0), other);
}

class ThrowsInUpdate : public engine::Component {
public:
    int updates = 0;

protected:
    void Awake() override { throw std::runtime_error("no data"); }
    void Update() override {
        // Counted before the throw, so the test can tell that the hook is called again in the next
        // frame despite failing.
        ++updates;
        throw std::runtime_error("broken");
    }
    // A different exception type from the other two hooks, so catching runtime_error alone would
    // not be enough.
    void OnDestroy() override { throw std::logic_error("still broken"); }
};

TEST_F(GameObjectTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    Journal& journal = FreshJournal();
    std::vector<std::string> errors;
    const auto listener = engine::Log::AddListener(engine::Log::Threads::MainThread,
                                                   [&](engine::LogType type, const std::string& message) {
                                                       if (type == engine::LogType::Error) errors.push_back(message);
                                                   });
    GameObject* faulty = GameObject::Create("faulty");
    auto* thrower = faulty->AddComponent<ThrowsInUpdate>();
    faulty->AddComponent<HookRecorder>();
    engine.StepFrames(2, FrameTime);
    EXPECT_EQ(thrower->updates, 2);
    // The recorder sits behind the failing component on the same object and still gets all its
    // hooks. The thrower's failed Awake does not keep it from being updated either.
    EXPECT_EQ(journal, (Journal{"faulty.Awake", "faulty.OnEnable", "faulty.Start", "faulty.Update",
                                "faulty.LateUpdate", "faulty.Update", "faulty.LateUpdate"}));
    engine::Object::Destroy(faulty);
    engine.Frame(FrameTime);
    // The listener writes to the local errors vector, so it must go before that vector does. It is
    // removed ahead of the ASSERT below, which leaves the function when it fails.
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(HookRecorder::Alive(), 0) << "a failing OnDestroy does not keep the object";
    // One error from Awake, two from the two Updates and one from OnDestroy. This has to be an
    // ASSERT because the lines after it index into the vector.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("Awake"), std::string::npos);
    EXPECT_NE(errors[0].find("faulty"), std::string::npos);
    EXPECT_NE(errors[0].find("no data"), std::string::npos);
    EXPECT_NE(errors[3].find("OnDestroy"), std::string::npos);
}

TEST_F(GameObjectTest, LayersOutsideTheRangeAreRefused) {
    GameObject* object = GameObject::Create("a");
    object->SetLayer(5);
    object->SetLayer(32);
    object->SetLayer(-1);
    // Valid layers run from 0 to 31. A refused value leaves the earlier one in place; it is
    // neither clamped nor reset to 0.
    EXPECT_EQ(object->Layer(), 5);
    object->SetLayer(31);
    EXPECT_EQ(object->Layer(), 31);
}

TEST_F(GameObjectTest, FindObjectOfTypeTakesTheFirstActiveInCreationOrder) {
    GameObject* inactive = GameObject::Create("inactive");
    Marker* hidden = inactive->AddComponent<Marker>();
    inactive->SetActive(false);
    GameObject* first = GameObject::Create("first");
    Marker* firstMarker = first->AddComponent<Marker>();
    GameObject::Create("second")->AddComponent<Marker>();
    // The inactive object was created first and is passed over, unless the search is told to
    // include inactive ones.
    EXPECT_EQ(GameObject::FindObjectOfType<Marker>(), firstMarker);
    EXPECT_EQ(GameObject::FindObjectOfType<Marker>(true), hidden);
    EXPECT_EQ(GameObject::FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(GameObject::FindObjectOfType<Health>(), nullptr);
    engine::Object::Destroy(first);
    // No frame has run since Destroy, so the marker still exists; the mark alone hides it from the
    // search.
    EXPECT_NE(GameObject::FindObjectOfType<Marker>(), firstMarker) << "an object being destroyed is not found";
}

TEST_F(GameObjectTest, FindWithTagSkipsInactiveObjects) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->SetTag("Player");
    b->SetTag("Player");
    a->SetActive(false);
    // Object a carries the same tag and was created earlier, but it is inactive.
    EXPECT_EQ(GameObject::FindWithTag("Player"), b);
    EXPECT_TRUE(b->CompareTag("Player"));
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
}

TEST_F(GameObjectTest, FindLooksUpActiveObjectsByNameOrByPathFromARoot) {
    GameObject* uiRoot = GameObject::Create("UI Root");
    GameObject* panel = GameObject::Create("Panel", &uiRoot->GetTransform());
    GameObject* ok = GameObject::Create("Ok", &panel->GetTransform());
    GameObject* hidden = GameObject::Create("Hidden", &panel->GetTransform());
    hidden->SetActive(false);
    struct Case {
        const char* path;
        GameObject* expected;
    };
    // A bare name matches at any depth, and a path such as Panel/Ok may begin below a root. A
    // leading slash ties the first name to a root, so /Panel finds nothing while /UI Root does. A
    // trailing slash does not match the object before it, and an inactive target is not found by
    // name or by path.
    for (const Case& c : {Case{"Ok", ok}, Case{"UI Root/Panel/Ok", ok}, Case{"/UI Root", uiRoot},
                          Case{"/Panel", nullptr}, Case{"Panel/Ok", ok}, Case{"/UI Root/Panel/Ok", ok}, Case{"Hidden", nullptr},
                          Case{"UI Root/Panel/Hidden", nullptr}, Case{"", nullptr}, Case{"/", nullptr},
                          Case{"UI Root/", nullptr}}) {
        EXPECT_EQ(GameObject::Find(c.path), c.expected) << "'" << c.path << "'";
    }
}

TEST_F(GameObjectTest, ApplicationNotificationsReachActiveComponents) {
    Journal& journal = FreshJournal();
    GameObject::Create("a")->AddComponent<HookRecorder>();
    GameObject* hidden = GameObject::Create("b");
    hidden->AddComponent<HookRecorder>();
    hidden->SetActive(false);
    journal.clear();
    std::vector<bool> heard;
    engine.PauseListeners().Add([&](bool paused) { heard.push_back(paused); });
    engine.SetPaused(true);
    // Repeating the current state notifies nobody, so the listener hears one true and one false,
    // and the journal has one Pause and one Resume.
    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    int quits = 0;
    engine.QuitListeners().Add([&] { ++quits; });
    // Only a request: the next frame still runs in full, and the notification follows its
    // LateUpdate. Frames can be run after that, but Quit is not sent again. The inactive object b
    // hears none of it.
    engine.Quit();
    EXPECT_EQ(quits, 0) << "the quit notification ends the frame";
    engine.Frame(FrameTime);
    engine.Frame(FrameTime);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(engine.HasQuit());
    EXPECT_EQ(journal, (Journal{"a.Pause", "a.Resume", "a.Start", "a.Update", "a.LateUpdate", "a.Quit", "a.Update",
                                "a.LateUpdate"}));
}

} // namespace
