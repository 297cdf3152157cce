// The two-player replay list "Panel_replay" in the lobby and its rows: the
// anchors at the frame's top, the back button's entrance and its way back,
// the lesson hook's request, and a row's fill and play, fewer than two
// players included.

#include "ui/social/PanelReplay.h"

#include "ui/lobby/scene/LobbyTestWorld.h"
#include "ui/lobby/LobbyServerFrames.h"

#include "battle/ManagerReplay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "panels/QxEventListener.h"
#include "panels/WidgetNeighbours.h"
#include "player/DevServerSession.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/SceneNameDefine.h"
#include "ui/items/HeroBigHandler.h"
#include "ui/social/ReplayHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The body of simple string command 3 as the server reads it: an empty
// string table, sub-type 3, the master index, then the id.
Bytes BattleLogRequest(std::int32_t masterIndex, const std::string& id) {
    // Numbers go out low byte first. BattleLogRequest(0, "R7") gives 00, then 03 00 00 00, then 00
    // 00 00 00, then the length 02 00, then 52 37, the characters R and 7.
    Bytes body{0x00, 0x03, 0x00, 0x00, 0x00};
    for (int shift = 0; shift < 32; shift += 8) body.push_back(static_cast<std::uint8_t>(masterIndex >> shift));
    body.push_back(static_cast<std::uint8_t>(id.size()));
    body.push_back(static_cast<std::uint8_t>(id.size() >> 8));
    body.insert(body.end(), id.begin(), id.end());
    return body;
}

// Drives the real lobby with a development server behind it. The replay manager's two return flags
// and the list's BreplayData live outside the fixture, so SetUp and TearDown clear them; otherwise
// one test's return path or list would leak into the next.
class PanelReplayTest : public lobby_testing::LobbyTestWorld {
protected:
    void SetUp() override {
        // The order matters: the link has to be up and the player known before the lobby is
        // entered. The flags are cleared last, so whatever entering the lobby does to them does
        // not reach a test.
        link.Connect();
        ReturningPlayer();
        EnterLobby();
        ManagerReplay::Instance().returnToMasterFight = false;
        ManagerReplay::Instance().returnToPersonalReplay = false;
    }
    void TearDown() override {
        // The data is a static of the panel class and outlives the panel, so it has to be dropped
        // by hand.
        PanelReplay::BreplayData.reset();
        ManagerReplay::Instance().returnToMasterFight = false;
        ManagerReplay::Instance().returnToPersonalReplay = false;
        ManagerMatch::Untouch();
    }
    void Frames(int count) { lobby_testing::PumpFrames(engine, link, count); }
    // Tells whether the condition came true within the limit of frames. Wherever the rest of a
    // test depends on it, the result is asserted.
    bool Pump(const std::function<bool()>& condition, int limit = 300) {
        return lobby_testing::PumpUntil(engine, link, condition, limit);
    }
    void Go(const std::string& page) {
        // The name changes and the page loads at their own pace, so the wait asks for both: the
        // lobby names the page, and the page exists with its progress at 1. A failed assertion
        // here leaves only this helper; the calling test runs on.
        lobby->SwitchSubScene(page, {}, false, true);
        ASSERT_TRUE(Pump([&] {
            SceneBase* shown = lobby->GetSubScene(page);
            return lobby->SubSceneName() == page && shown && shown->Progress() >= 1.0f;
        })) << page;
        Frames(2);
    }
    // The list shown over the lobby's current page, loaded on first use.
    PanelReplay* Show() {
        if (Panels().PanelIsExist(PanelReplay::TemplateName))
            Panels().SetPanelActive(PanelReplay::TemplateName, true);
        else
            Panels().CoroutineWorker() + Panels().LoadPanelAndActive(PanelReplay::TemplateName, lobby->UICamera());
        // The result is dropped here. A list that did not load comes back as a null pointer, which
        // is why callers assert on the returned panel first.
        Pump([] { return PanelManager::Instance()->PanelIsActive(PanelReplay::TemplateName); });
        Frames(2);
        return Panels().GetPanel<PanelReplay>(PanelReplay::TemplateName);
    }
    void Hide() {
        Panels().SetPanelActive(PanelReplay::TemplateName, false);
        Frames(2);
    }
    // The row the list's template holds, shown and started.
    ReplayHandler* Row(PanelReplay& list) {
        // The row is looked up even while it is switched off; it is then activated and given one
        // frame to start before anyone fills it. Null when the template holds no such row.
        auto* row = list.GetGameObject().GetComponentInChildren<ReplayHandler>(true);
        if (row) row->GetGameObject().SetActive(true);
        Frames(1);
        return row;
    }
    // Only the first hero slot is set and each player gets the id 1, so rows are told apart by
    // name, hero and position. A ranking counts from 0, and -1 means no position.
    static ReplayPlayer Player(const std::string& name, int ranking, int hero, int rank) {
        ReplayPlayer player;
        player.PlayerID = 1;
        player.PlayerName = name;
        player.Ranking = ranking;
        player.HeroID[0] = hero;
        player.Rank = rank;
        return player;
    }
    // Counts over the whole life of the link. Tests therefore note the count before an action and
    // compare afterwards.
    int Sent(std::uint16_t command) const {
        return static_cast<int>(std::count(link.received.begin(), link.received.end(), command));
    }

