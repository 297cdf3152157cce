// The PvP challenge event in the lobby against the development server: the
// front page, the stage list before and after joining, the join in its
// three ways, the rows and their special rewards, the event reward, the
// match of fight type 17 with its failures, and the screen at its design size.

#include "ui/social/PanelPvpEvent.h"

#include "ui/lobby/scene/LobbyTestWorld.h"
#include "ui/lobby/LobbyServerFrames.h"

#include "battle/GameGlobal.h"
#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "design/GameDef.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "net/FlashResponseBase.h"
#include "net/NetConnectionEvents.h"
#include "net/NetManager.h"
#include "receiver/NetReceiverGlobal.h"
#include "devserver/DevMatch.h"
#include "player/DevServerSession.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/ManagerMatch.h"
#include "player/social/ManagerChallenge.h"
#include "player/social/SocialApply.h"
#include "support/LogCapture.h"
#include "support/ReferenceImage.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "panels/InfoPageHandler.h"
#include "ui/social/ChallengeHandler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using Bytes = std::vector<std::uint8_t>;
using LobbyType = SubSceneHome::LobbyType;
using State = ChallengeHandler::SpecialRewardState;

// Returns the whole design table as text. A file that can't be opened gives an empty string and no
// error here, so the caller has to check what it makes of the text, as SetUp does with the result
// of Load.
std::string ReadDesign(const std::string& name) {
    std::ifstream file(testing_support::testDataDir() / ".." / ".." / "content" / "design" / "en" / name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string EventText(int number) { return GameData::GetUIString(PanelUiDefine::PANEL_PVP_EVENT, number); }

// Looks for a part of a line, not a whole one, among the captured lines of one log type. The same
// text logged under another type does not count.
bool Logged(const testing_support::LogCapture& log, engine::LogType type, const std::string& part) {
    for (const std::string& line : log.Lines(type))
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// An empty reference counts as hidden, and only the object's own flag is asked. A test that goes
// on to use the object asserts its pointer first.
bool On(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

bool On(const engine::Ref<engine::UILabel>& label) { return label && label->GetGameObject().ActiveSelf(); }

// A button without a label gives an empty string, so a comparison with the expected price fails
// instead of dereferencing null.
std::string Caption(engine::GameObject& button) {
    const engine::UILabel* label = button.GetComponentInChildren<engine::UILabel>(true);
    return label ? label->Text() : std::string();
}

// The four little-endian bytes of a number.
Bytes Le(std::int32_t value) {
    // The cast makes the shifts well defined for negative numbers and keeps their two's complement
    // bits: 47 becomes 2F 00 00 00 and -1 becomes FF FF FF FF.
    const auto v = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 24)};
}

// Joins the parts in the order given. Four numbers from Le make the 16-byte body that the tests
// compare with a sent request.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The server's messages reach the player data, as the global scene hands them on.
class Received final : public NetConnectionEvents {
public:
    // Connecting and disconnecting need no reaction here. The test that drops the connection
    // watches the page and the match data instead.
    void OnNetConneted() override {}
    void OnNetDisconnected(int) override {}
    // The receiver picks its handler by the message's own number and updates the player data,
    // which is where the tests then wait for the result of a request.
    void OnNetMessage(FlashResponseBase& message) override { receiver->OnSvrNetEvent(message.prt(), message); }
    std::unique_ptr<NetReceiverGlobal> receiver = NetReceiverGlobal::Create();
};

// Each test runs the real lobby against a development server reached through link. A press on the
// page sends a request, Pump turns the frames until the answer has arrived through received, and
// the test then checks the request's bytes, the player data and the widgets. The engine and the
// recorded message boxes in global are inherited.
class PanelPvpEventTest : public LobbyTestWorld {
protected:
    // The order matters: the server has its player and its challenge table before the client
    // connects, the messages have a receiver before the lobby asks for anything, and the events
    // are open before the lobby is entered. The ASSERT checks end the setup at the first step that
    // fails, so no test body runs on half a lobby.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(link.server.Logic().LoadSamplePlayer(
            R"({"profile": {"playerID": 10001, "money": 500}, "payStore": {"storePoints": 0, "freePoints": 100}})", error))
            << error;
        ASSERT_TRUE(link.server.Logic().Challenges().Load(ReadDesign("challenge.csv"), error)) << error;
        link.Connect();
        link.manager.SetEvents(&received);
        ReturningPlayer({20, 21, 22, 25, 41}, {}, {10, 14});
        // Ids without a record are skipped. Hero 1 has to be owned, because the first event asks
        // for it and the match test sends it.
        for (int id = 1; id <= 12; ++id)
            if (SingleHero* hero = ManagerHero::Instance().GetItem(id)) hero->isBought = true;
        PanelLobby::ChooseHeroID = 1;
        ClientPrefs::SetLastUseHeroID(1);
        // The stored selection counts from 0 while the event groups count from 1: selection 0
        // shows group 1 and selection 1 shows group 2.
        ClientPrefs::SetPvpEventSelect(0);
        // The records of the design data, as after each load of it; every
        // event open, its first entry free.
        ManagerChallenge::Instance().Reload();
        for (int group = 1; group <= 3; ++group) OpenEvent(group, 0);
        EnterLobby();
        page = Panels().GetPanel<PanelPvpEvent>(PanelPvpEvent::PanelName);
        ASSERT_NE(page, nullptr);
        // The carousel has its heroes and rests on the one with the most wins.
        HeroScrollControler& carousel = SubSceneHome::LobbyHeroScroller();
        // The carousel settles over several frames. Without this wait a test could read hero id 0
        // or a hero that is still sliding past.
        ASSERT_TRUE(Pump([&carousel] {
            return carousel.LinkHeroScroll() && carousel.GetCurHeroID() != 0 && !carousel.IsSwipeing();
        }));
    }
    // The managers, the preferences and the carousel's lock are shared by the whole process and
    // outlive the fixture. What a test joined, collected or completed is cleared here so that the
    // next test does not start with it.
    void TearDown() override {
        ManagerChallenge& challenges = ManagerChallenge::Instance();
        challenges.SetJoinChallengeInfo(0, 0, 0);
        challenges.SetSpRewardStatus({});
        challenges.SetRewardStatus({});
        challenges.SetCompletedStatus({});
        for (int group = 1; group <= 3; ++group) {
            // Only the group is set, so the other fields keep the entry's defaults and overwrite
            // what OpenEvent applied.
            PlayerApply::ChallengeEntry closed;
            closed.group = group;
            PlayerApply::ChallengeGroup(closed);
        }
        ManagerMatch::Instance()->InitFightInfo();
        SubSceneHome::LobbyHeroScroller().isLockHero = false;
        ClientPrefs::SetPvpEventSelect(0);
    }
    // Applies an event entry to the client as if the server had sent it. A start of 0 means open
    // now; OpenEvent(2, 0, 3600) gives a closed event that has 3600 seconds to its start. With
    // bought at 0 the entry is free, and from 1 on the prices count.
    static void OpenEvent(int group, std::uint16_t bought, std::int32_t startSeconds = 0) {
        PlayerApply::ChallengeEntry entry;
        entry.group = group;
        entry.status = startSeconds == 0;
        entry.buyCount = bought;
        entry.startSeconds = startSeconds;
        // The two lists run in parallel: 5 of the money type or 10 of the gold type. The captions
        // and questions checked in the tests come from these numbers.
        entry.priceType = {GameDef::REWARD_TYPE_MONEY, GameDef::REWARD_TYPE_GOLD};
        entry.price = {5, 10};
        PlayerApply::ChallengeGroup(entry);
    }
    // Returns false when the limit is used up before the condition holds, so callers wrap it in a
    // check rather than ignore the result.
    bool Pump(const std::function<bool()>& condition, int limit = 600) {
        return lobby_testing::PumpUntil(engine, link, condition, limit);
    }
    void Frames(int count) { lobby_testing::PumpFrames(engine, link, count); }
    // The ordered tasks are done and no redraw is due; the redraw itself
    // runs beside them, a few frames.
    bool Settled() { return page->IsActive() && page->GetWorker().isDone() && !page->IsDirty(); }
    // Data changed behind the page's back does not show until the page is marked dirty. Settled
    // tells only that the redraw has been taken up, hence the extra frames. The helper returns
    // void because the ASSERT macros need that; a failure leaves this helper, not the calling
    // test.
    void Redraw() {
        page->MarkUIDirty();
        ASSERT_TRUE(Pump([this] { return Settled(); }));
        Frames(RedrawFrames);
    }
    // Switches the lobby straight to the list without pressing the start button. Waiting for
    // pageStageList as well keeps a page that is still settled on its former view from passing.
    void OpenList() {
        SubSceneHome::SetLobbyShowType(LobbyType::PvpEventList);
        ASSERT_TRUE(Pump([this] { return Settled() && On(page->pageStageList); }));
        Frames(RedrawFrames);
    }
    static constexpr int RedrawFrames = 8;
    // Searches every box recorded so far, not just the latest. Where the order or the number of
    // boxes matters, the tests compare the count or the last entry instead.
    bool Boxed(const std::string& text) const {
        return std::find(global->boxes.begin(), global->boxes.end(), text) != global->boxes.end();
    }
    // Sorts the rows by their own index, not by their place in the scroll view, and leaves out
    // inactive items and indexes from 3 on. A row that is not found stays null, so callers assert
    // the pointer before using it.
    std::vector<ChallengeHandler*> Rows() const {
        std::vector<ChallengeHandler*> rows(3, nullptr);
        QxScrollView* view = page->scrollviewMission.Get();
        for (int i = 0; view && i < view->GetActualTransformCount(); ++i)
            if (engine::Transform* item = view->GetActualTransform(i))
                if (auto* row = item->GetGameObject().GetComponent<ChallengeHandler>();
                    row && row->GetGameObject().ActiveSelf() && row->Index() >= 0 && row->Index() < 3)
                    rows[static_cast<std::size_t>(row->Index())] = row;
        return rows;
    }
    // Calls the button's click handler directly, without a pointer or a hit test. It does not ask
    // whether the button is visible, so tests check that with On.
    static void Press(engine::GameObject& button) {
        QxEventListener* relay = button.GetComponent<QxEventListener>();
        ASSERT_NE(relay, nullptr) ;
        relay->OnClick();
    }
    // Joins the first event for free through the screen.
    void JoinFree() {
        // The answer has to be set before the press, because the question is answered from this
        // value when it appears.
        global->answer = MsgboxAck::Yes;
        Press(*page->btnJoinFree);

        ASSERT_TRUE(Pump([] { return ManagerChallenge::Instance().IsJoinChallenge(1); })) << Trace();
        ASSERT_TRUE(Pump([this] { return Settled(); }));
        Frames(RedrawFrames);
    }
    // Put into the failure message of a join that never arrives: the boxes tell whether the
    // question or a refusal came up, the command numbers whether a request reached the server.
    std::string Trace() const {
        std::string text = "boxes:";
        for (const std::string& box : global->boxes) text += " [" + box + "]";
        text += " requests:";
        for (std::uint16_t command : link.received) text += " " + std::to_string(command);
        return text;
    }

    testing::DevServerLink link;
    Received received;
    // Found in SetUp among the lobby's panels and only borrowed; the fixture does not delete it.
    PanelPvpEvent* page = nullptr;
};

