// How a player row opens the chat and the profile: which list the server's
// full profile completes, the fetch of a record that is not full, and when
// nothing opens.
#include "SocialTestWorld.h"

#include "player/DevServerSession.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerRank.h"
#include "receiver/ReceiverScreens.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneServices.h"
#include "panels/WidgetNeighbours.h"
#include "ui/social/FriendHandler.h"

namespace {

using namespace social_testing;
using game::FriendHandler;
using game::ManagerRank;
using InfoType = game::ManagerRank::PlayerInfoType;
using Mode = game::PanelPlayerInfo::ePlayerInfoMode;
using Bytes = std::vector<std::uint8_t>;

// Stands in for a real sub scene. It takes its name on awake and reports itself ready from a
// coroutine each time it is enabled.
class Page final : public game::SceneBase {
public:
    explicit Page(std::string name) : name_(std::move(name)) {}

protected:
    void OnSceneAwake() override { SetSceneName(name_); }
    void OnSceneStart() override {}
    void OnSceneUpdate() override {}
    // The ready signal is yielded inside a worker coroutine, because SceneReady() is something to
    // wait on and not a plain call.
    void OnSceneEnabled() override { CoroutineWorker() + game::RoutinePtr(coReady()); }
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override {}

private:
    game::Task coReady() { co_yield SceneReady(); }
    std::string name_;
};

// The parent scene under test. Passing SceneType::Main to the base is what sets it apart from the
// pages, and it yields no ready signal of its own.
class Main final : public game::SceneBase {
public:
    explicit Main(std::string name) : SceneBase(game::SceneType::Main), name_(std::move(name)) {}

protected:
    void OnSceneAwake() override { SetSceneName(name_); }
    void OnSceneStart() override {}
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override {}
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override {}

private:
    std::string name_;
};

// The panels the scenes show, by name.
class ShownPanels final : public game::IScenePanels {
public:
    game::RoutinePtr PreloadPanel(const std::string&) override { return nullptr; }
    game::RoutinePtr LoadPanel(const std::string&, engine::GameObject*) override { return nullptr; }
    // Records the request and shows nothing. Name and value are pushed together, so values[i]
    // belongs to shown[i].
    game::RoutinePtr ShowPanel(const std::string& name, engine::GameObject*, std::any value) override
    {
        shown.push_back(name);
        values.push_back(std::move(value));
        return nullptr;
    }
    std::vector<std::string> shown;
    std::vector<std::any> values;
};

class FriendOpeningTest : public ::testing::Test {
protected:
    // The info type and the profile mode are process-wide and outlast a test, so both are put to
    // their start values before the row exists.
    FriendOpeningTest()
    {
        game::PlayerGlobal::Instance()->playerID(1);
        ManagerRank::Instance().InfoType = InfoType::Rank;
        game::PanelPlayerInfo::PlayerInfoMode(Mode::WPCT);
        session.Connect();
        row = engine::GameObject::Create("row")->AddComponent<FriendHandler>();
        game::SceneServices::InstallPanels(panels);
    }
    // Takes the recording panels out of the scene services and puts the shared values back, so
    // that the next test does not inherit them.
    ~FriendOpeningTest() override
    {
        game::SceneServices::InstallPanels(nullptr);
        ManagerRank::Instance().InfoType = InfoType::Rank;
        game::PanelPlayerInfo::PlayerInfoMode(Mode::WPCT);
    }