    testing::DevServerLink link;
};

TEST_F(PanelReplayTest, TheListHangsFromTheFramesTopAndItsBackButtonComesInAfterTheListAndGoesOutWithIt) {
    PanelReplay* list = Show();
    ASSERT_NE(list, nullptr);
    // Comparing with an empty list instead of asking for emptiness makes a failure print the names
    // of the missing parts.
    EXPECT_EQ(list->MissingParts(), std::vector<std::string>{});
    ASSERT_TRUE(list->topAnchor && list->page_topAnchor);
    EXPECT_EQ(list->topAnchor->GetTransform().LocalPosition(), PanelFrame::GetTopAnchor());
    EXPECT_EQ(list->page_topAnchor->GetTransform().LocalPosition(), PanelFrame::GetTopAnchor());
    EXPECT_FALSE(PanelFrame::bannerTopActive());
    EXPECT_EQ(PanelFrame::bannerBottomMode(), PanelFrame::eFrameBottom::Show);
    engine::Transform& back = list->btnBack->GetTransform();
    EXPECT_TRUE(list->btnBack->ActiveSelf());
    // At 30 frames a second this is 1 s, more than the 0.9 s of wait and pop together, so the
    // scale has to be at its end value.
    Frames(30);
    EXPECT_FLOAT_EQ(back.LocalScale().x, 1.0f) << "popped in 0.5 s after 0.4 s";
    // Hiding has to put the scale back to 0. Left at 1, the button would stand there at full size
    // during the wait of the next entrance.
    Hide();
    EXPECT_FLOAT_EQ(back.LocalScale().x, 0.0f) << "ready for the next entrance";
    Show();
    // With the two frames Show already ran this is about 0.27 s at 30 frames a second, short of
    // the 0.4 s wait. The 30 frames that follow pass the 0.9 s mark.
    Frames(6);
    EXPECT_FLOAT_EQ(back.LocalScale().x, 0.0f) << "the pop waits 0.4 s";
    Frames(30);
    EXPECT_FLOAT_EQ(back.LocalScale().x, 1.0f);
}

