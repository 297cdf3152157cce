// The daily and event pages: their group rows below the blank rows, the
// group that stays chosen across redraws, the empty state, the stage entry
// with each page's fight type, and the pictures at the design size.

#include "ui/lobby/modes/PanelLobby_Daily.h"
#include "ui/lobby/modes/PanelLobby_Event.h"

#include "ui/lobby/scene/LobbyTestWorld.h"
#include "ui/lobby/LobbyServerFrames.h"

#include "core/ClientPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UILabel.h"
#include "player/DevServerSession.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "support/ReferenceImage.h"
#include "panels/IRewardItemHandler.h"
#include "panels/InfoPageHandler.h"
#include "panels/LayoutHelpers.h"
#include "panels/ListRowBases.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using Bytes = std::vector<std::uint8_t>;
using LobbyType = SubSceneHome::LobbyType;

// Brings up a lobby on a development server link and drives its two group pages by direct calls
// and pumped frames. SetUp opens groups 11, 12 and 21, enters the lobby and looks up both panels;
// a test then calls Open to bring one page to rest before acting on it. The open groups live in
// the StageManager singleton, so a test that changes them there marks the page dirty and pumps
// until the redraw is done before it reads the page again. Requests are checked through the counts
// and bodies that the link records.
class PanelLobbyGroupPageTest : public LobbyTestWorld {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(link.server.Logic().LoadSamplePlayer(
            R"({"profile": {"playerID": 10001}, "stages": {"open": [1001, 1002, 3001]}})", error))
            << error;
        link.Connect();
        ReturningPlayer({20, 21, 22, 25, 29, 31}, {}, {10, 14});
        // Heroes 1 to 12 count as bought; an id the manager does not know gives null and is passed
        // over.
        for (int id = 1; id <= 12; ++id)
            if (SingleHero* hero = ManagerHero::Instance().GetItem(id)) hero->isBought = true;
        PanelLobby::ChooseHeroID = 1;
        ClientPrefs::SetLastUseHeroID(1);
        // The home's stage menu beside the page marks the stored mode.
        ClientPrefs::SetAdventureLevel(0);
        PlayerGlobal::Instance()->MaxEnergy(60);
        PlayerGlobal::Instance()->Energy(60);
        StageManager& stages = StageManager::Instance();
        stages.SetGroupOpen(lobby_testing::Bits({11, 12, 21}));
        // With one of five daily entries used, the daily page's counter reads "1/5".
        stages.MaxDailyStageTime = 5;
        stages.DailyCompleteTime = 1;
        EnterLobby();
        daily = Panels().GetPanel<PanelLobby_Daily>(PanelLobby_Daily::PanelName);
        event = Panels().GetPanel<PanelLobby_Event>(PanelLobby_Event::PanelName);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use both
        // pointers unchecked.
        ASSERT_NE(daily, nullptr);
        ASSERT_NE(event, nullptr);
    }
    void TearDown() override { StageManager::Instance().SetGroupOpen(ServerBitArray()); }
    bool Pump(const std::function<bool()>& condition, int limit = 600) {
        return lobby_testing::PumpUntil(engine, link, condition, limit);
    }
    // Switches the lobby to the mode and waits until the page is active, its worker idle, its
    // redraw done and the hero carousel still. A test that acted earlier could have its choice
    // overtaken by the opening. ASSERT_TRUE returns from the function it stands in, hence the void
    // return.
    void Open(LobbyType mode, PanelLobbyGroupPage& page) {
        SubSceneHome::SetLobbyShowType(mode);
        ASSERT_TRUE(Pump([&page] {
            return page.IsActive() && page.GetWorker().isDone() && !page.IsDirty() &&
                   !SubSceneHome::LobbyHeroScroller().IsSwipeing();
        }));
    }
    static bool RowShown(const PanelLobbyGroupPage& page, int i) {
        return page.rows[static_cast<std::size_t>(i)]->GetGameObject().ActiveSelf();
    }

    testing::DevServerLink link;
    PanelLobby_Daily* daily = nullptr;
    PanelLobby_Event* event = nullptr;
};

