// The settings screen in the lobby: its pages, the volumes and the sample
// sound, the invitation and reminder switches, the portrait's skins, the
// languages, the text input, the game-master menu and the two requests of
// every close, against the development server.

#include "ui/lobby/pages/PanelConfig.h"

#include "ui/lobby/scene/LobbyTestWorld.h"
#include "ui/lobby/LobbyServerFrames.h"

#include "core/ClientPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIWidget.h"
#include "player/equip/ManagerHero.h"
#include "player/platform/QXNotificationMgr.h"
#include "player/profile/FunctionStateManager.h"
#include "scenes/VyrGlobal.h"
#include "support/LogCapture.h"
#include "support/WidgetBox.h"
#include "panels/QxEventListener.h"
#include "panels/UISwitch.h"
#include "panels/WidgetNeighbours.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using Mode = PanelConfig::eConfigMode;
using Bytes = std::vector<std::uint8_t>;

// Runs the settings screen in a lobby whose client talks to an in-process server, and checks what
// it shows, stores and sends. SetUp hooks an observer that copies requests into `sent`; a test
// calls Enter, then Open, works the switches, sliders and methods, and reads the widgets, the
// preferences, the player or the recorded bodies. Enter comes before Open, which switches a
// sub-scene of the lobby. Client and server take turns as frames are pumped, so a check on a
// request waits in PumpUntil.
struct SentRequest {
    std::uint16_t command;
    Bytes body;
};

// The link and the record of requests are members, so they start fresh with each test.
// Preferences, skins and the language live outside the fixture and carry over unless a test or
// TearDown sets them again.
class PanelConfigTest : public LobbyTestWorld {
protected:
    void SetUp() override {
        link.Connect();
        link.server.Logic().SetRequestObserver([this](int, const devserver::DevRequest& request) {
            sent.push_back({request.command, Bytes(request.body.begin(), request.body.end())});
        });
    }
    void TearDown() override {
        VyrGlobal::Instance().SetLanguageMode(VyrGlobal::eLanguageMode::ENG);
        ClientPrefs::SetVolumeBgm(1.0f);
        ClientPrefs::SetVolumeSfx(1.0f);
    }
    // A returning player (with the functions given) in the lobby.
    void Enter(std::initializer_list<int> unlocked = {}, std::uint32_t flag = 0) {
        ReturningPlayer(unlocked);
        // The flag is set between the two calls so that the lobby is entered with it in place; the
        // game-master test passes FLAG_GM this way.
        PlayerGlobal::Instance()->flag(flag);
        EnterLobby();
    }
    void Pump(int frames) { lobby_testing::PumpFrames(engine, link, frames); }
    // The condition is asked before the first frame, so one that already holds costs no frame. 300
    // frames of 1/30 s are ten seconds of engine time.
    bool PumpUntil(const std::function<bool()>& condition, int limit = 300) {
        return lobby_testing::PumpUntil(engine, link, condition, limit);
    }
    PanelConfig* Open(std::any value = {}) {
        lobby->SwitchSubScene("config", std::move(value), false, true);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning a pointer does not allow.
        EXPECT_TRUE(PumpUntil([this] { return lobby->SubSceneName() == "config" && Active(PanelConfig::PanelName); }));
        Pump(2);
        return Panels().GetPanel<PanelConfig>(PanelConfig::PanelName);
    }
    void Close() {
        lobby->SwitchSubScene("home", {}, false, false);
        // This waits for the sub-scene only. The requests of the close may still be on their way,
        // so tests wait for them separately.
        EXPECT_TRUE(PumpUntil([this] { return lobby->SubSceneName() == "home"; }));
    }
    // Bodies come in the order the server saw them and cover the whole test, not just the latest
    // close: after two closes the second one's requests start at index 2.
    std::vector<Bytes> BodiesOf(std::uint16_t command) const {
        std::vector<Bytes> bodies;
        for (const SentRequest& request : sent)
            if (request.command == command) bodies.push_back(request.body);
        return bodies;
    }
    // Thirteen bytes: a zero byte, 7 as four bytes, then field and value, all with the lowest byte
    // first. SettingsBody(1, 20) gives 00, 07 00 00 00, 01 00 00 00, 14 00 00 00. The cast to
    // unsigned keeps the shift well defined for negative values.
    static Bytes SettingsBody(std::int32_t field, std::int32_t value) {
        Bytes body{0x00, 0x07, 0x00, 0x00, 0x00};
        for (std::int32_t word : {field, value})
            for (int i = 0; i < 4; ++i) body.push_back(std::uint8_t(std::uint32_t(word) >> (8 * i)));
        return body;
    }
    // A null reference counts as not shown, and so does an object that is on itself but stands
    // under an inactive parent.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }
    // The object must exist and carry a UISwitch; both are dereferenced unchecked.
    static UISwitch& SwitchOf(const engine::Ref<engine::GameObject>& object) { return *object->GetComponent<UISwitch>(); }
    // Calls the listener directly, with no touch or hit test, so a click can be tried on a hidden
    // button as well.
    static void Click(const engine::Ref<engine::GameObject>& object) { QxEventListener::Get(*object)->OnClick(); }