TEST_F(PanelPvpEventTest, TheFrontPageShowsTheStartButtonOfAnOpenEventAndTheCountdownOfAClosedOne) {
    SubSceneHome::SetLobbyShowType(LobbyType::PvpEvent);
    ASSERT_TRUE(Pump([this] { return Settled(); }));
    Frames(RedrawFrames);
    EXPECT_EQ(page->PvpEventTitle->Text(), EventText(PanelPvpEvent::TitleText));
    EXPECT_TRUE(On(page->btnPvpEventStart));
    EXPECT_FALSE(On(page->pageStageList));
    EXPECT_FALSE(page->lbCountdownTime->GetGameObject().ActiveSelf());
    EXPECT_EQ(page->ShownChallenge().nGroup, 1);

    // Event 2 is made a closed one and selection 1 picks it, so the same page has to swap its
    // start button for the countdown.
    OpenEvent(2, 0, 3600);
    ClientPrefs::SetPvpEventSelect(1);
    Redraw();
    Frames(RedrawFrames);
    EXPECT_EQ(page->ShownChallenge().nGroup, 2);
    EXPECT_FALSE(On(page->btnPvpEventStart));
    EXPECT_TRUE(page->lbCountdownTime->GetGameObject().ActiveSelf());
    EXPECT_EQ(page->lbCountdownTime->Text(),
              GameData::GetUIString(PanelUiDefine::PANEL_PVP_EVENT, PanelPvpEvent::StartCountdownText, ""))
        << "the event is not a timed one: its countdown text is empty";

    // A stored selection from a longer list shows the first event.
    ClientPrefs::SetPvpEventSelect(7);
    Redraw();
    EXPECT_EQ(page->ShownChallenge().nGroup, 1);
}

