/*
 * Plays message boxes through from request to answer. A request on the global scene returns a
 * shared box object at once and joins a queue; a panel shows one box at a time, and a click or a
 * timeout sets that object's isDone, ack and arg. The tests follow this path by asking, stepping
 * frames until the panel waits for an answer, clicking, and waiting for isDone. They cover the
 * order of the queue, the answers of each page, text and prices, the timed and keyboard-driven
 * pages, and the queue's end when no panel can be had.
 */
#include "MsgboxTestWorld.h"

#include "core/ClientPrefs.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UILabel.h"
#include "support/LogCapture.h"
#include "panels/IFriendRow.h"
#include "panels/QxScrollView.h"
#include "panels/UISwitch.h"
#include "scenes/QXTarnMsgbox.h"
#include "design/HeroDataPacket.h"
#include "design/PanelUiDefine.h"
#include "design/GameData.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using game::MsgboxAck;
using panel_testing::MsgboxTestWorld;
using ::testing::ElementsAre;

// Each routine ends without loading or showing anything, which leaves the message box queue
// without its panel.
class NoPanels final : public game::IScenePanels {
public:
    game::RoutinePtr PreloadPanel(const std::string&) override { return Nothing(); }
    game::RoutinePtr LoadPanel(const std::string&, engine::GameObject*) override { return Nothing(); }
    game::RoutinePtr ShowPanel(const std::string&, engine::GameObject*, std::any) override { return Nothing(); }

private:
    // The co_return alone makes this a coroutine, so callers get a real routine to run that
    // finishes with no work done.
    static game::Task coNothing() { co_return; }
    static game::RoutinePtr Nothing() { return coNothing(); }
};

class PanelMsgboxTest : public MsgboxTestWorld {
protected:
    PanelMsgboxTest() {
        Run(1);
    }
    // The sounds the panel played, in order.
    std::vector<std::string> sounds;
    // Needs a loaded panel, so call it after RunUntilAsking. The hook captures the fixture and
    // appends to sounds; clear the list between cases, or earlier clips stay in it.
    void ListenToSounds() {
        Box()->playSound = [this](const std::string& clip) { sounds.push_back(clip); };
    }
};

TEST_F(PanelMsgboxTest, BoxesAskedInOneFrameShowInOrderEachAfterTheLastsAnswer) {
    auto first = Global().RequestMsgbox_Confirm("first", "");
    auto second = Global().RequestMsgbox_Warning("second", 0);
    auto third = Global().RequestMsgbox_YesNo("third", false);
    EXPECT_FALSE(services->isMsgboxEmpty());

    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(Box()->_conformPageTitle->Text(), "first");
    EXPECT_TRUE(Box()->_conformPageBtnYes->ActiveSelf());
    // Ten unanswered frames give the queue time to move on by mistake; the second request must
    // neither finish nor replace the title.
    Run(10);
    EXPECT_FALSE(second->isDone);
    EXPECT_EQ(Box()->_conformPageTitle->Text(), "first") << "the second is set up only after the first's answer";
    Click(Box()->_conformPageBtnYes);

    // Both conditions are needed. Right after the click the panel might still be waiting on the
    // first box, and isDone alone would not mean that the second is set up.
    ASSERT_TRUE(RunUntil([&] { return first->isDone && Box()->IsWaitingForAnswer(); }));
    EXPECT_EQ(first->ack, MsgboxAck::Close) << "a confirm box answers Close";
    EXPECT_EQ(Box()->_conformPageTitle->Text(), "second");
    EXPECT_FALSE(Box()->_conformPageBtnYes->ActiveSelf()) << "a warning has only its close button";
    Click(Box()->_conformPageClose);

    ASSERT_TRUE(RunUntil([&] { return second->isDone && Box()->IsWaitingForAnswer(); }));
    EXPECT_EQ(second->ack, MsgboxAck::Close);
    EXPECT_EQ(Box()->_yesnoPageTitle->Text(), "third");
    EXPECT_FALSE(third->isDone);
    Click(Box()->_yesnoPageBtnNo);
    ASSERT_TRUE(RunUntil([&] { return third->isDone; }));
    EXPECT_EQ(third->ack, MsgboxAck::No);
    // The answer arrives before the panel has been put away, so two frames pass before the queue
    // and the pages are checked.
    Run(2);
    EXPECT_TRUE(services->isMsgboxEmpty());
    EXPECT_FALSE(Box()->IsActive()) << "between requests the panel is hidden";
    EXPECT_FALSE(Box()->_yesnoPage->ActiveSelf());
}