    testing::DevServerLink link;
    std::vector<SentRequest> sent;
};

TEST_F(PanelConfigTest, WithoutAValueTheAccountPageOpensAndZeroOpensTheSettingsPage) {
    Enter();
    PanelConfig* config = Open();
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->MissingParts().empty());
    EXPECT_EQ(config->ConfigMode(), Mode::Account);
    EXPECT_TRUE(Shown(config->pages[0]));
    EXPECT_FALSE(Shown(config->pages[1]));
    EXPECT_FALSE(PanelFrame::bannerTopActive()) << "the top banner hides while the settings show";
    Close();

    // Zero is a value, unlike the empty one above, and selects the settings page.
    config = Open(0);
    EXPECT_EQ(config->ConfigMode(), Mode::Settings);
    EXPECT_FALSE(Shown(config->pages[0]));
    EXPECT_TRUE(Shown(config->pages[1]));
    Close();

    // Here pages count from one: 3 is the language page, which is pages[2].
    config = Open(std::vector<int>{3});
    EXPECT_EQ(config->ConfigMode(), Mode::Language) << "the lobby's int array of one page";
    EXPECT_TRUE(Shown(config->pages[2]));
}

TEST_F(PanelConfigTest, EveryCloseSendsTheShownSkinAndTheInvitationBitsChangedOrNot) {
    Enter();
    PlayerGlobal::Instance()->myShowSkin(20);
    // The two bits make 17 together, 16 + 1, which is the value expected in the second body.
    PlayerGlobal::Instance()->myInviteConfig(PlayerGlobal::INVITE_FREE_2V2 | PlayerGlobal::INVITE_FREE_1V1);
    Open();
    Close();
    // One close sends two requests with command 327, the skin as field 1 and then the invitation
    // bits as field 4, even though nothing was edited.
    ASSERT_TRUE(PumpUntil([this] { return BodiesOf(327).size() == 2; }));
    EXPECT_EQ(BodiesOf(327)[0], SettingsBody(1, 20)) << "u32 7, i32 1, i32 the shown skin";
    EXPECT_EQ(BodiesOf(327)[1], SettingsBody(4, 17)) << "u32 7, i32 4, i32 the invitation bits";

    // The portrait's next skin reaches the player and the server on the next close.
    PlayerGlobal::Instance()->myShowSkin(50);
    for (int id : {51, 52}) ManagerHero::Instance().GetSkin(id)->isBought(true);
    PanelConfig* config = Open();
    // From 50 the next bought skin is 51. The choice stays in the panel until the close, which is
    // why the player still reads 50 on the next line.
    config->OnNextHeroSkin();
    EXPECT_EQ(PlayerGlobal::Instance()->myShowSkin(), 50) << "nothing is sent before the close";
    Close();
    // Two closes with two requests each make four, so index 2 is the skin request of the second
    // close.
    ASSERT_TRUE(PumpUntil([this] { return BodiesOf(327).size() == 4; }));
    EXPECT_EQ(BodiesOf(327)[2], SettingsBody(1, 51));
    EXPECT_EQ(PlayerGlobal::Instance()->myShowSkin(), 51);
}