TEST_F(PanelPvpEventTest, AFirstFreeEventShowsOnlyTheFreeButtonAndLaterThePricedOnes) {
    OpenList();
    EXPECT_EQ(SubSceneHome::LobbyShowType(), LobbyType::PvpEventList);
    EXPECT_TRUE(SubSceneHome::LobbyHeroScroller().isLockHero);
    EXPECT_FALSE(On(page->btnPvpEventStart));
    EXPECT_EQ(page->lbTitle->Text(), "Trial 1-1");
    EXPECT_TRUE(On(page->groupBuy));
    EXPECT_TRUE(On(page->btnJoinFree));
    EXPECT_FALSE(On(page->btnBuyStageEnergy));
    EXPECT_FALSE(On(page->btnBuyStageDaimond));
    EXPECT_FALSE(On(page->btnEnterStage));
    EXPECT_FALSE(On(page->btnCollectAllReward));
    const std::vector<ChallengeHandler*> rows = Rows();
    ASSERT_NE(rows[0], nullptr);
    EXPECT_FALSE(On(rows[0]->clear)) << "no event joined: row 0 is not reached";
    // Row 0 stands for zero wins, so the number put into its title is 0.
    EXPECT_EQ(rows[0]->lbTitle->Text(), GameData::GetUIString(PanelUiDefine::PANEL_PVP_EVENT, 1, "0"));
    EXPECT_EQ(rows[0]->State(), State::Disable);

    // One entry already bought uses up the free one, which swaps the free button for the two
    // priced ones.
    OpenEvent(1, 1);
    Redraw();
    EXPECT_FALSE(On(page->btnJoinFree));
    ASSERT_TRUE(On(page->btnBuyStageEnergy));
    ASSERT_TRUE(On(page->btnBuyStageDaimond));
    EXPECT_EQ(Caption(*page->btnBuyStageEnergy), "5");
    EXPECT_EQ(Caption(*page->btnBuyStageDaimond), "10");
}

