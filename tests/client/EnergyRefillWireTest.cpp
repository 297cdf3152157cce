/*
 * Drives the lobby's energy refill coroutine to its end in three ways: bought, refused by the
 * server, and asked for with no diamonds. The fixture watches the server's requests and keeps
 * those of command 329 with their ids, while a points callback lets a test choose the diamond
 * count. A test starts the refill, steps the client until the wanted page of the message box asks,
 * clicks a button on it, and checks what was sent and that the coroutine finished. A click has to
 * follow the wait for its page, since the coroutine needs client steps to get there.
 */
#ifdef TACTICS_DEVELOPMENT

// The energy refill of the lobby pages against the development server over
// loopback: the buy box, the awaitable simple command it sends and the box
// its answer brings.

#include "DevServerClientTest.h"

#include "design/GameData.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UILabel.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/PlayerPayRebornServices.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "support/TestSupport.h"
#include "panels/MsgboxCase.h"
#include "panels/PanelManager.h"
#include "panels/PanelMsgbox.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace game {
namespace {

class EnergyRefillWireTest : public testing_support::DevServerClientTest {
protected:
    EnergyRefillWireTest() {
        server.Logic().SetRequestObserver([this](int, const devserver::DevRequest& request) {
            if (request.command != 329) return;
            // 329 is 0x0149, so the first two bytes are that number, low byte first, with the top
            // bit set. They are constants written here and not read from the request, so a
            // comparison with sent really tests the id and the body.
            std::vector<std::uint8_t> bytes{0x49, 0x81, static_cast<std::uint8_t>(request.requestId & 0xFF),
                                            static_cast<std::uint8_t>(request.requestId >> 8)};
            bytes.insert(bytes.end(), request.body.begin(), request.body.end());
            sent.push_back(bytes);
            ids.push_back(request.requestId);
        });
        // The callback reads the member when it is called, so a test can still change diamonds
        // after construction, before it starts the refill.
        PlayerPayRebornServices::SetTotalPoints([this] { return diamonds; });
    }
    // The callback holds this, so it must not outlive the fixture.
    ~EnergyRefillWireTest() override { PlayerPayRebornServices::SetTotalPoints(nullptr); }

    bool RunUntil(const std::function<bool()>& condition, int limit = 900) {
        // The base class must be named here: this function hides the base's, and an unqualified
        // call would recurse.
        return DevServerClientTest::RunUntil(condition, limit);
    }
    static PanelMsgbox* Box() { return PanelManager::Instance()->GetPanel<PanelMsgbox>(PanelMsgbox::PanelName); }
    // One panel holds several question pages, so waiting for an answer does not tell which
    // question is up; the page's own active flag does.
    static bool Asking(const engine::Ref<engine::GameObject>& page) {
        return Box() && Box()->IsWaitingForAnswer() && page && page->ActiveSelf();
    }
    static void Click(const engine::Ref<engine::GameObject>& object) {
        engine::UICamera::Notify(object.Get(), [](engine::UIEventHandler& handler) { handler.OnClick(); });
    }
    // Signed in with the sample player, energy 5 of 30, and the refill started.
    QxCoroutine StartRefill() {
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(SignInAndWait("dev1"));
        PlayerGlobal& player = *PlayerGlobal::Instance();
        player.Energy(5);
        player.MaxEnergy(30);
        player.BuyEnergyCount(0);
        SceneBase* scene = SceneController::Instance()->CurScene();
        return scene->CoroutineWorker().AddParalleledTask(MsgboxCase::Instance().showPopEnergy(nullptr));
    }

    int diamonds = 1000;
    std::vector<std::vector<std::uint8_t>> sent;
    std::vector<std::uint16_t> ids;
};

TEST_F(EnergyRefillWireTest, YesSendsTheRefillAndASuccessSaysSo) {
    QxCoroutine refill = StartRefill();
    ASSERT_TRUE(RunUntil([] { return Asking(Box()->_buyEnergyPage); }));
    Click(Box()->_buyEnergyButton);
    ASSERT_TRUE(RunUntil([&] { return !sent.empty(); }));
    ASSERT_EQ(sent.size(), 1u);
    // The body is two numbers, low byte first: 0x0B, 0, 0, 0 is 11 and 0x1E, 0, 0, 0 is 30. The 11
    // is the simple command whose answer code the refusal test sets.
    EXPECT_EQ(sent[0], (std::vector<std::uint8_t>{0x49, 0x81, static_cast<std::uint8_t>(ids[0] & 0xFF),
                                                  static_cast<std::uint8_t>(ids[0] >> 8), 0x0B, 0, 0, 0, 0x1E, 0, 0,
                                                  0}));
    ASSERT_TRUE(RunUntil([] { return Asking(Box()->_conformPage); }));
    EXPECT_EQ(Box()->_conformPageTitle->Text(), GameData::GetCommonString(83));
    Click(Box()->_conformPageBtnYes);
    ASSERT_TRUE(RunUntil([&] { return refill.isDone(); }));
}

TEST_F(EnergyRefillWireTest, ARefusedRefillShowsNothing) {
    server.Logic().SetSimpleCommandCode(11, 42);
    QxCoroutine refill = StartRefill();
    ASSERT_TRUE(RunUntil([] { return Asking(Box()->_buyEnergyPage); }));
    Click(Box()->_buyEnergyButton);
    ASSERT_TRUE(RunUntil([&] { return refill.isDone(); }));
    EXPECT_EQ(sent.size(), 1u);
    // The condition never holds, so this just runs ten more steps, in which a late box would have
    // time to appear.
    RunUntil([] { return false; }, 10);
    EXPECT_FALSE(Box()->IsActive()) << "no box for a refused refill";
}

TEST_F(EnergyRefillWireTest, TooFewDiamondsAskAboutTheGemShopAndSendNothing) {
    diamonds = 0;
    QxCoroutine refill = StartRefill();
    ASSERT_TRUE(RunUntil([] { return Asking(Box()->_buyEnergyPage); }));
    Click(Box()->_buyEnergyButton);
    ASSERT_TRUE(RunUntil([] { return Asking(Box()->_yesnoPage); }));
    EXPECT_EQ(Box()->_yesnoPageTitle->Text(), GameData::GetCommonString(35));
    Click(Box()->_yesnoPageBtnNo);
    ASSERT_TRUE(RunUntil([&] { return refill.isDone(); }));
    EXPECT_TRUE(sent.empty());
}

} // namespace
} // namespace game

#endif