TEST_F(PanelConfigTest, ALockedInvitationSwitchKeepsTheBitsAndShowsTheFunctionsComment) {
    // Only function 21 is opened, so one fixture offers both a locked switch (23) and an open one.
    Enter({21});
    PlayerGlobal::Instance()->myInviteConfig(0);
    PanelConfig* config = Open(0);
    ASSERT_EQ(config->btnInvite.size(), 6u);

    // Emptied so that the comparison below sees the box of this click alone.
    global->boxes.clear();
    Click(config->btnInvite[4]);  // free 2v2, function 23 locked
    EXPECT_EQ(global->boxes, std::vector<std::string>{FunctionStateManager::Instance().GetFunctionComment(23)});
    EXPECT_EQ(PlayerGlobal::Instance()->myInviteConfig(), 0u);
    EXPECT_FALSE(SwitchOf(config->btnInvite[4]).Value());

    Click(config->btnInvite[2]);  // friend 1v1, function 21 open
    EXPECT_EQ(PlayerGlobal::Instance()->myInviteConfig(), PlayerGlobal::INVITE_FRIEND_1V1);
    // Unlike the skin, the invitation bits reach the player at the click, without waiting for the
    // close; the panel's edited copy and the player's bits agree at once.
    EXPECT_EQ(config->EditedInviteConfig(), PlayerGlobal::INVITE_FRIEND_1V1);
    EXPECT_TRUE(SwitchOf(config->btnInvite[2]).Value());
    // One frame redraws the switch, which would fall back here if the click had moved the switch
    // but not the bits.
    Pump(1);
    EXPECT_TRUE(SwitchOf(config->btnInvite[2]).Value()) << "the redraw agrees with the bits";
    Click(config->btnInvite[2]);
    EXPECT_EQ(PlayerGlobal::Instance()->myInviteConfig(), 0u);
}

TEST_F(PanelConfigTest, TheReminderSwitchesFlipTheirKindOfTheStoredBits) {
    Enter();
    // 3 turns both reminders on. The energy click takes 3 to 1, so energy is the bit of value 2;
    // the treasure box click then takes 1 to 0. Each click must leave the other bit alone.
    ClientPrefs::SetPushNotificationStatus(3);
    PanelConfig* config = Open(0);
    EXPECT_TRUE(SwitchOf(config->btnTreasureBox).Value());
    Click(config->btnEnergy);
    EXPECT_EQ(ClientPrefs::PushNotificationStatus(), 1);
    EXPECT_FALSE(SwitchOf(config->btnEnergy).Value());
    Click(config->btnTreasureBox);
    EXPECT_EQ(ClientPrefs::PushNotificationStatus(), 0);
    Click(config->btnEnergy);
    EXPECT_TRUE(QXNotificationMgr::GetPushStatus(QXNotificationMgr::eLocalNotiType::EnergyFull));
    // The stored status outlives the test and TearDown does not set it, so both reminders are
    // turned on again here.
    ClientPrefs::SetPushNotificationStatus(3);
}

TEST_F(PanelConfigTest, ASwitchHandlerOnAnObjectWithoutASwitchLogsAndChangesNothing) {
    Enter({21});
    PanelConfig* config = Open(0);
    // The capture starts after the page has opened, and only lines naming this button are counted:
    // one from each of the two handlers.
    testing_support::LogCapture log;
    engine::GameObject* plain = engine::GameObject::Create("plain");
    config->OnReceiveInviteButton(*plain, 0);
    config->OnClickPushButton(*plain);
    EXPECT_EQ(PlayerGlobal::Instance()->myInviteConfig(), 0u);
    const auto errors = log.Lines(engine::LogType::Error);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) {
                                return line.find("Button plain does not have UISwitch component.") != std::string::npos;
                            }),
              2);
}