TEST_F(PanelLobbyGroupPageTest, TwoBlankRowsPutTheFirstGroupInTheThirdRow) {
    // Set before Open, so the first draw already leaves the two rows blank.
    daily->blankCount = 2;
    Open(LobbyType::Daily, *daily);
    // Group 21 is open too, but it belongs to the event page and stays out of this list.
    EXPECT_EQ(daily->OpenGroupList(), (std::vector<int>{11, 12}));
    EXPECT_FALSE(RowShown(*daily, 0));
    EXPECT_FALSE(RowShown(*daily, 1));
    ASSERT_TRUE(RowShown(*daily, 2));
    EXPECT_TRUE(RowShown(*daily, 3));
    EXPECT_EQ(daily->rows[2]->label->Text(), "Daily Trial");
    // The command carries the row, not the group: row 2 less 2 blanks is position 0, group 11, and
    // row 3 is position 1, group 12. Row 1 would be position -1, so the choice stays.
    daily->OnSpecialCmd(2);
    EXPECT_EQ(daily->SelectedGroup(), 11) << "group position 0";
    daily->OnSpecialCmd(3);
    EXPECT_EQ(daily->SelectedGroup(), 12);
    EXPECT_EQ(daily->StageToEnter(), 1002);
    EXPECT_EQ(daily->lbCount->Text(), "1/5");
    daily->OnSpecialCmd(1);
    EXPECT_EQ(daily->SelectedGroup(), 12) << "a blank row chooses nothing";
}

TEST_F(PanelLobbyGroupPageTest, TheChosenGroupStaysAcrossRedrawsWhileOpenAndTheEmptyStateFollowsTheLast) {
    Open(LobbyType::Daily, *daily);
    daily->OnSpecialCmd(1);
    ASSERT_EQ(daily->SelectedGroup(), 12);
    daily->MarkUIDirty();
    // MarkUIDirty leaves the redraw to a later frame; the small limit of 5 also checks that it
    // comes promptly.
    ASSERT_TRUE(Pump([this] { return !daily->IsDirty(); }, 5));
    EXPECT_EQ(daily->SelectedGroup(), 12) << "a redraw keeps an open group chosen";
    EXPECT_EQ(daily->SelectedRow(), 1);
    StageManager::Instance().SetGroupOpen(lobby_testing::Bits({11, 21}));
    daily->MarkUIDirty();
    ASSERT_TRUE(Pump([this] { return !daily->IsDirty(); }, 5));
    EXPECT_EQ(daily->SelectedGroup(), 11) << "closed: back to the first open group";
    EXPECT_EQ(daily->SelectedRow(), 0);
    // Group 21 is still open, so this shows that the daily page goes by its own groups and not by
    // an empty set.
    StageManager::Instance().SetGroupOpen(lobby_testing::Bits({21}));
    daily->MarkUIDirty();
    ASSERT_TRUE(Pump([this] { return !daily->IsDirty(); }, 5));
    EXPECT_EQ(daily->StageToEnter(), 0) << "no group left: nothing to enter";
    EXPECT_EQ(daily->lbCost->Text(), "-");
    EXPECT_EQ(daily->title->Text(), "");
    EXPECT_FALSE(RowShown(*daily, 0));
}

TEST_F(PanelLobbyGroupPageTest, EachPageEntersItsFirstStageWithItsFightType) {
    // With the answer to 341 held back, the test ends at the request and no stage entry follows
    // from a reply.
    link.server.Logic().HoldAnswers(341);
    Open(LobbyType::Daily, *daily);
    daily->GetWorker() + RoutinePtr(daily->coRequestBattle());
    ASSERT_TRUE(Pump([this] { return link.Count(341) == 1; }, 60));
    // The numbers travel low byte first: 0xE9 + 0x03 * 256 = 233 + 768 = 1001.
    EXPECT_EQ(link.bodies[341], (Bytes{0xE9, 0x03, 0, 0, 9, 0, 0, 0})) << "i32 1001, i32 fight type 9";
}