// Every box of the queue that shows an X closes on it, with its answer. The
// confirm page's X was shown and watched by nothing, so a box that promised a
// retry on close could only be left by its button.
TEST_F(PanelMsgboxTest, EveryBoxWithAnXClosesOnItWithItsAnswer) {
    using Request = std::function<std::shared_ptr<game::QXTarnMsgbox>()>;
    // The request is a function so that each box is asked for in its own turn. The close button is
    // a pointer to member because no panel exists yet when the table is built.
    struct Case {
        const char* box;
        Request request;
        engine::Ref<engine::GameObject> game::PanelMsgbox::*close;
        // The global scene's answer: a page that returns none answers Yes.
        MsgboxAck ack;
    };
    const std::vector<Case> cases = {
        {"confirm", [&] { return Global().RequestMsgbox_Confirm("confirm", ""); },
         &game::PanelMsgbox::_conformPageClose, MsgboxAck::Close},
        {"confirm with a caption", [&] { return Global().RequestMsgbox_Confirm("confirm", "Retry"); },
         &game::PanelMsgbox::_conformPageClose, MsgboxAck::Close},
        {"warning", [&] { return Global().RequestMsgbox_Warning("warning", 0); },
         &game::PanelMsgbox::_conformPageClose, MsgboxAck::Close},
        {"system message", [&] { return Global().ShowSystemMsg("system"); }, &game::PanelMsgbox::_conformPageClose,
         MsgboxAck::Close},
        {"input", [&] { return Global().RequestMsgbox_InputPage("input", "", 10, "typed", 30); },
         &game::PanelMsgbox::_inputPageClose, MsgboxAck::Close},
        {"buy energy", [&] { return Global().RequestMsgbox_BuyEnergy(); }, &game::PanelMsgbox::_buyEnergyClose,
         MsgboxAck::Close},
        {"pay", [&] { return Global().RequestMsgbox_PayMoneyOrDiamond("pay", "", 10, 20); },
         &game::PanelMsgbox::_payMoneyOrDiamondClose, MsgboxAck::Close},
        {"experience", [&] { return Global().RequestMsgbox_Exp(); }, &game::PanelMsgbox::_expClose, MsgboxAck::Yes},
        {"time cost", [&] { return Global().RequestMsgbox_TimeCost("time", 30); }, &game::PanelMsgbox::_timeCostClose,
         MsgboxAck::Yes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const std::shared_ptr<game::QXTarnMsgbox> box = c.request();
        ASSERT_TRUE(RunUntilAsking());
        const engine::Ref<engine::GameObject>& close = Box()->*c.close;
        ASSERT_TRUE(close);
        EXPECT_TRUE(close->ActiveInHierarchy()) << "the X is shown";
        Click(close);
        ASSERT_TRUE(RunUntil([&] { return box->isDone; }));
        EXPECT_EQ(box->ack, c.ack);
        // No text comes back on a close, not even for the input box, which was opened with "typed"
        // already in it.
        EXPECT_TRUE(box->arg.empty());
        // The next case may start only when the queue is empty; otherwise RunUntilAsking could end
        // on the box just answered.
        ASSERT_TRUE(RunUntil([&] { return services->isMsgboxEmpty(); }));
    }
}

TEST_F(PanelMsgboxTest, EmptyYesNoCaptionsShowTheDefaultsAndOnlyTheBuyStylePlaysSounds) {
    struct Case {
        bool isBuy;
        bool yes;
        std::vector<std::string> sounds;
    };
    // Only the buy style has clips, one for each button. The plain style must leave the list
    // empty, which is checked as strictly as the clips are.
    const std::vector<Case> cases = {
        {true, true, {"seBuyOk"}},
        {true, false, {"seYesNO"}},
        {false, true, {}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "buy " << c.isBuy << " yes " << c.yes);
        auto box = Global().RequestMsgbox_YesNo("buy?", c.isBuy);
        ASSERT_TRUE(RunUntilAsking());
        // The hook goes in after the panel exists and before the click, so the list holds just
        // what the answer plays.
        ListenToSounds();
        sounds.clear();
        EXPECT_EQ(Caption(Box()->_yesnoPageBtnYes), Msgbox(6));
        EXPECT_EQ(Caption(Box()->_yesnoPageBtnNo), Msgbox(7));
        // Without this, a missing default string would let both sides of the caption check be
        // empty and still match.
        EXPECT_FALSE(Msgbox(6).empty());
        Click(c.yes ? Box()->_yesnoPageBtnYes : Box()->_yesnoPageBtnNo);
        ASSERT_TRUE(RunUntil([&] { return box->isDone; }));
        EXPECT_EQ(box->ack, c.yes ? MsgboxAck::Yes : MsgboxAck::No);
        EXPECT_EQ(sounds, c.sounds);
        Run(2);
    }
    auto custom = Global().RequestMsgbox_Custom("custom", "Go", "Stay");
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(Caption(Box()->_yesnoPageBtnYes), "Go");
    EXPECT_EQ(Caption(Box()->_yesnoPageBtnNo), "Stay");
}

TEST_F(PanelMsgboxTest, TouchesDuringThePopInAreIgnored) {
    auto box = Global().RequestMsgbox_YesNo("early", false);
    // The wait stops as soon as the page is visible, which is earlier than the moment it accepts
    // an answer. The assertion after it confirms that the click falls in between.
    ASSERT_TRUE(RunUntil([] { return Box() && Box()->_yesnoPage->ActiveSelf(); }));
    ASSERT_FALSE(Box()->IsWaitingForAnswer());
    Click(Box()->_yesnoPageBtnYes);
    ASSERT_TRUE(RunUntilAsking());
    // A remembered early click would answer Yes in these frames. The later click on No then proves
    // that the page still takes its first valid answer.
    Run(5);
    EXPECT_FALSE(box->isDone) << "the touch during the pop-in did not answer";
    Click(Box()->_yesnoPageBtnNo);
    ASSERT_TRUE(RunUntil([&] { return box->isDone; }));
    EXPECT_EQ(box->ack, MsgboxAck::No);
}

TEST_F(PanelMsgboxTest, TheInputPageAnswersCloseAndNoTextForCloseAndForAnEmptyText) {
    struct Case {
        const char* typed;
        bool close;
        MsgboxAck ack;
        const char* arg;
    };
    // Three ways out: the close button drops the typed "Rowan", the check button with no text
    // counts as a close, and the check button with text is the one case that answers Yes and
    // returns it.
    for (const Case& c : {Case{"Rowan", true, MsgboxAck::Close, ""}, Case{"", false, MsgboxAck::Close, ""},
                          Case{"Rowan", false, MsgboxAck::Yes, "Rowan"}}) {
        SCOPED_TRACE(c.typed);
        auto box = Global().RequestMsgbox_InputPage("Name", "Your name", 12, "", 36);
        ASSERT_TRUE(RunUntilAsking());
        engine::UIInput* input = Box()->_inputPageInpbox.Get();
        // The third argument of the request, 12, limits characters and the last, 36, limits bytes;
        // the two are kept apart on the input.
        EXPECT_EQ(input->characterLimit, 12);
        EXPECT_EQ(input->byteLimit, 36);
        input->SetValue(c.typed);
        Click(c.close ? Box()->_inputPageClose : Box()->_inputPageBtnCheck);
        ASSERT_TRUE(RunUntil([&] { return box->isDone; }));
        EXPECT_EQ(box->ack, c.ack);
        EXPECT_EQ(box->arg, c.arg);
        Run(2);
    }
}

TEST_F(PanelMsgboxTest, AWarningOfThreeSecondsClosesThreeSecondsAfterItsPopInOfZeroOnlyOnClose) {
    auto timed = Global().RequestMsgbox_Warning("timed", 3);
    ASSERT_TRUE(RunUntilAsking());
    const double asked = engine::Time::GameTime();
    ASSERT_TRUE(RunUntil([&] { return timed->isDone; }, 200));
    // Timing starts once the box is asking, so the pop-in is already over. One PopSeconds is still
    // added to the three seconds, where the mission note, timed from its first appearance, needs
    // two.
    EXPECT_NEAR(engine::Time::GameTime() - asked, 3.0 + game::PanelAnimate::PopSeconds, 0.1);
    EXPECT_EQ(timed->ack, MsgboxAck::Close);

    auto untimed = Global().RequestMsgbox_Warning("untimed", 0);
    ASSERT_TRUE(RunUntilAsking());
    // These frames last longer than the timed box needed, so a zero duration is seen to mean no
    // timeout and not an immediate one.
    Run(150);
    EXPECT_FALSE(untimed->isDone);
    Click(Box()->_conformPageClose);
    ASSERT_TRUE(RunUntil([&] { return untimed->isDone; }));
}

TEST_F(PanelMsgboxTest, TheExperiencePageUsesTheBoldStringsFromLevelSeven) {
    // Levels 6 and 7 are the two sides of the switch. At 7 the content uses string 27 instead of
    // 23, and string 47 is appended to the level text.
    for (int level : {6, 7}) {
        SCOPED_TRACE(level);
        player->level = level;
        player->exp = 150;
        player->expBottom = 100;
        player->expTop = 300;
        auto box = Global().RequestMsgbox_Exp();
        ASSERT_TRUE(RunUntilAsking());
        const std::string left = "150";
        if (level < 7) {
            EXPECT_EQ(Box()->_expLbContent->Text(), game::GameData::GetUIString(game::PanelUiDefine::PANEL_MSGBOX, 23, left));
            EXPECT_EQ(Box()->_expLbLevel->Text(), game::GameData::GetUIString(game::PanelUiDefine::PANEL_MSGBOX, 21, "6"));
        } else {
            EXPECT_EQ(Box()->_expLbContent->Text(), game::GameData::GetUIString(game::PanelUiDefine::PANEL_MSGBOX, 27, left));
            EXPECT_EQ(Box()->_expLbLevel->Text(),
                      game::GameData::GetUIString(game::PanelUiDefine::PANEL_MSGBOX, 21, "7") + Msgbox(47));
        }
        // Progress is counted from the bottom of the level: 150 - 100 = 50 gained out of 300 - 100
        // = 200.
        EXPECT_EQ(Box()->_expLbExpDetail->Text(), game::GameData::GetCommonString(46, "50", "200"));
        Click(Box()->_expClose);
        ASSERT_TRUE(RunUntil([&] { return box->isDone; }));
        Run(2);
    }
}

// The height source is a function the page asks while it is open, so changing the source moves the
// page without a new request. Half of 501 is taken as 250, which gives y = 95 + 250 = 345; a half
// of 250.5 would never meet the exact comparison.
TEST_F(PanelMsgboxTest, TheInputPageFollowsTheOnScreenKeyboard) {
    engine::Screen::SetSize(720, 1280);
    engine::UIInput::SetKeyboardHeightSource([] { return 501; });
    auto box = Global().RequestMsgbox_InputPage("Name", "", 12, "", 36);
    ASSERT_TRUE(RunUntilAsking());
    ASSERT_TRUE(RunUntil([] { return Box()->_inputPage->GetTransform().LocalPosition().y == 345.0f; }, 16))
        << "95 plus half of 501, within 0.5 s";
    // A height of 0 must bring the page back to y = 0, without the 95 that is added while the
    // keyboard is up.
    engine::UIInput::SetKeyboardHeightSource([] { return 0; });
    ASSERT_TRUE(RunUntil([] { return Box()->_inputPage->GetTransform().LocalPosition().y == 0.0f; }, 16));
    // The source is static and would outlive this test, so it is taken out again.
    engine::UIInput::SetKeyboardHeightSource(nullptr);
    Click(Box()->_inputPageClose);
    ASSERT_TRUE(RunUntil([&] { return box->isDone; }));
}

TEST_F(PanelMsgboxTest, BuyEnergyShowsThePriceTurnsIntoANoticeWithoutOneAndFollowsAFullEnergy) {
    player->energy = 5;
    player->buyCount = 2;
    auto box = Global().RequestMsgbox_BuyEnergy();
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(Box()->_buyEnergyText->Text(), Msgbox(1));
    // The second argument is the number of refills already bought, so the expected price is looked
    // up with the same count of 2 that the player data holds.
    EXPECT_EQ(Box()->_buyEnergyDiamond->Text(), std::to_string(game::GameData::GetUseNumValue(2, 2)));
    EXPECT_TRUE(Box()->_buyEnergyButton->ActiveSelf());
    // The open page follows the player data: one frame after the change the text turns into the
    // notice and the button disappears.
    player->energy = 30;
    Run(1);
    EXPECT_EQ(Box()->_buyEnergyText->Text(), Msgbox(2)) << "the energy reached its maximum";
    EXPECT_FALSE(Box()->_buyEnergyButton->ActiveSelf());
    // Lowering the energy again brings the button back, which the click below needs.
    player->energy = 5;
    Run(1);
    ListenToSounds();
    Click(Box()->_buyEnergyButton);
    ASSERT_TRUE(RunUntil([&] { return box->isDone; }));
    EXPECT_EQ(box->ack, MsgboxAck::Yes);
    EXPECT_THAT(sounds, ElementsAre("seBuyOk"));
    Run(2);

    player->buyCount = 50; // the sample's last refill of a day has no price
    // The notice branch depends on this entry of the sample data, so the test checks it first and
    // stops here if the table has changed.
    ASSERT_EQ(game::GameData::GetUseNumValue(2, 50), 999999999);
    auto none = Global().RequestMsgbox_BuyEnergy();
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(Box()->_buyEnergyText->Text(), Msgbox(26));
    EXPECT_FALSE(Box()->_buyEnergyButton->ActiveSelf());
    EXPECT_FALSE(Box()->_buyEnergySprite->ActiveSelf());
    // With the button hidden, the page is left by its X, which answers Close.
    Click(Box()->_buyEnergyClose);
    ASSERT_TRUE(RunUntil([&] { return none->isDone; }));
    EXPECT_EQ(none->ack, MsgboxAck::Close);
}

TEST_F(PanelMsgboxTest, TheDisassembleSwitchStartsOffAndEachClickStoresTheWeaponNotification) {
    // The stored setting is made true beforehand, so a switch that copied it would start on and
    // fail the check below.
    game::ClientPrefs::SetNotificationWeapon(true);
    auto box = Global().RequestMsgbox_Disassemble(1, {});
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(Box()->_DisassembleTitle->Text(),
              game::GameData::GetUIString(game::PanelUiDefine::PANEL_MSGBOX, 48,
                                          game::GameData::GetUIString(game::PanelUiDefine::PANEL_SHOW_WEAPON, 2)));
    EXPECT_FALSE(Box()->_DisassembleScrollViewGO->ActiveSelf());
    auto* toggle = Box()->_btnCheckSwitch->GetComponent<game::UISwitch>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->Value()) << "the switch starts off";
    Click(Box()->_btnCheckSwitch);
    // The switch and the stored setting are compared after two frames. The first click turns both
    // on and the second turns the setting off, so each click writes the new value.
    Run(2);
    EXPECT_TRUE(toggle->Value());
    EXPECT_TRUE(game::ClientPrefs::NotificationWeapon());
    Click(Box()->_btnCheckSwitch);
    Run(2);
    EXPECT_FALSE(game::ClientPrefs::NotificationWeapon());
    EXPECT_FALSE(box->isDone) << "the switch keeps the page open";
    Click(Box()->_DisassembleClose);
    ASSERT_TRUE(RunUntil([&] { return box->isDone; }));
    // This page's X answers No, unlike the pages in the table above, whose X answers Close or Yes.
    EXPECT_EQ(box->ack, MsgboxAck::No);
}