    // The current main scene with the sub scenes "friend" (entered) and "playerinfo".
    game::SceneBase* Scene(const std::string& name)
    {
        // Both sub scenes are children of the main scene's object. A second call replaces `scene`
        // and `profile` with the new ones, so pointers saved from an earlier call mean the earlier
        // scene.
        engine::GameObject* object = engine::GameObject::Create(name);
        scene = object->AddComponent<Main>(name);
        engine::GameObject::Create("friend", &object->GetTransform())->AddComponent<Page>("friend");
        profile = engine::GameObject::Create("playerinfo", &object->GetTransform())->AddComponent<Page>("playerinfo");
        Step(2);
        scene->SwitchSubScene("friend", {}, false, false);
        Step(3);
        return scene;
    }
    // Advances every party by one frame in a fixed order: engine, in-process server, connection
    // manager, then the executor that resumes the waiting tasks.
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(1.0 / 30.0);
            session.server.Poll();
            session.manager.Update();
            session.executor.Update();
        }
    }
    // Runs a task to its end and then three frames more, so that a scene switch it asked for can
    // take effect. A failed assertion leaves only this helper, and the calling test goes on.
    void Run(game::Task task)
    {
        game::QxCoroutine node = session.executor.AddParalleledTask(game::RoutinePtr(std::move(task)));
        // The condition also drives the engine, because RunUntil is not given it and a task
        // waiting on a scene would otherwise see no frames.
        ASSERT_TRUE(session.RunUntil([&] {
            engine.Frame(1.0 / 30.0);
            return node.isDone();
        }));
        Step(3);
    }
    // Builds the expected request body: a fixed four-byte head, then the player id with its low
    // byte first. Id 71 gives 6 0 0 0 71 0 0 0.
    Bytes InfoRequest(std::uint32_t id)
    {
        Bytes body{6, 0, 0, 0};
        for (int i = 0; i < 4; ++i)
            body.push_back(static_cast<std::uint8_t>(id >> (8 * i)));
        return body;
    }

    // Declared first and so destroyed last, after the session and the other members below.
    engine::Engine engine;
    game::testing::DevServerLink session;
    FriendHandler* row = nullptr;
    game::SceneBase* scene = nullptr;
    Page* profile = nullptr;
    std::shared_ptr<ShownPanels> panels = std::make_shared<ShownPanels>();
};

// What a run starts with, looked at in a process of its own: the tests here
// set both values as they go.
TEST(FriendOpeningStartDeathTest, ARunStartsWithTheWinRatePageAndTheRankList)
{
    // The threadsafe style starts the test binary again for the child, so values set by tests that
    // ran earlier are not carried into it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool atStart = game::PanelPlayerInfo::PlayerInfoMode() == Mode::WPCT &&
                                 ManagerRank::Instance().InfoType == InfoType::Rank;
            std::exit(atStart ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(FriendOpeningTest, TheRelationNamesTheListThatTheFullRecordFetchCompletesAndTheProfileOpensOnItsPage)
{
    Scene("lobby");
    struct Case {
        int relation;
        InfoType type;
    };
    // Relations 0 and 3 share the recommendation list, while 2 and 1 each have a list of their
    // own.
    const std::vector<Case> cases = {{0, InfoType::ReCommend}, {3, InfoType::ReCommend}, {2, InfoType::Friend},
                                     {1, InfoType::Invite}};
    std::uint32_t id = 70;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relation);
        // Neither starting value is one that a case expects, so a row that failed to set them
        // could not pass.
        ManagerRank::Instance().InfoType = InfoType::guild;
        game::PanelPlayerInfo::PlayerInfoMode(Mode::REPLAY);
        // The previous case ended on the profile. Going back to "friend" makes it the opener
        // again, which the check on the last sub scene relies on.
        scene->SwitchSubScene("friend", {}, false, false);
        Step(3);
        // Each case uses a new id, 71 to 74, so a body left from the previous request cannot
        // match.
        auto player = Player(++id, "Eve", c.relation);
        row->SetInfo(player);
        const int sent = session.Count(329);
        Run(row->coFriendInfo());
        EXPECT_EQ(ManagerRank::Instance().InfoType, c.type);
        EXPECT_EQ(session.Count(329), sent + 1);
        EXPECT_EQ(session.bodies[329], InfoRequest(id));
        EXPECT_EQ(game::PanelPlayerInfo::PlayerInfoMode(), Mode::WPCT);
        EXPECT_EQ(scene->SubSceneName(), "playerinfo");
        EXPECT_EQ(profile->LastSubSceneName(), "friend") << "back returns to the opener";
        ASSERT_TRUE(profile->paramValue().has_value());
        // Comparing shared pointers checks that the profile receives the very record the row
        // holds, not an equal copy.
        EXPECT_EQ(std::any_cast<std::shared_ptr<game::SinglePlayer>>(profile->paramValue()), player);
    }
}