TEST_F(PanelLobbyGroupPageTest, TheEventPageEntersWithFightType13AndShowsItsEmptyState) {
    link.server.Logic().HoldAnswers(341);
    Open(LobbyType::Event, *event);
    EXPECT_EQ(event->StageToEnter(), 3001);
    event->GetWorker() + RoutinePtr(event->coRequestBattle());
    ASSERT_TRUE(Pump([this] { return link.Count(341) == 1; }, 60));
    EXPECT_EQ(link.bodies[341], (Bytes{0xB9, 0x0B, 0, 0, 13, 0, 0, 0})) << "i32 3001, i32 fight type 13";
    // The event page's empty state differs from the daily one: it puts a text in the title where
    // the daily page leaves it blank, and hides the cost caption.
    StageManager::Instance().SetGroupOpen(ServerBitArray());
    event->MarkUIDirty();
    ASSERT_TRUE(Pump([this] { return !event->IsDirty(); }, 5));
    EXPECT_FALSE(event->selectIndicator->ActiveSelf());
    EXPECT_EQ(event->title->Text(), GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, 96));
    EXPECT_FALSE(event->lbCostCaption->GetGameObject().ActiveSelf());
}

TEST_F(PanelLobbyGroupPageTest, TheDailyInfoViewPlacesItsThreeRewardsInARow) {
    Open(LobbyType::Daily, *daily);
    struct Case {
        eLanguageMode language;
        std::vector<glm::vec2> at;
    };
    const eLanguageMode previous = LanguageState::languageMode();
    // The English layout is wider and lower.
    for (const Case& c : {Case{eLanguageMode::BIG5, {{-170.0f, -210.0f}, {0.0f, -210.0f}, {170.0f, -210.0f}}},
                          Case{eLanguageMode::ENG, {{-190.0f, -247.0f}, {0.0f, -247.0f}, {190.0f, -247.0f}}}}) {
        SCOPED_TRACE(static_cast<int>(c.language));
        // The language must change before OnInfoPage, which places the cards for the mode in
        // force. The mode is shared state, so the old one is put back after the loop.
        LanguageState::SetLanguageMode(c.language);
        daily->OnInfoPage();
        const InfoPageHandler& info = *daily->infoPage;
        // The second pass opens the view again on the same page; cards left over from the first
        // would make this six.
        ASSERT_EQ(info.rewardObjs.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const engine::GameObject* card = info.rewardObjs[i].Get();
            ASSERT_NE(card, nullptr);
            const glm::vec3 at = card->GetTransform().LocalPosition();
            EXPECT_FLOAT_EQ(at.x, c.at[i].x) << i;
            EXPECT_FLOAT_EQ(at.y, c.at[i].y) << i;
            EXPECT_NE(card->GetComponent<IRewardItemHandler>(), nullptr) << "a reward card";
        }
    }
    LanguageState::SetLanguageMode(previous);
}

TEST_F(PanelLobbyGroupPageTest, EachPageMatchesItsReference) {
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    // The renderer keeps to the device it is given, so it is declared after it and destroyed
    // before it. Detach comes ahead of both, because the fixture's engine outlives these locals.
    auto renderer = std::make_unique<engine::RenderSystem>(*device);
    renderer->Attach(engine);
    Open(LobbyType::Daily, *daily);
    // Open returns once the page's state has settled; the 45 further frames give the picture time
    // to come to rest too.
    lobby_testing::PumpFrames(engine, link, 45);
    testing_support::ExpectMatchesReference(device->ReadPixels(), "lobby_daily");
    // The event page with its one open group: no group back behind the column.
    Open(LobbyType::Event, *event);
    lobby_testing::PumpFrames(engine, link, 45);
    testing_support::ExpectMatchesReference(device->ReadPixels(), "lobby_event");
    renderer->Detach();
}

} // namespace
} // namespace game