TEST_F(PanelMsgboxTest, TheDisassemblePageListsItsHeroesThreeToALine) {
    // A filled hero list turns the scroll view on; the empty one in the test before leaves it
    // hidden.
    auto box = Global().RequestMsgbox_Disassemble(2, {1, 2, 3, 4});
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(Box()->_DisassembleTitle->Text(), Msgbox(24));
    EXPECT_TRUE(Box()->_DisassembleScrollViewGO->ActiveSelf());
    game::QxScrollView* list = Box()->_DisassembleScrollView.Get();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Columns(), 3);
    EXPECT_EQ(list->ItemCount(), 4);
    const auto* hero = game::GameData::Instance().GetHeroData(4);
    ASSERT_NE(hero, nullptr);
    // Index 3 counts from zero and so means hero 4, which with three columns is the first item of
    // the second line. Checking it shows that the filling goes on past a full line.
    EXPECT_EQ(list->GetActualTransform(3)->GetGameObject().GetComponentInChildren<engine::UILabel>()->Text(),
              std::string(hero->LocalTitle));
    Click(Box()->_DisassembleBtnYes);
    ASSERT_TRUE(RunUntil([&] { return box->isDone; }));
    EXPECT_EQ(box->ack, MsgboxAck::Yes);
}

TEST_F(PanelMsgboxTest, PagesThatMayFindNothingToShowAnswerCloseRatherThanYes) {
    testing_support::LogCapture log;
    auto noFriend = Global().RequestMsgbox_Friend();
    auto unknownKey = Global().RequestMsgbox_inviteSocial("orvo-42");
    // No click is made: with nobody invited and with an unknown key, the queue has to answer both
    // requests itself, logging one warning for each.
    ASSERT_TRUE(RunUntil([&] { return noFriend->isDone && unknownKey->isDone; }));
    EXPECT_EQ(noFriend->ack, MsgboxAck::Close);
    EXPECT_EQ(unknownKey->ack, MsgboxAck::Close);
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 2u);

    // Without the social screens' rows the page still asks, and says what it lacks.
    player->invited = game::MsgboxPlayerData::InvitedPlayer{77, "Ann", 3, nullptr};
    auto request = Global().RequestMsgbox_Friend();
    ASSERT_TRUE(RunUntilAsking());
    // The capture still holds the two earlier warnings, so the missing row adds exactly one.
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 3u);
    // The Yes button carries the invited player's id. It must be stored as std::int64_t, because
    // any_cast throws for another type.
    EXPECT_EQ(std::any_cast<std::int64_t>(engine::UIEventListener::Get(*Box()->_friendPageBtnYes)->parameter), 77);
    Click(Box()->_friendPageBtnYes);
    ASSERT_TRUE(RunUntil([&] { return request->isDone; }));
    EXPECT_EQ(request->ack, MsgboxAck::Yes);
}