TEST_F(PanelPvpEventTest, TheFreeJoinAsksSendsPayTypeMinusOneAndMarksRowZeroReached) {
    OpenList();
    JoinFree();
    // The free join still asks, in the words of a purchase: the gold name, a price of 0 and the
    // event's title.
    const std::string question = GameData::GetUIString(PanelUiDefine::PANEL_SHOP, 1,
                                                       GameData::GetRewardName(GameDef::REWARD_TYPE_GOLD, 0), "0",
                                                       "Trial 1-1");
    EXPECT_TRUE(Boxed(question));
    // The body is four numbers: 47 for the join, the event group, the pay type and 0. The free
    // join's pay type of -1 travels as FF FF FF FF.
    EXPECT_EQ(link.bodies[331], Concat({Le(47), Le(1), Le(-1), Le(0)}));
    EXPECT_TRUE(Boxed(GameData::GetUIString(PanelUiDefine::PANEL_SHOP, 3, "[FF0000]Trial 1-1[-]")));
    EXPECT_FALSE(On(page->groupBuy));
    EXPECT_TRUE(On(page->btnEnterStage));
    EXPECT_TRUE(On(page->lbEndTime));
    EXPECT_FALSE(On(page->btnCollectAllReward)) << "not completed";
    const std::vector<ChallengeHandler*> rows = Rows();
    ASSERT_NE(rows[0], nullptr);
    ASSERT_NE(rows[1], nullptr);
    EXPECT_TRUE(On(rows[0]->clear)) << "joined with 0 wins: row 0 is reached";
    EXPECT_FALSE(On(rows[1]->clear));
    EXPECT_EQ(rows[0]->State(), State::Able) << "row 0's special reward is collectable at once";
    ASSERT_NE(rows[0]->rhRewardItem.Get(), nullptr);
    EXPECT_EQ(rows[0]->rhRewardItem->RewardType(), GameDef::REWARD_TYPE_MONEY) << "the first win reward: 300 coins";
    EXPECT_EQ(rows[0]->rhRewardItem->RewardCount(), 300);
    EXPECT_FALSE(On(rows[1]->btnSpecialReward)) << "row 1 has no special reward";
}