TEST_F(PanelConfigTest, DraggingTheSoundSliderPlaysTheSampleOncePerChangedFrameAndMusicNone) {
    Enter();
    PanelConfig* config = Open(0);
    // Plays are counted from here, so any made while the page opened do not matter.
    const int before = config->SamplePlays();
    // 0.9, the first 0.8 and 0.7 are changes; the second 0.8 repeats the value before it and stays
    // silent, which leaves three plays. Each value gets its own frame because the sample is tied
    // to frames in which the slider moved.
    for (float value : {0.9f, 0.8f, 0.8f, 0.7f}) {
        config->sliderSe->SetValue(value);
        Pump(1);
    }
    EXPECT_EQ(config->SamplePlays() - before, 3) << "three frames moved the sound slider";
    EXPECT_FLOAT_EQ(ClientPrefs::VolumeSfx(), 0.7f);
    for (float value : {0.5f, 0.4f}) {
        config->sliderMusic->SetValue(value);
        Pump(1);
    }
    EXPECT_EQ(config->SamplePlays() - before, 3) << "music plays no sample";
    EXPECT_FLOAT_EQ(ClientPrefs::VolumeBgm(), 0.4f);

    // Our music switch mutes and restores, and its slider follows.
    Click(config->btnMusic);
    Pump(1);
    EXPECT_FLOAT_EQ(ClientPrefs::VolumeBgm(), 0.0f);
    EXPECT_FLOAT_EQ(config->sliderMusic->Value(), 0.0f);
    Click(config->btnMusic);
    Pump(1);
    // Switching the music back on gives full volume, not the 0.4 the slider had before it was
    // muted.
    EXPECT_FLOAT_EQ(ClientPrefs::VolumeBgm(), 1.0f);
}

TEST_F(PanelConfigTest, SkinsCycleThroughTheBoughtOnesOfTheShownSkinsHero) {
    Enter();
    ManagerHero& heroes = ManagerHero::Instance();
    PlayerGlobal::Instance()->myShowSkin(50);
    PanelConfig* config = Open();
    EXPECT_EQ(config->SkinList().size(), 1u);
    EXPECT_FALSE(Shown(config->heroSkinPrev)) << "one bought skin: no cycling";
    EXPECT_FALSE(Shown(config->heroSkinNext));
    Close();

    // With 51 and 52 bought as well, the list holds 50, 51 and 52, and the arrows appear.
    for (int id : {51, 52}) heroes.GetSkin(id)->isBought(true);
    config = Open();
    ASSERT_EQ(config->SkinList().size(), 3u);
    EXPECT_TRUE(Shown(config->heroSkinNext));
    // Both ends wrap: back from 50 lands on 52, and forward from 52 lands on 50 again.
    config->OnPrevHeroSkin();
    EXPECT_EQ(config->ShownSkin(), 52) << "previous from the first is the third";
    config->OnNextHeroSkin();
    EXPECT_EQ(config->ShownSkin(), 50);
    Close();

    // A shown skin outside the bought list.
    heroes.GetSkin(51)->isBought(false);
    PlayerGlobal::Instance()->myShowSkin(51);
    config = Open();
    EXPECT_EQ(config->SkinList().size(), 2u);
    config->OnNextHeroSkin();
    EXPECT_EQ(config->ShownSkin(), 50) << "next: the first bought skin";
    Close();
    // The close before this stored 50 as the player's skin, so 51 has to be set again for the
    // second direction.
    PlayerGlobal::Instance()->myShowSkin(51);
    config = Open();
    config->OnPrevHeroSkin();
    EXPECT_EQ(config->ShownSkin(), 52) << "previous: the last";
    // The skins belong to the ManagerHero singleton and would stay bought for later tests.
    for (int id : {51, 52}) heroes.GetSkin(id)->isBought(false);
}