// A row that keeps what the box hands it.
class KeptRow final : public engine::Component, public game::IFriendRow {
public:
    void SetInfo(std::shared_ptr<game::SinglePlayer>) override { ++fills; }
    void SetBusy(int) override {}
    void SetOffline() override {}
    // Keeping the shared pointer lets the test compare identity, not just equal contents.
    void SetOrvoInvite(std::shared_ptr<game::QXOrvoGamePlugin::OrvoFriendData> data) override { platform = std::move(data); }
    std::uint32_t GetPlayerID() const override { return 0; }
    int fills = 0;
    std::shared_ptr<game::QXOrvoGamePlugin::OrvoFriendData> platform;
};

TEST_F(PanelMsgboxTest, ThePlatformFriendPageFillsTheRowTheSocialScreensMakeInItsSlotOnce) {
    // The maker and the invite list are static. A destructor clears them on each way out,
    // including the early return of a failed ASSERT.
    struct Uninstall {
        ~Uninstall() {
            game::IFriendRow::InstallMaker(nullptr);
            game::QXOrvoGamePlugin::inviteFriendsList.clear();
        }
    } uninstall;
    int made = 0;
    // The row is built as a child of the slot, where IFriendRow::Find can meet it again for the
    // second box. The game object holds the component, so the plain pointer returned here passes
    // on no ownership.
    game::IFriendRow::InstallMaker([&made](engine::GameObject& slot) -> game::IFriendRow* {
        ++made;
        return engine::GameObject::Create("made", &slot.GetTransform())->AddComponent<KeptRow>();
    });
    auto entry = std::make_shared<game::QXOrvoGamePlugin::OrvoFriendData>();
    entry->friendProviderKey = "orvo-7";
    entry->friendDisplayName = "Dee";
    // The same key "orvo-7" stands in the platform's list and in the player's own data before the
    // request is made.
    game::QXOrvoGamePlugin::inviteFriendsList = {entry};
    player->orvoFriends = {{"orvo-7", "Dee"}};
    for (int i = 0; i < 2; ++i) {
        auto request = Global().RequestMsgbox_inviteSocial("orvo-7");
        ASSERT_TRUE(RunUntilAsking());
        EXPECT_TRUE(Box()->_socialPageHandler->ActiveSelf());
        auto* row = dynamic_cast<KeptRow*>(game::IFriendRow::Find(*Box()->_socialPageHandler));
        ASSERT_NE(row, nullptr);
        // The row must receive the very entry from the platform's list, so the pointers are
        // compared.
        EXPECT_EQ(row->platform, entry);
        Click(Box()->_socialPageBtnNo);
        ASSERT_TRUE(RunUntil([&] { return request->isDone; }));
        EXPECT_EQ(request->ack, MsgboxAck::No);
    }
    EXPECT_EQ(made, 1) << "the second box reuses the row";
    // An invitation of nobody in particular shows no row.
    auto general = Global().RequestMsgbox_inviteSocial("");
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_FALSE(Box()->_socialPageHandler->ActiveSelf());
    Click(Box()->_socialPageBtnNo);
    ASSERT_TRUE(RunUntil([&] { return general->isDone; }));
}