TEST_F(PanelReplayTest, BackReturnsToTheRememberedPageElseToTheProfileAndForgetsTheMasterFightsReturn) {
    struct Case {
        const char* what;
        std::vector<std::string> pages;  // visited in turn before the list opens
        std::string back;                // where the back button leads
    };
    // The order counts, because both cases share one lobby: the empty history can only be seen
    // before any page has been visited.
    const Case cases[] = {
        {"with nothing remembered", {}, "playerinfo"},
        {"from a page the profile opened", {"playerinfo", "mail"}, "playerinfo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& page : c.pages) Go(page);
        const SceneBase* shown = lobby->GetSubScene(lobby->SubSceneName());
        ASSERT_NE(shown, nullptr);
        // The remembered page is the last but one visited: with playerinfo and mail, index 2 - 2 =
        // 0 gives playerinfo. A case must list either no page or at least two, since a single one
        // would make the unsigned index wrap.
        EXPECT_EQ(shown->LastSubSceneName(), c.pages.empty() ? "" : c.pages[c.pages.size() - 2]);
        PanelReplay* list = Show();
        ASSERT_NE(list, nullptr);
        // Set on purpose, as SetUp left it false; only then does the check after OnBack show that
        // going back clears it.
        ManagerReplay::Instance().returnToMasterFight = true;
        list->OnBack();
        ASSERT_TRUE(Pump([&] { return lobby->SubSceneName() == c.back; }));
        EXPECT_FALSE(ManagerReplay::Instance().returnToMasterFight);
        // Closes the list so that the next case opens it afresh through Show's branch for a panel
        // that already exists.
        Hide();
    }
}

TEST_F(PanelReplayTest, TheLessonHookAsksForTheFirstReplayOfTheListAndNothingWithoutOne) {
    PanelReplay* list = Show();
    ASSERT_NE(list, nullptr);
    struct Case {
        const char* what;
        std::shared_ptr<std::vector<PanelReplay::ReplayDataA>> data;
        int code;
        bool sends;
    };
    // Two entries with different ids, so the id in the request shows which one was taken.
    auto two = std::make_shared<std::vector<PanelReplay::ReplayDataA>>(2);
    (*two)[0].ReplayID = "R7";
    (*two)[1].ReplayID = "R8";
    const Case cases[] = {
        {"no list", nullptr, 1, false},
        {"an empty list", std::make_shared<std::vector<PanelReplay::ReplayDataA>>(), 1, false},
        {"another code", two, 2, false},
        {"the first of two", two, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count runs on over all cases, so each compares with its own start.
        const int before = Sent(335);
        PanelReplay::BreplayData = c.data;
        list->onPanelTutorial({c.code});
        // These frames also matter for the cases that send nothing: a request sent by mistake gets
        // time to arrive and be counted.
        Frames(6);
        EXPECT_EQ(Sent(335) - before, c.sends ? 1 : 0);
        if (c.sends) {
            // The body kept for a command is that of its latest request. The id R7 proves the
            // first entry was used, and the master index is 0.
            EXPECT_EQ(link.bodies[335], BattleLogRequest(0, "R7"));
        }
    }
}

TEST_F(PanelReplayTest, ARowShowsTwoPlayersEmptiesTheSlotOfAMissingOneAndPlaysWithMasterIndexZero) {
    PanelReplay* list = Show();
    ASSERT_NE(list, nullptr);
    ReplayHandler* row = Row(*list);
    ASSERT_NE(row, nullptr);
    SingleReplay replay;
    replay.ReplayID = "R3";
    replay.Round = 14;
    // Deliberately not 0: the request checked at the end carries 0, which shows that this value is
    // not passed on.
    replay.MasterIndex = 5;
    // Ayla's ranking 2 shows as position 3. Bo's -1 stands for no position, so his label is
    // switched off rather than showing 0.
    replay.PlayerList = {Player("Ayla", 2, 1, 45), Player("Bo", -1, 2, 130)};
    row->SetInfo(replay);
    EXPECT_EQ(row->lb1pName->Text(), "Ayla");
    EXPECT_EQ(row->lb1pRank->Text(), "3") << "the position counts from 1";
    EXPECT_TRUE(row->lb1pRank->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row->lb2pRank->GetGameObject().ActiveSelf()) << "no position: hidden";
    EXPECT_EQ(row->hd1pHero->HeroID(), 1);
    EXPECT_EQ(row->hd2pHero->HeroID(), 2);
    EXPECT_FALSE(row->hd1pHero->isLock());
    EXPECT_EQ(row->lbRound->Text(), "14");

    // One player: the second slot is emptied; its position stays hidden.
    replay.ReplayID = "R4";
    // The same row is refilled while Bo's data is still in the second slot. The checks below would
    // fail if SetInfo only wrote the slots it has players for, because his name and hero would
    // stay.
    replay.PlayerList = {Player("Cy", 0, 3, 0)};
    row->SetInfo(replay);
    EXPECT_EQ(row->lb1pName->Text(), "Cy");
    EXPECT_EQ(row->lb2pName->Text(), "");
    EXPECT_FALSE(row->hd2pHero->GetGameObject().ActiveSelf());
    EXPECT_TRUE(row->hd1pHero->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row->lb2pRank->GetGameObject().ActiveSelf());
    EXPECT_EQ(row->GetReplayID(), "R4");

    // Play, whatever the replay's master index, as a personal replay.
    row->SetType(ReplayHandler::ReplayType::ClientReplay);
    // The click goes through the button's listener, not straight to a method of the row, so the
    // wiring of the button is tested as well.
    QxEventListener* play = row->btnPlay->GetComponent<QxEventListener>();
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->runClick);
    const int before = Sent(335);
    // The click handler yields a routine, which runs on the list's own worker over several frames.
    // The request is therefore waited for and not expected at once.
    list->GetWorker() / play->runClick(*row->btnPlay);
    ASSERT_TRUE(Pump([&] { return Sent(335) > before; }));
    EXPECT_EQ(link.bodies[335], BattleLogRequest(0, "R4"));
    // The row's type picks the flag: a client replay sets the personal one and leaves the master
    // fight's alone. The flags decide where the player returns to after the replay.
    EXPECT_TRUE(ManagerReplay::Instance().returnToPersonalReplay);
    EXPECT_FALSE(ManagerReplay::Instance().returnToMasterFight);
    EXPECT_EQ(ManagerReplay::Instance().ReplayHeader.ReplayID, "R4");
}

} // namespace
} // namespace game