TEST_F(PanelConfigTest, OnlyTheOfferedLanguagesShowAndYesReturnsToLoginWithTheNewLanguage) {
    Enter();
    PanelConfig* config = Open(3);
    ASSERT_EQ(config->btnLangs.size(), 8u);
    std::vector<int> shown;
    for (int k = 0; k < 8; ++k)
        if (Shown(config->btnLangs[std::size_t(k)])) shown.push_back(k);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 5})) << "BIG5, ENG, ID";
    EXPECT_TRUE(SwitchOf(config->btnLangs[1]).Value()) << "the language in use";

    // `answer` is what the message box replies, so it must be set before the click that asks.
    global->answer = MsgboxAck::No;
    global->boxes.clear();
    Click(config->btnLangs[5]);
    Pump(2);
    EXPECT_EQ(global->boxes.size(), 1u);
    EXPECT_EQ(game->loginSwitches, 0) << "no changes nothing";

    global->answer = MsgboxAck::Yes;
    Click(config->btnLangs[1]);
    Pump(2);
    EXPECT_EQ(game->loginSwitches, 1) << "even the language in use asks and returns to login";
    Click(config->btnLangs[5]);
    Pump(2);
    EXPECT_EQ(game->loginSwitches, 2);
    EXPECT_EQ(ClientPrefs::GameLanguage(), VyrGlobal::GetSupportLanguageName(VyrGlobal::eLanguageMode::ID));
    // TearDown sets the language mode but not this stored name, so the test sets it itself.
    ClientPrefs::SetGameLanguage("en");
}

// The hidden languages leave no holes: the offered ones stand one under
// another at one step, each clear of the next and of the page's title.
TEST_F(PanelConfigTest, TheOfferedLanguagesStandInAColumnWithoutGaps) {
    Enter();
    PanelConfig* config = Open(3);
    ASSERT_EQ(config->btnLangs.size(), 8u);
    std::vector<testing_support::WidgetBox> boxes;
    for (const engine::Ref<engine::GameObject>& language : config->btnLangs)
        if (Shown(language)) boxes.push_back(testing_support::WidgetBox::Of(*language->GetComponent<engine::UIWidget>()));
    ASSERT_EQ(boxes.size(), 3u);
    // Tops grow upwards, so the upper box minus the lower one is positive. The step must be at
    // least a switch's height, top minus bottom.
    const float step = boxes[0].top - boxes[1].top;
    EXPECT_GE(step, boxes[0].top - boxes[0].bottom) << "each switch clear of the next";
    // The step comes from the first pair, so the pair at i = 2 is the one that shows a gap.
    // Languages 2, 3 and 4 are hidden between 1 and 5: had they kept their places in an even
    // column, that distance would be four steps.
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        EXPECT_FLOAT_EQ(boxes[i - 1].top - boxes[i].top, step) << "switch " << i << " after a gap";
        EXPECT_FLOAT_EQ(boxes[i].left, boxes[0].left) << "switch " << i << " out of the column";
        EXPECT_FALSE(boxes[i - 1].Overlaps(boxes[i]));
    }
    // The page is two levels above a language button, and its title is looked for among the page's
    // direct children.
    const engine::GameObject* page = config->btnLangs[0]->Parent()->Parent();
    ASSERT_NE(page, nullptr);
    for (std::size_t i = 0; i < page->ChildCount(); ++i) {
        const engine::GameObject* title = page->ChildAt(i);
        if (title->Name() != "title") continue;
        const auto box = testing_support::WidgetBox::Of(*title->GetComponent<engine::UIWidget>());
        for (const auto& language : boxes) EXPECT_FALSE(box.Overlaps(language)) << "the title lies over a switch";
    }
}