TEST_F(PanelPvpEventTest, APricedJoinSendsThePriceTypeAndARefusedOneShowsItsMessage) {
    // Applied before the list opens, so its first drawing already has the priced buttons.
    OpenEvent(1, 1);
    OpenList();
    global->answer = MsgboxAck::Yes;
    Press(*page->btnBuyStageDaimond);
    ASSERT_TRUE(Pump([] { return ManagerChallenge::Instance().IsJoinChallenge(1); }));
    EXPECT_TRUE(Boxed(GameData::GetUIString(PanelUiDefine::PANEL_SHOP, 1,
                                            GameData::GetRewardName(GameDef::REWARD_TYPE_GOLD, 0), "10", "Trial 1-1")));
    EXPECT_EQ(link.bodies[331], Concat({Le(47), Le(1), Le(GameDef::REWARD_TYPE_GOLD), Le(0)}));
    ASSERT_TRUE(Pump([this] { return Settled(); }));

    // No to the question sends nothing.
    ClientPrefs::SetPvpEventSelect(1);
    // Only the client forgets the join. The server keeps it, which is what makes it refuse the
    // second event further down.
    ManagerChallenge::Instance().SetJoinChallengeInfo(0, 0, 0);
    Redraw();
    ASSERT_EQ(page->ShownChallenge().nGroup, 2);
    EXPECT_TRUE(On(page->btnJoinFree)) << "the second event's first entry is free";
    // Earlier boxes stay in the list, so the checks below compare the count before and after the
    // press instead of searching for a text.
    std::size_t boxes = global->boxes.size();
    global->answer = MsgboxAck::No;
    Press(*page->btnJoinFree);
    ASSERT_TRUE(Pump([this] { return Settled(); }));
    // The one request is still the priced join from above.
    EXPECT_EQ(link.Count(331), 1);
    EXPECT_EQ(global->boxes.size(), boxes + 1);

    // The server still holds the first event: it refuses the second with
    // code 1, whose standard message follows the question.
    boxes = global->boxes.size();
    global->answer = MsgboxAck::Yes;
    Press(*page->btnJoinFree);
    ASSERT_TRUE(Pump([this] { return link.Count(331) == 2 && Settled(); }));
    EXPECT_EQ(link.bodies[331], Concat({Le(47), Le(2), Le(-1), Le(0)}));
    // The request is counted before its refusal has come back, so the second box gets a wait of
    // its own. The two new boxes are the question and the refusal.
    EXPECT_TRUE(Pump([this, boxes] { return global->boxes.size() == boxes + 2; }));
    EXPECT_EQ(global->boxes.back(), GameData::GetCommonString(24));
    EXPECT_FALSE(ManagerChallenge::Instance().IsJoinChallenge(2));
}