TEST_F(FriendOpeningTest, AFullRecordOpensWithoutAFetchAndARefusedOrUnansweredFetchOpensNothing)
{
    Scene("lobby");
    auto full = Player(80, "Fay", 2);
    // This flag alone separates the record from those that are fetched: the profile opens with no
    // request 329.
    full->fullData = true;
    row->SetInfo(full);
    Run(row->coFriendInfo());
    EXPECT_EQ(session.Count(329), 0);
    EXPECT_EQ(scene->SubSceneName(), "playerinfo");

    scene->SwitchSubScene("friend", {}, false, false);
    Step(3);
    // Holding the answer keeps the first fetch pending, so the second call below really overlaps
    // it.
    session.server.Logic().HoldAnswers(329);
    row->SetInfo(Player(81, "Gus", 2));
    // Not started through Run, which would wait for a task that cannot finish while its answer is
    // held.
    game::QxCoroutine first = session.executor.AddParalleledTask(game::RoutinePtr(row->coFriendInfo()));
    ASSERT_TRUE(session.RunUntil([&] { return session.Count(329) == 1; }));
    // A second profile while the first waits is refused before it sends.
    Run(row->coFriendInfo());
    EXPECT_EQ(session.Count(329), 1);
    EXPECT_EQ(scene->SubSceneName(), "friend");
    // Dropping the connection ends the wait without a reply, so the first task finishes and the
    // page must stay as it was.
    session.manager.Disconnect(true);
    ASSERT_TRUE(session.RunUntil([&] { return first.isDone(); }));
    Step(3);
    EXPECT_EQ(scene->SubSceneName(), "friend") << "no reply: nothing opens";
    EXPECT_EQ(ManagerRank::Instance().InfoType, InfoType::Friend) << "the type it set stays";
}

TEST_F(FriendOpeningTest, AConnectedFriendOpensTheChatInTheLobbyAndNothingElsewhere)
{
    auto player = Player(90, "Hal", 2);
    // A map server id other than zero counts as connected, and zero does not. The end of the test
    // uses zero to reach the profile instead.
    player->nMapSvrID = 3;
    row->SetInfo(player);
    Scene("battle");
    Run(row->OnClickFriend());
    EXPECT_TRUE(panels->shown.empty());
    EXPECT_EQ(session.Count(329), 0);
    EXPECT_EQ(scene->SubSceneName(), "friend");

    // The same row now finds a lobby as the current main scene. Only the scene's name differs from
    // the refused attempt above.
    Scene("lobby");
    Run(row->OnClickFriend());
    ASSERT_EQ(panels->shown, std::vector<std::string>{"Panel_chat"});
    // Casting to a reference throws if the panel was given a value of another type. The assertion
    // above guarantees that the first entry exists.
    const auto& param = std::any_cast<const game::ShowChatParam&>(panels->values[0]);
    EXPECT_EQ(param.p, player);
    EXPECT_FALSE(param.newDia.has_value()) << "only the conversation";
    EXPECT_EQ(session.Count(329), 0);

    // Not connected: the profile.
    player->nMapSvrID = 0;
    // The record is changed in place and SetInfo is not called again, so the row has to read the
    // connection at the time of the click.
    Run(row->OnClickFriend());
    EXPECT_EQ(session.Count(329), 1);
    EXPECT_EQ(scene->SubSceneName(), "playerinfo");
}

} // namespace