TEST_F(PanelMsgboxTest, EveryBoxWritesOneLogLineNamingItsUIStringAndSection) {
    testing_support::LogCapture log;
    // The connection-lost box of the sign-in, and a text of no UI string.
    const std::string lost = game::GameData::GetUIString(game::PanelUiDefine::LOGIN_ERROR, 8);
    ASSERT_FALSE(lost.empty());
    auto first = Global().RequestMsgbox_Confirm(lost, "");
    auto second = Global().RequestMsgbox_YesNo("a text of no table", false);
    // The lines are read before any frame runs, so the log entry has to be written by the request
    // itself and not when the box is shown.
    const auto lines = log.Lines(engine::LogType::Log);
    const auto count = [&lines](const std::string& text) {
        return std::count_if(lines.begin(), lines.end(),
                             [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    // The request was given finished text, yet the line names its number and section, so the log
    // has to find them from the text. The second box's text is in no table and is logged as it is.
    EXPECT_EQ(count("box Confirm: UI string 8 of section 1008: " + lost), 1);
    EXPECT_EQ(count("box YesNo: a text of no table"), 1);
    ASSERT_TRUE(RunUntilAsking());
}

TEST_F(PanelMsgboxTest, PayAndTimeCostPagesAnswerByTheirButtons) {
    auto pay = Global().RequestMsgbox_PayMoneyOrDiamond("Pay", "How?", 300, 20);
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(Box()->_payMoneyOrDiamondMoneyCount->Text(), "300");
    EXPECT_EQ(Box()->_payMoneyOrDiamondDiamondCount->Text(), "20");
    Click(Box()->_payMoneyOrDiamondClose);
    ASSERT_TRUE(RunUntil([&] { return pay->isDone; }));
    EXPECT_EQ(pay->ack, MsgboxAck::Close);

    auto gold = Global().RequestMsgbox_PayMoneyOrDiamond("Pay", "How?", 300, 20);
    ASSERT_TRUE(RunUntilAsking());
    // The diamond button answers GoldBuy, while the X of the same page answers Close.
    Click(Box()->_payMoneyOrDiamondDiamondBtn);
    ASSERT_TRUE(RunUntil([&] { return gold->isDone; }));
    EXPECT_EQ(gold->ack, MsgboxAck::GoldBuy);

    auto countdown = Global().RequestMsgbox_TimeCost("Wait", 2);
    ASSERT_TRUE(RunUntilAsking());
    // Ninety frames outlast the two-second countdown. Unlike a timed warning, this page stays open
    // at zero and needs a click.
    Run(90);
    EXPECT_FALSE(countdown->isDone) << "the countdown reaching zero does not close the page";
    Click(Box()->_timeCostClose);
    ASSERT_TRUE(RunUntil([&] { return countdown->isDone; }));
}

TEST_F(PanelMsgboxTest, WithoutItsPanelTheQueueIsDroppedAndEveryWaiterHearsClose) {
    testing_support::LogCapture log;
    // Panel services that never bring the panel.
    game::SceneServices::InstallPanels(std::make_shared<NoPanels>());
    auto first = Global().RequestMsgbox_Confirm("one", "");
    auto second = Global().RequestMsgbox_YesNo("two", false);
    // Callers wait on isDone, so dropping the queue must still finish each box, the waiting second
    // one as well as the first, or its caller would wait for ever.
    ASSERT_TRUE(RunUntil([&] { return first->isDone && second->isDone; }));
    EXPECT_EQ(first->ack, MsgboxAck::Close);
    EXPECT_EQ(second->ack, MsgboxAck::Close);
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 2u) << "each dropped box is logged";
}

} // namespace