TEST_F(PanelPvpEventTest, TheSpecialRewardOfAReachedRowIsCollectedAndOtherwiseShown) {
    OpenList();
    JoinFree();
    std::vector<ChallengeHandler*> rows = Rows();
    ASSERT_NE(rows[0], nullptr);
    ASSERT_TRUE(On(rows[0]->btnSpecialReward));
    Press(*rows[0]->btnSpecialReward);
    ASSERT_TRUE(Pump([] { return ManagerChallenge::Instance().IsSpRewardCollect(1, 0); }));
    EXPECT_EQ(link.bodies[331], Concat({Le(49), Le(1), Le(0), Le(0)}));
    ASSERT_TRUE(Pump([this] { return Settled(); }));
    Frames(RedrawFrames);
    // The rows are looked up again because the redraw may have given the view's items to other
    // rows.
    rows = Rows();
    EXPECT_EQ(rows[0]->State(), State::Opened);

    // Row 2's weapon is not reached: its detail opens instead, nothing is sent.
    ASSERT_NE(rows[2], nullptr);
    ASSERT_TRUE(On(rows[2]->btnSpecialReward));
    EXPECT_EQ(rows[2]->State(), State::Disable);
    // The join and the collected reward have already used this command, so the check is that the
    // count does not grow.
    const int sent = link.Count(331);
    Press(*rows[2]->btnSpecialReward);
    ASSERT_TRUE(Pump([this] { return Active("Panel_show_weapon"); }));
    EXPECT_EQ(link.Count(331), sent);
}

TEST_F(PanelPvpEventTest, ACompletedEventsRewardIsCollectedAndTheScreenGoesBack) {
    OpenList();
    JoinFree();
    ManagerChallenge& challenges = ManagerChallenge::Instance();
    // Two wins: the last row is reached and the server completes the event.
    devserver::DevChallenges::State& server = link.server.Logic().Challenges().Of(link.server.Logic().PlayerId(1));
    ASSERT_EQ(server.joined, 1u);
    server.wins = 2;
    // The bit number is the event group itself, so bit 1 stands for event 1 and bit 0 is not used
    // for it.
    server.completed.SetBit(1, true);
    ServerBitArray completed;
    completed.SetBit(1, true);
    challenges.SetCompletedStatus(completed);
    Redraw();
    ASSERT_TRUE(On(page->btnCollectAllReward));
    Press(*page->btnCollectAllReward);
    ASSERT_TRUE(Pump([] { return !ManagerChallenge::Instance().IsJoinChallenge(0); }));
    EXPECT_EQ(link.bodies[331], Concat({Le(48), Le(1), Le(0), Le(0)}));
    // The answer, then message 66 ending the event: back finds no event
    // joined and shows the front page.
    ASSERT_TRUE(Pump([] { return SubSceneHome::LobbyShowType() == LobbyType::PvpEvent; }))
        << static_cast<int>(SubSceneHome::LobbyShowType());
    Frames(RedrawFrames);
    EXPECT_TRUE(Active("Panel_lobby"));
    EXPECT_TRUE(On(page->btnPvpEventStart)) << "the front page again";
}