TEST_F(PanelConfigTest, AnEmptiedOrFilteredInputGetsItsLastAcceptedText) {
    Enter();
    PanelConfig* config = Open();
    engine::UIInput& input = *config->inputMyWord;
    EXPECT_TRUE(Shown(config->inputMyWordBlankTip));
    // An accepted text becomes the one to fall back on, and the blank tip goes.
    input.SetValue("hello there");
    EXPECT_EQ(config->LastAcceptedText(), "hello there");
    EXPECT_FALSE(Shown(config->inputMyWordBlankTip));
    // The old text is back as soon as SetValue returns; no frame is pumped between the two lines.
    input.SetValue("");
    EXPECT_EQ(input.Value(), "hello there") << "emptied";
    input.SetValue("say idiot");  // a word of the filter table
    EXPECT_EQ(input.Value(), "hello there") << "a filtered word";
    EXPECT_EQ(input.byteLimit, PanelConfig::InputByteLimit);
}

TEST_F(PanelConfigTest, TheAccountLabelShowsNamesAndNeverAPassword) {
    // Account, player id and login type are set before the lobby is entered and the panel opens;
    // the label then reads the id with the account in brackets.
    ClientPrefs::SetLoginAccount("ayla");
    ClientPrefs::SetPlayerGID("7700000000010001");
    SceneGlobal::LoginType = SceneGlobal::eLoginType::INPUT_LOGIN;
    Enter();
    PanelConfig* config = Open();
    EXPECT_EQ(config->lbAccount->Text(), "7700000000010001(ayla)");
    // ActiveSelf asks for the label's own flag: the password object itself must be off, not merely
    // lie under a hidden parent.
    EXPECT_FALSE(config->lbPassword->GetGameObject().ActiveSelf());
    EXPECT_TRUE(config->lbPassword->Text().empty());
    SceneGlobal::LoginType = SceneGlobal::eLoginType::NONE;
}

TEST_F(PanelConfigTest, AGameMasterSeesTheMenuWhoseFirstButtonSendsTheFourMoneyLinesInOrder) {
    Enter({}, PlayerGlobal::FLAG_GM);
    PanelConfig* config = Open();
    EXPECT_FALSE(Shown(config->MenuGM));
    ASSERT_TRUE(Shown(config->GMBtn));
    Click(config->GMBtn);
    EXPECT_TRUE(config->IsGMMenuOpen());
    EXPECT_TRUE(Shown(config->MenuGM));
    Click(config->btnCmd[0]);
    ASSERT_TRUE(PumpUntil([this] { return BodiesOf(2).size() == 4; }));
    std::vector<std::string> lines;
    // The command text starts at the fourth byte, so three bytes are skipped before the lines are
    // compared, order included.
    for (const Bytes& body : BodiesOf(2)) lines.emplace_back(body.begin() + 3, body.end());
    EXPECT_EQ(lines, PanelConfig::MoneyCommands());
    EXPECT_EQ(lines.front(), "addmoney 1000");
}

TEST_F(PanelConfigTest, APlayerWhoIsNoGameMasterNeverSeesTheMenu) {
    Enter();
    PanelConfig* config = Open();
    EXPECT_FALSE(Shown(config->MenuGM));
    EXPECT_FALSE(Shown(config->GMBtn));
    // The hidden button is clicked all the same: hiding it is not enough, the menu itself must
    // stay shut.
    Click(config->GMBtn);
    EXPECT_FALSE(config->IsGMMenuOpen());
}

TEST_F(PanelConfigTest, BackReturnsToTheRememberedPageOrHome) {
    Enter();
    // The settings are opened from the weapon page, so back has to lead there and not home.
    lobby->SwitchSubScene("weapon", {}, false, true);
    ASSERT_TRUE(PumpUntil([this] { return lobby->SubSceneName() == "weapon"; }));
    PanelConfig* config = Open();
    Click(config->btnBack);
    EXPECT_TRUE(PumpUntil([this] { return lobby->SubSceneName() == "weapon"; }));
}

} // namespace
} // namespace game
