// Chat lines and pings from the HUD through the battle scene, and the bubbles.

#include "BattleScreensFixture.h"
#include "battle/BattleChatRelay.h"
#include "design/GameData.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "panels/TextWidgets.h"
#include "engine/ui/UIWidget.h"
#include "panels/QxEventListener.h"

#include <algorithm>

namespace game::testing {
namespace {

// Sets up an open HUD and one hero for each player. The three pointers refer to objects owned
// elsewhere, and each test checks hud first because OpenHud may yield null.
class BattleChatTest : public BattleScreensTest {
protected:
    BattleChatTest()
    {
        hud = OpenHud();
        mine = &Hero({1, 1}, Me, 1);
        theirs = &Hero({4, 6}, Other, 2);
        mine->SetHpBar();
        theirs->SetHpBar();
    }

    // A unit without a bubble gives null here. BubbleText reads through the same pointer
    // unchecked, so a test asserts HasBubble before it asks for the text of a new bubble.
    bool HasBubble(const CharObject& unit) const { return hud->BubbleOf(unit) != nullptr; }
    std::string BubbleText(const CharObject& unit) const { return hud->BubbleOf(unit)->lbMsgBubbleText->Text(); }

    PanelBattle* hud = nullptr;
    CharObject* mine = nullptr;
    CharObject* theirs = nullptr;
};

TEST_F(BattleChatTest, AChosenLineGoesOutAsARelayAndCoolsTheListDown)
{
    ASSERT_NE(hud, nullptr);
    scene->SendChat(2, 7);
    ASSERT_EQ(sender.sent.size(), 1u);
    // Low byte first: command 14, sub-type 1, then the two arguments 2 and 7 as 32-bit values,
    // twelve bytes in all.
    EXPECT_EQ(sender.sent.back(), (std::vector<std::uint8_t>{0x0E, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x07, 0x00,
                                                              0x00, 0x00}));

    // The click path goes through the HUD, so the scene gets a current player and the HUD one
    // redraw before the line is clicked.
    scene->UpdateCurrentPlayer(mine);
    hud->MarkUIDirty();
    Step(1);
    hud->OnClickChatMsg(hud->lbChatMsg[1]->GetGameObject());
    EXPECT_EQ(sender.sent.size(), 2u);
    // The clock is moved by hand to test the limit exactly: at 1499 ms opening is refused, and at
    // 1499 + 1 = 1500 it works.
    ticks += 1499;
    hud->OnOpenChatList(hud->btnOpenChatMsg->GetGameObject());
    EXPECT_FALSE(hud->_isShowChatList) << "the list stays shut for 1500 ms";
    ticks += 1;
    hud->OnOpenChatList(hud->btnOpenChatMsg->GetGameObject());
    EXPECT_TRUE(hud->_isShowChatList);
}

TEST_F(BattleChatTest, ABubbleStandsThenFadesAndHoldsOffThatPlayersNextLine)
{
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(scene->ReceiveChat(Other, 0, theirs->objID));
    ASSERT_TRUE(HasBubble(*theirs));
    EXPECT_EQ(BubbleText(*theirs), GameData::GetUIString(PanelUiDefine::PANEL_BATTLE, 140));
    scene->ReceiveChat(Other, 1, theirs->objID);
    EXPECT_EQ(BubbleText(*theirs), GameData::GetUIString(PanelUiDefine::PANEL_BATTLE, 140))
        << "that player's next line is not shown meanwhile";
    // Kept as a plain pointer because BubbleOf returns null once the bubble is gone. It can still
    // be read at the end, as the widget is switched off and not destroyed.
    const engine::UIWidget* bubble = hud->BubbleOf(*theirs)->MsgBubble.Get();
    // A step is a thirtieth of a second: 44 steps are 1.47 s, 44 + 9 = 53 are 1.77 s and 62 are
    // 2.07 s. The three checks fall in the standing time, in the fade and after it.
    Step(44); // 1.47 s
    EXPECT_FLOAT_EQ(bubble->Alpha(), 1.0f);
    Step(9); // 1.77 s
    EXPECT_GT(bubble->Alpha(), 0.0f);
    EXPECT_LT(bubble->Alpha(), 1.0f);
    Step(9); // 2.07 s
    EXPECT_FALSE(HasBubble(*theirs));
    EXPECT_FALSE(bubble->GetGameObject().ActiveSelf());
}

TEST_F(BattleChatTest, LinesOutsideTheListAndOtherPlayersUnitsShowNothing)
{
    ASSERT_NE(hud, nullptr);
    // Valid lines run from 0 to size - 1, so -1 and size are the nearest values outside on either
    // side.
    scene->ReceiveChat(0, -1, theirs->objID);
    scene->ReceiveChat(Other, static_cast<int>(hud->lbChatMsg.size()), theirs->objID);
    EXPECT_FALSE(HasBubble(*theirs)) << "a computer's emote 0 arrives as line -1";
    // The line itself is valid here; it is refused because the unit belongs to Me while the sender
    // is Other.
    EXPECT_FALSE(scene->ReceiveChat(Other, 0, mine->objID));
    EXPECT_FALSE(HasBubble(*mine));
    // Only the chat's own lines count: the HUD's 2D models read the settings when they wake.
    // Matched by their text (release builds name no function in a line).
    const std::vector<std::string> warnings = Warnings();
    // Three lines have been refused by now but only one warning is expected, so the two
    // out-of-range lines are dropped silently.
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& line) { return line.find("chat line") != std::string::npos; }),
              1)
        << "a relayed line naming another player's unit only warns";
    // The same mismatch again, this time entering through the relay handler.
    scene->OnBattleChat(Other, BattleChatRelay{0, mine->objID});
    EXPECT_FALSE(HasBubble(*mine));
}