TEST_F(PanelPvpEventTest, EnterSendsOneMatchOfTypeSeventeenForTheCarouselsHero) {
    OpenList();
    JoinFree();
    const int hero = SubSceneHome::LobbyHeroScroller().GetCurHeroID();
    const int skin = SubSceneHome::LobbyHeroScroller().GetCurSkinIndex();
    ASSERT_EQ(hero, 1) << "the event asks for hero 1: the list slid the carousel to it";
    // The server keeps back its answer to command 57, so the first request is surely still pending
    // when the second tap comes.
    link.server.Logic().HoldAnswers(57);
    page->OnBattleMatch();
    page->OnBattleMatch();
    ASSERT_TRUE(Pump([this] { return link.Count(57) >= 1; }));
    // A second request could leave a little later than the first. These frames give it the time to
    // show up before the count is checked.
    Frames(5);
    EXPECT_EQ(link.Count(57), 1) << "a second tap while the first is on its way sends nothing";
    // 0x11 is the fight type 17, the next two bytes match hero 1, and the last byte is the skin
    // index read from the carousel.
    EXPECT_EQ(link.bodies[57], (Bytes{0x11, 0x01, 0x00, static_cast<std::uint8_t>(skin)}));
    EXPECT_EQ(ManagerMatch::Instance()->FightType(), 17);
    EXPECT_EQ(ClientPrefs::LastUseHeroID(), hero);

    // Without a reply the match resets and the carousel is free again.
    testing_support::LogCapture log;
    NetManager::Instance().Disconnect(true);
    // The carousel's lock is the last sign of a pending match for the player. Once it is gone, the
    // box, the log line and the reset match data can be checked without further waiting.
    ASSERT_TRUE(Pump([] { return !SubSceneHome::LobbyHeroScroller().isLockHero; }, 120));
    EXPECT_TRUE(Boxed(EventText(PanelPvpEvent::NoReplyText)));
    EXPECT_TRUE(Logged(log, engine::LogType::Error, "進入失敗"));
    EXPECT_EQ(ManagerMatch::Instance()->FightType(), 0);
    EXPECT_FALSE(page->MatchPending());
}

TEST_F(PanelPvpEventTest, TheServerPairsTwoJoinedPlayersAndRefusesAnEventMatchWithoutAnEvent) {
    OpenList();
    // The stage id is global and may hold a value from an earlier match. Cleared first, any other
    // value later on must come from this one.
    GameGlobal::StageID = 0;
    // Runs the request routine for hero 1 and skin 0 directly on the page's worker, past the tap
    // handler, so that the missing event is all that can hold the request back. Nothing happens
    // that could be waited for, hence a fixed number of frames.
    page->GetWorker() + RoutinePtr(page->coRequestChallengeMatch(1, 0));
    Frames(10);
    EXPECT_EQ(link.Count(57), 0) << "no event joined: no match";
    JoinFree();
    page->OnBattleMatch();
    ASSERT_TRUE(Pump([] { return GameGlobal::StageID != 0; }));
    EXPECT_EQ(GameGlobal::StageID, devserver::DevMatch::DuelStage);
}

TEST_F(PanelPvpEventTest, ARowWithoutWinRewardsShowsNoCardAndTheChestDrawsEachLook) {
    OpenList();
    std::vector<ChallengeHandler*> rows = Rows();
    ASSERT_NE(rows[0], nullptr);
    ASSERT_NE(rows[1], nullptr);
    // The pointer leads to the live record that SetInfo reads, so clearing its reward types
    // changes what the row draws. The record belongs to the shared manager, so the kept copy is
    // written back before the next check.
    const ManagerChallenge::ChallengePtr record = ManagerChallenge::Instance().GetChallengeInfo(1, 1);
    const auto kept = record->WinRewardType;
    record->WinRewardType.fill(0);
    // The last argument says whether the row counts as reached: true shows the clear mark even
    // though there is no reward card.
    rows[1]->SetInfo(1, 1, true);
    EXPECT_FALSE(rows[1]->rhRewardItem->GetGameObject().ActiveSelf());
    EXPECT_TRUE(On(rows[1]->clear));
    record->WinRewardType = kept;
    rows[1]->SetInfo(1, 1, false);
    EXPECT_TRUE(rows[1]->rhRewardItem->GetGameObject().ActiveSelf());

    ChallengeHandler& chest = *rows[0];
    const auto scale = [&chest] { return chest.spSpReward_able->GetTransform().LocalScale().x; };
    // Each look shows exactly one of the three sprites. The size is read from the able sprite even
    // while it is hidden, so Disable has to bring it back to 1.0 and Opened has to leave it at
    // 1.25.
    const std::pair<State, float> looks[] = {{State::Disable, 1.0f}, {State::Able, 1.25f}, {State::Opened, 1.25f}};
    for (const auto& [state, size] : looks) {
        chest.SetSpecialRewardState(state);
        EXPECT_EQ(chest.spSpReward_disable->GetGameObject().ActiveSelf(), state == State::Disable);
        EXPECT_EQ(chest.spSpReward_able->GetGameObject().ActiveSelf(), state == State::Able);
        EXPECT_EQ(chest.spSpReward_opened->GetGameObject().ActiveSelf(), state == State::Opened);
        EXPECT_FLOAT_EQ(scale(), size);
    }
    // Puts the sprite back to size 1.0, so that a size above 1.25 below can only come from the
    // animation.
    chest.SetSpecialRewardState(State::Disable);
    page->GetWorker() + RoutinePtr(chest.PlaySpecialRewardAble());
    // Twelve frames land in the middle of the animation: the old sprite is still fading while the
    // new one overshoots its final size of 1.25.
    Frames(12);
    EXPECT_TRUE(chest.spSpReward_disable->GetGameObject().ActiveSelf()) << "fading out";
    EXPECT_GT(scale(), 1.25f) << "jumping";
    Frames(30);
    EXPECT_EQ(chest.State(), State::Able);
    EXPECT_FALSE(chest.spSpReward_disable->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(scale(), 1.25f);
    // The fade has to give the hidden sprite its full alpha back, or the next chest drawn as
    // Disable would be invisible.
    EXPECT_FLOAT_EQ(chest.spSpReward_disable->Alpha(), 1.0f);
}

TEST_F(PanelPvpEventTest, TheHelpViewShowsFourPagesAndTheTwoDropsOnTheSecond) {
    OpenList();
    page->OnClickInfoPage();
    InfoPageHandler* info = page->InfoPage.Get();
    ASSERT_NE(info, nullptr);
    // Asserted, not just expected, because the next lines index into the list.
    ASSERT_EQ(info->infos.size(), 4u);
    EXPECT_EQ(info->infos[0].subTitle, GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_ADVENTURE, 50));
    // The page's text is the string with four line breaks added, so a comparison with the bare
    // string would fail.
    EXPECT_EQ(info->infos[1].content, GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_ADVENTURE, 55) + "\n\n\n\n");
    EXPECT_EQ(info->rewardObjs.size(), 2u);
    EXPECT_TRUE(info->GetGameObject().ActiveSelf());
}

TEST_F(PanelPvpEventTest, TheStageListMatchesItsReference) {
    // The logical size is fixed because the picture is compared with a stored one, and headless
    // lets the test run without a window.
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    // Attached before the list opens, so that the frames turned from here on are drawn by this
    // device.
    renderer.Attach(engine);
    OpenList();
    JoinFree();
    // Replaces the client's join data after the server's answer has set it. The other way round,
    // the answer to the join would overwrite these values.
    ManagerChallenge::Instance().SetJoinChallengeInfo(1, 1, 1);
    Redraw();
    // Lets movement come to rest before the pixels are read. The chest animation tested above is
    // over within 42 frames.
    Frames(45);
    testing_support::ExpectMatchesReference(device->ReadPixels(), "pvp_event_list");
    // The engine outlives this test's renderer and device, so it has to let go of the renderer
    // before both are destroyed at the end of the scope.
    renderer.Detach();
}

} // namespace
} // namespace game