TEST_F(BattleChatTest, APingReachesOnlyThePingersTeam)
{
    ASSERT_NE(hud, nullptr);
    // The return value tells whether the ping was shown: false for the other team's player, true
    // for the own one below.
    EXPECT_FALSE(scene->ReceivePingSpot(Other, 0, theirs->objID, {2, 2}));
    EXPECT_FALSE(HasBubble(*theirs));
    EXPECT_TRUE(scene->ReceivePingSpot(Me, 1, mine->objID, {2, 2}));
    ASSERT_TRUE(HasBubble(*mine));
    EXPECT_EQ(BubbleText(*mine), GameData::GetUIString(PanelUiDefine::PANEL_BATTLE, 151));
    EXPECT_FALSE(hud->BubbleOf(*mine)->spEmote->GetGameObject().ActiveSelf()) << "a ping has no emote";
}

TEST_F(BattleChatTest, AWaitedPlayerGetsOneStayingBubbleUntilAllAreSynchronised)
{
    ASSERT_NE(hud, nullptr);
    // The third argument raises the bubble with true and removes it with false. Raising it twice
    // must not stack two bubbles, which is why a single removal is enough below.
    hud->AddChatShow(*theirs, "...", true, -1);
    hud->AddChatShow(*theirs, "...", true, -1);
    ASSERT_TRUE(HasBubble(*theirs));
    // 90 steps are 3 s, well past the 2.07 s after which an ordinary chat bubble has gone.
    Step(90);
    EXPECT_TRUE(HasBubble(*theirs)) << "it stays";
    EXPECT_FLOAT_EQ(hud->BubbleOf(*theirs)->MsgBubble->Alpha(), 1.0f);
    hud->AddChatShow(*theirs, "...", false, -1);
    EXPECT_FALSE(HasBubble(*theirs));
}

TEST_F(BattleChatTest, APingIsPlacedOnTheCellUnderTheFingerAndEndsTheChoice)
{
    ASSERT_NE(hud, nullptr);
    scene->UpdateCurrentPlayer(mine);
    hud->MarkUIDirty();
    Step(1);
    // The order matters: switch the list to pings, choose one, then redraw. The map button is
    // expected to be active only after that redraw.
    hud->OnSwitchChatList(*hud->btnSwithChatMsg);
    hud->OnClickPingMsg(hud->lbPingMsg[2]->GetGameObject());
    hud->MarkUIDirty();
    Step(1);
    EXPECT_TRUE(hud->btnPingMap->ActiveSelf());
    // Stands for the board cell under the finger when the map is pressed.
    cell = {3, 5};
    hud->OnPingMap(*hud->btnPingMap);
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent.back()[2], 3) << "relay sub-type 3";
    // -1 means that no ping is chosen. It is set at once, while the map button disappears only
    // with the next redraw.
    EXPECT_EQ(hud->_selectPingType, -1);
    hud->MarkUIDirty();
    Step(1);
    EXPECT_FALSE(hud->btnPingMap->ActiveSelf());
}

} // namespace
} // namespace game::testing
